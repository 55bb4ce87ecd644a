#pragma once

// The words the command line takes for a race, a gender, a region or an output format (each
// a Choice of the list that holds them), and the list of dice a user rolled by hand.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "dice/Common.h"
#include "names/Catalogue.h"
#include "names/Race.h"

namespace tald::cli {

// A mistake in what the user asked for. The message names the bad value and what would do.
class UsageError : public std::runtime_error {
 public:
  explicit UsageError(const std::string& message)
      : std::runtime_error(message), message_(message) {}

  // The whole message: what() ends at a NUL that an echoed value may hold.
  const std::string& Message() const { return message_; }

 private:
  std::string message_;
};

// The choice whose word or caption is `text`, ignoring letter case; null if none is.
const Choice* FindChoice(std::span<const Choice> choices, std::string_view text);

// The choice of a code; the first one when no choice has it.
const Choice& ChoiceOfCode(std::span<const Choice> choices, std::uint8_t code);

// "human, wood-elf, dwarf or halfling".
std::string AllowedTokens(std::span<const Choice> choices);

// The die faces of --dice: whole numbers split at commas and blanks, across any number of
// arguments, with no empty place between two commas. Whether each fits its die is only known
// when it is rolled.
std::vector<std::int64_t> ParseDiceList(std::span<const std::string> arguments);

}  // namespace tald::cli
