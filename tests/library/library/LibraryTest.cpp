// The installed library through its public headers alone, as another program uses it.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tald/Names.h"

namespace {

using tald::names::Error;
using tald::names::ErrorCode;
using tald::names::Generator;
using tald::names::Options;
using tald::names::Part;
using tald::names::Selection;
using tald::names::Tables;

// The build supplies this directory; tests append "/" and a file name to it.
const std::string kFixtures = TALD_LIBRARY_FIXTURES;

// The faces given, one a die, as a caller's own dice.
class GivenFaces final : public tald::names::RandomSource {
 public:
  explicit GivenFaces(std::vector<std::uint32_t> faces) : faces_(std::move(faces)) {}
  // Faces count from 1 but Below counts from 0, so face 1 is returned as 0. The die's size is
  // ignored, so the faces given must fit the dice rolled. Asking for more dice than were given
  // makes at() throw, which fails the test.
  std::uint32_t Below(std::uint32_t /*n*/) override { return faces_.at(next_++) - 1; }

 private:
  std::vector<std::uint32_t> faces_;
  std::size_t next_ = 0;
};

// Catches only the library's Error; another exception escapes and fails the test in GoogleTest.
// The last return merely satisfies the return type, since ADD_FAILURE has already failed the test
// even if the caller expects ErrorCode::Dice.
ErrorCode CodeOf(const auto& call) {
  try {
    call();
  } catch (const Error& error) {
    return error.Code();
  }
  ADD_FAILURE() << "nothing was thrown";
  return ErrorCode::Dice;
}

// Records no failure itself when nothing is thrown: the text returned then differs from the
// message expected, and the caller's comparison fails.
std::string MessageOf(const auto& call) {
  try {
    call();
  } catch (const Error& error) {
    return error.what();
  }
  return "nothing was thrown";
}

TEST(Library, EachRollNamesItsTableWhereItLooksOneUp) {
  Generator generator(5);
  const tald::names::Name dwarf = generator.Next(Options{"dwarf", "", ""});
  // The first name of tald-names --race dwarf --seed 5, its parents rolled first.
  EXPECT_EQ(dwarf.text, "Oddvar Tyriksnev");
  EXPECT_EQ(dwarf.mother, "Kriemhild");
  EXPECT_EQ(dwarf.father, "Bodvar");
  // An ASSERT, because the loop and the checks below index up to rolls[6] and would read past the
  // end of a shorter vector.
  ASSERT_EQ(dwarf.rolls.size(), 7U);
  // An empty string stands for a roll that looks up no table, such as rolls[1], made on a
  // four-sided die.
  const std::vector<std::string> tables = {
      "DwarfFemaleForenameTable", "", "DwarfMaleForenameTable", "", "DwarfMaleForenameTable", "",
      // The surname made from the forename its fresh roll gave.
      "DwarfMaleForenameTable"};
  for (std::size_t i = 0; i < tables.size(); ++i) {
    EXPECT_EQ(dwarf.rolls[i].table, tables[i]) << dwarf.rolls[i].purpose;
  }
  EXPECT_EQ(dwarf.rolls[0].purpose, "mother's forename");
  EXPECT_EQ(dwarf.rolls[0].result, "Kriemhild");
  EXPECT_EQ(dwarf.rolls[1].die, 4);
  EXPECT_EQ(dwarf.rolls[4].part, Part::Forename);
  EXPECT_EQ(dwarf.rolls[6].part, Part::Surname);
  EXPECT_EQ(dwarf.forename + " " + dwarf.surname, dwarf.text);

  // Drawn from the same generator, so this name depends on the dice the dwarf used up. The checks
  // therefore compare its parts with each other and fix no exact name.
  const tald::names::Name human = generator.Next(Options{"human", "female", "kislev"});
  ASSERT_EQ(human.rolls.size(), 2U);
  EXPECT_EQ(human.rolls[0].table, "KislevFemaleForenames");
  EXPECT_EQ(human.rolls[1].table, "KislevSurnames");
  EXPECT_EQ(human.rolls[0].result, human.forename);
  EXPECT_EQ(human.gender, "female");
  EXPECT_EQ(human.region, "kislev");
}

// Both generators start from seed 77 and advance in step. Name i depends on the draws before it,
// so the fast loop must use up the same dice as the full one, not just format names alike; a
// single extra draw would put later names out of step.
TEST(Library, TheFastLoopGivesTheNamesOfTheFullOne) {
  for (const tald::names::RaceWord& race : tald::names::Races()) {
    const Selection selection(Options{race.word, "", ""});
    Generator full(77);
    Generator fast(77);
    // Reused for all 500 names, so NextText has to replace the old text, not append to it.
    std::string text;
    for (int i = 0; i < 500; ++i) {
      fast.NextText(selection, text);
      ASSERT_EQ(text, full.Next(selection).text) << race.word << " name " << i;
    }
  }
}

TEST(Library, ACallersDiceAreTheOnlyChance) {
  // Face 1 of every die: the first row of each of a Halfling's tables, and 1 on 1D50 brings the
  // nickname.
  GivenFaces faces({1, 1, 1});
  // A generator on a caller's dice has no seed to report, hence the empty Seed() here against the
  // 9 returned by the seeded one below.
  Generator generator(faces);
  EXPECT_FALSE(generator.Seed().has_value());
  const tald::names::Name name = generator.Next(Options{"halfling", "male", ""});
  ASSERT_EQ(name.rolls.size(), 3U);
  for (const tald::names::Roll& roll : name.rolls) {
    EXPECT_EQ(roll.face, 1);
  }
  EXPECT_NE(name.text.find("\"Scrumper\""), std::string::npos) << name.text;
  EXPECT_EQ(Generator(9).Seed(), std::optional<std::uint64_t>(9));

  // Results must lie below n, so n itself is the smallest value out of range: on a die of 50 it
  // would mean face 51. The generator has to report it as ErrorCode::Dice.
  class TooHigh final : public tald::names::RandomSource {
    std::uint32_t Below(std::uint32_t n) override { return n; }
  } tooHigh;
  Generator broken(tooHigh);
  EXPECT_EQ(CodeOf([&] { broken.Next(Options{}); }), ErrorCode::Dice);
}

TEST(Library, MistakesCarryTheMessagesOfTaldNamesAndAStableCode) {
  struct Case {
    Options options;
    ErrorCode code;
    std::string message;
  };
  // The last case pairs a valid region with a race that has none; it shares the code of an unknown
  // region, and only the message tells them apart.
  const std::vector<Case> cases = {
      {{"orc", "", ""},
       ErrorCode::UnknownRace,
       "--race: 'orc' is not a race; use human, wood-elf, dwarf or halfling"},
      {{"human", "other", ""},
       ErrorCode::UnknownGender,
       "--gender: 'other' is not a gender; use male or female"},
      {{"human", "", "atlantis"},
       ErrorCode::UnknownRegion,
       "--region: 'atlantis' is not a region; use empire, bretonnia, estalia, kislev, norsca, "
       "tilea or wasteland"},
      {{"dwarf", "", "kislev"},
       ErrorCode::UnknownRegion,
       "--region: only Human names have a region, and --race is dwarf"},
  };
  // Constructing the Selection is enough to throw, before a generator exists. It is built twice
  // because each helper catches the error and keeps only one side of it.
  for (const Case& c : cases) {
    EXPECT_EQ(CodeOf([&] { Selection{c.options}; }), c.code) << c.message;
    EXPECT_EQ(MessageOf([&] { Selection{c.options}; }), c.message);
  }
  // Captions and any letter case, as the options take them.
  EXPECT_EQ(Selection(Options{"Wood Elf", "FEMALE", ""}).Race(), "wood-elf");
  // The format is checked even when there are no names to write.
  EXPECT_EQ(CodeOf([] { tald::names::Write("yaml", {}); }), ErrorCode::UnknownFormat);
}

// Tables act on the whole library for as long as the object lives: Races() and the generators see
// them without being passed the object. The inner block sets that lifetime, and the checks after
// it confirm that the four built-in races are back.
TEST(Library, YourTablesAreInForceWhileTheyLive) {
  const std::string own = kFixtures + "/own-tables.json";
  {
    Tables tables;
    EXPECT_TRUE(tables.Empty());
    tables.AddFile(own);
    EXPECT_EQ(CodeOf([] { Tables second; }), ErrorCode::TablesInUse);
    const std::vector<tald::names::RaceWord> races = tald::names::Races();
    // Own races are listed after the built-in ones, so the added one is found at the back.
    ASSERT_EQ(races.back().word, "sea-elf");
    EXPECT_TRUE(races.back().own);

    Generator generator(3);
    const tald::names::Name name = generator.Next(Options{"sea-elf", "", ""});
    // tald-names --tables own-tables.json --race sea-elf --seed 3: three parts, the last the
    // surname.
    EXPECT_EQ(name.text, "Lúrië Óredhel");
    EXPECT_EQ(name.surname, "Óredhel");
    ASSERT_EQ(name.rolls.size(), 3U);
    EXPECT_EQ(name.rolls[1].table, "ElfMiddles");
    EXPECT_EQ(name.rolls[2].part, Part::Surname);

    // A file refused leaves what was in force.
    EXPECT_EQ(CodeOf([&] { tables.AddJson("{\"tables\": [", "broken.json"); }), ErrorCode::Tables);
    EXPECT_EQ(tald::names::Races().back().word, "sea-elf");
    // rfind with position 0 matches only at the start, so a result of 0 means the message begins
    // with this prefix, which carries the source name passed to AddTableText.
    EXPECT_EQ(MessageOf([&] {
                tables.AddTableText("NoSuchTable", "Anna\n", "mine.txt");
              }).rfind("--table mine.txt: ", 0),
              0U);

    // What is in force written out reads back the same.
    const std::string json = tables.Json();
    // The JSON is taken before clearing. The count of four then proves that the own race is gone,
    // so the name made below can only come from the text read back.
    tables.Clear();
    EXPECT_EQ(tald::names::Races().size(), 4U);
    tables.AddJson(json, "again.json");
    EXPECT_EQ(Generator(3).Next(Options{"sea-elf", "", ""}).text, "Lúrië Óredhel");
  }
  EXPECT_EQ(tald::names::Races().size(), 4U);
  Tables again;  // one may live again once the first has gone
  EXPECT_EQ(CodeOf([&] { again.AddFile(kFixtures + "/no-such-file.json"); }), ErrorCode::Tables);
}

TEST(Library, TheWordsAreTheProgramsOwn) {
  EXPECT_EQ(tald::names::Formats(), (std::vector<std::string>{"text", "csv", "json"}));
  const std::vector<tald::names::RaceWord> races = tald::names::Races();
  // Four holds only while no Tables object is alive, so a test must not leave one behind. The
  // ASSERT also guards the indexing below.
  ASSERT_EQ(races.size(), 4U);
  EXPECT_TRUE(races[0].hasRegions);
  EXPECT_EQ(races[1].caption, "Wood Elf");
  EXPECT_EQ(races[1].forenamePart, "first word");
  EXPECT_EQ(tald::names::Genders().size(), 2U);
  EXPECT_EQ(tald::names::Regions().front().word, "empire");
  EXPECT_EQ(tald::names::Version(), TALD_NAMES_VERSION);
}

}  // namespace
