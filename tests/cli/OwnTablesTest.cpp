// The tald-names binary with a user's own files: tables in place of ours (--tables, --table),
// names never to give again (--exclude), and the tables as roll tables for a virtual tabletop.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "RunTool.h"

namespace tald {
namespace {

using testing::Joined;
using testing::Lines;
using testing::RunTool;
using testing::ToolRun;
using Args = std::vector<std::string>;
using Json = nlohmann::json;

std::string Fixture(const std::string& name) { return std::string(TALD_CLI_FIXTURES) + "/" + name; }

// A folder of its own for the files a test writes, gone when the test ends.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                          std::string("/tald-own-tables-XXXXXX");
    if (::mkdtemp(pattern.data()) == nullptr) {
      throw std::runtime_error("mkdtemp failed");
    }
    dir_ = pattern;
  }
  ~Scratch() { std::system(("rm -rf '" + dir_ + "'").c_str()); }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  std::string Write(const std::string& name, const std::string& text) const {
    const std::string path = dir_ + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

 private:
  std::string dir_;
};

std::set<std::string> LineSet(const std::string& text) {
  const std::vector<std::string> lines = Lines(text);
  return {lines.begin(), lines.end()};
}

Args With(Args args, const Args& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

struct MistakeCase {
  Args args;
  // Every piece must be in the one line: the file, the table, the row or line, what is wrong.
  std::vector<std::string> says;
};

void ExpectMistake(const MistakeCase& c) {
  SCOPED_TRACE(Joined(c.args));
  const ToolRun run = RunTool(c.args);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(Lines(run.err).size(), 1U) << run.err;
  EXPECT_EQ(run.err.rfind("tald-names: ", 0), 0U) << run.err;
  for (const std::string& piece : c.says) {
    EXPECT_NE(run.err.find(piece), std::string::npos) << "no '" << piece << "' in " << run.err;
  }
}

TEST(OwnTables, EachMistakeInAFileIsOneLineThatSaysWhereAndWhat) {
  const auto json = [](const std::string& name) { return Args{"--tables", Fixture(name)}; };
  const auto text = [](const std::string& table, const std::string& name) {
    return Args{"--table", table + "=" + Fixture(name)};
  };
  const MistakeCase cases[] = {
      {{"--tables", Fixture("missing.json")}, {"--tables", "missing.json", "No such file"}},
      {{"--table", "EmpireSurnames=" + Fixture("missing.txt")}, {"--table", "missing.txt", "No such file"}},
      {{"--tables", TALD_CLI_FIXTURES}, {"--tables", "fixtures", "Is a directory"}},
      {json("not-json.json"), {"not-json.json", "not JSON at line 2, column 50"}},
      {json("not-utf8.json"), {"not-utf8.json", "not UTF-8 at line 1, column 55"}},
      {json("unknown-table.json"),
       {"unknown-table.json", "no table named 'EmpireSurname'", "did you mean EmpireSurnames?"}},
      {text("NorscaFemaleForenames", "norsca-men.txt"),
       {"norsca-men.txt", "no table named 'NorscaFemaleForenames'",
        "did you mean NorscaFemaleForenameTable?"}},
      {json("rows-for-list.json"),
       {"rows-for-list.json", "EmpireSurnames is a list of names, not rows"}},
      {json("list-for-rows.json"),
       {"list-for-rows.json", "WoodElfPrefixTable is rows, not a list of names"}},
      {json("kind-differs.json"),
       {"kind-differs.json", "table NorscaMaleForenameTable", "the kind is 'list'", "a faces table"}},
      {text("WoodElfPrefixTable", "norsca-men.txt"),
       {"norsca-men.txt", "table WoodElfPrefixTable", "line 1", "expected 'LOW-HIGH NAME'"}},
      {json("gap.json"), {"gap.json", "table WoodElfSuffixTable", "row 2", "no row holds 41-44"}},
      {text("EmpireMaleForenameTable", "gap.txt"),
       {"gap.txt", "table EmpireMaleForenameTable", "line 2", "no row holds 500"}},
      {text("EmpireMaleForenameTable", "overlap.txt"),
       {"overlap.txt", "line 2", "the row 500-1,000 overlaps 1-500"}},
      {text("EmpireMaleForenameTable", "low-above-high.txt"),
       {"low-above-high.txt", "line 2", "the low roll of 900-501 is above its high roll"}},
      {text("EmpireMaleForenameTable", "out-of-order.txt"),
       {"out-of-order.txt", "line 3", "the row 501-700 comes after 701-1,000",
        "rows must go up in order"}},
      {text("DwarfFemaleForenameTable", "not-from-one.txt"),
       {"not-from-one.txt", "table DwarfFemaleForenameTable", "line 1",
        "the first row starts at 2, not 1"}},
      {text("EmpireMaleForenameTable", "die-too-large.txt"),
       {"die-too-large.txt", "line 2", "goes past the largest die, 1D1,000,000"}},
      {json("empty-table.json"), {"empty-table.json", "table HalflingSurnameTable", "the table has no names"}},
      {text("EmpireSurnames", "empty.txt"), {"empty.txt", "table EmpireSurnames", "the table has no names"}},
      {text("WoodElfSuffixTable", "empty.txt"), {"empty.txt", "the table has no rows"}},
      {json("empty-text.json"), {"empty-text.json", "table EmpireSurnames", "entry 2", "the text is empty"}},
      {json("control-character.json"),
       {"control-character.json", "entry 3", "the text holds a control character"}},
      {json("long-text.json"), {"long-text.json", "entry 1", "101 bytes long, more than 100"}},
      {text("EmpireSurnames", "blank-line.txt"),
       {"blank-line.txt", "table EmpireSurnames", "line 3", "the line is blank"}},
      {json("duplicate-key.json"), {"duplicate-key.json", "table 1", "the key 'entries' is given twice"}},
      {json("duplicate-row-key.json"),
       {"duplicate-row-key.json", "table 1, row 2", "the key 'low' is given twice"}},
      {json("unknown-field.json"),
       {"unknown-field.json", "table EmpireSurnames", "unknown field 'colour'"}},
      {json("unknown-row-field.json"),
       {"unknown-row-field.json", "table WoodElfSuffixTable, row 1", "unknown field 'weight'"}},
      // One table given twice, in one file or across files and forms.
      {json("table-twice.json"), {"table-twice.json", "EmpireSurnames is given more than once"}},
      {With(json("own-tables.json"), text("KislevSurnames", "three-surnames.txt")),
       {"three-surnames.txt", "KislevSurnames is given more than once"}},
      {With(json("own-tables.json"), json("own-tables.json")),
       {"own-tables.json", "KislevMaleForenames is given more than once"}},
      {With({"tables"}, With(json("own-tables.json"), json("own-tables.json"))),
       {"is given more than once"}},
      {{"--table", "EmpireSurnames"}, {"--table", "'EmpireSurnames' is not NAME=FILE"}},
      {{"--exclude", Fixture("missing.txt")}, {"--exclude", "missing.txt", "No such file"}},
      {{"--exclude", Fixture("three-surnames.txt"), "tables"}, {"--exclude is for names"}},
  };
  for (const MistakeCase& c : cases) {
    ExpectMistake(c);
  }
}

TEST(OwnTables, AFileOverSixteenMebibytesIsRefused) {
  const Scratch scratch;
  const std::string big = scratch.Path("big.json");
  ASSERT_EQ(::truncate(scratch.Write("big.json", "").c_str(), (16 << 20) + 1), 0);
  ExpectMistake({{"--tables", big}, {"big.json", "the file is larger than 16 MiB"}});
  ExpectMistake({{"--table", "EmpireSurnames=" + big}, {"big.json", "larger than 16 MiB"}});
}

struct RoleCase {
  Args args;
  std::string names;
};

// Only the texts and the dice change: every rule of the generators works on the new tables.
TEST(OwnTables, AReplacedTableKeepsItsRole) {
  const Args norsca{"--region", "norsca", "--table",
                    "NorscaMaleForenameTable=" + Fixture("norsca-men.txt"), "--table",
                    "EmpireSurnames=" + Fixture("three-surnames.txt")};
  const Args dwarfs{"--race", "dwarf", "--table", "DwarfMaleForenameTable=" + Fixture("dwarf-men.txt"),
                    "--table", "DwarfFemaleForenameTable=" + Fixture("dwarf-women.txt")};
  const Args halflings{"--race", "halfling", "--table",
                       "HalflingMaleForenameTable=" + Fixture("halfling-men.txt"), "--table",
                       "HalflingSurnameTable=" + Fixture("three-surnames.txt")};
  const Args elves{"--race", "wood-elf", "--tables", Fixture("own-tables.json"), "--table",
                   "WoodElfPrefixTable=" + Fixture("elf-prefixes.txt")};
  const RoleCase cases[] = {
      // Norsca's own forenames, on a die of 2 now, and the Empire's surnames, on a die of 3;
      // the file's CR line ends are gone.
      {With(norsca, {"--dice", "2,3"}), "Sven Grau\n"},
      {With(norsca, {"--dice", "1,1,2,2", "-n", "2"}), "Ulf Eisen\nSven Fluss\n"},
      // The Empire's own humans take the same replaced surnames.
      {{"--table", "EmpireSurnames=" + Fixture("three-surnames.txt"), "--dice", "1,2"}, "Adam Fluss\n"},
      {{"--tables", Fixture("own-tables.json"), "--region", "kislev", "--dice", "2,3"}, "Yuri Sokolov\n"},
      // A Dwarf's parents, forename and fresh surname all come from the replaced tables.
      {With(dwarfs, {"--dice", "1,1,3,1,1,51"}), "Grom Thrainsson\n"},
      {With(dwarfs, {"--dice", "4,1,2,1,3,50,2"}), "Thrain Gromsnev\n"},
      {With(dwarfs, {"--gender", "female", "--dice", "4,2,3,1,2"}), "Helga Helgasdottir\n"},
      // The Halfling nickname on a roll of 1 of 1D50, as before.
      {With(halflings, {"--dice", "2,1,3"}), "Drogo \"Scrumper\" Grau\n"},
      {With(halflings, {"--dice", "1,2,1"}), "Bilbo Eisen\n"},
      // Suffix first, then prefix, for each word: the suffixes from the JSON file on 1D10.
      {With(elves, {"--dice", "8,61,1,60"}), "Beldor Aelwen\n"},
  };
  for (const RoleCase& c : cases) {
    SCOPED_TRACE(Joined(c.args));
    const ToolRun run = RunTool(c.args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.names);
  }
  // The faces of --dice are checked against the new dice.
  const MistakeCase faces[] = {
      {With(norsca, {"--dice", "3,1"}), {"roll 3 is not a face of 1D2 for the forename (1 to 2)"}},
      {With(norsca, {"--dice", "1,4"}), {"roll 4 is not a face of 1D3 for the surname"}},
      {With(dwarfs, {"--dice", "5"}), {"roll 5 is not a face of 1D4 for the mother's forename"}},
      {With(dwarfs, {"--dice", "1,1,4"}), {"roll 4 is not a face of 1D3 for the father's forename"}},
      {With(elves, {"--dice", "11"}), {"roll 11 is not a face of 1D10 for the first word's suffix"}},
      {With(halflings, {"--dice", "3"}), {"roll 3 is not a face of 1D2 for the forename"}},
  };
  for (const MistakeCase& c : faces) {
    ExpectMistake(c);
  }
}

TEST(OwnTables, TheBuiltInTablesGivenBackGiveTheSameNames) {
  const Scratch scratch;
  const ToolRun exported = RunTool({"tables", "--format", "json"});
  ASSERT_EQ(exported.status, 0);
  const std::string tables = scratch.Write("tables.json", exported.out);
  for (const Args& selection :
       {Args{"--race", "human"}, Args{"--region", "wasteland", "--gender", "female"},
        Args{"--region", "norsca"}, Args{"--race", "wood-elf"}, Args{"--race", "dwarf"},
        Args{"--race", "halfling", "--gender", "female"}}) {
    SCOPED_TRACE(Joined(selection));
    const Args args = With(selection, {"-n", "2000", "--seed", "11"});
    const ToolRun own = RunTool(With(args, {"--tables", tables}));
    EXPECT_EQ(own.status, 0) << own.err;
    EXPECT_EQ(own.out, RunTool(args).out);
  }
}

TEST(OwnTables, EveryOptionWorksWithThem) {
  const Args kislev{"--tables", Fixture("own-tables.json"), "--region", "kislev"};
  // The same files and seed give the same names.
  const ToolRun seeded = RunTool(With(kislev, {"-n", "50", "--seed", "8"}));
  EXPECT_EQ(seeded.status, 0);
  EXPECT_EQ(seeded.out, RunTool(With(kislev, {"-n", "50", "--seed", "8"})).out);
  EXPECT_EQ(LineSet(seeded.out).size(), 6U);

  // --unique counts the names of the tables in force: 2 forenames and 3 surnames.
  const ToolRun all = RunTool(With(kislev, {"-n", "6", "--unique", "--seed", "1"}));
  EXPECT_EQ(all.status, 0) << all.err;
  EXPECT_EQ(LineSet(all.out),
            (std::set<std::string>{"Boris Petrov", "Boris Ivanov", "Boris Sokolov", "Yuri Petrov",
                                   "Yuri Ivanov", "Yuri Sokolov"}));
  ExpectMistake({With(kislev, {"-n", "7", "--unique"}),
                 {"the tables gave only 6 different names, every one they can make"}});

  const ToolRun rolls = RunTool(With(kislev, {"--dice", "2,3", "--rolls"}));
  EXPECT_EQ(rolls.err, "Dice roll of 1D2 = 2\nDice roll of 1D3 = 3\n");
  const ToolRun csv = RunTool(With(kislev, {"--dice", "2,3", "--format", "csv"}));
  EXPECT_EQ(csv.out, "name,race,gender,region,rolls\nYuri Sokolov,human,male,kislev,2 3\n");
  const ToolRun json = RunTool(With(kislev, {"--dice", "2,3", "--format", "json"}));
  EXPECT_EQ(Json::parse(json.out),
            Json::parse(R"([{"name": "Yuri Sokolov", "race": "human", "gender": "male",
              "region": "kislev", "rolls": [{"sides": 2, "face": 2}, {"sides": 3, "face": 3}]}])"));
}

TEST(OwnTables, TablesPrintsTheTablesInForce) {
  const Args files{"--tables", Fixture("own-tables.json"), "--table",
                   "DwarfMaleForenameTable=" + Fixture("dwarf-men.txt")};
  const ToolRun text = RunTool(With({"tables", "KislevSurnames", "DwarfMaleForenameTable"}, files));
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out,
            "KislevSurnames (list, 1D3)\n1\tPetrov\n2\tIvanov\n3\tSokolov\n\n"
            "DwarfMaleForenameTable (weighted, 1D3)\n1-2\tGrom\n3\tThrain\n");
  // The files may come before the command as well.
  EXPECT_EQ(RunTool(With(files, {"tables", "KislevSurnames", "DwarfMaleForenameTable"})).out, text.out);

  // The export holds the tables in force, and the others as they are.
  const ToolRun json = RunTool(With({"tables", "--format", "json"}, files));
  const Json tables = Json::parse(json.out).at("tables");
  ASSERT_EQ(tables.size(), 29U);
  EXPECT_EQ(tables[16], Json::parse(R"({"name": "KislevSurnames", "kind": "list", "sides": 3,
                                        "entries": ["Petrov", "Ivanov", "Sokolov"]})"));
  EXPECT_EQ(tables[23]["sides"], 10);
  EXPECT_EQ(tables[12]["sides"], 242);
}

// The text each face of a table in the export gives.
std::vector<std::string> TextOfEachFace(const Json& table) {
  std::vector<std::string> faces;
  if (table.contains("rows")) {
    for (const Json& row : table["rows"]) {
      for (int face = row["low"]; face <= row["high"].get<int>(); ++face) {
        faces.push_back(row["text"]);
      }
    }
  } else {
    for (const Json& entry : table["entries"]) {
      faces.push_back(entry);
    }
  }
  return faces;
}

// Reads a roll table back and rolls every face of its die: each falls in one result, with no
// gap and no overlap, and gives the text the table gives for that face.
void ExpectRollTableOf(const Json& rollTable, const Json& table) {
  SCOPED_TRACE(table["name"].get<std::string>());
  const std::vector<std::string> expected = TextOfEachFace(table);
  const int die = table["sides"];
  EXPECT_EQ(rollTable["name"], table["name"]);
  EXPECT_EQ(rollTable["formula"], "1d" + std::to_string(die));
  EXPECT_TRUE(rollTable["replacement"].is_boolean());
  EXPECT_TRUE(rollTable["displayRoll"].is_boolean());
  std::vector<std::string> rolled(static_cast<std::size_t>(die) + 1);
  std::vector<int> hits(static_cast<std::size_t>(die) + 1, 0);
  for (const Json& result : rollTable.at("results")) {
    const int low = result["range"][0];
    const int high = result["range"][1];
    ASSERT_EQ(result["range"].size(), 2U);
    ASSERT_GE(low, 1);
    ASSERT_LE(low, high);
    ASSERT_LE(high, die);
    EXPECT_EQ(result["type"], "text");
    EXPECT_EQ(result["weight"], high - low + 1);
    for (int face = low; face <= high; ++face) {
      ++hits[static_cast<std::size_t>(face)];
      rolled[static_cast<std::size_t>(face)] = result["text"];
    }
  }
  for (int face = 1; face <= die; ++face) {
    ASSERT_EQ(hits[static_cast<std::size_t>(face)], 1) << "face " << face;
    ASSERT_EQ(rolled[static_cast<std::size_t>(face)], expected[static_cast<std::size_t>(face - 1)])
        << "face " << face;
  }
}

TEST(OwnTables, RollTablesForAVirtualTabletopCoverEveryFace) {
  // Every table, built-in, then with the user's own in force.
  for (const Args& files :
       {Args{}, Args{"--tables", Fixture("own-tables.json"), "--table",
                     "WoodElfPrefixTable=" + Fixture("elf-prefixes.txt")}}) {
    SCOPED_TRACE(Joined(files));
    const ToolRun foundry = RunTool(With({"tables", "--format", "foundry"}, files));
    ASSERT_EQ(foundry.status, 0) << foundry.err;
    const Json rollTables = Json::parse(foundry.out);
    const Json tables = Json::parse(RunTool(With({"tables", "--format", "json"}, files)).out)["tables"];
    ASSERT_TRUE(rollTables.is_array());
    ASSERT_EQ(rollTables.size(), tables.size());
    for (std::size_t i = 0; i < tables.size(); ++i) {
      ExpectRollTableOf(rollTables[i], tables[i]);
    }
  }

  // One table is one document; several are an array, in the order asked.
  const ToolRun one = RunTool({"tables", "NorscaMaleForenameTable", "--format", "foundry"});
  const Json rollTable = Json::parse(one.out);
  ASSERT_TRUE(rollTable.is_object());
  EXPECT_EQ(rollTable["formula"], "1d8");
  EXPECT_EQ(rollTable["results"].size(), 8U);
  EXPECT_EQ(rollTable["results"][7]["text"], "Rolf");
  EXPECT_EQ(rollTable["results"][7]["range"], Json::parse("[8, 8]"));
  const ToolRun two = RunTool({"tables", "WoodElfSuffixTable", "KislevSurnames", "--format",
                               "foundry", "--tables", Fixture("own-tables.json")});
  const Json both = Json::parse(two.out);
  ASSERT_EQ(both.size(), 2U);
  EXPECT_EQ(both[0]["formula"], "1d10");
  EXPECT_EQ(both[0]["results"][1], Json::parse(R"({"type": "text", "text": "dor", "range": [8, 10],
                                                  "weight": 3, "drawn": false})"));
  EXPECT_EQ(both[1]["formula"], "1d3");
}

TEST(Exclude, TheToolsOwnOutputIsNeverPrintedAgain) {
  const Scratch scratch;
  // Twenty names of a session, some perhaps twice, as `-n 20 >> used.txt` leaves them.
  const ToolRun session = RunTool({"--region", "norsca", "-n", "20", "--seed", "2"});
  const std::string used = scratch.Write("used.txt", session.out);
  const std::set<std::string> usedNames = LineSet(session.out);
  const std::string left = std::to_string(1936 - usedNames.size());

  const ToolRun rest =
      RunTool({"--region", "norsca", "--exclude", used, "-n", left, "--unique", "--seed", "3"});
  EXPECT_EQ(rest.status, 0) << rest.err;
  const std::set<std::string> restNames = LineSet(rest.out);
  EXPECT_EQ(std::to_string(restNames.size()), left);
  for (const std::string& name : usedNames) {
    EXPECT_EQ(restNames.count(name), 0U) << name;
  }
  // One more than are left fails at once.
  ExpectMistake({{"--region", "norsca", "--exclude", used, "-n", std::to_string(1937 - usedNames.size()),
                  "--unique"},
                 {"--unique: the tables gave only " + left + " different names that are not in",
                  "used.txt", "every one they can make"}});

  // Without --unique a name may come twice, but never one of the file.
  const ToolRun many = RunTool({"--region", "norsca", "--exclude", used, "-n", "20000", "--seed", "4"});
  EXPECT_EQ(many.status, 0);
  for (const std::string& name : LineSet(many.out)) {
    EXPECT_EQ(usedNames.count(name), 0U) << name;
  }

  // Half the names left out: one try in two is made again, tens of thousands in the batch.
  const ToolRun halfRun = RunTool({"--region", "norsca", "-n", "968", "--unique", "--seed", "6"});
  const std::string half = scratch.Write("half.txt", halfRun.out);
  const std::set<std::string> halfNames = LineSet(halfRun.out);
  const ToolRun others = RunTool({"--region", "norsca", "--exclude", half, "-n", "50000", "--seed", "7"});
  EXPECT_EQ(others.status, 0) << others.err;
  EXPECT_EQ(Lines(others.out).size(), 50000U);
  const std::set<std::string> otherNames = LineSet(others.out);
  EXPECT_EQ(otherNames.size(), 968U);
  for (const std::string& name : otherNames) {
    EXPECT_EQ(halfNames.count(name), 0U) << name;
  }

  // Every name the tables make is in the file: nothing to roll.
  const std::string everyone = scratch.Write(
      "all.txt", RunTool({"--region", "norsca", "-n", "1936", "--unique", "--seed", "9"}).out);
  ExpectMistake({{"--region", "norsca", "--exclude", everyone},
                 {"--exclude: every one of the 1936 different names the tables can make is in",
                  "all.txt"}});
  // The same file leaves every other region's names alone.
  EXPECT_EQ(RunTool({"--region", "norsca", "--gender", "female", "--exclude", everyone, "-n", "5"}).status, 0);
}

TEST(Exclude, AnExcludedNameIsRolledAgain) {
  const Scratch scratch;
  const std::string rolf = scratch.Write("rolf.txt", "Rolf Adorf\n");
  const Args norsca{"--region", "norsca", "--exclude", rolf};
  EXPECT_EQ(RunTool(With(norsca, {"--dice", "8,1,8,2"})).out, "Rolf Albers\n");
  EXPECT_EQ(RunTool(With(norsca, {"--dice", "8,1,8,2", "--rolls"})).err,
            "Dice roll of 1D8 = 8\nDice roll of 1D242 = 2\n");
  ExpectMistake({With(norsca, {"--dice", "8,1"}), {"needs one more roll: 1D8 for the forename"}});

  // With tables of one's own: their names are what the file is counted against. A CR, a blank
  // line and a name given twice change nothing.
  const std::string some =
      scratch.Write("some.txt", "Ulf Eisen\r\nUlf Eisen\n\nSven Grau\nAdam Adorf\n");
  const Args own{"--region", "norsca", "--table", "NorscaMaleForenameTable=" + Fixture("norsca-men.txt"),
                 "--table", "EmpireSurnames=" + Fixture("three-surnames.txt"), "--exclude", some};
  const ToolRun four = RunTool(With(own, {"-n", "4", "--unique", "--seed", "5"}));
  EXPECT_EQ(four.status, 0) << four.err;
  EXPECT_EQ(LineSet(four.out),
            (std::set<std::string>{"Ulf Fluss", "Ulf Grau", "Sven Eisen", "Sven Fluss"}));
  ExpectMistake({With(own, {"-n", "5", "--unique"}), {"the tables gave only 4 different names"}});

  // The one name left is a roll of 1,000,000 on 1D1000000: the search gives up.
  const std::string adam = scratch.Write("adam.txt", "Adam Eisen\n");
  const std::string eisen = scratch.Write("eisen.txt", "Eisen\n");
  ExpectMistake({{"--table", "EmpireMaleForenameTable=" + Fixture("one-in-a-million.txt"), "--table",
                  "EmpireSurnames=" + eisen, "--exclude", adam, "-n", "1", "--seed", "1"},
                 {"--exclude: 10000 tries in a row gave only names in", "adam.txt"}});
}

// A race of one's own works with every option a race of ours takes: the cases run the binary
// on a file with an Orc (two genders, a weighted clan table with blanks in its texts) and a
// Night Goblin (no gender; two syllable tables joined without a blank, whose pairs can make
// the same word, then one of our tables).
TEST(OwnRaces, WorkWithEveryOptionOfABuiltInRace) {
  const Args races{"--tables", Fixture("own-races.json")};
  struct Case {
    Args args;
    std::string out;  // exactly
    std::string err;  // exactly
  };
  const Case cases[] = {
      {{"--race", "orc", "--dice", "2,4"}, "Grub Bonebiter\n", ""},
      {{"--race", "Orc", "--gender", "female", "--dice", "3,1"}, "Mog of the Broken Tusk\n", ""},
      {{"--race", "night-goblin", "--dice", "2,2,1"}, "Grotza Furfoot\n", ""},
      {{"--race", "Night Goblin", "--dice", "1,1,47", "--rolls"}, "Grotza Winterfoot\n",
       "Dice roll of 1D3 = 1\nDice roll of 1D3 = 1\nDice roll of 1D47 = 47\n"},
      {{"--race", "night-goblin", "--dice", "1,2,3", "--format", "csv"},
       "name,race,gender,region,rolls\nGroza Briartree,night-goblin,,,1 2 3\n", ""},
      {{"--race", "orc", "--gender", "female", "--dice", "1,4", "--format", "json"},
       "[\n{\"name\":\"Bula Bonebiter\",\"race\":\"orc\",\"gender\":\"female\",\"region\":null,"
       "\"rolls\":[{\"sides\":3,\"face\":1},{\"sides\":4,\"face\":4}]}\n]\n",
       ""},
      // Every name each can make: 4 forenames and 2 clans; 8 words (Gro-tza and Grot-za are
      // one) and 47 surnames.
      {{"--race", "orc", "--unique", "-n", "9"}, "",
       "tald-names: --unique: the tables gave only 8 different names, every one they can make, "
       "fewer than the 9 asked for with -n\n"},
      {{"--race", "night-goblin", "--unique", "-n", "377"}, "",
       "tald-names: --unique: the tables gave only 376 different names, every one they can "
       "make, fewer than the 377 asked for with -n\n"},
      {{"--race", "night-goblin", "--dice", "1,1"}, "",
       "tald-names: --dice: needs one more roll: 1D47 for the third part "
       "(HalflingSurnameTable)\n"},
      {{"--race", "orc", "--dice", "5,1"}, "",
       "tald-names: --dice: roll 5 is not a face of 1D4 for the first part (OrcForenames or "
       "OrcWomenForenames) (1 to 4)\n"},
      {{"--race", "night-goblin", "--gender", "male"}, "",
       "tald-names: --gender: Night Goblin names have no gender\n"},
      {{"--race", "orc", "--region", "kislev"}, "",
       "tald-names: --region: only Human names have a region, and --race is orc\n"},
      {{"--race", "elf"}, "",
       "tald-names: --race: 'elf' is not a race; use human, wood-elf, dwarf, halfling, orc or "
       "night-goblin\n"},
      {{"tables", "OrcClans"}, "OrcClans (weighted, 1D4)\n1-3\tof the Broken Tusk\n4\tBonebiter\n",
       ""},
  };
  for (const Case& c : cases) {
    const Args args = With(races, c.args);
    SCOPED_TRACE(Joined(args));
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, c.err.empty() || c.err.starts_with("Dice") ? 0 : 2);
  }

  // The same seed gives the same names, --unique every one of them, and --exclude counts the
  // names of its file that the race can make.
  const ToolRun all = RunTool(With(races, {"--race", "night-goblin", "-n", "376", "--unique", "--seed", "3"}));
  EXPECT_EQ(all.status, 0) << all.err;
  EXPECT_EQ(LineSet(all.out).size(), 376U);
  EXPECT_EQ(RunTool(With(races, {"--race", "night-goblin", "-n", "376", "--unique", "--seed", "3"})).out,
            all.out);
  const Scratch scratch;
  const std::string used = scratch.Write("used.txt", "Grotza Furfoot\nGroza Furfoot\nNobody\n");
  const Args excluding = With(races, {"--race", "night-goblin", "--exclude", used, "--unique"});
  const ToolRun left = RunTool(With(excluding, {"-n", "374", "--seed", "1"}));
  EXPECT_EQ(left.status, 0) << left.err;
  EXPECT_EQ(LineSet(left.out).count("Grotza Furfoot"), 0U);
  ExpectMistake({With(excluding, {"-n", "375"}),
                 {"the tables gave only 374 different names that are not in", "used.txt"}});
  // `words` and `tables` list a file's races and tables with ours; `tables` exports them for
  // the file again.
  EXPECT_EQ(RunTool(With(races, {"words", "races"})).out,
            "human\nwood-elf\ndwarf\nhalfling\norc\nnight-goblin\n");
  EXPECT_EQ(RunTool({"words", "formats"}).out, "text\ncsv\njson\n");
  const ToolRun listed = RunTool(With(races, {"tables"}));
  EXPECT_EQ(LineSet(listed.out).count("GoblinStarts"), 1U);
  EXPECT_EQ(Json::parse(RunTool(With(races, {"tables", "GoblinStarts", "--format", "json"})).out),
            Json::parse(R"({"tables": [{"name": "GoblinStarts", "kind": "faces", "sides": 3,
                            "entries": ["Gro", "Grot", "Snag"]}]})"));
}

TEST(OwnRaces, EachMistakeInARaceIsOneLineThatNamesTheFileAndTheRace) {
  const auto json = [](const std::string& name) {
    return Args{"--tables", Fixture(name), "--race", "orc"};
  };
  const MistakeCase cases[] = {
      {json("race-unknown-table.json"),
       {"race-unknown-table.json", "race Orc, part 2", "there is no table named 'OrcClan'",
        "did you mean OrcClans?"}},
      {json("race-lacks-gender.json"),
       {"race-lacks-gender.json", "race Orc, part 1", "the race has no gender 'female'"}},
      {json("race-clashes.json"),
       {"race-clashes.json", "race wood elf", "Wood Elf is a race of ours"}},
      {json("race-no-parts.json"), {"race-no-parts.json", "race Orc", "the race has no parts"}},
      {json("race-bad-join.json"),
       {"race-bad-join.json", "race Orc, part 1", "'join' is \"-\""}},
      {With(json("own-races.json"), {"--tables", Fixture("own-races.json")}),
       {"own-races.json", "OrcForenames is given more than once"}},
  };
  for (const MistakeCase& c : cases) {
    ExpectMistake(c);
  }
}

}  // namespace
}  // namespace tald
