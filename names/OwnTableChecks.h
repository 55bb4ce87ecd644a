#pragma once

// A table as a user brings it, and whether it may take the place of one of ours: it keeps the
// role of the table it replaces, so only its texts and, for a weighted table, its rows and die
// may differ. The catalogue's own tables are held to the same form when the program is built
// (names/internal/TableChecks.h); a user's are checked here, when they are read, with a message
// that names the entry at fault.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "names/Catalogue.h"

namespace tald {

inline constexpr std::int64_t kMaxOwnDie = 1'000'000;

struct OwnRow {
  std::int64_t low;
  std::int64_t high;
  std::string text;
};

// A table as read from a file: texts for a list or a one-per-face table, rows for a weighted
// one. `kind` is what the file holds (List and Faces both mean texts).
struct OwnEntries {
  TableKind kind = TableKind::List;
  std::vector<std::string> texts;
  std::vector<OwnRow> rows;
};

// What is wrong with a table: the entry at fault (from 0, a text or a row), or none when the
// fault is the table's as a whole.
struct TableFault {
  std::optional<std::size_t> entry;
  std::string what;
};

// Whether `table` may take the place of `builtIn`: the same kind, at least one entry, every
// text passing TextFault, and weighted rows that run from 1 in order without gap or overlap to a
// die of at most kMaxOwnDie faces.
std::optional<TableFault> CheckOwnTable(const Table& builtIn, const OwnEntries& table);

}  // namespace tald
