/*
 * Keeps the lookups over catalogue and added tables, and swaps a user's entries in and out.
 * Replace overwrites an entry of gTablesInForce in place, so code that already points at that
 * entry sees the new texts. Add builds a new table and registers it in a list and a map that all
 * OwnTablesInForce objects share. Both store the texts in a Held through Fill, and the destructor
 * undoes both before those texts are freed.
 */
#include "names/TablesInForce.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "names/Unicode.h"
#include "names/internal/CatalogueData.h"

namespace tald {

namespace {

// The index comes from the table's address, not its name, so the argument must be an element of
// gTablesInForce itself; a copy of one does not count.
std::size_t IndexOfTable(const Table& table) {
  const auto at = static_cast<std::size_t>(&table - catalogue::gTablesInForce.data());
  if (at >= catalogue::kTableCount) {
    throw std::invalid_argument("not a table of the catalogue");
  }
  return at;
}

// The tables added for the run, for every OwnTablesInForce that lives, in the order they were
// added and by the key of their names: a campaign may bring tens of thousands, each found by
// name when it is loaded and again for each part of a race that rolls on it.
struct AddedTablesInForce {
  std::vector<const Table*> inOrder;
  std::unordered_map<std::string, const Table*> byKey;
};

AddedTablesInForce& TheAdded() {
  static AddedTablesInForce added;
  return added;
}

std::vector<const Table*>& Added() { return TheAdded().inOrder; }

}  // namespace

// The pointers to added tables hold only while the OwnTablesInForce that added them lives.
std::vector<const Table*> TablesInForce() {
  std::vector<const Table*> tables;
  tables.reserve(catalogue::kTableCount + Added().size());
  for (const Table& table : catalogue::gTablesInForce) {
    tables.push_back(&table);
  }
  tables.insert(tables.end(), Added().begin(), Added().end());
  return tables;
}

const Table* FindTableInForce(std::string_view name) {
  if (const Table* table = FindTable(name)) {
    return table;
  }
  const auto& byKey = TheAdded().byKey;
  const auto found = byKey.find(unicode::Folded(name));
  return found == byKey.end() ? nullptr : found->second;
}

// Owns what a table in force points at. It is held by unique_ptr, so growth of held_ never moves
// the texts under the views.
struct OwnTablesInForce::Held {
  static constexpr std::size_t kAdded = static_cast<std::size_t>(-1);
  std::size_t index = 0;  // in the catalogue, or kAdded
  std::string name;
  // Null for a replacement, whose table is the catalogue's entry.
  std::unique_ptr<Table> added;
  std::vector<std::string> texts;
  std::vector<std::string_view> views;
  std::vector<WeightedRow> rows;
  // The row index of each face in turn: rows 1 to 3 and 4 to 4 give 0, 0, 0, 1.
  std::vector<std::uint16_t> rowOfFace;
};

OwnTablesInForce::OwnTablesInForce() : replaced_(catalogue::kTableCount, false) {}

void OwnTablesInForce::Replace(const Table& builtIn, OwnEntries table) {
  if (CheckOwnTable(builtIn, table)) {
    throw std::invalid_argument("an unchecked table");
  }
  if (Replaces(builtIn)) {
    throw std::invalid_argument("a table replaced twice");
  }
  auto held = std::make_unique<Held>();
  held->index = IndexOfTable(builtIn);
  replaced_[held->index] = true;
  Fill(*held, catalogue::gTablesInForce[held->index], std::move(table));
  held_.push_back(std::move(held));
}

const Table& OwnTablesInForce::Add(std::string name, OwnEntries table) {
  const TableKind kind = table.kind == TableKind::Weighted ? TableKind::Weighted : TableKind::Faces;
  auto held = std::make_unique<Held>();
  held->index = Held::kAdded;
  held->name = std::move(name);
  held->added = std::make_unique<Table>();
  held->added->name = held->name;
  held->added->kind = kind;
  // Has a name and a kind but no entries yet, which lets the new table be checked against one of
  // its own kind.
  const Table probe = *held->added;
  if (CheckOwnTable(probe, table)) {
    throw std::invalid_argument("an unchecked table");
  }
  // Comes before anything is registered, so a refused table leaves the shared list and map as they
  // were. Catalogue names are refused too, whatever their case.
  if (FindTableInForce(held->name) != nullptr) {
    throw std::invalid_argument("a table added twice");
  }
  Fill(*held, *held->added, std::move(table));
  const Table& added = *held->added;
  Added().push_back(&added);
  TheAdded().byKey.emplace(unicode::Folded(added.name), &added);
  held_.push_back(std::move(held));
  return added;
}

void OwnTablesInForce::Fill(Held& into, Table& inForce, OwnEntries table) {
  Held* const held = &into;
  if (inForce.kind == TableKind::Weighted) {
    held->texts.reserve(table.rows.size());
    for (OwnRow& row : table.rows) {
      held->texts.push_back(std::move(row.text));
    }
    // A second loop, because the rows view the strings in texts, which must all be in place first;
    // the moves above took only the text, so low and high are still there to read.
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
      held->rows.push_back({static_cast<std::int32_t>(table.rows[i].low),
                            static_cast<std::int32_t>(table.rows[i].high), held->texts[i]});
      // Built when the table is loaded, as the catalogue's own are when the program is built.
      held->rowOfFace.insert(held->rowOfFace.end(),
                             static_cast<std::size_t>(table.rows[i].high - table.rows[i].low + 1),
                             static_cast<std::uint16_t>(i));
    }
    inForce.rows = held->rows;
    inForce.rowOfFace = held->rowOfFace;
  } else {
    held->texts = std::move(table.texts);
    held->views.assign(held->texts.begin(), held->texts.end());
    inForce.texts = held->views;
    // A list keeps its own filling, so it must be filled again whenever the texts change, here and
    // in the destructor.
    if (inForce.list != nullptr) {
      inForce.list->Fill(inForce.texts);
    }
  }
}

bool OwnTablesInForce::Replaces(const Table& builtIn) const {
  return replaced_[IndexOfTable(builtIn)];
}

OwnTablesInForce::~OwnTablesInForce() {
  // Its added tables leave the list in one pass: one by one, each would be looked for among
  // all the others.
  std::unordered_set<const Table*> mine;
  for (const auto& held : held_) {
    if (held->index == Held::kAdded) {
      mine.insert(held->added.get());
      // The key must be folded just as Add folded it, or the map would keep a pointer to a freed
      // table.
      TheAdded().byKey.erase(unicode::Folded(held->added->name));
    }
  }
  if (!mine.empty()) {
    std::erase_if(Added(), [&mine](const Table* table) { return mine.contains(table); });
  }
  for (const auto& held : held_) {
    if (held->index == Held::kAdded) {
      continue;
    }
    Table& inForce = catalogue::gTablesInForce[held->index];
    // Copies the whole built-in entry back, so nothing in it still points into the Held, which is
    // freed after this body ends.
    inForce = catalogue::kTables[held->index];
    if (inForce.list != nullptr) {
      inForce.list->Fill(inForce.texts);
    }
  }
}

}  // namespace tald
