/*
 * Gathers the human name lists and the constant tables into one array fixed at compile time, and
 * answers lookups from it. Each entry holds a name, a kind and a view of data defined elsewhere,
 * so no names are copied. The kind says which of the three views is set, so code must check it
 * before it reads one. What the lookups hand out points into the static array and stays good for
 * the whole run.
 */
#include "cli/Tables.h"

#include "cli/Choices.h"
#include "names/NameLists.h"
#include "names/tables/DwarfFemaleForenameTable.h"
#include "names/tables/DwarfMaleForenameTable.h"
#include "names/tables/EmpireFemaleForenameTable.h"
#include "names/tables/EmpireMaleForenameTable.h"
#include "names/tables/HalflingFemaleForenameTable.h"
#include "names/tables/HalflingMaleForenameTable.h"
#include "names/tables/HalflingSurnameTable.h"
#include "names/tables/NorscaFemaleForenameTable.h"
#include "names/tables/NorscaMaleForenameTable.h"
#include "names/tables/WoodElfPrefixTable.h"
#include "names/tables/WoodElfSuffixTable.h"

namespace tald::cli {

namespace {

// Keeps the list's address and not its names, so the entry can be a constant while the list itself
// is filled during the run.
constexpr TableInfo List(std::string_view name, const NameList& list) {
  return {name, TableKind::List, &list, {}, {}};
}

constexpr TableInfo Faces(std::string_view name, std::span<const std::string_view> faces) {
  return {name, TableKind::Faces, nullptr, faces, {}};
}

constexpr TableInfo Weighted(std::string_view name, std::span<const WeightedRow> rows) {
  return {name, TableKind::Weighted, nullptr, {}, rows};
}

// A new table or list in names/ needs its line here, in the place it is declared.
constexpr TableInfo kTables[] = {
    List("EmpireMaleForenames", EmpireMaleForenames),
    List("EstaliaMaleForenames", EstaliaMaleForenames),
    List("BretonniaMaleForenames", BretonniaMaleForenames),
    List("TileaMaleForenames", TileaMaleForenames),
    List("KislevMaleForenames", KislevMaleForenames),
    List("WastelandMaleForenames", WastelandMaleForenames),
    List("EmpireFemaleForenames", EmpireFemaleForenames),
    List("EstaliaFemaleForenames", EstaliaFemaleForenames),
    List("BretonniaFemaleForenames", BretonniaFemaleForenames),
    List("TileaFemaleForenames", TileaFemaleForenames),
    List("KislevFemaleForenames", KislevFemaleForenames),
    List("WastelandFemaleForenames", WastelandFemaleForenames),
    List("EmpireSurnames", EmpireSurnames),
    List("EstaliaSurnames", EstaliaSurnames),
    List("BretonniaSurnames", BretonniaSurnames),
    List("TileaSurnames", TileaSurnames),
    List("KislevSurnames", KislevSurnames),
    List("WastelandSurnames", WastelandSurnames),
    Weighted("EmpireMaleForenameTable", EmpireMaleForenameTable),
    Weighted("EmpireFemaleForenameTable", EmpireFemaleForenameTable),
    Faces("NorscaMaleForenameTable", NorscaMaleForenameTable),
    Faces("NorscaFemaleForenameTable", NorscaFemaleForenameTable),
    Weighted("WoodElfPrefixTable", WoodElfPrefixTable),
    Weighted("WoodElfSuffixTable", WoodElfSuffixTable),
    Weighted("DwarfMaleForenameTable", DwarfMaleForenameTable),
    Weighted("DwarfFemaleForenameTable", DwarfFemaleForenameTable),
    Faces("HalflingMaleForenameTable", HalflingMaleForenameTable),
    Faces("HalflingFemaleForenameTable", HalflingFemaleForenameTable),
    Faces("HalflingSurnameTable", HalflingSurnameTable),
};

}  // namespace

// Worked out anew at each call from the view that the kind selects, so a list gives the count it
// has at that moment.
std::int32_t TableInfo::Sides() const {
  switch (kind) {
    case TableKind::List:
      return list->Count();
    case TableKind::Faces:
      return static_cast<std::int32_t>(faces.size());
    case TableKind::Weighted:
      // The last row's upper bound is the die, which needs at least one row and the highest range
      // at the end: a table ending in a row with high 100 gives 100, however few rows it has.
      return rows.back().high;
  }
  // Reached only if kind holds a value outside the enum.
  return 0;
}

std::span<const TableInfo> AllTables() { return kTables; }

// Goes through the array in order and returns the first match, as a pointer into it that the
// caller must not free.
const TableInfo* FindTable(std::string_view name) {
  for (const TableInfo& table : kTables) {
    if (EqualsIgnoringCase(table.name, name)) {
      return &table;
    }
  }
  return nullptr;
}

std::string_view KindName(TableKind kind) {
  switch (kind) {
    case TableKind::List:
      return "list";
    case TableKind::Faces:
      return "faces";
    case TableKind::Weighted:
      return "weighted";
  }
  return "";
}

}  // namespace tald::cli
