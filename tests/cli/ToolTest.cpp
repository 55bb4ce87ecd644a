// The tald-names binary as a user runs it: names for given dice, errors and their status,
// seeds, the output formats, the tables and a reader that stops early.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "RunTool.h"
#include "cli/formats/Formats.h"
#include "dice/Dice.h"
#include "names/Catalogue.h"
#include "names/Name.h"
#include "names/Race.h"
#include "support/DifferentNames.h"
#include "support/GeneratorCases.h"
#include "support/PinnedSeeds.h"
#include "support/TableFacts.h"

namespace tald {
namespace {

using testing::GeneratorCase;
using testing::Joined;
using testing::Joins;
using testing::Lines;
using testing::NorscanMen;
using testing::RunTool;
using testing::SidesOf;
using testing::TextsOf;
using testing::ToolRun;
using testing::ToolStreams;
using Args = std::vector<std::string>;

// The die of the Empire's surnames, which Norsca's names take too, as the messages write it.
const std::string kEmpireSurnameDie = "1D" + std::to_string(SidesOf("EmpireSurnames"));

// RFC 4180: fields split at commas, quoted fields may hold commas, line breaks and doubled
// quotes. Returns no rows for malformed input.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string field;
  bool quoted = false;
  // Stays set from a field's opening quote to the comma or line break that ends it. It is how text
  // after a closing quote, as in "a"b, is told from an ordinary field and refused.
  bool wasQuoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // Inside quotes two quotes in a row stand for one. The second is skipped by the extra step
      // of i; otherwise it would be taken for the closing quote.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      // A quote may open a field only at its very start, and only once: a"b is malformed, and so
      // is a second quoted part after the first.
      if (!field.empty() || wasQuoted) {
        return {};
      }
      quoted = wasQuoted = true;
    } else if (c == ',' || c == '\n') {
      // Reached only outside quotes, so a comma or line break within a quoted field has already
      // been added to its text above.
      row.push_back(field);
      field.clear();
      wasQuoted = false;
      if (c == '\n') {
        rows.push_back(row);
        row.clear();
      }
    } else {
      if (wasQuoted) {
        return {};
      }
      field += c;
    }
  }
  // The last row must end with a line break. "a,b" without one leaves "a" in the row and "b" in
  // the field, and counts as malformed.
  if (quoted || !field.empty() || !row.empty()) {
    return {};
  }
  return rows;
}

// The words the command line takes for a case, or nothing for a gender or region code that
// it has no word for (those cases run in-process only).
std::optional<Args> WordsFor(const GeneratorCase& c) {
  if (c.gender != gender::Male && c.gender != gender::Female) {
    return std::nullopt;
  }
  // The race and gender codes serve as indexes into the lists of choices, so those lists must
  // stand in the order of their codes.
  Args args{"--race", std::string(RaceChoices()[c.race].word), "--gender",
            std::string(Genders()[c.gender].word)};
  // Region 0 adds no option and leaves the region to the tool's default. Other races never get the
  // option, because the tool refuses it for them.
  if (c.race == race::Human && c.region != 0) {
    const Region& region = RegionOf(c.region);
    // RegionOf can answer with a region whose own code differs from the one asked for. Using its
    // word would run another case than the one given, so such a code counts as having no word.
    if (region.choice.code != c.region) {
      return std::nullopt;
    }
    args.insert(args.end(), {"--region", std::string(region.choice.word)});
  }
  std::string dice;
  for (const std::int64_t roll : c.rolls) {
    // The comma goes before every roll but the first: 8 and 1 become "8,1". One after the last
    // would be refused as an empty place.
    dice += (dice.empty() ? "" : ",") + std::to_string(roll);
  }
  args.insert(args.end(), {"--dice", dice});
  return args;
}

TEST(Tool, GivenDiceGiveTheGeneratorsNames) {
  for (const GeneratorCase& c : testing::GeneratorCases()) {
    const std::optional<Args> args = WordsFor(c);
    // Cases that cannot be put in the command line's words are passed over here without failing.
    if (!args) {
      continue;
    }
    SCOPED_TRACE(Joined(*args));
    const ToolRun run = RunTool(*args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, c.name + "\n");
    EXPECT_EQ(run.err, "");
  }
}

struct DiceCase {
  Args args;
  std::string names;
};

TEST(Tool, TakesCaptionsAnyCaseAndBlanksAndGivesOneNameAfterAnother) {
  // Names take different numbers of rolls. In the Dwarf case the first takes five (1, 1, 54, 2,
  // 1), as the father's mark of 2 settles the surname without another roll; the second takes seven
  // (1, 1, 10, 1, 10, 50, 1000), the last for a fresh surname. Together they use up the twelve
  // given.
  const DiceCase cases[] = {
      // A leading zero is still the decimal typed.
      {{"--dice", "08,01", "--region", "norsca"}, "Rolf Adorf\n"},
      {{"--dice", "17 242", "--region", "Norsca", "--gender", "FEMALE"}, "Frida Zischer\n"},
      {{"--dice", "1", "3", "--region", "The Wasteland"}, "Adriaan van Aalst\n"},
      {{"--race", "Wood Elf", "--gender", "female", "--dice", "1,99,3,100"},
       "Yav(a)alion Yav(a)alion\n"},
      {{"--race", "HALFLING", "--gender", "female", "--dice", "85,50,31"}, "Willa Clickingheels\n"},
      // Names take the rolls one after another, each as many as it needs.
      {{"--dice", "14,1,15,1,249,1,250,1", "-n", "4"},
       "Adolf Adorf\nAdolphus Adorf\nEckhard Adorf\nEckhardt Adorf\n"},
      {{"--dice", "90,210,91,211,1000,242", "-n", "3", "--gender", "female"},
       "Anna Vogler\nAstrid von Aschendorf\nMina Zischer\n"},
      // Each Dwarf rolls parents of his own.
      {{"--race", "dwarf", "-n", "2", "--dice", "1,1,54,2,1,1,1,10,1,10,50,1000"},
       "Alaric Bel(e)golsson\nAlgrim Zamnilsnev\n"},
  };
  for (const DiceCase& c : cases) {
    SCOPED_TRACE(Joined(c.args));
    const ToolRun run = RunTool(c.args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, c.names);
    EXPECT_EQ(run.err, "");
  }
}

TEST(Tool, SeededNamesAreTheDesktopProgramsForTheSameRolls) {
  // This test makes names in its own process as well as through the binary, so the lists have to
  // be filled here too.
  FillNameLists();
  for (const Choice& race : RaceChoices()) {
    SCOPED_TRACE(std::string(race.word));
    SeededSource source(42);
    // Puts the seeded source in use until the end of this pass. It is declared after the source
    // and so is destroyed before it, and the next race starts again from seed 42.
    const ScopedRandomSource use(source);
    TRelation mother{gender::Female, "", 0};
    TRelation father{gender::Male, "", 0};
    std::string expected;
    std::string name;
    for (int i = 0; i < 300; ++i) {
      // The tool below gets no --region, so for Humans the match also shows that its default is
      // the Empire. The parents and the name are reused for all 300 calls, with nothing reset in
      // between.
      RollRandomName(race.code, gender::Female, region::Empire, mother, father, name);
      expected += name + '\n';
    }
    const ToolRun run = RunTool(
        {"--race", std::string(race.word), "--gender", "female", "-n", "300", "--seed", "42"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, expected);
  }
}

TEST(Tool, PinnedSeedsKeepTheirNames) {
  // The names expected here are written down in the tests. The test above takes both sides from
  // the same generator, so a change that shifts both alike would pass there and is caught only
  // here.
  for (const testing::PinnedSeed& pinned : testing::PinnedSeeds()) {
    Args args{"--race",   std::string(RaceChoices()[pinned.race].word),
              "--gender", std::string(Genders()[pinned.gender].word),
              "--seed",   std::to_string(pinned.seed),
              "-n",       std::to_string(pinned.names.size())};
    // --region is added for Humans only, since with another race the tool ends with a mistake.
    if (pinned.race == race::Human) {
      args.insert(args.end(), {"--region", std::string(RegionOf(pinned.region).choice.word)});
    }
    SCOPED_TRACE(Joined(args));
    std::string expected;
    for (const std::string_view name : pinned.names) {
      expected += std::string(name) + '\n';
    }
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, expected);
  }
}

TEST(Tool, TheSameSeedGivesTheSameNames) {
  // The seed is the largest that 64 bits hold, so the runs also show that the top of the range is
  // accepted.
  const Args args{"--race", "dwarf", "-n", "1000", "--seed", "18446744073709551615"};
  const ToolRun first = RunTool(args);
  const ToolRun second = RunTool(args);
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(Lines(first.out).size(), 1000U);
  EXPECT_EQ(first.out, second.out);
  // Without a second seed to compare with, a tool that ignored --seed and gave fixed names would
  // pass.
  EXPECT_NE(RunTool({"--race", "dwarf", "-n", "1000", "--seed", "1"}).out, first.out);
}

// A number means the decimal the user typed: a leading zero is not a sign of octal.
TEST(Tool, NumbersAreTheDecimalsTyped) {
  const struct {
    Args typed;
    Args meant;
    std::size_t names;
  } cases[] = {
      {{"-n", "010", "--seed", "5"}, {"-n", "10", "--seed", "5"}, 10},
      {{"-n", "08", "--seed", "5"}, {"-n", "8", "--seed", "5"}, 8},
      {{"-n", "3", "--seed", "010"}, {"-n", "3", "--seed", "10"}, 3},
      {{"-n", "3", "--seed", "09"}, {"-n", "3", "--seed", "9"}, 3},
      {{"-n", "00000000000000000000002", "--seed", "018446744073709551615"},
       {"-n", "2", "--seed", "18446744073709551615"},
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.typed));
    const ToolRun typed = RunTool(c.typed);
    const ToolRun meant = RunTool(c.meant);
    EXPECT_EQ(typed.status, 0);
    EXPECT_EQ(typed.err, "");
    EXPECT_EQ(Lines(typed.out).size(), c.names);
    // The count cannot betray a misread seed: 010 taken as octal would be 8 and still give three
    // names. Only the names themselves, set against those of the plain decimal, show it.
    EXPECT_EQ(typed.out, meant.out);
  }
}

TEST(Tool, RollsGoToStandardErrorInTheDiceMessagesWords) {
  const ToolRun run = RunTool({"--dice", "8,1", "--region", "norsca", "--rolls"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "Rolf Adorf\n");
  // The lines follow the order of rolling, the forename's die before the surname's, and none of
  // them gets into the names on standard output.
  EXPECT_EQ(run.err, "Dice roll of 1D8 = 8\nDice roll of " + kEmpireSurnameDie + " = 1\n");

  const ToolRun seeded = RunTool({"--race", "wood-elf", "-n", "3", "--seed", "5", "--rolls"});
  // Three names of two words, each word with a roll for its suffix and one for its prefix, make 12
  // lines.
  EXPECT_EQ(Lines(seeded.err).size(), 12U);
  for (const std::string& line : Lines(seeded.err)) {
    // rfind with position 0 can match only at the start of the line, so this is a test of the
    // prefix.
    EXPECT_EQ(line.rfind("Dice roll of 1D100 = ", 0), 0U) << line;
  }
}

struct ErrorCase {
  Args args;
  // A part of the message, which may stand anywhere in the line; the prefix and the number of
  // lines are checked apart from it.
  std::string says;
};

TEST(Tool, MistakesGiveOneLineAndStatusTwoAndNoNames) {
  // What the tables can make, counted here name by name.
  const std::string norscanMen = std::to_string(NorscanMen());
  // The nickname is optional, so each forename is joined once with nothing and once with
  // "Scrumper" before the surnames follow. The blank after the nickname belongs to its text, which
  // keeps both forms evenly spaced.
  const std::size_t halflingWomen =
      Joins(Joins(TextsOf("HalflingFemaleForenameTable"), " ", {"", "\"Scrumper\" "}), "",
            TextsOf("HalflingSurnameTable"))
          .size();
  const testing::Texts elfWords =
      Joins(TextsOf("WoodElfPrefixTable"), "", TextsOf("WoodElfSuffixTable"));
  for (const std::string& word : elfWords) {
    // The product below counts right only under this condition. If words could hold blanks, "a b"
    // with "c" and "a" with "b c" would be one name counted twice.
    ASSERT_EQ(word.find(' '), std::string::npos) << word;
  }
  // Two words parted by a blank that neither holds: each pair of words is a name of its own.
  const std::size_t elves = elfWords.size() * elfWords.size();
  const std::size_t wastelandMen =
      Joins(TextsOf("WastelandMaleForenames"), " ", TextsOf("WastelandSurnames")).size();
  // Where the limit of --unique is tested, the count asked for is mostly one more than the tables
  // can make, the smallest that must be refused. The limits of -n are tried the same way, with 0
  // and 10000001.
  const ErrorCase cases[] = {
      // The words offered are the program's own, in its order ("human, wood-elf, dwarf or
      // halfling"), so that a race, region or format added keeps these messages right.
      {{"--race", "elf"}, "'elf' is not a race; use " + AllowedTokens(RaceChoices())},
      {{"--gender", "other"}, "'other' is not a gender; use male or female"},
      {{"--region", "atlantis"},
       "'atlantis' is not a region; use " + AllowedTokens(RegionChoices())},
      {{"--race", "dwarf", "--region", "kislev"}, "only Human names have a region"},
      {{"--race", "halfling", "--region", "empire"}, "only Human names have a region"},
      {{"-n", "0"}, "'0' is not a whole number from 1 to 10000000"},
      {{"-n", "10000001"}, "'10000001' is not a whole number from 1 to 10000000"},
      {{"-n", "many"}, "'many' is not a whole number"},
      {{"-n", "-5"}, "'-5' is not a whole number from 1 to 10000000"},
      {{"--seed", "abc"}, "'abc' is not a whole number from 0 to 18446744073709551615"},
      {{"--seed", "-1"}, "'-1' is not a whole number from 0 to 18446744073709551615"},
      {{"--seed", "0x10"}, "'0x10' is not a whole number from 0 to 18446744073709551615"},
      {{"-n", "1e3"}, "'1e3' is not a whole number from 1 to 10000000"},
      {{"--seed", "18446744073709551616"}, "'18446744073709551616' is not a whole number"},
      {{"--format", "xml"},
       "'xml' is not a format for names; use " + AllowedTokens(cli::NameFormatChoices())},
      // A value echoed back keeps the message on one line.
      {{"--race", "x\nStatus: ok"}, "'x\\nStatus: ok' is not a race"},
      {{"--gender", "\t\x1b[31mred\r"}, "'\\t\\x1b[31mred\\r' is not a gender"},
      {{"--dice", "8", "--region", "norsca"},
       "needs one more roll: " + kEmpireSurnameDie + " for the surname"},
      {{"--dice", "1200,1"}, "roll 1200 is not a face of 1D1000 for the forename (1 to 1000)"},
      {{"--dice", "8,0", "--region", "norsca"},
       "roll 0 is not a face of " + kEmpireSurnameDie + " for the surname"},
      {{"--dice", "8,1,5", "--region", "norsca"},
       "1 roll left over (the name used 2 of the 3 given)"},
      {{"--dice", "8,1,5,6", "--region", "norsca", "-n", "1"}, "2 rolls left over"},
      {{"--dice", "8,one"}, "'one' is not a roll"},
      {{"--dice", "+-8,1", "--region", "norsca"}, "'+-8' is not a roll"},
      {{"--dice", "0x8,1", "--region", "norsca"}, "'0x8' is not a roll"},
      {{"--dice", ","}, "no rolls given"},
      {{"--dice", "8,,1", "--region", "norsca"}, "'8,,1' has an empty place between commas"},
      {{"--dice", "8,1,", "--region", "norsca"}, "'8,1,' has an empty place between commas"},
      {{"--dice", "-3,1"}, "roll -3 is not a face of 1D1000 for the forename (1 to 1000)"},
      {{"--dice", "99999999999999999999,1"}, "'99999999999999999999' is not a roll"},
      {{"--race", "wood-elf", "--dice", "1,2,3"},
       "needs one more roll: 1D100 for the second word's prefix"},
      {{"--race", "halfling", "--dice", "1,1,1,1", "-n", "2"},
       "needs one more roll: 1D50 for the nickname of name 2"},
      {{"--race", "halfling", "--dice", "1,51,1"},
       "roll 51 is not a face of 1D50 for the nickname"},
      {{"--race", "dwarf", "--dice", "1,5"}, "roll 5 is not a face of 1D4 for the mother's mark"},
      {{"--race", "dwarf", "--dice", "1,1,1,1"}, "needs one more roll: 1D1000 for the forename"},
      {{"--race", "dwarf", "--dice", "1,1,1,1,1"},
       "needs one more roll: 1D100 for the surname choice"},
      {{"--race", "dwarf", "--dice", "1,1,1,1,1,50"},
       "needs one more roll: 1D1000 for the surname's forename"},
      // The first name could be made, but the batch as a whole cannot: nothing is printed.
      {{"--dice", "8,1,8", "--region", "norsca", "-n", "2", "--rolls"},
       "needs one more roll: " + kEmpireSurnameDie + " for the surname of name 2"},
      {{"--dice", "1,1", "--seed", "3"}, "excludes"},
      {{"--dice", "1,1", "--unique"}, "excludes"},
      {{"--region", "norsca", "-n", "2000", "--unique"},
       "the tables gave only " + norscanMen + " different names"},
      // More than the tables can make is refused before a name is rolled.
      {{"--race", "halfling", "--gender", "female", "-n", std::to_string(halflingWomen + 1),
        "--unique"},
       "the tables gave only " + std::to_string(halflingWomen) +
           " different names, every one they can make, fewer than the " +
           std::to_string(halflingWomen + 1)},
      {{"--race", "wood-elf", "-n", "10000000", "--unique", "--seed", "1"},
       "the tables gave only " + std::to_string(elves) +
           " different names, every one they can make"},
      {{"--region", "wasteland", "-n", std::to_string(wastelandMen + 1), "--unique"},
       "the tables gave only " + std::to_string(wastelandMen) +
           " different names, every one they can make"},
      {{"tables", "NoSuchTable"}, "there is no table or list named 'NoSuchTable'"},
      {{"tables", "EmpireSurnames", "Extra"}, "there is no table or list named 'Extra'"},
      {{"tables", "--format", "csv"},
       "'csv' is not a format for tables; use " + AllowedTokens(cli::TableFormatChoices())},
      // A roll table is one document: more than one goes to a folder, a file each.
      {{"tables", "--format", "foundry"},
       "--format foundry prints one table, not every table; --output-dir DIR writes a file for "
       "each"},
      {{"tables", "EmpireSurnames", "KislevSurnames", "--format", "foundry"}, "not 2 tables"},
      {{"tables", "--output-dir", "out"}, "--output-dir: only --format foundry writes a file"},
      {{"tables", "--format", "json", "--output-dir", "out"}, "only --format foundry"},
      {{"tables", "--format", "foundry", "--output-dir", ""}, "the folder's name is empty"},
      {{"--race", "dwarf", "tables"}, "--race is for names"},
      {{"surprise"}, "surprise"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(Joined(c.args));
    const ToolRun run = RunTool(c.args);
    // Status 2 is kept for mistakes in what the user typed; failures of the run itself, such as a
    // full disk or too little memory, end with 1.
    EXPECT_EQ(run.status, 2);
    // Holds also where the first names of a batch could have been made from the dice given, so the
    // whole batch must be settled before anything is written.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("tald-names: ", 0), 0U) << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    // A single line also means that --rolls has shown no rolls of a batch that fails, and that a
    // line break in a value was not echoed as one.
    EXPECT_EQ(Lines(run.err).size(), 1U) << run.err;
  }
}

TEST(Tool, UniqueNamesAreAllDifferentAndCanUseUpTheTables) {
  // Norsca's male forenames, each with each of the Empire's surnames.
  const std::size_t every = NorscanMen();
  const ToolRun all =
      RunTool({"--region", "norsca", "-n", std::to_string(every), "--unique", "--seed", "9"});
  EXPECT_EQ(all.status, 0) << all.err;
  const std::vector<std::string> lines = Lines(all.out);
  EXPECT_EQ(lines.size(), every);
  // A set drops repeats, so it keeps its full size only if no two lines are equal.
  EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), every);
}

// The rolls shown are those of the names written, not of the tries --unique turned down: given
// back as --dice, they make the same names.
TEST(Tool, UniqueNamesShowOnlyTheirOwnRolls) {
  const Args args{"--race", "dwarf", "-n", "3000", "--unique", "--seed", "5"};
  Args withRolls = args;
  withRolls.emplace_back("--rolls");
  const ToolRun run = RunTool(withRolls);
  ASSERT_EQ(run.status, 0) << run.err;
  // Showing the rolls must not change which names are rolled.
  EXPECT_EQ(run.out, RunTool(args).out);
  std::string faces;
  for (const std::string& line : Lines(run.err)) {
    // Takes what follows the last blank: "Dice roll of 1D1000 = 54" adds "54,".
    faces += line.substr(line.rfind(' ') + 1) + ',';
  }
  // The comma after the last face has to go, since --dice refuses an empty place at the end.
  faces.pop_back();
  // Runs without --unique, which --dice excludes. A roll from a rejected try would shift the names
  // after it or be left over, and rolls left over end with status 2.
  const ToolRun replay = RunTool({"--race", "dwarf", "-n", "3000", "--dice", faces});
  EXPECT_EQ(replay.status, 0) << replay.err;
  EXPECT_EQ(replay.out, run.out);
}

TEST(Tool, JsonIsOneArrayWithEachNamesRollsAndForDwarfsTheParents) {
  const ToolRun dwarfs =
      RunTool({"--race", "dwarf", "-n", "50", "--seed", "3", "--format", "json"});
  ASSERT_EQ(dwarfs.status, 0);
  const auto names = nlohmann::json::parse(dwarfs.out);
  ASSERT_TRUE(names.is_array());
  ASSERT_EQ(names.size(), 50U);
  for (const auto& entry : names) {
    SCOPED_TRACE(entry.dump());
    EXPECT_EQ(entry["race"], "dwarf");
    EXPECT_EQ(entry["gender"], "male");
    EXPECT_TRUE(entry["region"].is_null());
    const auto& rolls = entry["rolls"];
    // The fewest a Dwarf takes: forename and mark for each parent, then his own forename.
    ASSERT_GE(rolls.size(), 5U);
    // The dice in the order rolled: mother's forename and mark, father's forename and mark, own
    // forename, surname choice, surname's forename. A name that stops after five or six is checked
    // against the start of this list.
    const int sides[] = {1000, 4, 1000, 4, 1000, 100, 1000};
    for (std::size_t i = 0; i < rolls.size(); ++i) {
      EXPECT_EQ(rolls[i]["sides"], sides[i]);
      EXPECT_GE(rolls[i]["face"].get<int>(), 1);
      EXPECT_LE(rolls[i]["face"].get<int>(), sides[i]);
    }
    // A son's surname is his father's forename unless the percentile die gave a fresh one.
    const std::string name = entry["name"];
    const std::string father = entry["father"];
    EXPECT_FALSE(entry["mother"].get<std::string>().empty());
    // Seven rolls mean that the surname came from a forename of its own. With fewer, the part
    // after the first blank is the father's name and "sson": Bel(e)gol gives Bel(e)golsson.
    if (rolls.size() < 7) {
      EXPECT_EQ(name.substr(name.find(' ') + 1), father + "sson");
    }
  }

  const ToolRun human = RunTool({"--dice", "41,1", "--region", "Estalia", "--format", "json"});
  ASSERT_EQ(human.status, 0);
  // Both sides are parsed, so the order of keys and the spacing do not matter. The region typed as
  // "Estalia" must come back as its token, "estalia".
  EXPECT_EQ(nlohmann::json::parse(human.out),
            nlohmann::json::parse(R"([{"name": "José \"Pepe\" Aguilar", "race": "human",
              "gender": "male", "region": "estalia",
              "rolls": [{"sides": 76, "face": 41}, {"sides": 47, "face": 1}]}])"));
}

TEST(Tool, CsvHasAHeaderAndQuotesWhereNamesNeedIt) {
  const ToolRun halflings =
      RunTool({"--race", "halfling", "-n", "2", "--dice", "102,1,47,1,2,1", "--format", "csv"});
  ASSERT_EQ(halflings.status, 0);
  // The first name uses 102, 1 and 47, the second 1, 2 and 1; a nickname roll of 1 gives
  // "Scrumper" and a 2 gives none. The region stays empty for a Halfling, and there are no columns
  // for parents.
  EXPECT_EQ(halflings.out,
            "name,race,gender,region,rolls\n"
            "\"Winton \"\"Scrumper\"\" Winterfoot\",halfling,male,,102 1 47\n"
            "Harbull Furfoot,halfling,male,,1 2 1\n");

  const ToolRun dwarfs =
      RunTool({"--race", "dwarf", "-n", "200", "--seed", "4", "--format", "csv"});
  // The same seed in the plain format gives the names that the CSV rows are held against.
  const ToolRun text = RunTool({"--race", "dwarf", "-n", "200", "--seed", "4"});
  const auto rows = ParseCsv(dwarfs.out);
  // The header and 200 names. ParseCsv gives no rows for malformed text, so bad quoting fails here
  // as well.
  ASSERT_EQ(rows.size(), 201U);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"name", "race", "gender", "region", "rolls",
                                               "mother", "father"}));
  const std::vector<std::string> names = Lines(text.out);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    ASSERT_EQ(rows[i].size(), 7U);
    // Row 0 is the header, so row i belongs to name i - 1.
    EXPECT_EQ(rows[i][0], names[i - 1]);
  }
  // The rolls column is what --dice takes back.
  for (std::size_t i = 1; i <= 10; ++i) {
    // The column parts its rolls by blanks, which --dice accepts within one argument as it does
    // commas.
    EXPECT_EQ(RunTool({"--race", "dwarf", "--dice", rows[i][4]}).out, names[i - 1] + "\n");
  }
}

// Every table of the catalogue, in its order, with the figures the tests know it by. A field
// missing from the export throws from at(), which fails this case alone.
TEST(Tool, TablesJsonHoldsEveryTableInDeclarationOrder) {
  const ToolRun run = RunTool({"tables", "--format", "json"});
  ASSERT_EQ(run.status, 0);
  const auto tables = nlohmann::json::parse(run.out).at("tables");
  // Must hold before the loop, which uses the export's index to look into Tables().
  ASSERT_EQ(tables.size(), Tables().size());
  std::vector<std::string> names;
  std::map<std::string, nlohmann::json> byName;
  for (std::size_t i = 0; i < tables.size(); ++i) {
    const auto& table = tables.at(i);
    const std::string name(Tables()[i].name);
    SCOPED_TRACE(name);
    names.push_back(name);
    byName[name] = table;
    const testing::TableFact* want = testing::FactOf(name);
    // Stops at a table the tests have no facts for, since `want` is read through on the lines that
    // follow.
    ASSERT_NE(want, nullptr);
    EXPECT_EQ(table.at("name"), name);
    EXPECT_EQ(table.at("kind"), want->kind);
    EXPECT_EQ(table.at("sides"), want->sides);
    if (want->kind == "weighted") {
      const auto& rows = table.at("rows");
      ASSERT_EQ(rows.size(), want->rows);
      // The rows must cover the die without gap or overlap, so each low is the high before it plus
      // one. After a first row of 1 to 2, the next has to begin at 3.
      int next = 1;
      for (const auto& row : rows) {
        EXPECT_EQ(row.at("low"), next);
        EXPECT_FALSE(row.at("text").get<std::string>().empty());
        next = row.at("high").get<int>() + 1;
      }
      // After the loop `next` is one past the last high, which has to be the highest face of the
      // die.
      EXPECT_EQ(next - 1, want->sides);
    } else {
      ASSERT_EQ(table.at("entries").size(), want->rows);
      for (const auto& entry : table.at("entries")) {
        EXPECT_FALSE(entry.get<std::string>().empty());
      }
    }
  }
  // Spot checks against the rows the names come from, by the tables' names.
  EXPECT_EQ(byName["EmpireSurnames"].at("entries").at(0), "Adorf");
  EXPECT_EQ(byName["EmpireMaleForenameTable"].at("rows").at(0),
            nlohmann::json::parse(R"({"low":1,"high":2,"text":"Adam"})"));
  // Entries count from 0 and faces from 1, so entry 7 is what an 8 on the die gives.
  EXPECT_EQ(byName["NorscaMaleForenameTable"].at("entries").at(7), "Rolf");
  // The text Ca(l) is followed by a quote, and )" would end a plain raw string. The delimiter j
  // keeps it going to the real end.
  EXPECT_EQ(byName["WoodElfPrefixTable"].at("rows").at(5),
            nlohmann::json::parse(R"j({"low":13,"high":13,"text":"Ca(l)"})j"));

  // The plain listing names the same tables in the same order.
  const ToolRun listing = RunTool({"tables"});
  EXPECT_EQ(listing.status, 0);
  // Compares whole lists, so a table missing, added or out of place in the listing fails.
  EXPECT_EQ(Lines(listing.out), names);
}

TEST(Tool, NamedTablesPrintTheirRows) {
  // The first name is typed in small letters; the heading checked below must still show the
  // table's own spelling.
  const ToolRun run = RunTool({"tables", "norscamaleforenametable", "WoodElfPrefixTable"});
  ASSERT_EQ(run.status, 0);
  const std::vector<std::string> lines = Lines(run.out);
  const std::size_t norsca = testing::FactOf("NorscaMaleForenameTable")->rows;
  const std::size_t prefixes = testing::FactOf("WoodElfPrefixTable")->rows;
  // A heading and its rows for each table, with one empty line between the two.
  ASSERT_EQ(lines.size(), 1U + norsca + 1U + 1U + prefixes);
  EXPECT_EQ(lines[0], "NorscaMaleForenameTable (faces, 1D8)");
  EXPECT_EQ(lines[8], "8\tRolf");
  EXPECT_EQ(lines[9], "");
  EXPECT_EQ(lines[10], "WoodElfPrefixTable (weighted, 1D100)");
  // A row of several faces is written as a range, while one of a single face, such as 13 below, is
  // written as the bare number. A tab parts it from the text.
  EXPECT_EQ(lines[11], "1-3\tAes");
  EXPECT_EQ(lines[16], "13\tCa(l)");

  const ToolRun json = RunTool({"tables", "EmpireSurnames", "--format", "json"});
  const auto tables = nlohmann::json::parse(json.out).at("tables");
  ASSERT_EQ(tables.size(), 1U);
  EXPECT_EQ(tables[0]["entries"].size(), testing::FactOf("EmpireSurnames")->rows);
}

TEST(Tool, AReaderThatStopsEarlyEndsTheRunQuietly) {
  for (const Args& args : {Args{"-n", "10000000"}, Args{"-n", "1000000", "--format", "json"},
                           Args{"--race", "dwarf", "-n", "1000000", "--format", "csv"},
                           Args{"tables", "--format", "json"}}) {
    SCOPED_TRACE(Joined(args));
    const ToolRun run = testing::RunToolUntilFirstLine(args);
    // Writing into a pipe that nobody reads any more fails, and the tool has to take that as a
    // normal end: status 0 and no message, though most of the output was never delivered.
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_FALSE(run.out.empty());
  }
}

// Only the reader of the names ends a run early: without a reader of the rolls, every name is
// still written, in every format and for a batch held back until it is complete.
TEST(Tool, AClosedStandardErrorLosesNoNames) {
  for (const Args& args :
       {Args{"-n", "200000", "--seed", "1"},
        Args{"--race", "dwarf", "-n", "50000", "--seed", "2", "--format", "csv"},
        Args{"--race", "wood-elf", "-n", "20000", "--seed", "3", "--format", "json"},
        Args{"--race", "wood-elf", "-n", "20000", "--seed", "4", "--unique"}}) {
    SCOPED_TRACE(Joined(args));
    // The run to compare with leaves out --rolls, so its standard error never comes into play.
    Args withRolls = args;
    withRolls.emplace_back("--rolls");
    const ToolRun run = RunTool(withRolls, {.stop = testing::RunOptions::Stop::AfterFirstErrLine});
    EXPECT_EQ(run.status, 0);
    // Collect cuts the text after the first line break and closes the pipe, so exactly one line
    // remains however much had been read.
    EXPECT_EQ(Lines(run.err).size(), 1U);
    EXPECT_EQ(run.out, RunTool(args).out);
  }
}

// A parent may hand over its own standard output left non-blocking; a slow reader then fills
// the pipe, and the tool waits for it instead of failing.
TEST(Tool, ANonBlockingOutputWaitsForASlowReader) {
  for (const Args& args : {Args{"-n", "200000", "--seed", "1"},
                           Args{"--race", "dwarf", "-n", "20000", "--seed", "2", "--format", "csv"},
                           Args{"--race", "halfling", "-n", "7000", "--unique", "--seed", "3"}}) {
    SCOPED_TRACE(Joined(args));
    // Nothing is read for the first 300 ms. A pipe on Linux holds 64 KiB by default, so the output
    // fills it and further writes are turned away until reading starts.
    const ToolRun run = RunTool(args, {.nonBlockingOut = true, .readDelayMs = 300});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The same arguments through an ordinary pipe give the text to match, so a piece lost or
    // written twice while waiting would show.
    EXPECT_EQ(run.out, RunTool(args).out);
  }
}

// Running out of memory is no mistake of the user's: one line, status 1, no names.
TEST(Tool, RunningOutOfMemoryIsOneLineAndStatusOne) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's shadow memory does not fit under ulimit -v";
#else
  // The limit is 30720000 bytes, less than 8 for each of the 4000000 names, which --unique has to
  // remember. The count must stay within what the tables can make, or the run would be refused
  // with status 2 before it used the memory.
  const ToolRun run = RunTool({"--race", "wood-elf", "--unique", "-n", "4000000", "--seed", "1"},
                              {.addressSpaceKiB = 30000});
  EXPECT_EQ(run.status, 1);
  // The batch is held back until it is complete, so no name has gone out when memory fails.
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "tald-names: not enough memory\n");
#endif
}

// /dev/full refuses every write. Output that cannot be written ends the run with status 1 and
// one line on standard error; a mistake whose report cannot be written still ends with
// status 2 and writes no names.
TEST(Tool, WritesThatFailGiveTheirStatus) {
  // An empty name leaves that stream on its pipe, where the test can read it.
  const ToolStreams fullOut{"/dev/full", ""};
  const ToolStreams fullErr{"", "/dev/full"};
  const ToolStreams fullBoth{"/dev/full", "/dev/full"};
  // `reported` tells whether the message can be read: it is false wherever standard error is
  // itself /dev/full. The last three cases show that a mistake keeps its 2 even when its report
  // cannot be written.
  const struct {
    Args args;
    ToolStreams streams;
    int status;
    bool reported;
  } cases[] = {
      {{"-n", "1"}, fullOut, 1, true},
      {{"--race", "dwarf", "-n", "100000", "--format", "csv"}, fullOut, 1, true},
      {{"--dice", "8,1", "--region", "norsca", "--format", "json"}, fullOut, 1, true},
      {{"tables", "--format", "json"}, fullOut, 1, true},
      {{"--help"}, fullOut, 1, true},
      {{"-n", "1"}, fullBoth, 1, false},
      {{"--race", "elf"}, fullErr, 2, false},
      {{"--dice", "8", "--region", "norsca"}, fullErr, 2, false},
      {{"--race", "elf"}, fullBoth, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.args) + "> " + c.streams.out + " 2> " + c.streams.err);
    const ToolRun run = RunTool(c.args, c.streams);
    EXPECT_EQ(run.status, c.status);
    // The pipe stays empty in every case, either because /dev/full took its place or because a
    // mistake writes no names.
    EXPECT_EQ(run.out, "");
    if (c.reported) {
      EXPECT_EQ(run.err.rfind("tald-names: ", 0), 0U) << run.err;
      EXPECT_EQ(Lines(run.err).size(), 1U) << run.err;
    } else {
      EXPECT_EQ(run.err, "");
    }
  }
}

TEST(Tool, HelpAndVersionGoToStandardOutput) {
  const ToolRun help = RunTool({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--dice"), std::string::npos);
  EXPECT_NE(help.out.find("tables"), std::string::npos);
  EXPECT_EQ(help.err, "");

  // The tables command has a help text of its own, told from the general one by its TABLE
  // argument.
  const ToolRun tablesHelp = RunTool({"tables", "--help"});
  EXPECT_EQ(tablesHelp.status, 0);
  EXPECT_NE(tablesHelp.out.find("TABLE"), std::string::npos);

  const ToolRun version = RunTool({"--version"});
  EXPECT_EQ(version.status, 0);
  // The version is joined to the text around it by the compiler, so the macro has to be a string
  // literal.
  EXPECT_EQ(version.out, "tald-names " TALD_PROJECT_VERSION "\n");
}

}  // namespace
}  // namespace tald
