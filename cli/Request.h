#pragma once

// What the user asked for, once the command line has been read and checked.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/Choices.h"
#include "dice/Common.h"

namespace tald::cli {

inline constexpr std::uint32_t kMaxCount = 10'000'000;

struct NameRequest {
  RaceIndex race = race::Human;
  GenderIndex gender = gender::Male;
  RegionCode region = region::Empire;
  std::uint32_t count = 1;
  std::optional<std::uint64_t> seed;              // none: seeded from the clock
  std::optional<std::vector<std::int64_t>> dice;  // the user's own rolls, in order
  bool showRolls = false;
  bool unique = false;
  Format format = Format::Text;
};

struct TablesRequest {
  std::vector<std::string> names;  // empty: list them all
  Format format = Format::Text;
};

// --help and --version: text for standard output and nothing else to do.
struct Message {
  std::string text;
};

}  // namespace tald::cli
