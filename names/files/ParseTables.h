#pragma once

// Tables a user brings in place of ours, or for races of their own: the text of a file of
// tables (JSON, in the form `tald-names tables --format json` writes) or of one table (one
// entry a line), read and checked. tald-names reads the files it is given and hands their text
// here; the page hands the text of a file it was given. Every mistake is a UsageError that names
// the file, the table, the row or line, and what is wrong.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "names/CustomTableChecks.h"
#include "names/files/OwnRaces.h"

namespace tald {

// The most a file of tables may hold; more is refused before it is read whole.
inline constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

struct LoadedTable {
  const Table* builtIn;  // the catalogue's table it replaces; null for a table of a race's own
  CustomTable table;
  std::string source;   // the file (and table) it came from, for messages
  std::string name;     // as the file gives it
  std::string ordinal;  // "--tables FILE, table 3": where a name no race rolls on is refused
};

// What a file of --tables holds: its tables, and the races of the user's own that roll on them.
struct TablesFile {
  std::vector<LoadedTable> tables;
  std::vector<LoadedRace> races;
};

// "--tables FILE: the file is larger than 16 MiB"; `where` is the option and the file.
std::string FileTooLarge(const std::string& where, std::size_t limit);

// Every table and race of the JSON text of a file of tables. `where` starts every message
// ("--tables FILE").
TablesFile ReadTablesJson(const std::string& where, std::string_view text);

// The catalogue's table of that name, or a UsageError that says which name was meant.
const Table& TableNamed(const std::string& where, const std::string& name);

// Throws that UsageError for `name`, which is not the catalogue's.
[[noreturn]] void NoTableNamed(const std::string& where, const std::string& name);

// One table from its text, one entry a line: a name, or "LOW-HIGH NAME" (or "FACE NAME") for
// a weighted table. `table` is the table in force it takes the place of: the catalogue's, or
// one added for a race of the user's. `where` starts every message ("--table FILE").
LoadedTable ReadTableText(const std::string& where, const Table& table, std::string_view text);

}  // namespace tald
