#pragma once

// The files a user brings: tables in place of ours (--tables, --table) and names never to give
// again (--exclude). Each file is read here, within its limit, and its text is read and checked
// by names/files/ReadOwnTables.h, the reader the page shares; every mistake is a UsageError that
// names the file, the table, the row or line, and what is wrong. tald-names and the desktop
// program both read their files here, so both say the same of the same file.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "names/NameCount.h"
#include "names/SeenNames.h"
#include "names/TablesInForce.h"
#include "names/files/ReadOwnTables.h"

namespace tald {

// The files of tables of a run, in the order given.
struct TableSources {
  std::vector<std::string> jsonFiles;   // --tables FILE
  std::vector<std::string> textTables;  // --table NAME=FILE
};

// The whole of a file, its bytes as they are, within `limit`; a file missing, unreadable, too
// large or no regular file (a folder, a pipe, a device: refused before it is opened, so that
// nothing waits on it) is refused as "OPTION FILE: why". `path` is UTF-8 on every platform.
std::string ReadWholeFile(const std::string& option, const std::string& path,
                          std::size_t limit = kMaxFileBytes);

// The most a file of names to exclude may hold: ten million long names and more.
inline constexpr std::size_t kMaxNameFileBytes = std::size_t{1} << 30;

// What a user's file holds, read from disk within its limit and checked (names/files/
// ReadOwnTables.h reads its text).
OwnTablesFile ReadOwnFile(const OwnFile& file);

// The names of an --exclude file, one a line as the tool prints them (a trailing CR dropped,
// empty lines passed over), kept as hashes the way --unique keeps the names it has made.
struct ExcludedNames {
  SeenNames names;
  std::uint64_t makeable = 0;  // how many different ones of them `tables` can make
};
ExcludedNames ReadNameFile(const std::string& path, const MakeableNames& tables);
// Counts one line of such a file in, as ReadNameFile does each: for a name just added to it.
void ExcludeName(std::string_view line, const MakeableNames& tables, ExcludedNames& excluded);
// Whether `name`, written on a line of its own, reads back from such a file as itself: no line
// break, no control byte, UTF-8, no byte order mark in front.
bool ReadsBackAsName(std::string_view name);
// The same of a text already at hand (the page's history); `where` starts its messages.
ExcludedNames ReadNames(const std::string& where, std::string_view text,
                        const MakeableNames& tables);

// Reads every file of --tables, then every --table, and puts them all in place, then the
// files' races after ours.
void LoadTables(const TableSources& sources, OwnTablesInForce& tables, OwnRacesInForce& races);

}  // namespace tald
