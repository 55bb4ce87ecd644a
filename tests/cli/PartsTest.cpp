// The parts of the tool that the binary's output does not show one by one.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <new>
#include <stdexcept>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/Choices.h"
#include "cli/Formatters.h"
#include "cli/App.h"
#include "cli/Numbers.h"
#include "cli/Output.h"
#include "cli/SeenNames.h"
#include "cli/RollPlan.h"
#include "names/Name.h"
#include "support/ScriptedDice.h"

namespace tald::cli {
namespace {

// The dice object is not passed to RollRandomName; making it is what puts the scripted rolls in
// place, so it must exist before the name is made. One name per race is then made, and the list of
// purposes must be as long as the number of rolls that name called for.
TEST(RollPlan, NamesARollForEveryDieTheLongestNameOfEachRaceRolls) {
  FillNameLists();
  struct Case {
    RaceIndex race;
    // Each race's rolls in the order they are taken. The Dwarf's seven are forename and mark of
    // the mother (1, 1), the same of the father (1, 1), his own forename (1), the surname choice
    // (50) and the surname's forename (1).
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
    // Rolls are numbered from 0, so the number of rolls itself is the first index past the end,
    // and that one has no purpose to name.
    EXPECT_EQ(RollPurpose(c.race, dice.Calls().size()), "");
  }
}

TEST(RollPlan, TellsWhichRollAndWhichNameFailed) {
  // The arguments after the race are the roll's index, the die's sides, the name's number and how
  // many names were asked for. With one name asked for the message leaves the number out; for name
  // 3 of 4 it adds "of name 3".
  EXPECT_EQ(DescribeMissingRoll(race::Human, 1, 242, 1, 1),
            "--dice: needs one more roll: 1D242 for the surname");
  EXPECT_EQ(DescribeMissingRoll(race::Dwarf, 5, 100, 3, 4),
            "--dice: needs one more roll: 1D100 for the surname choice of name 3");
  // A Wood Elf word rolls its suffix before its prefix, so index 0 is the first word's suffix.
  EXPECT_EQ(DescribeBadFace(race::WoodElf, 0, 1200, 100, 1, 1),
            "--dice: roll 1200 is not a face of 1D100 for the first word's suffix (1 to 100)");
}

TEST(Choices, TakeTokensAndCaptionsInAnyCase) {
  struct Case {
    std::span<const Choice> choices;
    const char* text;
    int code;  // -1: not accepted
  };
  // A choice matches by its token or by its whole caption, whatever the case. "woodelf" is neither
  // "wood-elf" nor "Wood Elf", and the blank at the end of "Wasteland " is not trimmed, so both
  // are refused.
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
    // FindChoice gives null for a text it does not know; mapping that to -1 lets one comparison
    // serve accepted and refused texts.
    EXPECT_EQ(choice == nullptr ? -1 : choice->code, c.code);
  }
}

TEST(Choices, DiceListsSplitAtCommasAndBlanksAcrossArguments) {
  using Faces = std::vector<std::int64_t>;
  const std::vector<std::string> one{"8,1"};
  EXPECT_EQ(ParseDiceList(one), (Faces{8, 1}));
  // The comma ending "-3," is completed by the next argument, " 0", so the place after it is not
  // empty. The same comma at the end of the last argument is an error, as "8,1," shows below.
  const std::vector<std::string> mixed{" 8, 1 ", "1000\t+5", "-3,", " 0", "08,010"};
  EXPECT_EQ(ParseDiceList(mixed), (Faces{8, 1, 1000, 5, -3, 0, 8, 10}));
  // These fail for different reasons: a character that is no digit, a sign without digits or a
  // second sign, a value beyond 64 bits, no roll at all, or an empty place beside a comma, which
  // blanks do not fill.
  for (const char* bad : {"8;1", "1.5", "+", "99999999999999999999", "", " , ", "8,,1", "8, ,1",
                          ",8", "8,1,", "+-8", "-+8", "++8", "0x8"}) {
    SCOPED_TRACE(bad);
    const std::vector<std::string> list{bad};
    EXPECT_THROW(ParseDiceList(list), UsageError);
  }
}

TEST(Numbers, AreReadInDecimalWithLeadingZerosAndNoOtherBase) {
  // Too large is judged by the value and not by the count of digits: 018446744073709551615 has 21
  // digits and is accepted, while 18446744073709551616 has 20 and is one too many. The unsigned
  // reader takes digits alone, so even "-0" and "+5" are refused.
  const std::pair<const char*, std::optional<std::uint64_t>> whole[] = {
      {"0", 0},
      {"010", 10},
      {"08", 8},
      {"18446744073709551615", UINT64_MAX},
      {"018446744073709551615", UINT64_MAX},
      {"18446744073709551616", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"0x10", std::nullopt},
      {"+5", std::nullopt},
      {"-0", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"1e3", std::nullopt},
  };
  for (const auto& [text, value] : whole) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ParseDecimal(text), value);
  }
  // One sign may lead here. The negative side reaches one further than the positive:
  // 9223372036854775808 is refused, but with a minus it is INT64_MIN and must be read without
  // overflowing on the way.
  const std::pair<const char*, std::optional<std::int64_t>> signed_[] = {
      {"+5", 5},
      {"-3", -3},
      {"-0", 0},
      {"-08", -8},
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775808", std::nullopt},
      {"-9223372036854775809", std::nullopt},
      {"+-8", std::nullopt},
      {"-+8", std::nullopt},
      {"--8", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
  };
  for (const auto& [text, value] : signed_) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ParseSignedDecimal(text), value);
  }
}

TEST(SeenNames, TellsEveryNameFromEveryOtherAsTheTableGrows) {
  SeenNames seen;
  // Prefixes of one another, an empty name, and long names that differ only at the end.
  const std::string longName(3 << 20, 'x');
  // Each name goes in twice at once: the first Insert must report it new and the second must find
  // it. The two longest are 3145728 and 3145729 bytes, so a comparison that stopped early would
  // take them for the same name.
  for (const std::string& name : {std::string("Ann"), std::string("Anna"), std::string("An"),
                                  std::string(), longName, longName + "y"}) {
    EXPECT_TRUE(seen.Insert(name)) << name.size();
    EXPECT_FALSE(seen.Insert(name)) << name.size();
  }
  // Enough names for the table to grow many times and the store to fill several blocks.
  for (int i = 0; i < 100000; ++i) {
    EXPECT_TRUE(seen.Insert("Name " + std::to_string(i)));
  }
  // Looks up 101 names spread over the whole run, from 0 to 99700, most of them entered before
  // later growth moved the table on.
  for (int i = 0; i < 100000; i += 997) {
    EXPECT_FALSE(seen.Insert("Name " + std::to_string(i)));
  }
  EXPECT_TRUE(seen.Insert("Name 100000"));
  // Six names from the first loop, 100000 from the second and "Name 100000" make the total; the
  // refused repeats must not have been counted.
  EXPECT_EQ(seen.Size(), 6U + 100001U);
}

TEST(HeldOutput, PassesOnAllItHeldInMemoryOrInItsFile) {
  for (const std::size_t total : {std::size_t{0}, std::size_t{1000}, std::size_t{6} << 20}) {
    SCOPED_TRACE(total);
    HeldOutput held;
    std::string written;
    // Stops at the first line that reaches the total, so the text may run a little over: for 1000
    // it ends after 124 lines with 1006 bytes. For 0 nothing is written, and SendTo must cope with
    // that.
    for (std::size_t i = 0; written.size() < total; ++i) {
      const std::string line = "Name " + std::to_string(i) + "\n";
      held.Write(line);
      written += line;
    }
    StringOutput out;
    EXPECT_EQ(out.Text(), "");
    held.SendTo(out);
    EXPECT_EQ(out.Text(), written);
  }
}

// Each element of the array is written by hand; it must read as the library writes it.
TEST(Json, NamesAreWrittenAsTheLibraryWritesThem) {
  const std::string odd = std::string("Q\"uote\\ back\b\f\n\r\t tab \x01\x1f\x7f ") + "José";
  const struct {
    RaceIndex race;
    std::string name;
    std::vector<Roll> rolls;
    // The parents are views, so the text behind them must outlive the cases; it is either a
    // literal or `odd`, which is declared before them.
    std::string_view mother;
    std::string_view father;
  } cases[] = {
      {race::Human, "José \"Pepe\" Aguilar", {{76, 41}, {47, 1}}, "", ""},
      {race::WoodElf, odd, {}, "", ""},
      {race::Dwarf, "Alaric Bel(e)golsson", {{1000, 1}, {4, 1}, {1000, 54}, {4, 2}, {1000, 1}},
       "Zylra", odd},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NameRequest request;
    request.race = c.race;
    request.gender = gender::Female;
    request.region = region::Kislev;
    request.format = Format::Json;
    const NameRecord record{c.name, c.rolls, c.mother, c.father};
    std::string written;
    AppendName(request, record, false, written);

    // The ordered kind keeps keys in the order they are added. The comparison below is of text, so
    // the order of these assignments is part of what is tested.
    nlohmann::ordered_json expected;
    expected["name"] = c.name;
    expected["race"] = std::string(ChoiceOfCode(kRaces, c.race).word);
    expected["gender"] = "female";
    // The request names Kislev for every race, yet only a Human's record may show it; the others
    // must write null.
    expected["region"] = c.race == race::Human ? nlohmann::ordered_json("kislev") : nullptr;
    expected["rolls"] = nlohmann::ordered_json::array();
    for (const Roll& roll : c.rolls) {
      expected["rolls"].push_back({{"sides", roll.sides}, {"face", roll.face}});
    }
    if (c.race == race::Dwarf) {
      expected["mother"] = c.mother;
      expected["father"] = c.father;
    }
    EXPECT_EQ(written, ",\n" + expected.dump());
  }
}

// Fails its first write with what `Throw` throws; takes every later one.
class FailingOutput final : public Output {
 public:
  explicit FailingOutput(std::function<void()> fail) : fail_(std::move(fail)) {}
  void Write(std::string_view text) override {
    if (!failed_) {
      // Set before the call, because fail_() throws and nothing after it would run. The text of
      // that first write is lost, while later ones, such as the error line, reach text_.
      failed_ = true;
      fail_();
    }
    text_ += text;
  }
  const std::string& Text() const { return text_; }

 private:
  std::function<void()> fail_;
  bool failed_ = false;
  std::string text_;
};

int RunWith(const std::vector<std::string>& arguments, Output& out, Output& err) {
  std::vector<const char*> argv{"tald-names"};
  for (const std::string& argument : arguments) {
    // Only pointers are stored, so the argument strings must stay unchanged until RunTool returns.
    argv.push_back(argument.c_str());
  }
  return RunTool(static_cast<int>(argv.size()), argv.data(), out, err);
}

// Whatever else is thrown ends the run with one line and status 1, as a failure of the tool
// and not a mistake of the user's.
TEST(App, AnythingThrownIsOneLineAndStatusOne) {
  // The middle case checks that a line break inside what() comes out as the two characters \n,
  // which keeps the report on one line. The last throws an int, which has no what() to quote.
  const struct {
    std::function<void()> fail;
    const char* says;
  } cases[] = {
      {[] { throw std::bad_alloc(); }, "tald-names: not enough memory\n"},
      {[] { throw std::runtime_error("a library gave up\non two lines"); },
       "tald-names: a library gave up\\non two lines\n"},
      {[] { throw 42; }, "tald-names: an unexpected failure\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    FailingOutput out(c.fail);
    StringOutput err;
    EXPECT_EQ(RunWith({"-n", "3", "--seed", "1"}, out, err), 1);
    EXPECT_EQ(err.Text(), c.says);

    // A batch held back writes no name when the failure comes while its rolls go out.
    StringOutput names;
    FailingOutput rolls(c.fail);
    // The rolls go to the error stream, so the same object first throws on the rolls and then
    // takes the report. --unique is what holds the names back here.
    EXPECT_EQ(RunWith({"-n", "3", "--seed", "1", "--unique", "--rolls"}, names, rolls), 1);
    EXPECT_EQ(names.Text(), "");
    EXPECT_EQ(rolls.Text(), c.says);
  }
}

TEST(Csv, QuotesOnlyFieldsThatNeedItAndDoublesQuotes) {
  // A quote, a comma or a line break brings on the quoting; a blank, an apostrophe or an accent
  // does not. An empty field stays empty instead of becoming a pair of quotes.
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
