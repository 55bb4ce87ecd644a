#pragma once

// The unit Common: the types every unit passes around (the race, gender and region codes of the
// main window's groups) and TRelation, the parent record that Dwarf surnames are made from.

#include <cstdint>
#include <string>

namespace tald {

// The item orders of the main window's groups double as the values the name
// generators take, so a group's index can be handed on unchanged.
using RaceIndex = std::uint8_t;    // 0 Human, 1 Wood Elf, 2 Dwarf, 3 Halfling
using GenderIndex = std::uint8_t;  // 0 male; every other value counts as female
using RegionCode = std::uint8_t;   // see region:: below; anything unknown is the Empire

namespace race {
inline constexpr RaceIndex Human = 0;
inline constexpr RaceIndex WoodElf = 1;
inline constexpr RaceIndex Dwarf = 2;
inline constexpr RaceIndex Halfling = 3;
}  // namespace race

namespace gender {
inline constexpr GenderIndex Male = 0;
inline constexpr GenderIndex Female = 1;
}  // namespace gender

// Codes of the human regions that code outside the catalogue names; the catalogue holds every
// region's. A code no region holds is the Empire's, and 0 is what the main window holds before
// the user first picks a region.
namespace region {
inline constexpr RegionCode Empire = 1;
inline constexpr RegionCode Wasteland = 2;
inline constexpr RegionCode Bretonnia = 3;
inline constexpr RegionCode Kislev = 5;
inline constexpr RegionCode Norsca = 6;
inline constexpr RegionCode Tilea = 7;
inline constexpr RegionCode Estalia = 8;
}  // namespace region

// One parent of the character being named. Dwarf surnames are made from a
// parent's forename; Mark decides whether a parent lends the name at all.
struct TRelation {
  std::uint8_t Gender = 0;  // 0 father, 1 mother
  std::string Forename;
  std::int32_t Mark = 0;  // 0..3 once rolled
};

}  // namespace tald
