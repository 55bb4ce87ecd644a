#pragma once

// What the library throws for a mistake in what it was given: the one line tald-names prints
// for the same mistake, and a code that stays the same from release to release, for a caller to
// act on without reading the message.

#include <stdexcept>
#include <string>

namespace tald::names {

enum class ErrorCode {
  UnknownRace,    // a race no table set has, or a choice the race does not take
  UnknownGender,  // a gender the program does not know, or one the race's names do not have
  UnknownRegion,  // a region the program does not know, or a region for a race without regions
  UnknownFormat,  // a format of names no writer has
  Tables,         // a file or text of tables refused: the message names the file, table and row
  TablesInUse,    // a second Tables while one is in force
  Dice,           // a random source's answer out of range
};

class Error : public std::runtime_error {
 public:
  Error(ErrorCode code, const std::string& message) : std::runtime_error(message), code_(code) {}

  ErrorCode Code() const noexcept { return code_; }

 private:
  ErrorCode code_;
};

}  // namespace tald::names
