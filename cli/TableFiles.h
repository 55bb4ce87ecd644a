#pragma once

// The files a user brings to a run: tables in place of ours (--tables, --table) and names
// never to give again (--exclude). Every mistake in them is a UsageError that names the file,
// the table, the row or line, and what is wrong.

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "names/CustomTables.h"

namespace tald::cli {

// The most a file may hold; more is refused before it is read whole.
inline constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

struct LoadedTable {
  const Table* builtIn;  // the catalogue's table it replaces
  CustomTable table;
  std::string source;  // the file (and table) it came from, for messages
};

// Every table of a JSON file in the form `tald-names tables --format json` writes.
std::vector<LoadedTable> ReadTablesJson(const std::string& path);

// One table from a text file, one entry a line: a name, or "LOW-HIGH NAME" (or "FACE NAME")
// for a weighted table. `spec` is the option's value, NAME=FILE.
LoadedTable ReadTableText(const std::string& spec);

// The names of a file, one a line, as the tool prints them.
std::unordered_set<std::string> ReadNameFile(const std::string& path);

// Puts every loaded table in place; naming a table twice, across all files, is a mistake.
void ReplaceTables(std::vector<LoadedTable> tables, TableReplacement& replacement);

}  // namespace tald::cli
