// The tables and races the page keeps of a user's own: what a change puts in force, what a
// refused change leaves in force, and the one file they are exported as.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "names/HumanLists.h"
#include "names/Race.h"
#include "names/TablesInForce.h"
#include "names/files/OwnTables.h"
#include "names/files/UsageError.h"

namespace tald {
namespace {

// The entries of the table in force of that name, one a line, or "(none)".
std::string InForce(std::string_view name) {
  const Table* table = FindTableInForce(name);
  return table == nullptr ? "(none)" : OwnTables::TextOf(*table);
}

// The entries in force of each table.
std::vector<std::string> InForce(std::initializer_list<std::string_view> names) {
  std::vector<std::string> texts;
  for (const std::string_view name : names) {
    texts.push_back(InForce(name));
  }
  return texts;
}

// The tables each part of a race of the user's rolls on, and its join; a part whose table is
// not the one in force of its name says so, since the race would then roll on a table gone.
std::string PartsOf(std::string_view race) {
  const Race* found = FindRace(race);
  if (found == nullptr || found->own == nullptr) {
    return "(none)";
  }
  const auto name = [](const Table* table) {
    if (table == nullptr) {
      return std::string("-");
    }
    const std::string named(table->name);
    return FindTableInForce(named) == table ? named : named + " (not in force)";
  };
  std::string out;
  for (const RacePart& part : found->parts) {
    out += name(part.male) + "/" + name(part.female) + " '" + std::string(part.join) + "'\n";
  }
  return out;
}

// A replaced list and a weighted table of ours, and a race with a table for each gender whose
// first part is joined to the next by nothing.
constexpr std::string_view kTrolls = R"({"tables": [
  {"name": "EmpireSurnames", "entries": ["Adler", "Brandt", "Vogel"]},
  {"name": "WoodElfSuffixTable", "rows": [
    {"low": 1, "high": 3, "text": "wen"}, {"low": 4, "high": 4, "text": "dil"}]},
  {"name": "TrollMen", "entries": ["Grak", "Urzog"]},
  {"name": "TrollWomen", "entries": ["Grisha", "Mukka", "Yazga"]},
  {"name": "TrollClans", "rows": [
    {"low": 1, "high": 2, "text": "rot"}, {"low": 3, "high": 3, "text": "maw"}]}
],
"races": [{"name": "Troll", "genders": ["male", "female"], "parts": [
  {"table": {"male": "TrollMen", "female": "TrollWomen"}, "join": ""},
  {"table": "TrollClans"}]}]})";

// What a refused change must leave as it was.
struct InForceNow {
  std::string json;
  std::vector<std::string> texts;
  std::string trollParts;
  const Race* ogre;
  std::size_t races;

  static InForceNow Of(const OwnTables& set) {
    return {set.Json(),
            InForce({"EmpireSurnames", "WoodElfSuffixTable", "TrollMen", "TrollWomen", "TrollClans",
                     "OgreNames", "KislevSurnames"}),
            PartsOf("Troll"), FindRace("Ogre"), AllRaces().size()};
  }
};

struct RefusedChange {
  const char* what;
  std::function<void(OwnTables&)> change;
  std::string message;
};

// The catalogue's lists hold their names from start-up on, as in every front end; a replaced
// list given back is filled again, which must not look like a change.
class OwnTablesKept : public testing::Test {
 protected:
  static void SetUpTestSuite() { FillNameLists(); }
};

TEST_F(OwnTablesKept, ARefusedChangeSaysWhatTaldNamesSaysAndLeavesWhatWasInForce) {
  // Races of a file past the codes left beside the Troll: those before the last are registered
  // by the time it is refused, and must go with it.
  std::string file =
      R"({"tables": [{"name": "OgreNames", "entries": ["Brug", "Gôrk"]}], "races": [)";
  // Every code of a byte is a race's: ours, then the Troll and the ogres.
  const int ogres = 256 - static_cast<int>(AllRaces().size());
  for (int i = 1; i <= ogres; ++i) {
    file += (i > 1 ? ", " : "") + std::string(R"({"name": "Ogre)") + std::to_string(i) +
            R"(", "parts": [{"table": "OgreNames"}]})";
  }
  file += "]}";
  const RefusedChange cases[] = {
      {"more races than there are codes",
       [&file](OwnTables& set) {
         set.Load({"ogres.json", {}}, file);
       },
       "--tables ogres.json, race Ogre" + std::to_string(ogres) +
           ": no race code is left; at most " + std::to_string(ogres) +
           " races of your own are taken at once"},
      {"a blank line in a table's text",
       [](OwnTables& set) {
         set.Load({"surnames.txt", "EmpireSurnames"}, "Adler\n\nVogel\n");
       },
       "--table surnames.txt, table EmpireSurnames, line 2: the line is blank"},
      {"a misspelt table in a file",
       [](OwnTables& set) {
         set.Load({"more.json", {}},
                  R"({"tables": [{"name": "KislevSurnames", "entries": ["Orlov"]},
                                     {"name": "EmpireSurname", "entries": ["Kessler"]}]})");
       },
       "--tables more.json, table 2: there is no table named 'EmpireSurname'; did you mean "
       "EmpireSurnames?"},
      // Refused only once the file's race is being put in force, after what was is taken out.
      {"a race that rolls on a table no file gives",
       [](OwnTables& set) {
         set.Load({"ogres.json", {}}, R"({"tables": [{"name": "KislevSurnames", "entries":
           ["Orlov"]}], "races": [{"name": "Ogre", "parts": [{"table": "OgreNames"}]}]})");
       },
       "--tables ogres.json, race Ogre, part 1: there is no table named 'OgreNames'; did you mean "
       "TrollMen?"},
      {"a race named as one of ours",
       [](OwnTables& set) {
         set.Load({"elves.json", {}}, R"({"tables": [{"name": "OgreNames", "entries": ["Brug"]}],
           "races": [{"name": "Wood Elf", "parts": [{"table": "OgreNames"}]}]})");
       },
       "--tables elves.json, race Wood Elf: Wood Elf is a race of ours; give the race a name of "
       "its own"},
      {"a table a race rolls on, taken out alone",
       [](OwnTables& set) { set.RemoveTable("trollmen"); },
       "--tables trolls.json, race Troll, part 1: there is no table named 'TrollMen'; did you mean "
       "TrollWomen?"},
      {"a text for a table not in force",
       [](OwnTables& set) {
         set.Load({"names.txt", "OgreNames"}, "Brug\n");
       },
       "--table names.txt: there is no table named 'OgreNames'; did you mean EmpireSurnames?"},
  };
  OwnTables set;
  set.Load({"trolls.json", {}}, kTrolls);
  for (const RefusedChange& c : cases) {
    SCOPED_TRACE(c.what);
    const InForceNow before = InForceNow::Of(set);
    try {
      c.change(set);
      ADD_FAILURE() << "not refused";
    } catch (const UsageError& error) {
      EXPECT_EQ(error.Message(), c.message);
    }
    const InForceNow after = InForceNow::Of(set);
    EXPECT_EQ(after.json, before.json);
    EXPECT_EQ(after.texts, before.texts);
    EXPECT_EQ(after.trollParts, before.trollParts);
    EXPECT_EQ(after.ogre, before.ogre);
    EXPECT_EQ(after.races, before.races);
  }
}

TEST_F(OwnTablesKept, AFileLoadedLaterReplacesTablesAndRacesOfItsNamesAndKeepsTheRest) {
  OwnTables set;
  set.Load({"trolls.json", {}}, kTrolls);
  set.Load({"more.json", {}}, R"({"tables": [
    {"name": "empiresurnames", "entries": ["Kessler", "Richter"]},
    {"name": "TROLLCLANS", "entries": ["gut"]},
    {"name": "KislevSurnames", "entries": ["Orlov"]}],
  "races": [{"name": "troll", "parts": [
    {"table": "TrollClans", "join": ""}, {"table": "TrollWomen"}, {"table": "TrollMen"}]}]})");
  EXPECT_EQ(InForce("EmpireSurnames"), "Kessler\nRichter\n");
  EXPECT_EQ(InForce("TrollClans"), "gut\n");
  EXPECT_EQ(InForce("KislevSurnames"), "Orlov\n");
  EXPECT_EQ(InForce("WoodElfSuffixTable"), "1-3 wen\n4-4 dil\n");
  EXPECT_EQ(set.Tables().size(), 6U);
  ASSERT_EQ(set.Races().size(), 1U);
  EXPECT_EQ(PartsOf("Troll"),
            "TROLLCLANS/TROLLCLANS ''\nTrollWomen/TrollWomen ' '\nTrollMen/TrollMen ''\n");
  EXPECT_FALSE(FindRace("Troll")->hasFemale);
}

// Kept, TrollMen would have no race to roll on it: the second file would be refused for a
// mistake of the first's ("--tables trolls.json, table 3: there is no table named 'TrollMen'"),
// and an export of it would be refused by tald-names, as a table of no race's.
TEST_F(OwnTablesKept, ARaceReplacedByOneOnFewerTablesTakesItsOldTablesWithIt) {
  OwnTables set;
  set.Load({"trolls.json", {}}, kTrolls);
  set.Load({"trolls-2.json", {}}, R"({"tables": [], "races": [{"name": "Troll", "parts": [
    {"table": "TrollWomen"}, {"table": "TrollClans"}]}]})");
  EXPECT_EQ(PartsOf("Troll"), "TrollWomen/TrollWomen ' '\nTrollClans/TrollClans ''\n");
  EXPECT_EQ(InForce("TrollMen"), "(none)");
}

TEST_F(OwnTablesKept, ItsJsonReadBackPutsTheSameInForceAndIsWrittenTheSame) {
  const auto texts = [] {
    return InForce(
        {"EmpireSurnames", "WoodElfSuffixTable", "TrollMen", "TrollWomen", "TrollClans"});
  };
  OwnTables set;
  set.Load({"trolls.json", {}}, kTrolls);
  set.Load({"clans.txt", "trollclans"}, "1-5 gut\n6 maw\n");
  const std::string json = set.Json();
  const std::vector<std::string> loaded = texts();
  const std::string parts = PartsOf("Troll");
  set.Clear();
  set.Load({"export.json", {}}, json);
  EXPECT_EQ(set.Json(), json);
  EXPECT_EQ(texts(), loaded);
  EXPECT_EQ(PartsOf("Troll"), parts);
}

TEST_F(OwnTablesKept, WhatIsTakenOutGivesBackWhatItReplaced) {
  const auto texts = [] {
    return InForce({"EmpireSurnames", "WoodElfSuffixTable", "HalflingSurnameTable"});
  };
  const std::vector<std::string> catalogue = texts();
  const std::size_t races = AllRaces().size();
  constexpr std::string_view kGoblins = R"({"tables": [
    {"name": "GoblinNames", "entries": ["Snik", "Gob"]},
    {"name": "HalflingSurnameTable", "entries": ["Underhay"]}],
  "races": [{"name": "Goblin", "parts": [{"table": "GoblinNames"}, {"table": "TrollClans"}]}]})";
  {
    OwnTables set;
    set.Load({"trolls.json", {}}, kTrolls);
    set.Load({"goblins.json", {}}, kGoblins);
    set.RemoveRace("troll");
    EXPECT_EQ(FindRace("Troll"), nullptr);
    EXPECT_EQ(InForce("TrollMen"), "(none)");
    EXPECT_EQ(InForce("TrollWomen"), "(none)");
    EXPECT_EQ(InForce("TrollClans"), "1-2 rot\n3-3 maw\n");  // the goblins still roll on it
    EXPECT_EQ(PartsOf("Goblin"), "GoblinNames/GoblinNames ' '\nTrollClans/TrollClans ''\n");
    EXPECT_EQ(InForce("EmpireSurnames"), "Adler\nBrandt\nVogel\n");

    set.RemoveTable("empiresurnames");
    EXPECT_EQ(InForce("EmpireSurnames"), catalogue[0]);
    EXPECT_EQ(InForce("HalflingSurnameTable"), "Underhay\n");

    set.Clear();
    EXPECT_TRUE(set.Empty());
    EXPECT_EQ(texts(), catalogue);
    EXPECT_EQ(FindRace("Goblin"), nullptr);
    EXPECT_EQ(AllRaces().size(), races);
    EXPECT_EQ(set.Json(), "{\n  \"tables\": []\n}\n");

    set.Load({"trolls.json", {}}, kTrolls);
    set.Load({"goblins.json", {}}, kGoblins);
  }
  EXPECT_EQ(texts(), catalogue);
  EXPECT_EQ(FindRace("Troll"), nullptr);
  EXPECT_EQ(FindTableInForce("GoblinNames"), nullptr);
  EXPECT_EQ(AllRaces().size(), races);
}

TEST_F(OwnTablesKept, ATextTakesThePlaceOfATableOfARaceOfTheUsers) {
  struct Case {
    const char* table;
    const char* text;
    const char* inForce;
  };
  const Case cases[] = {
      {"trollmen", "Brok\nZug\nGrak\n", "Brok\nZug\nGrak\n"},
      {"TrollClans", "1-4 gut\n5 rot\n", "1-4 gut\n5-5 rot\n"},
  };
  OwnTables set;
  set.Load({"trolls.json", {}}, kTrolls);
  const std::string parts = PartsOf("Troll");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    set.Load({"text.txt", c.table}, c.text);
    EXPECT_EQ(InForce(c.table), c.inForce);
    EXPECT_EQ(PartsOf("Troll"), parts);
    EXPECT_EQ(set.Tables().size(), 5U);
  }
  // Taken out with the race, as a table read from a file of tables would be.
  set.RemoveRace("Troll");
  EXPECT_EQ(set.Tables().size(), 2U);
  EXPECT_EQ(InForce("TrollClans"), "(none)");
}

}  // namespace
}  // namespace tald
