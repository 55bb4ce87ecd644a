#pragma once

// The tables in force: the catalogue's, with the tables a user brings for a run in place of
// those of the same names, and the tables added for the races of the user's own. Each is
// checked (names/CustomTableChecks.h) before it is put in force.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "names/Catalogue.h"
#include "names/CustomTableChecks.h"

namespace tald {

// The tables added for the run (TableReplacement::Add), in the order they were added.
std::span<const Table* const> AddedTables();

// The table in force of that name, ignoring letter case: the catalogue's or one added for the
// run; null if there is none.
const Table* FindTableInForce(std::string_view name);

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
