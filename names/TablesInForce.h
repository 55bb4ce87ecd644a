#pragma once

// The tables in force: the catalogue's, with the tables a user brings for a run in place of
// those of the same names, and the tables added for the races of the user's own. Each is
// checked (names/OwnTableChecks.h) before it is put in force.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "names/Catalogue.h"
#include "names/OwnTableChecks.h"

namespace tald {

// Every table in force: the catalogue's, a user's in place of any of them, then the tables
// added for the races of the user's (OwnTablesInForce::Add) in the order they were added. What
// lists the tables in force (tald-names tables and words, the window, the page) lists these.
std::vector<const Table*> TablesInForce();

// The table in force of that name, ignoring letter case: the catalogue's or one added for the
// run; null if there is none.
const Table* FindTableInForce(std::string_view name);

// Puts checked tables in place of the catalogue's for as long as it lives; the catalogue's own
// come back when it ends. One at a time: a second replacement of the same table throws.
class OwnTablesInForce {
 public:
  OwnTablesInForce();
  OwnTablesInForce(const OwnTablesInForce&) = delete;
  OwnTablesInForce& operator=(const OwnTablesInForce&) = delete;
  ~OwnTablesInForce();

  // `builtIn` is the catalogue's table; `table` must have passed CheckOwnTable. A replaced
  // list is filled with its new entries at once.
  void Replace(const Table& builtIn, OwnEntries table);

  bool Replaces(const Table& builtIn) const;

  // Adds a table under a name the catalogue does not have, for a race of the user's to roll on.
  // `table` must have passed CheckOwnTable against a table of its own kind; a list is kept
  // as a one-per-face table, since only the catalogue's lists are the human lists.
  const Table& Add(std::string name, OwnEntries table);

 private:
  struct Held;
  // Keeps the table's texts in `into` and points `inForce` at them.
  static void Fill(Held& into, Table& inForce, OwnEntries table);

  std::vector<std::unique_ptr<Held>> held_;
  std::vector<bool> replaced_;  // by the catalogue's index
};

}  // namespace tald
