#pragma once

// A mistake in what the user gave: an option's value, or a file of tables and what is wrong in
// it. The message names the bad value and what would do; tald-names prints it as its one line
// of error, and the page shows it beside the table it is about.

#include <stdexcept>
#include <string>

namespace tald {

class UsageError : public std::runtime_error {
 public:
  explicit UsageError(const std::string& message)
      : std::runtime_error(message), message_(message) {}

  // The whole message: what() ends at a NUL that an echoed value may hold.
  const std::string& Message() const { return message_; }

 private:
  std::string message_;
};

}  // namespace tald
