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
#include "names/files/ParseTables.h"

namespace tald {

class TableSet {
 public:
  TableSet();
  TableSet(const TableSet&) = delete;
  TableSet& operator=(const TableSet&) = delete;
  ~TableSet();

  // Each change is checked whole before it is made: a mistake throws the UsageError that
  // tald-names gives for it, and what was in force stays.

  // What a file of tables (JSON, `file` its name) holds: each of its tables in place of one of
  // the same name kept already, each of its races likewise.
  void LoadJson(const std::string& file, std::string_view text);

  // One table's text, one entry a line, in place of `table`: the catalogue's, or one a race of
  // the user's rolls on.
  void LoadText(const std::string& file, const std::string& table, std::string_view text);

  // Takes out a table kept (the catalogue's own comes back), or a race with the tables that
  // only it rolls on. A table a race rolls on goes with the race, not alone.
  void RemoveTable(std::string_view name);
  void RemoveRace(std::string_view name);
  void Clear();

  bool Empty() const { return tables_.empty() && races_.empty(); }
  const std::vector<LoadedTable>& Tables() const { return tables_; }
  const std::vector<LoadedRace>& Races() const { return races_; }
  // Whether a race of the user's rolls on the table.
  bool RolledOnByRace(std::string_view table) const;

  // Everything kept as one file of tables, which tald-names --tables reads.
  std::string Json() const;

  // A table's entries one a line, as LoadText reads them: a list's names, a weighted table's
  // "LOW-HIGH NAME".
  static std::string TextOf(const Table& table);

 private:
  // Puts `tables` and `races` in force in place of what is; if they cannot be, what was comes
  // back and the mistake is thrown.
  void Apply(std::vector<LoadedTable> tables, std::vector<LoadedRace> races);
  void PutInForce(const std::vector<LoadedTable>& tables, const std::vector<LoadedRace>& races);
  void TakeOutOfForce();

  std::vector<LoadedTable> tables_;
  std::vector<LoadedRace> races_;
  TableKeys rolledOn_;  // the tables races_ roll on
  std::unique_ptr<TableReplacement> replacement_;
  std::unique_ptr<RaceRegistration> registration_;  // after the tables its races roll on
};

}  // namespace tald
