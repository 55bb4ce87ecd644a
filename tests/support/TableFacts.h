#pragma once

// What the tests know of every table and list, each figure written once: its kind, its number
// of rows (entries of a list or a one-per-face table, ranges of a weighted one) and the die
// rolled on it. Tests that walk, count or print the tables take their figures from here and
// loop over the catalogue, so a table the catalogue gains or loses without its line here fails.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>

namespace tald::testing {

struct TableFact {
  std::string_view name;
  std::string_view kind;  // "list", "faces" or "weighted", as the command line prints it
  std::size_t rows;
  int sides;
};

// In the catalogue's order.
inline constexpr TableFact kTableFacts[] = {
    {"EmpireMaleForenames", "list", 109, 109},
    {"EstaliaMaleForenames", "list", 76, 76},
    {"BretonniaMaleForenames", "list", 63, 63},
    {"TileaMaleForenames", "list", 73, 73},
    {"KislevMaleForenames", "list", 49, 49},
    {"WastelandMaleForenames", "list", 114, 114},
    {"EmpireFemaleForenames", "list", 83, 83},
    {"EstaliaFemaleForenames", "list", 62, 62},
    {"BretonniaFemaleForenames", "list", 87, 87},
    {"TileaFemaleForenames", "list", 54, 54},
    {"KislevFemaleForenames", "list", 25, 25},
    {"WastelandFemaleForenames", "list", 77, 77},
    {"EmpireSurnames", "list", 242, 242},
    {"EstaliaSurnames", "list", 47, 47},
    {"BretonniaSurnames", "list", 86, 86},
    {"TileaSurnames", "list", 117, 117},
    {"KislevSurnames", "list", 101, 101},
    {"WastelandSurnames", "list", 530, 530},
    {"EmpireMaleForenameTable", "weighted", 160, 1000},
    {"EmpireFemaleForenameTable", "weighted", 113, 1000},
    {"NorscaMaleForenameTable", "faces", 8, 8},
    {"NorscaFemaleForenameTable", "faces", 17, 17},
    {"WoodElfPrefixTable", "weighted", 45, 100},
    {"WoodElfSuffixTable", "weighted", 45, 100},
    {"DwarfMaleForenameTable", "weighted", 118, 1000},
    {"DwarfFemaleForenameTable", "weighted", 51, 1000},
    {"HalflingMaleForenameTable", "faces", 102, 102},
    {"HalflingFemaleForenameTable", "faces", 85, 85},
    {"HalflingSurnameTable", "faces", 47, 47},
};

// The facts of the table of that name; null if the tests know none.
constexpr const TableFact* FactOf(std::string_view name) {
  const auto* found = std::find_if(std::begin(kTableFacts), std::end(kTableFacts),
                                   [name](const TableFact& fact) { return fact.name == name; });
  return found == std::end(kTableFacts) ? nullptr : found;
}

// The die rolled on the table of that name, for a test that writes dice, counts or messages of
// it: the figure is the one above, and a name with no facts does not compile.
consteval int SidesOf(std::string_view name) {
  // A loop of its own, not FactOf: g++ under -fsanitize=undefined will not compare a pointer
  // into the table with null while compiling.
  for (const TableFact& fact : kTableFacts) {
    if (fact.name == name) {
      return fact.sides;
    }
  }
  throw "no facts of this table in tests/support/TableFacts.h";
}

}  // namespace tald::testing
