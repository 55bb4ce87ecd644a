// Names kept as two parts with their rolls: the exact parts and rolls for
// exact dice, the same names as the dispatch, and rolling one part again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dice/Dice.h"
#include "names/Name.h"
#include "names/NameParts.h"
#include "names/Race.h"
#include "support/TableFacts.h"
#include "support/UnheldCodes.h"

namespace tald {
namespace {

// A roll with its purpose copied into a string of its own, so expected rolls can be written as
// plain literals and compared. The literals fill the fields by position: part, sides, face,
// purpose, result.
struct ShownRoll {
  NamePart part;
  std::int32_t sides;
  std::int32_t face;
  std::string purpose;
  std::string result;

  bool operator==(const ShownRoll&) const = default;
};

// Keeps the order of name.rolls, so comparing the result with an expected list checks the order of
// the rolls as well as their contents.
std::vector<ShownRoll> Shown(const NameParts& name) {
  std::vector<ShownRoll> rolls;
  for (const PartRoll& roll : name.rolls) {
    rolls.push_back({roll.part, roll.sides, roll.face, std::string(roll.purpose), roll.result});
  }
  return rolls;
}

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// the namespace of ShownRoll. A roll prints as "F forename 1D8 = 8 -> Rolf".
void PrintTo(const ShownRoll& roll, std::ostream* out) {
  *out << (roll.part == NamePart::Forename ? "F " : "S ") << roll.purpose << " 1D" << roll.sides
       << " = " << roll.face << " -> " << roll.result;
}

class NamePartsTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, not before each one, so the tests share the
  // filled lists and must leave them as they found them.
  static void SetUpTestSuite() { FillNameLists(); }
  static void TearDownTestSuite() { ReleaseNameLists(); }
};

constexpr NamePart F = NamePart::Forename;
constexpr NamePart S = NamePart::Surname;

struct PartsCase {
  RaceIndex race;
  GenderIndex gender;
  RegionCode region;
  // In the order the dice are thrown, which need not be the order of the words in the name.
  std::vector<std::int64_t> faces;
  std::string forename;
  std::string surname;
  std::vector<ShownRoll> rolls;
};

TEST_F(NamePartsTest, EachRollIsShownWithWhatItWasForAndWhatItGave) {
  // The part of a roll says which half of the name it serves, not when it was thrown. A Dwarf's
  // parents are rolled before the forename, yet count as surname rolls. With faces 1, 1, 10, 1, 10
  // both parents are unmarked, so a surname choice follows: 50 takes one more die, 1000 giving
  // "Zamnil" and so "Zamnilsnev", while 51 takes the father's "Algrim" and no further die, giving
  // "Algrimsson". A Wood Elf's suffix is thrown before its prefix: 4 then 20 make
  // "Eldi(r)andar(a)".
  const PartsCase cases[] = {
      {race::Human,
       gender::Male,
       region::Norsca,
       {8, 1},
       "Rolf",
       "Adorf",
       {{F, 8, 8, "forename", "Rolf"},
        {S, testing::SidesOf("EmpireSurnames"), 1, "surname", "Adorf"}}},
      {race::Human,
       gender::Male,
       region::Estalia,
       {20, 1},
       "Eleuterio \"Lute\"",
       "Aguilar",
       {{F, 76, 20, "forename", "Eleuterio \"Lute\""}, {S, 47, 1, "surname", "Aguilar"}}},
      {race::Human,
       gender::Female,
       region::Wasteland,
       {77, 433},
       "Wilma",
       "'t veld",
       {{F, 77, 77, "forename", "Wilma"}, {S, 530, 433, "surname", "'t veld"}}},
      {race::WoodElf,
       gender::Female,
       region::Empire,
       {4, 20, 13, 13},
       "Eldi(r)andar(a)",
       "Ca(l)ane",
       {{F, 100, 4, "first word's suffix", "andar(a)"},
        {F, 100, 20, "first word's prefix", "Eldi(r)"},
        {S, 100, 13, "second word's suffix", "ane"},
        {S, 100, 13, "second word's prefix", "Ca(l)"}}},
      // A marked father lends his name, and no die decides the surname.
      {race::Dwarf,
       gender::Male,
       region::Empire,
       {1, 1, 54, 2, 1},
       "Alaric",
       "Bel(e)golsson",
       {{S, 1000, 1, "mother's forename", "Alrika"},
        {S, 4, 1, "mother's mark", "mark 0"},
        {S, 1000, 54, "father's forename", "Bel(e)gol"},
        {S, 4, 2, "father's mark", "mark 1"},
        {F, 1000, 1, "forename", "Alaric"}}},
      {race::Dwarf,
       gender::Male,
       region::Empire,
       {1, 1, 10, 1, 10, 50, 1000},
       "Algrim",
       "Zamnilsnev",
       {{S, 1000, 1, "mother's forename", "Alrika"},
        {S, 4, 1, "mother's mark", "mark 0"},
        {S, 1000, 10, "father's forename", "Algrim"},
        {S, 4, 1, "father's mark", "mark 0"},
        {F, 1000, 10, "forename", "Algrim"},
        {S, 100, 50, "surname choice", "a fresh forename"},
        {S, 1000, 1000, "surname's forename", "Zamnil"}}},
      {race::Dwarf,
       gender::Male,
       region::Empire,
       {1, 1, 10, 1, 10, 51},
       "Algrim",
       "Algrimsson",
       {{S, 1000, 1, "mother's forename", "Alrika"},
        {S, 4, 1, "mother's mark", "mark 0"},
        {S, 1000, 10, "father's forename", "Algrim"},
        {S, 4, 1, "father's mark", "mark 0"},
        {F, 1000, 10, "forename", "Algrim"},
        {S, 100, 51, "surname choice", "a parent's forename"}}},
      {race::Halfling,
       gender::Male,
       region::Empire,
       {102, 1, 47},
       "Winton",
       "\"Scrumper\" Winterfoot",
       {{F, 102, 102, "forename", "Winton"},
        {S, 50, 1, "nickname", "\"Scrumper\""},
        {S, 47, 47, "surname", "Winterfoot"}}},
      {race::Halfling,
       gender::Female,
       region::Empire,
       {85, 50, 31},
       "Willa",
       "Clickingheels",
       {{F, 85, 85, "forename", "Willa"},
        {S, 50, 50, "nickname", "no nickname"},
        {S, 47, 31, "surname", "Clickingheels"}}},
      {testing::RaceCodeNoRaceHolds(), gender::Male, region::Empire, {}, "", "", {}},
  };
  for (const PartsCase& c : cases) {
    SCOPED_TRACE(c.forename + " " + c.surname);
    ScriptedRolls dice(c.faces);
    // Declared after the dice, so it is destroyed before them at the end of each case.
    const ScopedRandomSource use(dice);
    const NameParts name = RollNameParts(c.race, c.gender, c.region);
    EXPECT_EQ(name.forename, c.forename);
    EXPECT_EQ(name.surname, c.surname);
    EXPECT_EQ(Shown(name), c.rolls);
    // A face left over means that the name took fewer dice than the case lists. For the code no
    // race holds, the list is empty and no die may be thrown at all.
    EXPECT_EQ(dice.Remaining(), 0U);
  }
}

// The same seed through both ways of making a name (the other is every front end's), for every
// race, gender and region: the parts must join to the dispatch's name, roll for roll.
TEST_F(NamePartsTest, JoinedPartsAreTheDispatchsNamesForTheSameDice) {
  std::vector<RegionCode> regions;
  for (const Region& region : Regions()) {
    regions.push_back(region.choice.code);
  }
  // Region code 0 is tried beside the codes of the listed regions, and both ways must agree on it
  // too.
  regions.push_back(0);
  // Every race, and the code after them, which makes nothing on either way.
  for (RaceIndex race = 0; race <= testing::RaceCodeNoRaceHolds(); ++race) {
    for (GenderIndex gender : {gender::Male, gender::Female}) {
      for (RegionCode region : regions) {
        SCOPED_TRACE(::testing::Message() << int{race} << "/" << int{gender} << "/" << int{region});
        // Fixed by the combination, so a failure can be repeated: race 2, gender 1 and region 3
        // would give 213.
        const std::uint64_t seed = race * 100U + gender * 10U + region;
        // Two sources with one seed, each drawn from by one way only. They run on through all 500
        // names, so a single draw too many on either side puts the later names out of step.
        SeededSource partsDice(seed);
        SeededSource dispatchDice(seed);
        // The same two relations serve all 500 names of a combination, while RollNameParts is
        // given none. Whatever one name leaves in them must not change the next.
        TRelation mother{gender::Female, "", 0};
        TRelation father{gender::Male, "", 0};
        for (int i = 0; i < 500; ++i) {
          std::string expected;
          {
            // The inner block ends this source's turn before the parts are rolled from the other
            // one.
            const ScopedRandomSource use(dispatchDice);
            RollRandomName(race, gender, region, mother, father, expected);
          }
          const ScopedRandomSource use(partsDice);
          // An assertion, not an expectation: once the names differ the two streams may be out of
          // step, and further mismatches would tell nothing new.
          ASSERT_EQ(RollNameParts(race, gender, region).Name(), expected) << "name " << i;
        }
        // Both have taken the same number of draws.
        EXPECT_EQ(partsDice.Below(1u << 31), dispatchDice.Below(1u << 31));
      }
    }
  }
}

struct RerollCase {
  RaceIndex race;
  GenderIndex gender;
  RegionCode region;
  NamePart part;
  std::vector<std::int64_t> faces;      // the name's, then the reroll's
  std::string name;                     // after the reroll
  std::vector<std::int32_t> faceOrder;  // of the rolls kept, in order
};

TEST_F(NamePartsTest, RerollingOnePartKeepsTheOtherAndItsRolls) {
  // A reroll drops the rolls of its part and adds the new ones at the end. For Kislev, 49 and 101
  // make the name and 1 replaces the forename, leaving 101, 1. The Dwarf woman's first seven faces
  // make her name; then 24, 3, 1, 1 are new parents. The mother's mark on 3 settles the surname,
  // so no choice die follows, and the forename's 24 stays in front.
  const RerollCase cases[] = {
      {race::Human, gender::Male, region::Kislev, F, {49, 101, 1}, "Abrikosov Zubkov", {101, 1}},
      {race::Human, gender::Female, region::Tilea, S, {39, 117, 44}, "Michèle D'Alessio", {39, 44}},
      {race::WoodElf,
       gender::Male,
       region::Empire,
       F,
       {4, 20, 13, 13, 1, 99},
       "Yav(a)alion Ca(l)ane",
       {13, 13, 1, 99}},
      // A Dwarf's surname comes with new parents: here a marked mother.
      {race::Dwarf,
       gender::Female,
       region::Empire,
       S,
       {1, 1, 10, 1, 24, 50, 1, 24, 3, 1, 1},
       "Askima Askimasdottir",
       {24, 24, 3, 1, 1}},
      {race::Dwarf,
       gender::Male,
       region::Empire,
       F,
       {1, 1, 54, 2, 1, 10},
       "Algrim Bel(e)golsson",
       {1, 1, 54, 2, 10}},
      {race::Halfling,
       gender::Male,
       region::Empire,
       S,
       {102, 1, 47, 2, 1},
       "Winton Furfoot",
       {102, 2, 1}},
  };
  for (const RerollCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedRolls dice(c.faces);
    const ScopedRandomSource use(dice);
    NameParts name = RollNameParts(c.race, c.gender, c.region);
    // A copy taken before the reroll, which changes name in place.
    const std::string kept = c.part == F ? name.surname : name.forename;
    RerollPart(c.race, c.gender, c.region, c.part, name);
    EXPECT_EQ(name.Name(), c.name);
    EXPECT_EQ(c.part == F ? name.surname : name.forename, kept);
    std::vector<std::int32_t> faces;
    for (const PartRoll& roll : name.rolls) {
      faces.push_back(roll.face);
    }
    EXPECT_EQ(faces, c.faceOrder);
    // The reroll must use up exactly the faces that the first name left.
    EXPECT_EQ(dice.Remaining(), 0U);
  }
}

// A race of a user's whose last part is its surname is rolled, shown and rolled again in its two
// parts as ours are, with the same dice as its whole name: the page offers both.
TEST_F(NamePartsTest, ARaceOfYourOwnWithASurnameIsShownAndRolledAgainInItsParts) {
  const auto table = [](std::string_view name) {
    const Table* found = FindTable(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  };
  OwnRaceDefinition own;
  own.word = "tilean-elf";
  own.caption = "Tilean Elf";
  // The text in each row follows its part: nothing between the first two, so "Willa" and
  // "andar(a)" run together, and a blank before the surname. Only the last part is of the surname
  // stage, which is where the name divides.
  own.parts = {
      {table("HalflingFemaleForenameTable"), nullptr, "", RollStage::Forename, {}},
      {table("WoodElfSuffixTable"), nullptr, " ", RollStage::Forename, {}},
      {table("TileaSurnames"), nullptr, "", RollStage::Surname, {}},
  };
  // One for each part, in the same order; they come back as the purposes of the rolls.
  own.purposes = {"first part", "second part", "third part"};
  // Has to outlive the rolls below, which reach the race by its code and through the reference Add
  // returns.
  OwnRacesInForce registration;
  const Race& race = registration.Add(std::move(own), false, true);
  EXPECT_EQ(race.partNames[0], "forename");
  EXPECT_EQ(race.partNames[1], "surname");

  // Three names' worth of faces: 85, 4, 44 for the name in parts, 1 for the surname alone, then
  // 85, 9, 1 for the whole name, where 9 gives "andilas" in place of "andar(a)".
  ScriptedRolls dice({85, 4, 44, 1, 85, 9, 1});
  const ScopedRandomSource use(dice);
  NameParts name = RollNameParts(race.choice.code, gender::Female, 0);
  EXPECT_EQ(name.forename, "Willaandar(a)");
  EXPECT_EQ(name.surname, "D'Alessio");
  EXPECT_EQ(Shown(name), (std::vector<ShownRoll>{{F, 85, 85, "first part", "Willa"},
                                                 {F, 100, 4, "second part", "andar(a)"},
                                                 {S, 117, 44, "third part", "D'Alessio"}}));
  // Takes a single die, since the surname is one part here; the two forename parts stay as rolled.
  RerollPart(race.choice.code, gender::Female, 0, S, name);
  EXPECT_EQ(name.Name(), "Willaandar(a) Adolfo");
  TRelation mother{gender::Female, "", 0};
  TRelation father{gender::Male, "", 0};
  std::string whole;
  RollRandomName(race.choice.code, gender::Female, 0, mother, father, whole);
  EXPECT_EQ(whole, "Willaandilas Adolfo");
  EXPECT_EQ(dice.Remaining(), 0U);
}

}  // namespace
}  // namespace tald
