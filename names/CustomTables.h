#pragma once

// Tables a user brings for one run of the command line, in place of the catalogue's tables of
// the same names. Each is checked before it is used, and keeps the role of the table it
// replaces: only its texts and, for a weighted table, its rows and die change.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "names/Catalogue.h"

namespace tald {

inline constexpr std::int64_t kMaxCustomDie = 1'000'000;
inline constexpr std::size_t kMaxTextBytes = 100;

struct CustomRow {
  std::int64_t low;
  std::int64_t high;
  std::string text;
};

// A table as read from a file: texts for a list or a one-per-face table, rows for a weighted
// one. `kind` is what the file holds (List and Faces both mean texts).
struct CustomTable {
  TableKind kind = TableKind::List;
  std::vector<std::string> texts;
  std::vector<CustomRow> rows;
};

// What is wrong with a table: the entry at fault (from 0, a text or a row), or none when the
// fault is the table's as a whole.
struct TableFault {
  std::optional<std::size_t> entry;
  std::string what;
};

// Whether `table` may take the place of `builtIn`: the same kind, at least one entry, every
// text passing TextFault, and weighted rows that run from 1 in order without gap or overlap to a
// die of at most kMaxCustomDie faces.
std::optional<TableFault> CheckCustomTable(const Table& builtIn, const CustomTable& table);

// Why a text cannot be a name's, or a table's or race's name, or empty when it can: it must be
// UTF-8 of at most kMaxTextBytes that shows something, with no control, format or separator
// character (Cc, Cf, Zl, Zp), none Unicode calls default-ignorable (the Hangul fillers among
// them) and no combining mark at its start. `subject` starts the answer ("the text is blank").
std::string TextFault(std::string_view text, std::string_view subject = "the text");

// The length of the UTF-8 character that starts at `at` (1 to 4), its code point in `c`; 0 when
// the bytes there are not well-formed UTF-8.
std::size_t DecodeUtf8(std::string_view text, std::size_t at, char32_t& c);

// 1000000 as "1,000,000".
std::string GroupedNumber(std::int64_t n);

// The catalogue's name nearest to `name`, for a "did you mean"; empty when no table's name is
// of about its length.
std::string_view NearestTableName(std::string_view name);

// The tables added for the run (TableReplacement::Add), in the order they were added.
std::span<const Table* const> AddedTables();

// The table in force of that name, ignoring letter case: the catalogue's or one added for the
// run; null if there is none.
const Table* FindTableInForce(std::string_view name);

// The name nearest to `name` among the catalogue's and the added tables, for a "did you mean".
std::string_view NearestTableInForce(std::string_view name);

// Puts checked tables in place of the catalogue's for as long as it lives; the catalogue's own
// come back when it ends. One at a time: a second replacement of the same table throws.
class TableReplacement {
 public:
  TableReplacement();
  TableReplacement(const TableReplacement&) = delete;
  TableReplacement& operator=(const TableReplacement&) = delete;
  ~TableReplacement();

  // `builtIn` is the catalogue's table; `table` must have passed CheckCustomTable. A replaced
  // list is filled with its new entries at once.
  void Replace(const Table& builtIn, CustomTable table);

  bool Replaces(const Table& builtIn) const;

  // Adds a table under a name the catalogue does not have, for a race of the user's to roll on.
  // `table` must have passed CheckCustomTable against a table of its own kind; a list is kept
  // as a one-per-face table, since only the catalogue's lists are the human lists.
  const Table& Add(std::string name, CustomTable table);

 private:
  struct Held;
  // Keeps the table's texts in `into` and points `inForce` at them.
  static void Fill(Held& into, Table& inForce, CustomTable table);

  std::vector<std::unique_ptr<Held>> held_;
  std::vector<bool> replaced_;  // by the catalogue's index
};

}  // namespace tald
