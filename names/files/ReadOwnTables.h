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

#include "names/OwnTableChecks.h"
#include "names/files/OwnRaces.h"

namespace tald {

// The most a file of tables may hold; more is refused before it is read whole.
inline constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

struct OwnTable {
  const Table* builtIn;  // the catalogue's table it replaces; null for a table of a race's own
  OwnEntries table;
  std::string source;   // the file (and table) it came from, for messages
  std::string name;     // as the file gives it
  std::string ordinal;  // "--tables FILE, table 3": where a name no race rolls on is refused
};

// What a file of --tables holds: its tables, and the races of the user's own that roll on them.
struct OwnTablesFile {
  std::vector<OwnTable> tables;
  std::vector<OwnRace> races;
};

// A file a user brings, by the option tald-names reads it with: a file of tables (JSON, --tables
// FILE), or one table's text in place of `table` (--table TABLE=FILE).
struct OwnFile {
  std::string path;   // as the user gave it, for messages
  std::string table;  // the table a text takes the place of; empty for a file of tables
};

// "--tables" or "--table": the option of the file, which starts every message about it.
std::string_view OptionOf(const OwnFile& file);

// "--table: 'SPEC' is not NAME=FILE" unless `spec` is NAME=FILE.
OwnFile OwnFileOfSpec(const std::string& spec);

// What a file holds, from its text, read and checked: the one reader of a user's files, which
// tald-names, the window and the page all call. A file of tables gives its tables and races; a
// table's text (one entry a line: a name, or "LOW-HIGH NAME" / "FACE NAME" for a weighted
// table) gives the one table, in place of the table in force of that name (the catalogue's,
// or one a race of the user's rolls on).
OwnTablesFile ReadOwnFile(const OwnFile& file, std::string_view text);

// The table in force a table's text takes the place of, or the UsageError that says which name
// was meant.
const Table& TableOfFile(const OwnFile& file);

// "--tables FILE: the file is larger than 16 MiB"; `where` is the option and the file.
std::string FileTooLarge(const std::string& where, std::size_t limit);

// Throws the UsageError for `name`, which no table has, that says which name was meant.
[[noreturn]] void NoTableNamed(const std::string& where, const std::string& name);

}  // namespace tald
