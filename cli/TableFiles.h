#pragma once

// The files a user brings to a run: tables in place of ours (--tables, --table) and names
// never to give again (--exclude). Each file is read here, within its limit, and its text is
// read and checked by names/files/TableTexts.h, the reader the page shares; every mistake is a
// UsageError that names the file, the table, the row or line, and what is wrong.

#include <cstdint>
#include <string>

#include "cli/Request.h"
#include "names/NameCount.h"
#include "names/SeenNames.h"
#include "names/files/TableTexts.h"

namespace tald::cli {

// The most a file of names to exclude may hold: ten million long names and more.
inline constexpr std::size_t kMaxNameFileBytes = std::size_t{1} << 30;

// Every table and race of a JSON file in the form `tald-names tables --format json` writes
// (with "races" besides "tables").
TablesFile ReadTablesFile(const std::string& path);

// One table from a text file, one entry a line. `spec` is the option's value, NAME=FILE.
LoadedTable ReadTableFile(const std::string& spec);

// The names of an --exclude file, one a line as the tool prints them (a trailing CR dropped,
// empty lines passed over), kept as hashes the way --unique keeps the names it has made.
struct ExcludedNames {
  SeenNames names;
  std::uint64_t makeable = 0;  // how many different ones of them `tables` can make
};
ExcludedNames ReadNameFile(const std::string& path, const MakeableNames& tables);

// Reads every file of --tables, then every --table, and puts them all in place, then the
// files' races after ours.
void LoadTables(const TableSources& sources, TableReplacement& replacement,
                RaceRegistration& races);

}  // namespace tald::cli
