#pragma once

// Every name table and list of the program, by the name it has in the code, for the `tables`
// command: how a user gets them into a spreadsheet or a virtual tabletop.

#include <cstdint>
#include <span>
#include <string_view>

#include "names/NameList.h"
#include "names/WeightedRow.h"

namespace tald::cli {

enum class TableKind : std::uint8_t {
  List,      // a human name list, indexed by a roll of 1..count
  Faces,     // a constant table with one text per face of its die
  Weighted,  // a constant table of roll ranges
};

struct TableInfo {
  std::string_view name;
  TableKind kind;
  const NameList* list;                     // List
  std::span<const std::string_view> faces;  // Faces
  std::span<const WeightedRow> rows;        // Weighted

  // The die rolled on the table.
  std::int32_t Sides() const;
};

// The human lists as declared, then the random-name tables of each race as declared. The lists
// hold their names only once FillNameLists has run.
std::span<const TableInfo> AllTables();

// The table or list of that name, ignoring letter case; null if there is none.
const TableInfo* FindTable(std::string_view name);

std::string_view KindName(TableKind kind);

}  // namespace tald::cli
