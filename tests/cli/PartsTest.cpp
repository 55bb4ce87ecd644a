// The parts of the tool that the binary's output does not show one by one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/Choices.h"
#include "cli/Formatters.h"
#include "cli/RollPlan.h"
#include "names/Name.h"
#include "support/ScriptedDice.h"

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
  EXPECT_EQ(DescribeMissingRoll(race::Human, 1, 242, 1, 1),
            "--dice: needs one more roll: 1D242 for the surname");
  EXPECT_EQ(DescribeMissingRoll(race::Dwarf, 5, 100, 3, 4),
            "--dice: needs one more roll: 1D100 for the surname choice of name 3");
  EXPECT_EQ(DescribeBadFace(race::WoodElf, 0, 1200, 100, 1, 1),
            "--dice: roll 1200 is not a face of 1D100 for the first word's suffix (1 to 100)");
}

TEST(Choices, TakeTokensAndCaptionsInAnyCase) {
  struct Case {
    std::span<const Choice> choices;
    const char* text;
    int code;  // -1: not accepted
  };
  const Case cases[] = {
      {kRaces, "wood-elf", race::WoodElf},
      {kRaces, "Wood Elf", race::WoodElf},
      {kRaces, "WOOD ELF", race::WoodElf},
      {kRaces, "woodelf", -1},
      {kRaces, "", -1},
      {kGenders, "Female", gender::Female},
      {kRegions, "wasteland", region::Wasteland},
      {kRegions, "the wasteland", region::Wasteland},
      {kRegions, "The Empire", region::Empire},
      {kRegions, "Wasteland ", -1},
      {kNameFormats, "JSON", static_cast<int>(Format::Json)},
      {kTableFormats, "csv", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Choice* choice = FindChoice(c.choices, c.text);
    EXPECT_EQ(choice == nullptr ? -1 : choice->code, c.code);
  }
}

TEST(Choices, DiceListsSplitAtCommasAndBlanksAcrossArguments) {
  using Faces = std::vector<std::int64_t>;
  const std::vector<std::string> one{"8,1"};
  EXPECT_EQ(ParseDiceList(one), (Faces{8, 1}));
  const std::vector<std::string> mixed{" 8, 1 ", "1000\t+5", "-3,", " 0"};
  EXPECT_EQ(ParseDiceList(mixed), (Faces{8, 1, 1000, 5, -3, 0}));
  for (const char* bad :
       {"8;1", "1.5", "+", "99999999999999999999", "", " , ", "8,,1", "8, ,1", ",8", "8,1,"}) {
    SCOPED_TRACE(bad);
    const std::vector<std::string> list{bad};
    EXPECT_THROW(ParseDiceList(list), UsageError);
  }
}

TEST(Csv, QuotesOnlyFieldsThatNeedItAndDoublesQuotes) {
  const std::pair<const char*, const char*> cases[] = {
      {"Adam Adorf", "Adam Adorf"},
      {"José \"Pepe\" Aguilar", "\"José \"\"Pepe\"\" Aguilar\""},
      {"a,b", "\"a,b\""},
      {"line\nbreak", "\"line\nbreak\""},
      {"Wilma 't veld", "Wilma 't veld"},
      {"", ""},
  };
  for (const auto& [field, written] : cases) {
    std::string out;
    AppendCsvField(field, out);
    EXPECT_EQ(out, written);
  }
}

}  // namespace
}  // namespace tald::cli
