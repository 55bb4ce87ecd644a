// Which roll of a name is for what, and how a roll that fails is told.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cli/RollPlan.h"
#include "names/Name.h"
#include "support/ScriptedDice.h"
#include "support/TableFacts.h"

namespace tald::cli {
namespace {

TEST(RollPlan, NamesARollForEveryDieTheLongestNameOfEachRaceRolls) {
  FillNameLists();
  struct Case {
    RaceIndex race;
    std::initializer_list<std::int64_t> longestRolls;
  };
  // For a Dwarf the longest name has both parents unmarked and a fresh surname.
  const Case cases[] = {
      {race::Human, {1, 1}},
      {race::WoodElf, {1, 1, 1, 1}},
      {race::Dwarf, {1, 1, 1, 1, 1, 50, 1}},
      {race::Halfling, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.race));
    tald::testing::ScriptedDice dice(c.longestRolls);
    TRelation mother{gender::Female, "", 0};
    TRelation father{gender::Male, "", 0};
    std::string name;
    RollRandomName(c.race, gender::Male, region::Empire, mother, father, name);
    EXPECT_EQ(dice.Unused(), 0U);
    EXPECT_EQ(RollPurposes(c.race).size(), dice.Calls().size());
    EXPECT_EQ(RollPurpose(c.race, dice.Calls().size()), "");
  }
}

TEST(RollPlan, TellsWhichRollAndWhichNameFailed) {
  constexpr int kSurnames = testing::SidesOf("EmpireSurnames");
  EXPECT_EQ(DescribeMissingRoll(race::Human, 1, kSurnames, 1, 1),
            "--dice: needs one more roll: 1D" + std::to_string(kSurnames) + " for the surname");
  EXPECT_EQ(DescribeMissingRoll(race::Dwarf, 5, 100, 3, 4),
            "--dice: needs one more roll: 1D100 for the surname choice of name 3");
  EXPECT_EQ(DescribeBadFace(race::WoodElf, 0, 1200, 100, 1, 1),
            "--dice: roll 1200 is not a face of 1D100 for the first word's suffix (1 to 100)");
}

}  // namespace
}  // namespace tald::cli
