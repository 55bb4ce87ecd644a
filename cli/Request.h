#pragma once

// What the user asked for, once the command line has been read and checked.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dice/Common.h"
#include "names/files/ReadFromDisk.h"

namespace tald::cli {

inline constexpr std::uint32_t kMaxCount = 10'000'000;

struct NameFormat;  // cli/formats/Formats.h
struct TableFormat;

struct NameRequest {
  // The race as typed: a race of the user's own tables is only known once they are read, so
  // the word is settled then (SettleRace).
  std::string raceWord;
  bool genderGiven = false;
  RaceIndex race = race::Human;
  GenderIndex gender = gender::Male;
  RegionCode region = region::Empire;
  bool regionGiven = false;
  std::uint32_t count = 1;
  std::optional<std::uint64_t> seed;              // none: seeded from the clock
  std::optional<std::vector<std::int64_t>> dice;  // the user's own rolls, in order
  bool showRolls = false;
  bool unique = false;
  const NameFormat* format = nullptr;  // set by the command line, the first format if not asked
  TableSources tables;
  std::optional<std::string> exclude;  // --exclude FILE: names never to print
};

struct TablesRequest {
  std::vector<std::string> names;  // empty: list them all
  const TableFormat* format = nullptr;
  TableSources tables;
  std::optional<std::string> outputDir;  // --output-dir DIR: a file for each table
};

// `words KIND`: the words of one kind, one a line.
struct WordsRequest {
  std::string kind;
  TableSources tables;
};

// --help and --version: text for standard output and nothing else to do.
struct Message {
  std::string text;
};

}  // namespace tald::cli
