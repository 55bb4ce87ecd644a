#include "names/files/TableSet.h"

#include <algorithm>
#include <unordered_map>

#include "names/Unicode.h"
#include "names/files/ExportTables.h"
#include "names/files/PutInForce.h"
#include "names/files/UsageError.h"

namespace tald {

namespace {

bool SameTable(const LoadedTable& table, std::string_view name) {
  return EqualsIgnoringCase(table.name, name);
}

bool SameRace(const LoadedRace& race, std::string_view name) {
  return EqualsIgnoringCase(race.name, name);
}

// `into` with each of `added` in place of what it holds of the same name, or after it. Found by
// the key of the name, as a file of many tables would take long to be merged one by one.
template <typename Item>
void Merge(std::vector<Item>& into, std::vector<Item> added) {
  std::unordered_map<std::string, std::size_t> at;
  for (std::size_t i = 0; i < into.size(); ++i) {
    at.emplace(unicode::Folded(into[i].name), i);
  }
  for (Item& item : added) {
    const auto [kept, fresh] = at.emplace(unicode::Folded(item.name), into.size());
    if (fresh) {
      into.push_back(std::move(item));
    } else {
      into[kept->second] = std::move(item);
    }
  }
}

// Drops the tables of races of the user's that none of `races` rolls on any more: a race taken out,
// or given again on other tables, leaves nothing behind that a file of tables would refuse.
void DropTablesNoRaceRollsOn(std::vector<LoadedTable>& tables,
                             const std::vector<LoadedRace>& races) {
  const TableKeys rolled = TablesOfRaces(races);
  std::erase_if(tables, [&rolled](const LoadedTable& table) {
    return table.builtIn == nullptr && !rolled.contains(unicode::Folded(table.name));
  });
}

}  // namespace

TableSet::TableSet() = default;

TableSet::~TableSet() { TakeOutOfForce(); }

void TableSet::LoadJson(const std::string& file, std::string_view text) {
  TablesFile read = ReadTablesJson("--tables " + file, text);
  std::vector<LoadedRace> races = races_;
  Merge(races, std::move(read.races));
  // What was kept before goes with the races that rolled on it; what the file brings is checked
  // as tald-names checks the file.
  std::vector<LoadedTable> tables = tables_;
  DropTablesNoRaceRollsOn(tables, races);
  Merge(tables, std::move(read.tables));
  Apply(std::move(tables), std::move(races));
}

void TableSet::LoadText(const std::string& file, const std::string& table, std::string_view text) {
  const std::string where = "--table " + file;
  const Table* inForce = FindTableInForce(table);
  if (inForce == nullptr) {
    TableNamed(where, table);  // says which name was meant
  }
  std::vector<LoadedTable> tables = tables_;
  std::vector<LoadedTable> read;
  read.push_back(ReadTableText(where, *inForce, text));
  Merge(tables, std::move(read));
  Apply(std::move(tables), races_);
}

bool TableSet::RolledOnByRace(std::string_view table) const {
  return rolledOn_.contains(unicode::Folded(table));
}

void TableSet::RemoveTable(std::string_view name) {
  std::vector<LoadedTable> tables = tables_;
  std::erase_if(tables, [name](const LoadedTable& table) { return SameTable(table, name); });
  Apply(std::move(tables), races_);
}

void TableSet::RemoveRace(std::string_view name) {
  std::vector<LoadedRace> races = races_;
  std::erase_if(races, [name](const LoadedRace& race) { return SameRace(race, name); });
  std::vector<LoadedTable> tables = tables_;
  DropTablesNoRaceRollsOn(tables, races);
  Apply(std::move(tables), std::move(races));
}

void TableSet::Clear() {
  TakeOutOfForce();
  tables_.clear();
  races_.clear();
  rolledOn_.clear();
}

std::string TableSet::Json() const {
  std::vector<const Table*> tables;
  for (const LoadedTable& table : tables_) {
    tables.push_back(FindTableInForce(table.name));
  }
  std::string out;
  AppendTablesJson(tables, races_, out);
  return out;
}

std::string TableSet::TextOf(const Table& table) {
  std::string text;
  if (table.kind == TableKind::Weighted) {
    for (const WeightedRow& row : table.rows) {
      text += std::to_string(row.low) + "-" + std::to_string(row.high) + " ";
      text += row.text;
      text += '\n';
    }
    return text;
  }
  for (std::int32_t face = 1; face <= table.Sides(); ++face) {
    text += table.TextOfFace(face);
    text += '\n';
  }
  return text;
}

void TableSet::Apply(std::vector<LoadedTable> tables, std::vector<LoadedRace> races) {
  TakeOutOfForce();
  try {
    PutInForce(tables, races);
  } catch (...) {
    // Whatever stopped the change, a mistake in the file or a fault of the program, what was
    // in force before comes back.
    TakeOutOfForce();
    PutInForce(tables_, races_);
    throw;
  }
  tables_ = std::move(tables);
  races_ = std::move(races);
  rolledOn_ = TablesOfRaces(races_);
}

void TableSet::PutInForce(const std::vector<LoadedTable>& tables,
                          const std::vector<LoadedRace>& races) {
  if (tables.empty() && races.empty()) {
    return;
  }
  replacement_ = std::make_unique<TableReplacement>();
  registration_ = std::make_unique<RaceRegistration>();
  tald::PutInForce(tables, races, *replacement_, *registration_);
}

void TableSet::TakeOutOfForce() {
  registration_.reset();
  replacement_.reset();
}

}  // namespace tald
