#pragma once

// The catalogue's data, for the races and the catalogue itself: every table once, checked when
// the program is compiled, the regions and the genders. Adding a table means its data file and
// its line here; adding a region, its data files, their lines and its row in kRegionRows. The
// races (names/Races.cpp) find their tables here by race, role and gender, never by name.

#include <array>
#include <cstddef>
#include <string_view>

#include "names/CatalogueTypes.h"
#include "names/internal/TableChecks.h"
#include "names/internal/TableLookup.h"
#include "names/lists/BretonniaFemaleForenames.h"
#include "names/lists/BretonniaMaleForenames.h"
#include "names/lists/BretonniaSurnames.h"
#include "names/lists/EmpireFemaleForenames.h"
#include "names/lists/EmpireMaleForenames.h"
#include "names/lists/EmpireSurnames.h"
#include "names/lists/EstaliaFemaleForenames.h"
#include "names/lists/EstaliaMaleForenames.h"
#include "names/lists/EstaliaSurnames.h"
#include "names/lists/KislevFemaleForenames.h"
#include "names/lists/KislevMaleForenames.h"
#include "names/lists/KislevSurnames.h"
#include "names/lists/TileaFemaleForenames.h"
#include "names/lists/TileaMaleForenames.h"
#include "names/lists/TileaSurnames.h"
#include "names/lists/WastelandFemaleForenames.h"
#include "names/lists/WastelandMaleForenames.h"
#include "names/lists/WastelandSurnames.h"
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
namespace tald::catalogue {

// The list a human list's entries are filled into, one for each constant of entries.
template <const auto& Entries>
inline NameList gListOf(Entries.size());

constexpr Table List(std::string_view name, NameList& list,
                     std::span<const std::string_view> entries, GenderIndex gender,
                     RegionCode region, TableRole role) {
  return {name, TableKind::List, race::Human, gender, region, role, &list, entries, {}, {}};
}

constexpr Table Faces(std::string_view name, std::span<const std::string_view> texts,
                      RaceIndex race, GenderIndex gender, RegionCode region, TableRole role) {
  return {name, TableKind::Faces, race, gender, region, role, nullptr, texts, {}, {}};
}

constexpr Table Weighted(std::string_view name, std::span<const WeightedRow> rows,
                         std::span<const std::uint16_t> rowOfFace, RaceIndex race,
                         GenderIndex gender, RegionCode region, TableRole role) {
  return {name, TableKind::Weighted, race, gender, region, role, nullptr, {}, rows, rowOfFace};
}

// Each entry checks its data and takes its name from the constant it is made of.
#define TALD_LIST(list, entries, gender, region, role)                                          \
  [] {                                                                                          \
    TALD_CHECK_TEXTS(entries);                                                                  \
    return ::tald::catalogue::List(#list, ::tald::catalogue::gListOf<entries>, entries, gender, \
                                   region, role);                                               \
  }()
#define TALD_FACES(table, race, gender, region, role)                           \
  [] {                                                                          \
    TALD_CHECK_TEXTS(table);                                                    \
    return ::tald::catalogue::Faces(#table, table, race, gender, region, role); \
  }()
#define TALD_WEIGHTED(table, race, gender, region, role)                                       \
  [] {                                                                                         \
    TALD_CHECK_WEIGHTED_TABLE(table);                                                          \
    return ::tald::catalogue::Weighted(#table, table, ::tald::kRowOfFace<table>, race, gender, \
                                       region, role);                                          \
  }()

// The human lists in the order they are declared (male forenames, female forenames, surnames,
// each over the regions Empire, Estalia, Bretonnia, Tilea, Kislev, Wasteland), then the
// random-name tables of each race.
inline constexpr std::array kTables{
    TALD_LIST(EmpireMaleForenames, EmpireMaleForenameEntries, gender::Male, region::Empire,
              TableRole::Forename),
    TALD_LIST(EstaliaMaleForenames, EstaliaMaleForenameEntries, gender::Male, region::Estalia,
              TableRole::Forename),
    TALD_LIST(BretonniaMaleForenames, BretonniaMaleForenameEntries, gender::Male, region::Bretonnia,
              TableRole::Forename),
    TALD_LIST(TileaMaleForenames, TileaMaleForenameEntries, gender::Male, region::Tilea,
              TableRole::Forename),
    TALD_LIST(KislevMaleForenames, KislevMaleForenameEntries, gender::Male, region::Kislev,
              TableRole::Forename),
    TALD_LIST(WastelandMaleForenames, WastelandMaleForenameEntries, gender::Male, region::Wasteland,
              TableRole::Forename),
    TALD_LIST(EmpireFemaleForenames, EmpireFemaleForenameEntries, gender::Female, region::Empire,
              TableRole::Forename),
    TALD_LIST(EstaliaFemaleForenames, EstaliaFemaleForenameEntries, gender::Female, region::Estalia,
              TableRole::Forename),
    TALD_LIST(BretonniaFemaleForenames, BretonniaFemaleForenameEntries, gender::Female,
              region::Bretonnia, TableRole::Forename),
    TALD_LIST(TileaFemaleForenames, TileaFemaleForenameEntries, gender::Female, region::Tilea,
              TableRole::Forename),
    TALD_LIST(KislevFemaleForenames, KislevFemaleForenameEntries, gender::Female, region::Kislev,
              TableRole::Forename),
    TALD_LIST(WastelandFemaleForenames, WastelandFemaleForenameEntries, gender::Female,
              region::Wasteland, TableRole::Forename),
    TALD_LIST(EmpireSurnames, EmpireSurnameEntries, kEitherGender, region::Empire,
              TableRole::Surname),
    TALD_LIST(EstaliaSurnames, EstaliaSurnameEntries, kEitherGender, region::Estalia,
              TableRole::Surname),
    TALD_LIST(BretonniaSurnames, BretonniaSurnameEntries, kEitherGender, region::Bretonnia,
              TableRole::Surname),
    TALD_LIST(TileaSurnames, TileaSurnameEntries, kEitherGender, region::Tilea, TableRole::Surname),
    TALD_LIST(KislevSurnames, KislevSurnameEntries, kEitherGender, region::Kislev,
              TableRole::Surname),
    TALD_LIST(WastelandSurnames, WastelandSurnameEntries, kEitherGender, region::Wasteland,
              TableRole::Surname),
    TALD_WEIGHTED(EmpireMaleForenameTable, race::Human, gender::Male, region::Empire,
                  TableRole::Forename),
    TALD_WEIGHTED(EmpireFemaleForenameTable, race::Human, gender::Female, region::Empire,
                  TableRole::Forename),
    TALD_FACES(NorscaMaleForenameTable, race::Human, gender::Male, region::Norsca,
               TableRole::Forename),
    TALD_FACES(NorscaFemaleForenameTable, race::Human, gender::Female, region::Norsca,
               TableRole::Forename),
    TALD_WEIGHTED(WoodElfPrefixTable, race::WoodElf, kEitherGender, 0, TableRole::Prefix),
    TALD_WEIGHTED(WoodElfSuffixTable, race::WoodElf, kEitherGender, 0, TableRole::Suffix),
    TALD_WEIGHTED(DwarfMaleForenameTable, race::Dwarf, gender::Male, 0, TableRole::Forename),
    TALD_WEIGHTED(DwarfFemaleForenameTable, race::Dwarf, gender::Female, 0, TableRole::Forename),
    TALD_FACES(HalflingMaleForenameTable, race::Halfling, gender::Male, 0, TableRole::Forename),
    TALD_FACES(HalflingFemaleForenameTable, race::Halfling, gender::Female, 0, TableRole::Forename),
    TALD_FACES(HalflingSurnameTable, race::Halfling, kEitherGender, 0, TableRole::Surname),
};

#undef TALD_LIST
#undef TALD_FACES
#undef TALD_WEIGHTED

inline constexpr std::size_t kTableCount = kTables.size();

// The tables the generators roll on: the catalogue's, unless a front end has put others in
// their place for its run.
extern constinit std::array<Table, kTableCount> gTablesInForce;

// The position of the table that gives `role` to `race`'s names of `gender` (in `region`, for
// a human table; kEitherGender for a table both genders share). With `list`, only a human list
// will do; without it, any other table. A catalogue that holds none stops the build; the
// lookups that may miss say so with kNoTable.
inline constexpr std::size_t kNoTable = static_cast<std::size_t>(-1);

constexpr std::size_t FindRole(RaceIndex race, TableRole role, GenderIndex gender = kEitherGender,
                               RegionCode region = 0, bool list = false) {
  for (std::size_t i = 0; i < kTables.size(); ++i) {
    const Table& table = kTables[i];
    if (table.race == race && table.role == role && table.gender == gender &&
        table.region == region && (table.kind == TableKind::List) == list) {
      return i;
    }
  }
  return kNoTable;
}

constexpr std::size_t IndexOfRole(RaceIndex race, TableRole role,
                                  GenderIndex gender = kEitherGender) {
  const std::size_t at = FindRole(race, role, gender);
  if (at == kNoTable) {
    throw "no table of that race, role and gender in the catalogue";
  }
  return at;
}

struct RegionRow {
  Choice choice;
  RegionCode listsOf;  // the region whose lists it is picked from, and whose surnames it takes
  bool pickable;
};

// In the item order of the Region group. Norsca has no lists of its own: its humans take the
// Empire's surnames, and Pick a Name is off.
inline constexpr RegionRow kRegionRows[] = {
    {{region::Empire, "The Empire", "empire"}, region::Empire, true},
    {{region::Bretonnia, "Bretonnia", "bretonnia"}, region::Bretonnia, true},
    {{region::Estalia, "Estalia", "estalia"}, region::Estalia, true},
    {{region::Kislev, "Kislev", "kislev"}, region::Kislev, true},
    {{region::Norsca, "Norsca", "norsca"}, region::Empire, false},
    {{region::Tilea, "Tilea", "tilea"}, region::Tilea, true},
    {{region::Wasteland, "The Wasteland", "wasteland"}, region::Wasteland, true},
};

inline constexpr std::size_t kRegionCount = std::size(kRegionRows);

constexpr const Table* ListOf(RegionCode region, TableRole role, GenderIndex gender) {
  const std::size_t at = FindRole(race::Human, role, gender, region, true);
  if (at == kNoTable) {
    throw "a region's lists are missing from the catalogue";
  }
  return &gTablesInForce[at];
}

// A region's random forenames: a table of its own where it has one (the Empire's weighted by
// how common each name is, Norsca's short ones), otherwise the list they are picked from.
constexpr const Table* RandomForenamesOf(const RegionRow& row, GenderIndex gender) {
  const std::size_t own = FindRole(race::Human, TableRole::Forename, gender, row.choice.code);
  return own != kNoTable ? &gTablesInForce[own] : ListOf(row.listsOf, TableRole::Forename, gender);
}

constexpr Region MakeRegion(const RegionRow& row) {
  return {row.choice,
          ListOf(row.listsOf, TableRole::Forename, gender::Male),
          ListOf(row.listsOf, TableRole::Forename, gender::Female),
          ListOf(row.listsOf, TableRole::Surname, kEitherGender),
          RandomForenamesOf(row, gender::Male),
          RandomForenamesOf(row, gender::Female),
          row.pickable};
}

inline constexpr std::array<Region, kRegionCount> kRegions = [] {
  std::array<Region, kRegionCount> regions{};
  for (std::size_t i = 0; i < kRegionCount; ++i) {
    regions[i] = MakeRegion(kRegionRows[i]);
  }
  return regions;
}();

inline constexpr std::array<Choice, kRegionCount> kRegionChoices = [] {
  std::array<Choice, kRegionCount> choices{};
  for (std::size_t i = 0; i < kRegionCount; ++i) {
    choices[i] = kRegionRows[i].choice;
  }
  return choices;
}();

// The region of every code a byte can hold: the Empire's unless the code is a region's own.
inline constexpr std::array<std::uint8_t, 256> kRegionSlotOfCode = [] {
  constexpr std::size_t empire = [] {
    for (std::size_t i = 0; i < kRegionCount; ++i) {
      if (kRegionRows[i].choice.code == region::Empire) {
        return i;
      }
    }
    throw "the catalogue needs the Empire, the region of every unknown code";
  }();
  std::array<std::uint8_t, 256> slots{};
  slots.fill(static_cast<std::uint8_t>(empire));
  for (std::size_t i = 0; i < kRegionCount; ++i) {
    slots[kRegionRows[i].choice.code] = static_cast<std::uint8_t>(i);
  }
  return slots;
}();

inline constexpr Choice kGenders[] = {
    {gender::Male, "Male", "male"},
    {gender::Female, "Female", "female"},
};

}  // namespace tald::catalogue
