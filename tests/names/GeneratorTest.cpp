// Every generator with scripted dice: the exact name and the exact dice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "names/Name.h"
#include "support/ScriptedDice.h"

namespace tald {
namespace {

using testing::ScriptedDice;
using Dice = std::vector<std::int32_t>;

class Generators : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { FillNameLists(); }
  static void TearDownTestSuite() { ReleaseNameLists(); }
};

struct HumanCase {
  GenderIndex gender;
  RegionCode region;
  std::int64_t forenameRoll;
  std::int64_t surnameRoll;
  std::string name;
  Dice dice;
};

TEST_F(Generators, HumanNamesRollForenameThenSurname) {
  const HumanCase cases[] = {
      {0, region::Norsca, 8, 1, "Rolf Adorf", {8, 242}},
      {1, region::Norsca, 17, 242, "Frida Zischer", {17, 242}},
      {0, region::Estalia, 41, 1, "José \"Pepe\" Aguilar", {76, 47}},
      {0, region::Estalia, 20, 1, "Eleuterio \"Lute\" Aguilar", {76, 47}},
      {1, region::Estalia, 62, 24, "Úrsula Íñigo", {62, 47}},
      {0, region::Wasteland, 1, 3, "Adriaan van Aalst", {114, 530}},
      {1, region::Wasteland, 77, 433, "Wilma 't veld", {77, 530}},
      {0, region::Empire, 1, 1, "Adam Adorf", {1000, 242}},
      {1, region::Empire, 1000, 242, "Mina Zischer", {1000, 242}},
      {0, region::Bretonnia, 63, 29, "Yves De Bray", {63, 86}},
      {1, region::Bretonnia, 22, 57, "Chérie L'Herbier", {87, 86}},
      {0, region::Kislev, 49, 101, "Yvevgeni Zubkov", {49, 101}},
      {1, region::Kislev, 25, 3, "Zhanna Baranovskaya", {25, 101}},
      {0, region::Tilea, 73, 44, "Vittorio D'Alessio", {73, 117}},
      {1, region::Tilea, 39, 117, "Michèle Vivaldi", {54, 117}},
      // Codes the program does not know are the Empire, as is the start value 0.
      {0, 0, 1000, 242, "Wolmar Zischer", {1000, 242}},
      {1, 4, 91, 211, "Astrid von Aschendorf", {1000, 242}},
      {0, 9, 249, 227, "Eckhard Wagner", {1000, 242}},
      {1, 255, 90, 210, "Anna Vogler", {1000, 242}},
      // Any gender but 0 is female.
      {2, region::Kislev, 25, 1, "Zhanna Antonov", {25, 101}},
      {255, region::Norsca, 4, 1, "Briget Adorf", {17, 242}},
  };
  for (const HumanCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDice dice{c.forenameRoll, c.surnameRoll};
    std::string name = "left over";
    RandomHumanName(c.gender, c.region, name);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(dice.Dice(), c.dice);
    for (const auto& call : dice.Calls()) {
      EXPECT_EQ(call.first, 1);
    }
  }
}

TEST_F(Generators, WoodElfNamesRollSuffixBeforePrefixForEachWord) {
  struct Case {
    std::initializer_list<std::int64_t> rolls;
    std::string name;
  };
  const Case cases[] = {
      {{4, 20, 13, 13}, "Eldi(r)andar(a) Ca(l)ane"},
      {{1, 99, 3, 100}, "Yav(a)alion Yav(a)alion"},
      {{100, 1, 2, 4}, "Aeswine Airalion"},
  };
  for (const Case& c : cases) {
    for (GenderIndex gender : {GenderIndex{0}, GenderIndex{1}}) {
      for (RegionCode region : {RegionCode{0}, RegionCode{1}, RegionCode{6}, RegionCode{8}}) {
        ScriptedDice dice(c.rolls);
        std::string name = "left over";
        RandomWoodElfName(gender, region, name);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(dice.Dice(), (Dice{100, 100, 100, 100}));
      }
    }
  }
}

struct DwarfCase {
  const char* what;
  GenderIndex gender;
  std::vector<std::int64_t> rolls;  // mother, her mark, father, his mark, child, ...
  std::string name;
  Dice dice;
};

TEST_F(Generators, DwarfNamesComeFromTheParentsOrRarelyAFreshForename) {
  const DwarfCase cases[] = {
      {"a son takes his marked father's name", 0, {1, 1, 54, 2, 1},
       "Alaric Bel(e)golsson", {1000, 4, 1000, 4, 1000}},
      {"a daughter takes her mother's name when only the father is marked", 1, {24, 1, 54, 4, 1},
       "Alrika Askimasdottir", {1000, 4, 1000, 4, 1000}},
      {"a mark on the mother alone decides for a son too", 0, {1, 3, 108, 1, 994},
       "Zamnil Brond(i)sson", {1000, 4, 1000, 4, 1000}},
      {"both unmarked, 51 gives the parent's name", 0, {1, 1, 10, 1, 10, 51},
       "Algrim Algrimsson", {1000, 4, 1000, 4, 1000, 100}},
      {"both unmarked, 50 gives a fresh name", 0, {1, 1, 10, 1, 10, 50, 1000},
       "Algrim Zamnilsnev", {1000, 4, 1000, 4, 1000, 100, 1000}},
      {"a daughter's fresh name", 1, {1, 1, 1, 1, 995, 1, 527},
       "Zylra Karstinsniz", {1000, 4, 1000, 4, 1000, 100, 1000}},
  };
  for (const DwarfCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedDice dice;
    ScriptedRolls rolls(c.rolls);
    ScopedRandomSource use(rolls);
    TRelation mother{1, "", 0};
    TRelation father{0, "", 0};
    RollDwarfParents(mother, father);
    std::string name = "left over";
    GenerateRandomName(race::Dwarf, c.gender, region::Kislev, mother, father, name);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(dice.Dice(), c.dice);
    EXPECT_EQ(rolls.Remaining(), 0U);
  }
}

TEST_F(Generators, DwarfParentsGetForenamesByTheirOwnGenderAndMarksFromAFourSidedDie) {
  ScriptedDice dice{1, 4, 1, 1};
  TRelation mother{1, "", 0};
  TRelation father{0, "", 0};
  RollDwarfParents(mother, father);
  EXPECT_EQ(mother.Forename, "Alrika");
  EXPECT_EQ(mother.Mark, 3);
  EXPECT_EQ(father.Forename, "Alaric");
  EXPECT_EQ(father.Mark, 0);
  EXPECT_EQ(mother.Gender, 1);
  EXPECT_EQ(dice.Dice(), (Dice{1000, 4, 1000, 4}));
}

TEST_F(Generators, HalflingNamesHaveARareNickname) {
  struct Case {
    GenderIndex gender;
    std::initializer_list<std::int64_t> rolls;
    std::string name;
    Dice dice;
  };
  const Case cases[] = {
      {0, {102, 1, 47}, "Winton \"Scrumper\" Winterfoot", {102, 50, 47}},
      {0, {1, 2, 1}, "Harbull Furfoot", {102, 50, 47}},
      {1, {85, 50, 31}, "Willa Clickingheels", {85, 50, 47}},
      {7, {10, 1, 3}, "Emmanuelle \"Scrumper\" Briartree", {85, 50, 47}},
  };
  for (const Case& c : cases) {
    ScriptedDice dice(c.rolls);
    std::string name = "left over";
    RandomHalflingName(c.gender, name);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(dice.Dice(), c.dice);
  }
}

TEST_F(Generators, DispatchCallsTheRaceGeneratorOnceAndOnlyForKnownRaces) {
  struct Case {
    RaceIndex race;
    std::initializer_list<std::int64_t> rolls;
    std::string name;
    Dice dice;
  };
  const Case cases[] = {
      {race::Human, {1, 1}, "Adam Adorf", {1000, 242}},
      {race::WoodElf, {13, 13, 13, 13}, "Ca(l)ane Ca(l)ane", {100, 100, 100, 100}},
      {race::Dwarf, {1}, "Alaric Grimsson", {1000}},
      {race::Halfling, {83, 2, 2}, "Lee Burrfoot", {102, 50, 47}},
      {4, {}, "left over", {}},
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
