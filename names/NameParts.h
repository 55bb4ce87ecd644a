#pragma once

// A random name kept as its two parts, with every roll that made it, so that a front end can
// show the dice of a name and roll one part again while keeping the other. The parts are rolled
// by the same generators as RollRandomName, as the race's definition tells.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dice/Common.h"
#include "names/Race.h"

namespace tald {

// One RollDice call of a name: which part it belongs to, what it was for
// ("forename", "mother's mark") and what it gave ("Wilhelm", "mark 2").
struct PartRoll {
  NamePart part;
  std::int32_t sides;
  std::int32_t face;
  std::string_view purpose;
  std::string result;
};

// Forename and surname (a Halfling's with the nickname, when it came up; a Wood Elf's first
// word and second). A race of a user's has the whole name as its forename.
struct NameParts {
  std::string forename;
  std::string surname;
  std::vector<PartRoll> rolls;  // in the order rolled
  // For a race with parents, the forenames of those the surname was made from; else empty.
  std::string mother;
  std::string father;

  // The name as GenerateRandomName writes it; empty for a race without names.
  std::string Name() const;
};

// What Random Name rolls, in its order: for a Dwarf the parents first, then
// the name, which equals RollRandomName's for the same dice. The human lists
// must be filled. A code no race has rolls nothing and gives empty parts.
NameParts RollNameParts(RaceIndex race, GenderIndex gender, RegionCode region);

// Rolls one part anew, with the rolls that part takes in a whole name, and
// keeps the other part and its rolls. A Dwarf's surname comes with new parents.
void RerollPart(RaceIndex race, GenderIndex gender, RegionCode region, NamePart part,
                NameParts& name);

}  // namespace tald
