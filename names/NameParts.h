#pragma once

// A random name kept as its two parts, with every roll that made it, so that a
// front end can show the dice of a name and roll one part again while keeping
// the other. The parts are rolled by the same generators as RollRandomName.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dice/Common.h"

namespace tald {

enum class NamePart : std::uint8_t { Forename, Surname };

// One RollDice call of a name: which part it belongs to, what it was for
// ("forename", "mother's mark") and what it gave ("Wilhelm", "mark 2").
struct PartRoll {
  NamePart part;
  std::int32_t sides;
  std::int32_t face;
  std::string_view purpose;
  std::string result;
};

// Humans, Dwarfs and Halflings: forename and surname (a Halfling's with the
// nickname, when it came up). Wood Elves: the first word and the second.
struct NameParts {
  std::string forename;
  std::string surname;
  std::vector<PartRoll> rolls;  // in the order rolled

  // The name as GenerateRandomName writes it; empty for a race without names.
  std::string Name() const;
};

// What Random Name rolls, in its order: for a Dwarf the parents first, then
// the name, which equals RollRandomName's for the same dice. The human lists
// must be filled. Races outside 0..3 roll nothing and give empty parts.
NameParts RollNameParts(RaceIndex race, GenderIndex gender, RegionCode region);

// Rolls one part anew, with the rolls that part takes in a whole name, and
// keeps the other part and its rolls. A Dwarf's surname comes with new parents.
void RerollPart(RaceIndex race, GenderIndex gender, RegionCode region, NamePart part,
                NameParts& name);

// A human surname of the region: one roll on its surname list.
void RandomHumanSurname(RegionCode region, std::string& surname);

}  // namespace tald
