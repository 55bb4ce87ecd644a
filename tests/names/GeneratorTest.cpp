// Every generator with scripted dice: the exact name and the exact dice.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "names/Name.h"
#include "names/Race.h"
#include "names/internal/RaceParts.h"
#include "support/GeneratorCases.h"
#include "support/PinnedSeeds.h"
#include "support/ScriptedDice.h"
#include "support/TableFacts.h"
#include "support/UnheldCodes.h"

namespace tald {
namespace {

using testing::GeneratorCase;
using testing::GeneratorCases;
using testing::ScriptedDice;
using Dice = std::vector<std::int32_t>;

class Generators : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { FillNameLists(); }
  static void TearDownTestSuite() { ReleaseNameLists(); }
};

// Random Name as every front end makes it, through RollRandomName: for a Dwarf the parents
// are rolled first, and their dice are part of the case.
TEST_F(Generators, GiveTheExactNameForExactDice) {
  for (const GeneratorCase& c : GeneratorCases()) {
    SCOPED_TRACE(c.name);
    ScriptedDice dice(c.rolls);
    TRelation mother{gender::Female, "", 0};
    TRelation father{gender::Male, "", 0};
    std::string name = "left over";
    RollRandomName(c.race, c.gender, c.region, mother, father, name);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(dice.Dice(), c.dice);
    EXPECT_EQ(dice.Unused(), 0U);
    for (const auto& call : dice.Calls()) {
      EXPECT_EQ(call.first, 1);
    }
  }
}

// A race of tables alone, as one is built in: its forename of the gender's table, a blank, its
// surname; here made of the Halfling's tables, whose definition has the nickname between them.
TEST_F(Generators, ARaceOfTablesAloneRollsItsForenameThenItsSurname) {
  static constexpr Race kPlain = PlainRace<race::Halfling>::Of("Plain", "plain", "");
  const TRelation none{};
  const struct {
    GenderIndex gender;
    std::vector<std::int64_t> rolls;
    std::string name;
    Dice dice;
  } cases[] = {
      {gender::Male, {102, 47}, "Winton Winterfoot", {102, 47}},
      {gender::Female, {85, 31}, "Willa Clickingheels", {85, 47}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDice dice(c.rolls);
    std::string name = "left over";
    GenerateName(kPlain, NameInputs{c.gender, region::Kislev, none, none}, name);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(dice.Dice(), c.dice);
  }
  EXPECT_EQ(kPlain.rolls.size(), 2U);
  EXPECT_EQ(kPlain.rolls[1].stage, RollStage::Surname);
}

// A code no region holds, the start value 0 among them, is the Empire: each Empire case gives
// its name under every such code, whatever regions the catalogue holds.
TEST_F(Generators, CodesNoRegionHoldsGiveTheEmpiresNames) {
  for (const GeneratorCase& c : GeneratorCases()) {
    if (c.race != race::Human || c.region != region::Empire) {
      continue;
    }
    for (const RegionCode code : testing::RegionCodesNoRegionHolds()) {
      SCOPED_TRACE(::testing::Message() << c.name << ", region code " << int{code});
      ScriptedDice dice(c.rolls);
      TRelation mother{gender::Female, "", 0};
      TRelation father{gender::Male, "", 0};
      std::string name;
      RollRandomName(c.race, c.gender, code, mother, father, name);
      EXPECT_EQ(name, c.name);
      EXPECT_EQ(dice.Dice(), c.dice);
    }
  }
}

TEST_F(Generators, WoodElfNamesAreTheSameForEveryGenderAndRegion) {
  for (const GeneratorCase& c : GeneratorCases()) {
    if (c.race != race::WoodElf) {
      continue;
    }
    for (GenderIndex gender : {GenderIndex{0}, GenderIndex{1}}) {
      for (RegionCode region : {RegionCode{0}, RegionCode{1}, RegionCode{6}, RegionCode{8}}) {
        ScriptedDice dice(c.rolls);
        std::string name = "left over";
        TRelation none{};
        GenerateRandomName(race::WoodElf, gender, region, none, none, name);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(dice.Dice(), c.dice);
      }
    }
  }
}

// Parents rolled once and kept would give the second son the first one's surname.
TEST_F(Generators, EveryDwarfNameRollsItsParentsAnew) {
  ScriptedDice dice{1, 2, 54, 1, 1, 24, 1, 108, 2, 10};
  TRelation mother{gender::Female, "", 0};
  TRelation father{gender::Male, "", 0};
  std::string first;
  RollRandomName(race::Dwarf, gender::Male, 0, mother, father, first);
  std::string second;
  RollRandomName(race::Dwarf, gender::Male, 0, mother, father, second);
  EXPECT_EQ(first, "Alaric Bel(e)golsson");
  EXPECT_EQ(second, "Algrim Brond(i)sson");
  EXPECT_EQ(mother.Forename, "Askima");
  EXPECT_EQ(father.Mark, 1);
  EXPECT_EQ(dice.Dice(), (Dice{1000, 4, 1000, 4, 1000, 1000, 4, 1000, 4, 1000}));
}

// What recorded seeds give, pinned as text: these are the command line's seeds, which hand the
// seed to the dice unchanged and make each name as Random Name does.
TEST_F(Generators, PinnedSeedsKeepTheirNames) {
  for (const testing::PinnedSeed& pinned : testing::PinnedSeeds()) {
    SCOPED_TRACE(std::to_string(pinned.race) + " " + std::to_string(pinned.gender) + " " +
                 std::to_string(pinned.region) + " seed " + std::to_string(pinned.seed));
    SeededSource source(pinned.seed);
    const ScopedRandomSource use(source);
    TRelation mother{gender::Female, "", 0};
    TRelation father{gender::Male, "", 0};
    for (const std::string_view expected : pinned.names) {
      std::string name;
      RollRandomName(pinned.race, pinned.gender, pinned.region, mother, father, name);
      EXPECT_EQ(name, expected);
    }
  }
}

TEST_F(Generators, DwarfParentsGetForenamesByTheirOwnGenderAndMarksFromAFourSidedDie) {
  ScriptedDice dice{1, 4, 1, 1};
  TRelation mother{1, "", 0};
  TRelation father{0, "", 0};
  RaceOf(race::Dwarf)->rollParents(mother, father);
  EXPECT_EQ(mother.Forename, "Alrika");
  EXPECT_EQ(mother.Mark, 3);
  EXPECT_EQ(father.Forename, "Alaric");
  EXPECT_EQ(father.Mark, 0);
  EXPECT_EQ(mother.Gender, 1);
  EXPECT_EQ(dice.Dice(), (Dice{1000, 4, 1000, 4}));
}

TEST_F(Generators, DispatchCallsTheRaceGeneratorOnceAndOnlyForKnownRaces) {
  struct Case {
    RaceIndex race;
    std::initializer_list<std::int64_t> rolls;
    std::string name;
    Dice dice;
  };
  const Case cases[] = {
      {race::Human, {1, 1}, "Adam Adorf", {1000, testing::SidesOf("EmpireSurnames")}},
      {race::WoodElf, {13, 13, 13, 13}, "Ca(l)ane Ca(l)ane", {100, 100, 100, 100}},
      {race::Dwarf, {1}, "Alaric Grimsson", {1000}},
      {race::Halfling, {83, 2, 2}, "Lee Burrfoot", {102, 50, 47}},
      {testing::RaceCodeNoRaceHolds(), {}, "left over", {}},
      {255, {}, "left over", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.race));
    ScriptedDice dice(c.rolls);
    TRelation mother{1, "Helga", 0};
    TRelation father{0, "Grim", 2};
    std::string name = "left over";
    GenerateRandomName(c.race, gender::Male, 0, mother, father, name);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(dice.Dice(), c.dice);
    // The records are only read.
    EXPECT_EQ(mother.Forename, "Helga");
    EXPECT_EQ(father.Mark, 2);
  }
}

}  // namespace
}  // namespace tald
