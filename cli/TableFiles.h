#pragma once

// The files a user brings to a run: tables in place of ours (--tables, --table) and names
// never to give again (--exclude). Every mistake in them is a UsageError that names the file,
// the table, the row or line, and what is wrong.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cli/OwnRaces.h"
#include "cli/Request.h"
#include "names/CustomTables.h"
#include "names/NameCount.h"
#include "names/SeenNames.h"

namespace tald::cli {

// The most a file of tables may hold; more is refused before it is read whole.
inline constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;
// The most a file of names to exclude may hold: ten million long names and more.
inline constexpr std::size_t kMaxNameFileBytes = std::size_t{1} << 30;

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

// Every table and race of a JSON file in the form `tald-names tables --format json` writes
// (with "races" besides "tables").
TablesFile ReadTablesJson(const std::string& path);

// One table from a text file, one entry a line: a name, or "LOW-HIGH NAME" (or "FACE NAME")
// for a weighted table. `spec` is the option's value, NAME=FILE.
LoadedTable ReadTableText(const std::string& spec);

// The names of an --exclude file, one a line as the tool prints them (a trailing CR dropped,
// empty lines passed over), kept as hashes the way --unique keeps the names it has made.
struct ExcludedNames {
  SeenNames names;
  std::uint64_t makeable = 0;  // how many different ones of them `tables` can make
};
ExcludedNames ReadNameFile(const std::string& path, const MakeableNames& tables);

// Puts every loaded table in place; naming a table twice, across all files, is a mistake. A
// table the catalogue does not have is added when a race rolls on it (`raceTables`), and
// refused as a misspelt name otherwise.
void ReplaceTables(std::vector<LoadedTable> tables, const std::set<std::string>& raceTables,
                   TableReplacement& replacement);

// Reads every file of --tables, then every --table, and puts them all in place, then the
// files' races after ours.
void LoadTables(const TableSources& sources, TableReplacement& replacement,
                RaceRegistration& races);

}  // namespace tald::cli
