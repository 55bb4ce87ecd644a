// The names as JSON and CSV.
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/formats/Formats.h"
#include "names/Name.h"
#include "names/Race.h"
#include "support/ScriptedDice.h"

namespace tald::cli {
namespace {

TEST(Json, NamesAreWrittenAsTheLibraryWritesThem) {
  // dump() escapes quotes, backslashes and control characters below 0x20, but leaves 0x7F and the
  // UTF-8 of é as they are; the formatter must match it byte for byte.
  const std::string odd = std::string("Q\"uote\\ back\b\f\n\r\t tab \x01\x1f\x7f ") + "José";
  const struct {
    RaceIndex race;
    std::string name;
    std::vector<DieRoll> rolls;
    std::string_view mother;
    std::string_view father;
  } cases[] = {
      {race::Human, "José \"Pepe\" Aguilar", {{76, 41}, {47, 1}}, "", ""},
      {race::WoodElf, odd, {}, "", ""},
      {race::Dwarf,
       "Alaric Bel(e)golsson",
       {{1000, 1}, {4, 1}, {1000, 54}, {4, 2}, {1000, 1}},
       "Zylra",
       odd},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NameRequest request;
    request.race = c.race;
    request.gender = gender::Female;
    request.region = region::Kislev;
    request.format = FindNameFormat("json");
    const NameRecord record{c.name, c.rolls, c.mother, c.father};
    std::string written;
    request.format->name(request, record, false, written);

    // ordered_json keeps the keys in the order they are set here; plain json would sort them, and
    // the texts would differ.
    nlohmann::ordered_json expected;
    expected["name"] = c.name;
    expected["race"] = std::string(ChoiceOfCode(RaceChoices(), c.race).word);
    expected["gender"] = "female";
    // The request holds Kislev for every race, yet only a Human's region is written; the others
    // get null.
    expected["region"] = c.race == race::Human ? nlohmann::ordered_json("kislev") : nullptr;
    // Set before the loop so that a name without rolls, like the Wood Elf's, expects [] and not a
    // missing key.
    expected["rolls"] = nlohmann::ordered_json::array();
    for (const DieRoll& roll : c.rolls) {
      expected["rolls"].push_back({{"sides", roll.sides}, {"face", roll.face}});
    }
    // For the other races both keys are absent, not empty strings.
    if (c.race == race::Dwarf) {
      expected["mother"] = c.mother;
      expected["father"] = c.father;
    }
    // With false passed above, the record comes with its separator in front.
    EXPECT_EQ(written, ",\n" + expected.dump());
  }
}

// Fails its first write with what `Throw` throws; takes every later one.
TEST(Csv, QuotesOnlyFieldsThatNeedItAndDoublesQuotes) {
  // The apostrophe goes in before the quoting, so =HYPERLINK("x","y") has it inside the outer
  // quotes. Only a leading sign counts: the dash in Ann-Marie changes nothing.
  const std::pair<const char*, const char*> cases[] = {
      {"Adam Adorf", "Adam Adorf"},
      {"José \"Pepe\" Aguilar", "\"José \"\"Pepe\"\" Aguilar\""},
      {"a,b", "\"a,b\""},
      {"line\nbreak", "\"line\nbreak\""},
      {"Wilma 't veld", "Wilma 't veld"},
      {"", ""},
      // A cell a spreadsheet would run as a formula stays text.
      {"=1+1 Yi", "'=1+1 Yi"},
      {"+Ann", "'+Ann"},
      {"-Ann", "'-Ann"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
      {"Ann-Marie", "Ann-Marie"},
  };
  for (const auto& [field, written] : cases) {
    std::string out;
    AppendCsvField(field, out);
    EXPECT_EQ(out, written);
  }
}

}  // namespace
}  // namespace tald::cli
