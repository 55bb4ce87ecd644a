#include "names/files/OwnTables.h"

#include <algorithm>
#include <unordered_map>

#include "names/Unicode.h"
#include "names/files/ExportTables.h"
#include "names/files/PutInForce.h"
#include "names/files/UsageError.h"

namespace tald {

namespace {

bool SameTable(const OwnTable& table, std::string_view name) {
  return EqualsIgnoringCase(table.name, name);
}

bool SameRace(const OwnRace& race, std::string_view name) {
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
void DropTablesNoRaceRollsOn(std::vector<OwnTable>& tables, const std::vector<OwnRace>& races) {
  const TableKeys rolled = TablesOfRaces(races);
  std::erase_if(tables, [&rolled](const OwnTable& table) {
    return table.builtIn == nullptr && !rolled.contains(unicode::Folded(table.name));
  });
}

}  // namespace

OwnTables::OwnTables() = default;

OwnTables::~OwnTables() { TakeOutOfForce(); }

void OwnTables::Load(const OwnFile& file, std::string_view text) {
  OwnTablesFile read = ReadOwnFile(file, text);
  std::vector<OwnRace> races = races_;
  Merge(races, std::move(read.races));
  // What was kept before goes with the races that rolled on it; what the file brings is checked
  // as tald-names checks the file.
  std::vector<OwnTable> tables = tables_;
  DropTablesNoRaceRollsOn(tables, races);
  Merge(tables, std::move(read.tables));
  Apply(std::move(tables), std::move(races));
}

bool OwnTables::RolledOnByRace(std::string_view table) const {
  return rolledOn_.contains(unicode::Folded(table));
}

void OwnTables::RemoveTable(std::string_view name) {
  std::vector<OwnTable> tables = tables_;
  std::erase_if(tables, [name](const OwnTable& table) { return SameTable(table, name); });
  Apply(std::move(tables), races_);
}

void OwnTables::RemoveRace(std::string_view name) {
  std::vector<OwnRace> races = races_;
  std::erase_if(races, [name](const OwnRace& race) { return SameRace(race, name); });
  std::vector<OwnTable> tables = tables_;
  DropTablesNoRaceRollsOn(tables, races);
  Apply(std::move(tables), std::move(races));
}

void OwnTables::Clear() {
  TakeOutOfForce();
  tables_.clear();
  races_.clear();
  rolledOn_.clear();
}

std::string OwnTables::Json() const {
  std::vector<const Table*> tables;
  for (const OwnTable& table : tables_) {
    tables.push_back(FindTableInForce(table.name));
  }
  std::string out;
  AppendTablesJson(tables, races_, out);
  return out;
}

std::string OwnTables::TextOf(const Table& table) {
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

void OwnTables::Apply(std::vector<OwnTable> tables, std::vector<OwnRace> races) {
  // Puts the tables and races in force, each time anew: a set never holds two of its own.
  const auto inForce = [this](const std::vector<OwnTable>& ownTables,
                              const std::vector<OwnRace>& ownRaces) {
    if (ownTables.empty() && ownRaces.empty()) {
      return;
    }
    tablesInForce_ = std::make_unique<OwnTablesInForce>();
    racesInForce_ = std::make_unique<OwnRacesInForce>();
    PutInForce({ownTables, ownRaces}, *tablesInForce_, *racesInForce_);
  };
  TakeOutOfForce();
  try {
    inForce(tables, races);
  } catch (...) {
    // Whatever stopped the change, a mistake in the file or a fault of the program, what was
    // in force before comes back.
    TakeOutOfForce();
    inForce(tables_, races_);
    throw;
  }
  tables_ = std::move(tables);
  races_ = std::move(races);
  rolledOn_ = TablesOfRaces(races_);
}

void OwnTables::TakeOutOfForce() {
  racesInForce_.reset();
  tablesInForce_.reset();
}

}  // namespace tald
