#pragma once

// What the catalogue is made of: a table of names and what it serves, one value of a group
// (a race, gender or region), and a human region with its tables. The catalogue's data
// (names/internal/CatalogueData.h) is written in these, and names/Catalogue.h finds them.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "dice/Common.h"
#include "names/NameList.h"
#include "names/WeightedRow.h"

namespace tald {

enum class TableKind : std::uint8_t {
  List,      // a human name list, filled at start-up and indexed by a roll of 1..count
  Faces,     // a constant table with one text per face of its die
  Weighted,  // a constant table of roll ranges
};

// The part of a name a table gives.
enum class TableRole : std::uint8_t { Forename, Surname, Prefix, Suffix };

// A weighted table's rows are told apart by a 16-bit index.
inline constexpr std::size_t kMaxWeightedRows = 65'536;

// A table that serves both genders.
inline constexpr GenderIndex kEitherGender = 0xFF;

struct Table {
  std::string_view name;  // as the code names it: "EmpireMaleForenames"
  TableKind kind;
  // What the generators find it by: the race, gender, region and part of a name it serves.
  // A table of a user's own race serves none of the program's.
  RaceIndex race = 0xFF;
  GenderIndex gender = kEitherGender;  // kEitherGender when it serves both
  RegionCode region = 0;               // the region of a human table; 0 for the other races
  TableRole role = TableRole::Forename;
  NameList* list = nullptr;                    // List: the list the program rolls on and picks from
  std::span<const std::string_view> texts{};   // List: the entries it is filled from; Faces
  std::span<const WeightedRow> rows{};         // Weighted
  std::span<const std::uint16_t> rowOfFace{};  // Weighted: the row of each face 1..Sides()

  // The die rolled on the table.
  std::int32_t Sides() const {
    switch (kind) {
      case TableKind::List:
        return list->Count();
      case TableKind::Faces:
        return static_cast<std::int32_t>(texts.size());
      case TableKind::Weighted:
        break;
    }
    return rows.back().high;
  }

  // The text a roll of `face` (1..Sides()) gives.
  std::string_view TextOfFace(std::int32_t face) const {
    const auto at = static_cast<std::size_t>(face - 1);
    switch (kind) {
      case TableKind::List:
        return (*list)[face];
      case TableKind::Faces:
        return texts[at];
      case TableKind::Weighted:
        break;
    }
    return rows[rowOfFace[at]].text;
  }
};

// One value of the Race, Gender or Region group: the code the generators take, the caption the
// desktop program shows and the word the command line takes.
struct Choice {
  std::uint8_t code;
  std::string_view caption;
  std::string_view word;
};

// A human region: its item of the Region group, the lists its humans are picked from (Norsca
// has none of its own and picks from the Empire's), and the tables of its random forenames.
// Random surnames always come from the region's surname list.
struct Region {
  Choice choice;
  const Table* maleForenames;
  const Table* femaleForenames;
  const Table* surnames;
  const Table* randomMaleForenames;
  const Table* randomFemaleForenames;
  bool pickable;  // offered to Pick a Name

  const Table& Forenames(GenderIndex gender) const {
    return gender == gender::Male ? *maleForenames : *femaleForenames;
  }
  const Table& RandomForenames(GenderIndex gender) const {
    return gender == gender::Male ? *randomMaleForenames : *randomFemaleForenames;
  }
};

}  // namespace tald
