#pragma once

// The tables and races a user keeps in the page and the window: brought in files, edited one table
// at a time, taken out again, and all of them in force at once, as tald-names has them in force
// when given the one file that holds them all (Json).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "names/Race.h"
#include "names/TablesInForce.h"
#include "names/files/ReadOwnTables.h"

namespace tald {

class OwnTables {
 public:
  OwnTables();
  OwnTables(const OwnTables&) = delete;
  OwnTables& operator=(const OwnTables&) = delete;
  ~OwnTables();

  // Each change is checked whole before it is made: a mistake throws the UsageError that
  // tald-names gives for it, and what was in force stays.

  // What a user's file holds (names/files/ReadOwnTables.h): each of a file of tables' tables
  // in place of one of the same name kept already, each of its races likewise; a table's text
  // in place of the table in force of its name (the catalogue's, or one a race of the user's
  // rolls on).
  void Load(const OwnFile& file, std::string_view text);

  // Takes out a table kept (the catalogue's own comes back), or a race with the tables that
  // only it rolls on. A table a race rolls on goes with the race, not alone.
  void RemoveTable(std::string_view name);
  void RemoveRace(std::string_view name);
  void Clear();

  bool Empty() const { return tables_.empty() && races_.empty(); }
  const std::vector<OwnTable>& Tables() const { return tables_; }
  const std::vector<OwnRace>& Races() const { return races_; }
  // Whether a race of the user's rolls on the table.
  bool RolledOnByRace(std::string_view table) const;

  // Everything kept as one file of tables, which tald-names --tables reads.
  std::string Json() const;

  // A table's entries one a line, as Load reads a table's text: a list's names, a weighted table's
  // "LOW-HIGH NAME".
  static std::string TextOf(const Table& table);

 private:
  // Puts `tables` and `races` in force in place of what is; if they cannot be, what was comes
  // back and the mistake is thrown.
  void Apply(std::vector<OwnTable> tables, std::vector<OwnRace> races);
  void TakeOutOfForce();

  std::vector<OwnTable> tables_;
  std::vector<OwnRace> races_;
  TableKeys rolledOn_;  // the tables races_ roll on
  std::unique_ptr<OwnTablesInForce> tablesInForce_;
  std::unique_ptr<OwnRacesInForce> racesInForce_;  // after the tables its races roll on
};

}  // namespace tald
