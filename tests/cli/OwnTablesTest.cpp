// The tald-names binary with a user's own files: tables in place of ours (--tables, --table),
// names never to give again (--exclude), and the tables as roll tables for a virtual tabletop.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "RunTool.h"
#include "cli/formats/Foundry.h"
#include "names/Catalogue.h"
#include "support/DifferentNames.h"
#include "support/TableFacts.h"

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
  // And none of these.
  std::vector<std::string> never = {};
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
  for (const std::string& piece : c.never) {
    EXPECT_EQ(run.err.find(piece), std::string::npos) << "'" << piece << "' in " << run.err;
  }
}

TEST(OwnTables, EachMistakeInAFileIsOneLineThatSaysWhereAndWhat) {
  const auto json = [](const std::string& name) { return Args{"--tables", Fixture(name)}; };
  const auto text = [](const std::string& table, const std::string& name) {
    return Args{"--table", table + "=" + Fixture(name)};
  };
  const MistakeCase cases[] = {
      {{"--tables", Fixture("missing.json")}, {"--tables", "missing.json", "No such file"}},
      {{"--table", "EmpireSurnames=" + Fixture("missing.txt")},
       {"--table", "missing.txt", "No such file"}},
      {{"--tables", TALD_CLI_FIXTURES}, {"--tables", "fixtures", "is a folder, not a file"}},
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
       {"kind-differs.json", "table NorscaMaleForenameTable", "the kind is 'list'",
        "a faces table"}},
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
      {json("empty-table.json"),
       {"empty-table.json", "table HalflingSurnameTable", "the table has no names"}},
      {text("EmpireSurnames", "empty.txt"),
       {"empty.txt", "table EmpireSurnames", "the table has no names"}},
      {text("WoodElfSuffixTable", "empty.txt"), {"empty.txt", "the table has no rows"}},
      {json("empty-text.json"),
       {"empty-text.json", "table EmpireSurnames", "entry 2", "the text is empty"}},
      {json("control-character.json"),
       {"control-character.json", "entry 3", "the text holds a control character"}},
      {json("long-text.json"), {"long-text.json", "entry 1", "101 bytes long, more than 100"}},
      {text("EmpireSurnames", "blank-line.txt"),
       {"blank-line.txt", "table EmpireSurnames", "line 3", "the line is blank"}},
      {json("duplicate-key.json"),
       {"duplicate-key.json", "table 1", "the key 'entries' is given twice"}},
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

// A pipe, a device or a socket would have the tool wait for its other side, perhaps for ever: each
// is refused before it is opened, for every option that reads a file. A wait here would show as
// the test's timeout.
TEST(OwnTables, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
  const Scratch scratch;
  const std::string fifo = scratch.Path("Gebrauchte Namen ñ.fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string socket = scratch.Path("names.sock");
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socket.c_str());
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  const struct {
    std::string path;
    std::string says;
  } files[] = {
      {fifo, "is a pipe (FIFO), not a file, and is not read; save what it gives in a file"},
      {"/dev/zero", "is a device, not a file"},
      {"/dev/stdin", "is a device, not a file"},  // the tests' standard input is /dev/null
      {socket, "is a socket, not a file"},
  };
  for (const auto& file : files) {
    ExpectMistake({{"--tables", file.path}, {"--tables " + file.path + ": " + file.says}});
    ExpectMistake(
        {{"--table", "KislevSurnames=" + file.path}, {"--table " + file.path, file.says}});
    ExpectMistake({{"--exclude", file.path}, {"--exclude " + file.path, file.says}});
  }
  ::close(fd);
}

TEST(OwnTables, AFileOverSixteenMebibytesIsRefused) {
  const Scratch scratch;
  const std::string big = scratch.Path("big.json");
  ASSERT_EQ(::truncate(scratch.Write("big.json", "").c_str(), (16 << 20) + 1), 0);
  ExpectMistake({{"--tables", big}, {"big.json", "the file is larger than 16 MiB"}});
  ExpectMistake({{"--table", "EmpireSurnames=" + big}, {"big.json", "larger than 16 MiB"}});
}

// A weighted table of one row, whose high roll is written as given.
std::string OneRowTable(const std::string& high) {
  return R"({"tables": [{"name": "WoodElfSuffixTable", "rows": [{"low": 1, "high": )" + high +
         R"(, "text": "wine"}]}]})";
}

TEST(OwnTables, NumbersBytesAndKeysAreRefusedWhereTheyAre) {
  const Scratch scratch;
  const auto file = [&scratch](const std::string& name, const std::string& text) {
    return Args{"--tables", scratch.Write(name, text)};
  };
  const std::string digits400(400, '9');
  std::string manyEntries = R"({"tables": [{"name": "EmpireSurnames", "entries": ["A")";
  for (int i = 0; i < 1'000'000; ++i) {
    manyEntries += ", \"A\"";
  }
  std::string emptyObjects = R"({"tables": [{})";
  for (int i = 0; i < 200'000; ++i) {
    emptyObjects += ", {}";
  }
  const MistakeCase cases[] = {
      // Numbers past any die, as written, with the rule they break, never wrapped.
      {file("t1.json", OneRowTable("9223372036854775808")),
       {"t1.json", "table WoodElfSuffixTable, row 1",
        "'high' is 9223372036854775808, past the largest die, 1D1,000,000"}},
      {file("t2.json", OneRowTable("1e400")),
       {"t2.json", "table WoodElfSuffixTable, row 1", "'high' is 1e400, past the largest die"}},
      {file("t7.json", OneRowTable("99999999999999999999")),
       {"t7.json", "table WoodElfSuffixTable, row 1",
        "'high' is 99999999999999999999, past the largest die"}},
      {file("t8.json", OneRowTable("-99999999999999999999")),
       {"t8.json", "row 1", "'high' is -99999999999999999999, below 1"}},
      {{"--table",
        "WoodElfSuffixTable=" + scratch.Write("t9.txt", "1 Ána\n2-99999999999999999999 Bö\n")},
       {"t9.txt", "line 2: the row 2-99999999999999999999 goes past the largest die, 1D1,000,000"}},
      {file("t3.json", OneRowTable(digits400)), {"t3.json", "row 1", "'high' is 999999", "…"}},
      {file("t4.json", OneRowTable("-9223372036854775808")),
       {"t4.json", "row 1", "'high' is -9223372036854775808, below 1"}},
      {file(
           "t5.json",
           R"({"tables": [{"name": "EmpireSurnames", "sides": 18446744073709551615, "entries": ["A"]}]})"),
       {"t5.json", "table EmpireSurnames",
        "'sides' is 18446744073709551615, past the largest die"}},
      {file("t6.json", R"({"tables": [{"name": "EmpireSurnames", "entries": [1e999]}]})"),
       {"t6.json", "table 1, entry 1", "must be a string"}},
      // A table is refused as soon as it is read, and a list past the largest die at the entry
      // past it, whatever follows.
      {file("objects.json", emptyObjects + "]}"),
       {"objects.json, table 1", "the table has no 'name'"}},
      {file("many.json", manyEntries + ", \"A\", ]}]}"),
       {"many.json, table 1", "more than the 1,000,000 names a die may have faces for"}},
      // A NUL byte is a stray byte, not the end of the file.
      {file("nul.json", std::string(R"({"tables": [)") + '\0' + "]} and more"),
       {"nul.json", "not JSON at line 1, column 13: a NUL byte"}},
      // A name that breaks the rule of a name's text is refused by its number, not echoed.
      {file("u0.json", R"({"tables": [{"name": "EmpireSurnames\u0000", "entries": ["A"]}]})"),
       {"u0.json, table 1: the table's name holds a control character"},
       {"EmpireSurnames"}},
      // Only the members of "tables" are tables, and only those of "rows" rows.
      {file(
           "d1.json",
           R"({"races": [{}], "tables": [{"name": "EmpireSurnames", "entries": ["A"], "entries": ["B"]}]})"),
       {"d1.json, table 1: the key 'entries' is given twice"},
       {"table 2"}},
      // A key no object of its place takes is refused as it is read, its value unread:
      // before the table's name, the table goes by its place.
      {file("k1.json", R"({"tables": [{"colour": [)" + emptyObjects.substr(12) +
                           R"(], "name": "EmpireSurnames", "entries": ["A"]}]})"),
       {"k1.json, table 1: unknown field 'colour'"}},
      {file("k2.json",
            R"({"tables": [{"name": "GoblinEnds", "entries": ["za"]}], "races": [{"name": "Gób", )"
            R"("parts": [{"table": "GoblinEnds", "joins": ""}]}]})"),
       {"k2.json, race Gób, part 1: unknown field 'joins'"}},
      {file("k3.json", R"({"tables": [], "race": [{"name": "Gób"}]})"),
       {"k3.json: unknown field 'race'"}},
      {file("d2.json",
            R"({"tables": [{"name": "EmpireSurnames", "entries": [{"a": 1, "a": 2}]}]})"),
       {"d2.json, table 1: the key 'a' is given twice"},
       {"row"}},
      {file(
           "d3.json",
           R"({"tables": [{"name": "WoodElfSuffixTable", "rows": [{"low": 1}, {"text": {"a": 1, "a": 1}}]}]})"),
       {"d3.json, table 1, row 2: the key 'a' is given twice"}},
  };
  for (const MistakeCase& c : cases) {
    ExpectMistake(c);
  }
}

TEST(OwnTables, ValuesEchoedFromLargeFilesAreCut) {
  const Scratch scratch;
  const std::string huge(1 << 20, 'x');
  const std::string unknownName =
      scratch.Write("name.json", R"({"tables": [{"name": ")" + huge + R"(", "entries": ["A"]}]})");
  const std::string unknownKey =
      scratch.Write("key.json", R"({"tables": [{")" + huge + R"(": 1}]})");
  const std::string unterminated = scratch.Write("open.json", R"({"tables": [{"name": ")" + huge);
  const std::string twice = scratch.Write(
      "twice.json", R"({"tables": [{"entries": [{")" + huge + R"(": 1, ")" + huge + R"(": 2}]}]})");
  const MistakeCase cases[] = {
      {{"--tables", unknownName},
       {"name.json, table 1: the table's name is 1048576 bytes long, more than 100"}},
      {{"--tables", unknownKey}, {"key.json", "unknown field 'xxxx", "x…'"}},
      {{"--tables", unterminated}, {"open.json", "not JSON at line 1", "x…'"}},
      {{"--tables", twice}, {"twice.json", "table 1: the key 'xxx", "x…' is given twice"}},
      // An argument is at most 128 KiB long.
      {{"--table", huge.substr(0, 100'000) + "=" + unknownName}, {"no table named 'xxx", "x…'"}},
  };
  for (const MistakeCase& c : cases) {
    ExpectMistake(c);
    EXPECT_LT(RunTool(c.args).err.size(), 400U);
  }
}

// At the largest table allowed, a file reads in time in proportion to it, and its rows roll.
TEST(OwnTables, ATableOfTheMostRowsAllowedIsRead) {
  const Scratch scratch;
  std::string rows;
  for (int i = 1; i <= 65536; ++i) {
    rows += std::string(i == 1 ? "" : ", ") + R"({"low": )" + std::to_string(i) + R"(, "high": )" +
            std::to_string(i) + R"(, "text": "w)" + std::to_string(i) + R"("})";
  }
  const std::string tables = scratch.Write(
      "big.json", R"({"tables": [{"name": "WoodElfSuffixTable", "rows": [)" + rows + "]}]}");
  const ToolRun run = RunTool({"--race", "wood-elf", "--tables", tables, "--dice", "65536,1,7,1"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Aesw65536 Aesw7\n");
}

struct RoleCase {
  Args args;
  std::string names;
};

// Only the texts and the dice change: every rule of the generators works on the new tables.
TEST(OwnTables, AReplacedTableKeepsItsRole) {
  const Args norsca{"--region", "norsca",
                    "--table",  "NorscaMaleForenameTable=" + Fixture("norsca-men.txt"),
                    "--table",  "EmpireSurnames=" + Fixture("three-surnames.txt")};
  const Args dwarfs{"--race",  "dwarf",
                    "--table", "DwarfMaleForenameTable=" + Fixture("dwarf-men.txt"),
                    "--table", "DwarfFemaleForenameTable=" + Fixture("dwarf-women.txt")};
  const Args halflings{"--race",  "halfling",
                       "--table", "HalflingMaleForenameTable=" + Fixture("halfling-men.txt"),
                       "--table", "HalflingSurnameTable=" + Fixture("three-surnames.txt")};
  const Args elves{"--race",   "wood-elf",
                   "--tables", Fixture("own-tables.json"),
                   "--table",  "WoodElfPrefixTable=" + Fixture("elf-prefixes.txt")};
  const RoleCase cases[] = {
      // Norsca's own forenames, on a die of 2 now, and the Empire's surnames, on a die of 3;
      // the file's CR line ends are gone.
      {With(norsca, {"--dice", "2,3"}), "Sven Grau\n"},
      {With(norsca, {"--dice", "1,1,2,2", "-n", "2"}), "Ulf Eisen\nSven Fluss\n"},
      // The Empire's own humans take the same replaced surnames.
      {{"--table", "EmpireSurnames=" + Fixture("three-surnames.txt"), "--dice", "1,2"},
       "Adam Fluss\n"},
      {{"--tables", Fixture("own-tables.json"), "--region", "kislev", "--dice", "2,3"},
       "Yuri Sokolov\n"},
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
      {With(dwarfs, {"--dice", "1,1,4"}),
       {"roll 4 is not a face of 1D3 for the father's forename"}},
      {With(elves, {"--dice", "11"}),
       {"roll 11 is not a face of 1D10 for the first word's suffix"}},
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

// Files as game masters keep them: accents (one typed with a combining accent), right-to-left
// names in a race of three parts, and the whole export of a run with races of its own, which
// reads back as the same tables and races.
TEST(OwnTables, AccentsRightToLeftNamesAndTheWholeExportReadBack) {
  const ToolRun accented = RunTool({"--table", "EmpireSurnames=" + Fixture("accented-surnames.txt"),
                                    "tables", "EmpireSurnames"});
  ASSERT_EQ(accented.status, 0) << accented.err;
  EXPECT_EQ(accented.out,
            "EmpireSurnames (list, 1D12)\n1\tNúñez\n2\tŁukasz\n3\tÆrøskøbing\n4\tDvořák\n"
            "5\tSøndergård\n6\tÇelik\n7\tÓlafsdóttir\n8\tŠimůnek\n9\tJosé Ibáñez\n"
            "10\tÅngström\n11\tWąsowicz\n12\tÖztürk\n");

  const ToolRun shem =
      RunTool({"--tables", Fixture("right-to-left.json"), "--race", "shem", "--dice", "4,3,3"});
  ASSERT_EQ(shem.status, 0) << shem.err;
  EXPECT_EQ(shem.out, "רבקה מירושלים سلمى\n");
  ExpectMistake({{"--tables", Fixture("right-to-left-override.json"), "--race", "shem"},
                 {"right-to-left-override.json, table ShemEpithets, entry 2: the text holds "
                  "U+202E, a character that shows nothing or turns the text around"}});

  const Scratch scratch;
  for (const Args& files :
       {Args{"--tables", Fixture("own-races.json")},
        Args{"--tables", Fixture("right-to-left.json")},
        Args{"--tables", Fixture("own-races.json"), "--tables", Fixture("right-to-left.json"),
             "--table", "EmpireSurnames=" + Fixture("accented-surnames.txt")}}) {
    SCOPED_TRACE(Joined(files));
    const ToolRun exported = RunTool(With(files, {"tables", "--format", "json"}));
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_NE(exported.out.find("\"races\""), std::string::npos);
    const std::string file = scratch.Write("export.json", exported.out);
    const ToolRun again = RunTool({"--tables", file, "tables", "--format", "json"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, exported.out);
    for (const char* race : {"orc", "night-goblin", "shem"}) {
      const Args names{"--race", race, "-n", "50", "--seed", "5"};
      EXPECT_EQ(RunTool(With({"--tables", file}, names)).out, RunTool(With(files, names)).out);
    }
  }
}

// One rule for the name of a table or race, as for the text of a name: it shows something, has
// no character that shows nothing or turns the text around, is at most 100 bytes, and is one
// name ignoring case. A name that breaks it is never echoed.
TEST(OwnTables, NamesOfTablesAndRacesFollowTheRuleOfANamesText) {
  const Scratch scratch;
  const auto table = [&scratch](const std::string& file, const std::string& name) {
    return Args{"--tables", scratch.Write(file, R"({"tables": [{"name": ")" + name +
                                                    R"(", "entries": ["A"]}]})")};
  };
  const auto race = [&scratch](const std::string& file, const std::string& name) {
    return Args{"--tables",
                scratch.Write(file, R"({"tables": [], "races": [{"name": ")" + name +
                                        R"(", "parts": [{"table": "DwarfMaleForenameTable"}]}]})")};
  };
  const MistakeCase cases[] = {
      {table("blank.json", " \u3000 "), {"blank.json, table 1: the table's name is blank"}},
      {table("empty.json", ""), {"empty.json, table 1: the table's name is empty"}},
      {table("esc.json", "\\u001b[2JRed"),
       {"esc.json, table 1: the table's name holds a control character"},
       {"\x1b", "Red"}},
      // A character that JSON escapes is as much in the name as one written out.
      {table("nul.json", "Orc\\u0000"), {"nul.json, table 1: the table's name holds a control"}},
      {table("c1.json", "Orc\u0085"), {"c1.json, table 1: the table's name holds a control"}},
      {table("newline.json", "Orc\u2028Clans"),
       {"newline.json, table 1: the table's name holds U+2028, a character that shows nothing"}},
      {table("long.json", std::string(101, 'x')),
       {"long.json, table 1: the table's name is 101 bytes long, more than 100"}},
      {table("filler.json", "Orc\u3164"),
       {"filler.json, table 1: the table's name holds U+3164, a character that shows nothing"}},
      {table("joiner.json", "Orc\u034f"), {"joiner.json, table 1: the table's name holds U+034F"}},
      {table("mark.json", "\u0301Orc"),
       {"mark.json, table 1: the table's name starts with U+0301, a mark that belongs"}},
      {{"--tables", scratch.Write("twice.json", R"({"tables": [{"name": "Ärger", "entries": ["A"]},
          {"name": "A\u0308RGER", "entries": ["B"]}], "races": [{"name": "Grim", "parts":
          [{"table": "ärger"}]}]})")},
       {"twice.json, table ÄRGER: ÄRGER is given more than once"}},
      {race("zwsp.json", "dwarf\u200b"),
       {"zwsp.json, race 1: the race's name holds U+200B, a character that shows nothing"}},
      {race("hangul.json", "\u115f"), {"hangul.json, race 1: the race's name holds U+115F"}},
      {race("race-esc.json", "\\u001b]0;x\\u0007"),
       {"race-esc.json, race 1: the race's name holds a control character"}},
      {race("ours.json", "DWARF"), {"ours.json, race DWARF: Dwarf is a race of ours"}},
  };
  for (const MistakeCase& c : cases) {
    ExpectMistake(c);
  }
  // Names of the texts of names have the same rule.
  ExpectMistake({{"--tables", scratch.Write("entry.json", R"({"tables": [{"name": "EmpireSurnames",
      "entries": ["Lang", "Sch\ufe0fmidt"]}]})")},
                 {"entry.json, table EmpireSurnames, entry 2: the text holds U+FE0F"}});
}

// A race of one gender names that gender's table alone, and a table no one has is said so with
// no suggestion of nothing.
TEST(OwnRaces, ARaceOfOneGenderTakesItsGendersTable) {
  const Scratch scratch;
  const std::string file = scratch.Write("sisters.json", R"({"tables": [
      {"name": "SisterNames", "entries": ["Ilse", "Maren"]}], "races": [
      {"name": "Sisterhood", "genders": ["female"], "parts": [{"table": {"female": "SisterNames"}},
       {"table": {"female": "EmpireSurnames"}}]}]})");
  const ToolRun run =
      RunTool({"--tables", file, "--race", "sisterhood", "--gender", "female", "--dice", "2,1"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Maren Adorf\n");
  const ToolRun exported = RunTool({"--tables", file, "tables", "--format", "json"});
  const std::string again = scratch.Write("again.json", exported.out);
  EXPECT_EQ(
      RunTool({"--tables", again, "--race", "sisterhood", "--gender", "female", "--dice", "2,1"})
          .out,
      run.out);
  ExpectMistake(
      {{"--tables", scratch.Write("nameless.json", R"({"tables": [], "races": [{"name": "Grim",
          "parts": [{"table": ""}]}]})"),
        "--race", "grim"},
       {"nameless.json, race Grim, part 1: there is no table named ''; 'tald-names tables' lists "
        "them"},
       {"did you mean"}});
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
  EXPECT_EQ(RunTool(With(files, {"tables", "KislevSurnames", "DwarfMaleForenameTable"})).out,
            text.out);

  // The export holds the tables in force, and the others as they are.
  const ToolRun json = RunTool(With({"tables", "--format", "json"}, files));
  const Json tables = Json::parse(json.out).at("tables");
  ASSERT_EQ(tables.size(), Tables().size());
  const auto named = [&tables](std::string_view name) {
    for (const Json& table : tables) {
      if (table.at("name") == name) {
        return table;
      }
    }
    ADD_FAILURE() << name << " is not in the export";
    return Json();
  };
  EXPECT_EQ(named("KislevSurnames"), Json::parse(R"({"name": "KislevSurnames", "kind": "list",
                                      "sides": 3, "entries": ["Petrov", "Ivanov", "Sokolov"]})"));
  EXPECT_EQ(named("WoodElfSuffixTable").value("sides", 0), 10);
  EXPECT_EQ(named("EmpireSurnames").value("sides", 0), testing::FactOf("EmpireSurnames")->sides);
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

// The JSON types of the fields of version 11's RollTable and TableResult that the documents
// hold: every one of them, and nothing else.
enum class Type { String, Integer, Boolean, Array, Object };

bool IsOfType(const Json& value, Type type) {
  switch (type) {
    case Type::String:
      return value.is_string();
    case Type::Integer:
      return value.is_number_integer();
    case Type::Boolean:
      return value.is_boolean();
    case Type::Array:
      return value.is_array();
    case Type::Object:
      return value.is_object();
  }
  return false;
}

void ExpectFields(const Json& document, const std::map<std::string, Type>& fields) {
  ASSERT_TRUE(document.is_object()) << document.dump();
  std::set<std::string> keys;
  for (const auto& [key, value] : document.items()) {
    keys.insert(key);
    const auto field = fields.find(key);
    ASSERT_NE(field, fields.end()) << "field " << key << " is not one of the version's";
    EXPECT_TRUE(IsOfType(value, field->second)) << key << ": " << value.dump();
  }
  EXPECT_EQ(keys.size(), fields.size()) << document.dump();
}

const std::map<std::string, Type> kRollTableFields = {
    {"_id", Type::String},     {"name", Type::String},         {"description", Type::String},
    {"formula", Type::String}, {"replacement", Type::Boolean}, {"displayRoll", Type::Boolean},
    {"results", Type::Array},  {"_stats", Type::Object}};
const std::map<std::string, Type> kResultFields = {
    {"_id", Type::String},  {"type", Type::Integer},   {"text", Type::String},
    {"range", Type::Array}, {"weight", Type::Integer}, {"drawn", Type::Boolean}};

bool IsFoundryId(const Json& id) {
  const std::string text = id.get<std::string>();
  return text.size() == 16 &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c); });
}

// Reads a roll table back and rolls every face of its die: each falls in one result, with no
// gap and no overlap, and gives the text the table gives for that face.
void ExpectRollTableOf(const Json& rollTable, const Json& table) {
  SCOPED_TRACE(table["name"].get<std::string>());
  ExpectFields(rollTable, kRollTableFields);
  EXPECT_EQ(rollTable["_stats"], Json::parse(R"({"coreVersion": "11.315"})"));
  EXPECT_TRUE(IsFoundryId(rollTable["_id"])) << rollTable["_id"];
  const std::vector<std::string> expected = TextOfEachFace(table);
  const int die = table["sides"];
  EXPECT_EQ(rollTable["name"], table["name"]);
  EXPECT_NE(rollTable["name"], "");
  EXPECT_EQ(rollTable["formula"], "1d" + std::to_string(die));
  EXPECT_TRUE(rollTable["replacement"].is_boolean());
  EXPECT_TRUE(rollTable["displayRoll"].is_boolean());
  std::vector<std::string> rolled(static_cast<std::size_t>(die) + 1);
  std::vector<int> hits(static_cast<std::size_t>(die) + 1, 0);
  std::set<std::string> ids;
  int lastHigh = 0;
  for (const Json& result : rollTable.at("results")) {
    ExpectFields(result, kResultFields);
    ASSERT_EQ(result["range"].size(), 2U);
    const int low = result["range"][0];
    const int high = result["range"][1];
    ASSERT_EQ(low, lastHigh + 1) << "results in the order of their ranges";
    lastHigh = high;
    ASSERT_GE(low, 1);
    ASSERT_LE(low, high);
    ASSERT_LE(high, die);
    EXPECT_EQ(result["type"], 0);
    EXPECT_EQ(result["weight"], high - low + 1);
    EXPECT_EQ(result["drawn"], false);
    EXPECT_TRUE(IsFoundryId(result["_id"])) << result["_id"];
    EXPECT_TRUE(ids.insert(result["_id"]).second) << "two results with the id " << result["_id"];
    for (int face = low; face <= high; ++face) {
      ++hits[static_cast<std::size_t>(face)];
      rolled[static_cast<std::size_t>(face)] = result["text"];
    }
  }
  for (int face = 1; face <= die; ++face) {
    ASSERT_EQ(hits[static_cast<std::size_t>(face)], 1) << "face " << face;
    ASSERT_EQ(rolled[static_cast<std::size_t>(face)],
              cli::FoundryText(expected[static_cast<std::size_t>(face - 1)]))
        << "face " << face;
  }
}

Json ReadJson(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return Json::parse(file);
}

TEST(OwnTables, RollTablesForAVirtualTabletopCoverEveryFace) {
  // Every table, built-in, then with the user's own in force, a file each.
  for (const Args& files : {Args{}, Args{"--tables", Fixture("own-tables.json"), "--table",
                                         "WoodElfPrefixTable=" + Fixture("elf-prefixes.txt")}}) {
    SCOPED_TRACE(Joined(files));
    const Scratch scratch;
    const std::string dir = scratch.Path("out/roll tables");
    const ToolRun foundry =
        RunTool(With({"tables", "--format", "foundry", "--output-dir", dir}, files));
    ASSERT_EQ(foundry.status, 0) << foundry.err;
    EXPECT_EQ(foundry.out, "");
    const Json tables =
        Json::parse(RunTool(With({"tables", "--format", "json"}, files)).out)["tables"];
    std::set<std::string> ids;
    for (const Json& table : tables) {
      // Named as Foundry names the export of a document: its name, then its id.
      const std::string name = table["name"];
      const Json rollTable =
          ReadJson(dir + "/fvtt-RollTable-" + name + "-" + cli::FoundryId(name) + ".json");
      ExpectRollTableOf(rollTable, table);
      EXPECT_EQ(rollTable["_id"], cli::FoundryId(name));
      EXPECT_TRUE(ids.insert(rollTable["_id"]).second)
          << "two tables with the id " << rollTable["_id"];
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}),
              static_cast<std::ptrdiff_t>(tables.size()));
  }

  // One table on standard output is the same document as its file.
  const ToolRun one = RunTool({"tables", "NorscaMaleForenameTable", "--format", "foundry"});
  const Json rollTable = Json::parse(one.out);
  ASSERT_TRUE(rollTable.is_object());
  EXPECT_EQ(rollTable["formula"], "1d8");
  EXPECT_EQ(rollTable["results"].size(), 8U);
  EXPECT_EQ(rollTable["results"][7]["text"], "Rolf");
  EXPECT_EQ(rollTable["results"][7]["range"], Json::parse("[8, 8]"));
  // The ids come from the names: the same on every run, so that a table exported again
  // replaces the one imported before.
  EXPECT_EQ(rollTable["_id"], "CfY759jAEwuKKksA");
  EXPECT_EQ(rollTable["results"][0]["_id"], "BLgrV5SFOPPm8yn0");
  const Scratch scratch;
  const ToolRun file = RunTool({"tables", "NorscaMaleForenameTable", "--format", "foundry",
                                "--output-dir", scratch.Path("")});
  EXPECT_EQ(file.status, 0) << file.err;
  std::ifstream written(
      scratch.Path("fvtt-RollTable-NorscaMaleForenameTable-CfY759jAEwuKKksA.json"),
      std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), one.out);

  const ToolRun own = RunTool({"tables", "WoodElfSuffixTable", "--format", "foundry", "--tables",
                               Fixture("own-tables.json")});
  const Json suffixes = Json::parse(own.out);
  EXPECT_EQ(suffixes["formula"], "1d10");
  EXPECT_EQ(suffixes["results"][1], Json::parse(R"({"type": 0, "text": "dor", "range": [8, 10],
                                                   "weight": 3, "drawn": false,
                                                   "_id": "P6IlpP88I4qS20Re"})"));
}

TEST(OwnTables, RollTableTextsShowAsWrittenInFoundry) {
  const Scratch scratch;
  const std::string texts =
      scratch.Write("texts.txt",
                    "<img src=x onerror=alert(1)>\n[[/roll 1d20]]\nTom &amp; \"Jerry\"\n"
                    "@UUID[Actor.abc]{Bob}\n{{user}}\nÍñigo (Ruiz)\nO'Brien\n\"Red\" Ulf\n");
  const ToolRun run = RunTool({"tables", "NorscaMaleForenameTable", "--format", "foundry",
                               "--table", "NorscaMaleForenameTable=" + texts});
  ASSERT_EQ(run.status, 0) << run.err;
  const Json results = Json::parse(run.out)["results"];
  const std::vector<std::string> expected = {
      "&lt;img src=x onerror=alert(1)&gt;",
      "<span>&#91;</span>[/roll 1d20]]",
      "Tom &amp;amp; &quot;Jerry&quot;",
      "<span>&#64;</span>UUID[Actor.abc]{Bob}",
      "<span>&#123;</span>{user}}",
      "Íñigo (Ruiz)",
      "O'Brien",
      "&quot;Red&quot; Ulf",
  };
  ASSERT_EQ(results.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(results[i]["text"], expected[i]);
  }
}

TEST(OwnTables, AFolderThatCannotBeWrittenIsAFailure) {
  const Scratch scratch;
  const std::string file = scratch.Write("file", "not a folder\n");
  for (const std::string& dir : {file, file + "/below", std::string("/proc/tald-names")}) {
    SCOPED_TRACE(dir);
    const ToolRun run = RunTool({"tables", "--format", "foundry", "--output-dir", dir});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(Lines(run.err).size(), 1U) << run.err;
    EXPECT_NE(run.err.find("tald-names: --output-dir: cannot "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(dir), std::string::npos) << run.err;
  }
}

TEST(Exclude, TheToolsOwnOutputIsNeverPrintedAgain) {
  const Scratch scratch;
  // Twenty names of a session, some perhaps twice, as `-n 20 >> used.txt` leaves them.
  const ToolRun session = RunTool({"--region", "norsca", "-n", "20", "--seed", "2"});
  const std::string used = scratch.Write("used.txt", session.out);
  const std::set<std::string> usedNames = LineSet(session.out);
  const std::size_t every = testing::NorscanMen();
  const std::string left = std::to_string(every - usedNames.size());

  const ToolRun rest =
      RunTool({"--region", "norsca", "--exclude", used, "-n", left, "--unique", "--seed", "3"});
  EXPECT_EQ(rest.status, 0) << rest.err;
  const std::set<std::string> restNames = LineSet(rest.out);
  EXPECT_EQ(std::to_string(restNames.size()), left);
  for (const std::string& name : usedNames) {
    EXPECT_EQ(restNames.count(name), 0U) << name;
  }
  // One more than are left fails at once.
  ExpectMistake({{"--region", "norsca", "--exclude", used, "-n",
                  std::to_string(every + 1 - usedNames.size()), "--unique"},
                 {"--unique: the tables gave only " + left + " different names that are not in",
                  "used.txt", "every one they can make"}});

  // Without --unique a name may come twice, but never one of the file.
  const ToolRun many =
      RunTool({"--region", "norsca", "--exclude", used, "-n", "20000", "--seed", "4"});
  EXPECT_EQ(many.status, 0);
  for (const std::string& name : LineSet(many.out)) {
    EXPECT_EQ(usedNames.count(name), 0U) << name;
  }

  // Half the names left out: one try in two is made again, tens of thousands in the batch.
  const std::string halfCount = std::to_string(every / 2);
  const ToolRun halfRun =
      RunTool({"--region", "norsca", "-n", halfCount, "--unique", "--seed", "6"});
  const std::string half = scratch.Write("half.txt", halfRun.out);
  const std::set<std::string> halfNames = LineSet(halfRun.out);
  const ToolRun others =
      RunTool({"--region", "norsca", "--exclude", half, "-n", "50000", "--seed", "7"});
  EXPECT_EQ(others.status, 0) << others.err;
  EXPECT_EQ(Lines(others.out).size(), 50000U);
  const std::set<std::string> otherNames = LineSet(others.out);
  EXPECT_EQ(otherNames.size(), every - every / 2);
  for (const std::string& name : otherNames) {
    EXPECT_EQ(halfNames.count(name), 0U) << name;
  }

  // Every name the tables make is in the file: nothing to roll.
  const std::string everyone = scratch.Write(
      "all.txt",
      RunTool({"--region", "norsca", "-n", std::to_string(every), "--unique", "--seed", "9"}).out);
  ExpectMistake({{"--region", "norsca", "--exclude", everyone},
                 {"--exclude: every one of the " + std::to_string(every) +
                      " different names the tables can make is in",
                  "all.txt"}});
  // The same file leaves every other region's names alone.
  EXPECT_EQ(RunTool({"--region", "norsca", "--gender", "female", "--exclude", everyone, "-n", "5"})
                .status,
            0);
}

TEST(Exclude, AnExcludedNameIsRolledAgain) {
  const Scratch scratch;
  const std::string rolf = scratch.Write("rolf.txt", "Rolf Adorf\n");
  const Args norsca{"--region", "norsca", "--exclude", rolf};
  EXPECT_EQ(RunTool(With(norsca, {"--dice", "8,1,8,2"})).out, "Rolf Albers\n");
  EXPECT_EQ(RunTool(With(norsca, {"--dice", "8,1,8,2", "--rolls"})).err,
            "Dice roll of 1D8 = 8\nDice roll of 1D" +
                std::to_string(testing::SidesOf("EmpireSurnames")) + " = 2\n");
  ExpectMistake({With(norsca, {"--dice", "8,1"}),
                 {"needs one more roll: 1D8 for the forename", "('Rolf Adorf' is in ",
                  "rolf.txt, so it was rolled again)"}});

  // With tables of one's own: their names are what the file is counted against. A CR, a blank
  // line and a name given twice change nothing.
  const std::string some =
      scratch.Write("some.txt", "Ulf Eisen\r\nUlf Eisen\n\nSven Grau\nAdam Adorf\n");
  const Args own{"--region",  "norsca",
                 "--table",   "NorscaMaleForenameTable=" + Fixture("norsca-men.txt"),
                 "--table",   "EmpireSurnames=" + Fixture("three-surnames.txt"),
                 "--exclude", some};
  const ToolRun four = RunTool(With(own, {"-n", "4", "--unique", "--seed", "5"}));
  EXPECT_EQ(four.status, 0) << four.err;
  EXPECT_EQ(LineSet(four.out),
            (std::set<std::string>{"Ulf Fluss", "Ulf Grau", "Sven Eisen", "Sven Fluss"}));
  ExpectMistake({With(own, {"-n", "5", "--unique"}), {"the tables gave only 4 different names"}});

  // The one name left is a roll of 100,000 on 1D100000: the search has the tries to find it,
  // with --unique or without.
  const std::string adam = scratch.Write("adam.txt", "Adam Eisen\n");
  const std::string eisen = scratch.Write("eisen.txt", "Eisen\n");
  const std::string rareBert = scratch.Write("bert.txt", "1-99999 Adam\n100000 Bert\n");
  const Args rare{"--table",   "EmpireMaleForenameTable=" + rareBert,
                  "--table",   "EmpireSurnames=" + eisen,
                  "--exclude", adam,
                  "-n",        "1",
                  "--seed",    "1"};
  for (const Args& args : {rare, With(rare, {"--unique"})}) {
    const ToolRun found = RunTool(args);
    EXPECT_EQ(found.status, 0) << found.err;
    EXPECT_EQ(Lines(found.out).size(), 1U);
    EXPECT_EQ(found.out, "Bert Eisen\n");
  }
}

TEST(Exclude, AFileThatIsNotTextIsRefusedWithItsLineAndColumn) {
  const Scratch scratch;
  const auto exclude = [&scratch](const std::string& name, const std::string& text) {
    return Args{"--region", "norsca", "--exclude", scratch.Write(name, text)};
  };
  const MistakeCase cases[] = {
      {exclude("used.txt.gz", std::string("\x1f\x8b\x08\x00\x00\x00", 6)),
       {"--exclude", "used.txt.gz", "a control byte 0x1F at line 1, column 1"}},
      // Bytes no text holds, with no line end: no list of names.
      {exclude("ctl.bin", std::string(70000, '\x01')),
       {"ctl.bin", "a control byte 0x01 at line 1"}},
      {exclude("esc.txt", "Rolf Adorf\nAnn \x1b[31mKr\xc3\xbcger\n"),
       {"esc.txt", "a control byte 0x1B at line 2, column 5"}},
      {exclude("latin1.txt", "Rolf Adorf\nAnn Kr\xfcger\n"),
       {"latin1.txt", "not UTF-8 at line 2, column 7"}},
      {exclude("utf16.txt", std::string("\xff\xfeR\x00o\x00", 6)),
       {"utf16.txt", "not UTF-8 at line 1, column 1"}},
      {exclude("nul.txt", std::string("Rolf\0Adorf\n", 11)),
       {"nul.txt", "a NUL byte at line 1, column 5"}},
  };
  for (const MistakeCase& c : cases) {
    ExpectMistake(c);
  }
  // A regular file over the limit is refused by its size, before a byte of it is read.
  const std::string big = scratch.Write("big.txt", "");
  ASSERT_EQ(::truncate(big.c_str(), (std::int64_t{1} << 30) + 1), 0);
  ExpectMistake({{"--exclude", big}, {"big.txt", "the file is larger than 1024 MiB"}});
}

TEST(Exclude, NamesAreComparedAsTheToolPrintsThem) {
  const Scratch scratch;
  const std::string composed = "\xc3\x8d\xc3\xb1igo";      // Íñigo, as keyboards type it
  const std::string decomposed = "I\xcc\x81n\xcc\x83igo";  // I, acute, n, tilde, igo
  const Args own{
      "--region", "norsca",
      "--table",  "NorscaMaleForenameTable=" + scratch.Write("men.txt", decomposed + "\nUlf\n"),
      "--table",  "EmpireSurnames=" + scratch.Write("xu.txt", "Xu\n")};
  // A table's text is taken in the composed form, and so is printed.
  EXPECT_EQ(RunTool(With(own, {"--dice", "1,1"})).out, composed + " Xu\n");
  // A name of the file in either form keeps out the one printed; a byte order mark and a
  // long line of blanks change nothing.
  for (const std::string& used : {decomposed + " Xu\n", "\xef\xbb\xbf" + composed + " Xu\n",
                                  std::string(1 << 20, ' ') + "\n" + decomposed + " Xu"}) {
    const Args args = With(own, {"--exclude", scratch.Write("used.txt", used)});
    EXPECT_EQ(RunTool(With(args, {"--dice", "1,1,2,1"})).out, "Ulf Xu\n");
    ExpectMistake({With(args, {"-n", "2", "--unique"}), {"the tables gave only 1 different name"}});
  }
  // A megabyte of "a a a ..." on one line is no name, and is passed over at once.
  std::string blanks;
  for (int i = 0; i < (1 << 19); ++i) {
    blanks += "a ";
  }
  const ToolRun run =
      RunTool({"-n", "3", "--seed", "1", "--exclude", scratch.Write("blanks.txt", blanks)});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, RunTool({"-n", "3", "--seed", "1"}).out);
}

// Names made of Hangul jamo from two tables, which compose into syllables, and names of 60
// parts of 100 bytes, longer than any fixed line: each is kept out however the file writes it
// and wherever its line falls in the pieces the file is read in; CR LF and CR alike end lines.
TEST(Exclude, EveryNameTheTablesMakeIsKeptOutWhateverItsFormOrLength) {
  const Scratch scratch;
  Json parts = Json::array();
  for (int i = 0; i < 60; ++i) {
    parts.push_back({{"table", "Long"}});
  }
  std::string acute;
  std::string grave;
  for (int i = 0; i < 50; ++i) {
    acute += "\xc3\x81";  // Á
    grave += "\xc3\x88";  // È
  }
  const Json file = {{"tables",
                      {{{"name", "Initials"}, {"entries", {"\u1100", "\u1102"}}},  // ᄀ ᄂ
                       {{"name", "Vowels"}, {"entries", {"\u1161", "\u1165"}}},    // ᅡ ᅥ
                       {{"name", "Long"}, {"entries", {acute, grave}}}}},
                     {"races",
                      {{{"name", "Hangul"},
                        {"parts", {{{"table", "Initials"}, {"join", ""}}, {{"table", "Vowels"}}}}},
                       {{"name", "Long"}, {"parts", parts}}}}};
  const Args tables{"--tables", scratch.Write("tables.json", file.dump())};
  // 가, 거 and 나 as a keyboard types them, one syllable each, with every line end.
  const std::string used = scratch.Write("used.txt", "\uac00\r\n\uac70\r\ub098\n");
  const ToolRun left = RunTool(With(tables, {"--race", "hangul", "--exclude", used, "-n", "3"}));
  EXPECT_EQ(left.status, 0) << left.err;
  EXPECT_EQ(left.out, "\u1102\u1165\n\u1102\u1165\n\u1102\u1165\n");  // 너, as the tables join it
  ExpectMistake({With(tables, {"--race", "hangul", "--exclude", used, "--unique", "-n", "2"}),
                 {"the tables gave only 1 different name that is", "fewer than the 2 asked for"}});

  // The first name of these dice, 6,059 bytes, straddles the first 1 MiB the file is read in.
  std::string first;
  std::string second;
  std::string dice;
  for (int i = 0; i < 60; ++i) {
    first += (i > 0 ? " " : "") + acute;
    second += (i > 0 ? " " : "") + (i == 0 ? grave : acute);
    dice += (i > 0 ? "," : "") + std::string("1");
  }
  dice += ",2";
  for (int i = 1; i < 60; ++i) {
    dice += ",1";
  }
  std::string lines;
  while (lines.size() < (std::size_t{1} << 20) - 3000) {
    lines += "Rolf Adorf\r\n";
  }
  const std::string straddling = scratch.Write("long.txt", lines + first + "\r\nUlf\n");
  const ToolRun again =
      RunTool(With(tables, {"--race", "long", "--exclude", straddling, "--dice", dice}));
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, second + "\n");
}

TEST(OwnTables, TextFilesReadAsPeopleWriteThemAndAsTheToolPrintsThem) {
  const Scratch scratch;
  const auto tableOf = [&scratch](const std::string& name, const std::string& text) {
    return "tables " + name + "\n" +
           RunTool({"tables", name, "--table", name + "=" + scratch.Write(name + ".txt", text)})
               .out +
           RunTool({"tables", name, "--table", name + "=" + scratch.Write(name + ".txt", text)})
               .err;
  };
  // A byte order mark is no part of the first entry.
  EXPECT_EQ(tableOf("KislevSurnames", "\xef\xbb\xbfPetrov\nIvanov\n"),
            "tables KislevSurnames\nKislevSurnames (list, 1D2)\n1\tPetrov\n2\tIvanov\n");
  EXPECT_EQ(tableOf("DwarfMaleForenameTable",
                    "\xef\xbb\xbf"
                    "1-9 Alaric\n10 Bardin\n"),
            "tables DwarfMaleForenameTable\nDwarfMaleForenameTable (weighted, "
            "1D10)\n1-9\tAlaric\n10\tBardin\n");
  // Blanks around the dash of a range.
  EXPECT_EQ(tableOf("DwarfMaleForenameTable", "1 - 9 Alaric\n10 -  12\tBardin\n"),
            "tables DwarfMaleForenameTable\nDwarfMaleForenameTable (weighted, "
            "1D12)\n1-9\tAlaric\n10-12\tBardin\n");
  // What `tables NAME` prints of a list reads back, without its first line.
  const std::vector<std::string> printed = Lines(RunTool({"tables", "KislevSurnames"}).out);
  std::string rows;
  for (std::size_t i = 1; i < printed.size(); ++i) {
    rows += printed[i] + "\n";
  }
  EXPECT_EQ(tableOf("KislevSurnames", rows),
            "tables KislevSurnames\n" + RunTool({"tables", "KislevSurnames"}).out);

  int files = 0;
  const auto text = [&scratch, &files](const std::string& table, const std::string& content) {
    return Args{"--table",
                table + "=" + scratch.Write("bad" + std::to_string(++files) + ".txt", content)};
  };
  const MistakeCase cases[] = {
      {text("KislevSurnames", "1\tPetrov\n3\tIvanov\n"),
       {"bad1.txt", "table KislevSurnames, line 2", "expected a name, or '2<TAB>NAME'"}},
      {text("DwarfMaleForenameTable", "1 - Alaric\n"), {"line 1", "expected 'LOW-HIGH NAME'"}},
      {text("DwarfMaleForenameTable", "1-9Alaric\n"), {"line 1", "expected 'LOW-HIGH NAME'"}},
      // One rule for a text, in both forms.
      {text("KislevSurnames", "Pet\u202Erov\n"), {"line 1", "the text holds U+202E"}},
      {text("KislevSurnames", "\u00A0\u3000\n"), {"line 1", "the text is blank"}},
      {{"--tables",
        scratch.Write("blank.json",
                      R"({"tables": [{"name": "KislevSurnames", "entries": ["   "]}]})")},
       {"blank.json", "entry 1", "the text is blank"}},
      {{"--tables",
        scratch.Write("rlo.json",
                      R"({"tables": [{"name": "KislevSurnames", "entries": ["Pet\u202erov"]}]})")},
       {"rlo.json", "entry 1", "the text holds U+202E"}},
  };
  for (const MistakeCase& c : cases) {
    ExpectMistake(c);
  }
}

// Every Empire man's name but one, from the tables as the tool exports them.
std::string EveryEmpireManBut(const std::string& left) {
  const Json tables = Json::parse(
      RunTool({"tables", "EmpireMaleForenameTable", "EmpireSurnames", "--format", "json"})
          .out)["tables"];
  std::string names;
  for (const Json& row : tables[0]["rows"]) {
    for (const Json& surname : tables[1]["entries"]) {
      const std::string name = row["text"].get<std::string>() + " " + surname.get<std::string>();
      if (name != left) {
        names += name + "\n";
      }
    }
  }
  return names;
}

TEST(Exclude, TheLastRareNameLeftIsFound) {
  const Scratch scratch;
  // Eckhard is one face of 1D1000 and Adorf one of the Empire's surnames: one try in a thousand
  // times their number makes him.
  const std::string used = scratch.Write("used.txt", EveryEmpireManBut("Eckhard Adorf"));
  for (const Args& args : {Args{"--exclude", used, "--seed", "1"},
                           Args{"--exclude", used, "--seed", "2", "--unique"}}) {
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Eckhard Adorf\n");
  }
  ExpectMistake({{"--exclude", used, "-n", "2", "--unique"},
                 {"the tables gave only 1 different name that is not in", "used.txt"}});
}

// A text table of `count` entries "<start>00001" and so on, one a face ("1 A00001") or one a
// line.
std::string NumberedTable(const std::string& start, int count, bool faces) {
  std::string text;
  for (int i = 1; i <= count; ++i) {
    const std::string digits = std::to_string(i);
    text +=
        (faces ? digits + " " : "") + start + std::string(5 - digits.size(), '0') + digits + "\n";
  }
  return text;
}

TEST(Unique, LargeTablesAreCountedWithoutMakingEveryName) {
  const Scratch scratch;
  const auto table = [&scratch](const std::string& name, const std::string& start, int count,
                                bool faces) {
    return "--table=" + name + "=" +
           scratch.Write(name + ".txt", NumberedTable(start, count, faces));
  };
  std::string annMarie = "1 Ann Marie\n";
  for (int face = 2; face <= 30000; ++face) {
    annMarie += std::to_string(face) + " F" + std::to_string(face) + "\n";
  }
  const Args cases[] = {
      {"--race", "halfling", table("HalflingMaleForenameTable", "F", 3000, false),
       table("HalflingSurnameTable", "s", 3000, false)},
      {"--race", "wood-elf", table("WoodElfPrefixTable", "P", 3000, true),
       table("WoodElfSuffixTable", "s", 3000, true)},
      {"--race", "dwarf", table("DwarfMaleForenameTable", "D", 3000, true)},
      // One forename of two words among 30,000, and 30,000 surnames.
      {table("EmpireSurnames", "S", 30000, false),
       "--table=EmpireMaleForenameTable=" + scratch.Write("ann.txt", annMarie)},
      // 2^64 names, past what 64 bits hold.
      {"--race", "wood-elf", table("WoodElfPrefixTable", "P", 65536, true),
       table("WoodElfSuffixTable", "s", 65536, true)},
  };
  for (const Args& args : cases) {
    SCOPED_TRACE(Joined(args));
    const ToolRun two = RunTool(With(args, {"--unique", "-n", "2", "--seed", "1"}));
    EXPECT_EQ(two.status, 0) << two.err;
    EXPECT_EQ(Lines(two.out).size(), 2U);
  }
  // Wood Elf words that hold a blank are compared to find the names made twice; too many are
  // refused in words. Prefixes with a blank that start no other make their product.
  std::string prefixes = NumberedTable("P ", 65535, true) + "65536 P\n";
  std::string suffixes = "1 s\n";
  for (int face = 2; face <= 100; ++face) {
    suffixes += std::to_string(face) + " x" + std::to_string(face) + "s\n";
  }
  const std::string overlapping[] = {
      "--table=WoodElfPrefixTable=" + scratch.Write("p.txt", prefixes),
      "--table=WoodElfSuffixTable=" + scratch.Write("s.txt", suffixes)};
  ExpectMistake({{"--race", "wood-elf", "--unique", overlapping[0], overlapping[1]},
                 {"--unique: the different names these tables make cannot be counted",
                  "6553500 of the Wood Elf words hold a blank"}});
  const ToolRun blanks = RunTool({"--race", "wood-elf", "--unique", "-n", "2",
                                  table("WoodElfPrefixTable", "P ", 65536, true),
                                  table("WoodElfSuffixTable", "s", 100, true)});
  EXPECT_EQ(blanks.status, 0) << blanks.err;
}

// Races of one's own of many parts: a forename, a clan and an epithet of 3,000 each with blanks
// in the epithets alone make 3,000^3 names, for --unique and --exclude alike; 8 words of 65,536
// are more than 128 bits hold; parts that make one name from different texts are refused by
// name, at once however many there are.
TEST(Unique, RacesOfManyPartsAreCountedWhereverTheyCanBe) {
  const Scratch scratch;
  Json forenames = Json::array();
  Json clans = Json::array();
  Json epithets = Json::array();
  Json words = Json::array();
  for (int i = 0; i < 3000; ++i) {
    forenames.push_back("Ío" + std::to_string(i));
    clans.push_back("Mac" + std::to_string(i) + "ón");
    epithets.push_back("the Bold of " + std::to_string(i));
  }
  for (int i = 1; i <= 65536; ++i) {
    words.push_back({{"low", i}, {"high", i}, {"text", "w" + std::to_string(i)}});
  }
  const Json parts =
      Json::array({{{"table", "Forenames"}}, {{"table", "Clans"}}, {{"table", "Epithets"}}});
  Json eight = Json::array();
  Json joined = Json::array();
  for (int i = 0; i < 129; ++i) {
    if (i < 8) {
      eight.push_back({{"table", "Words"}});
    }
    joined.push_back(i < 128 ? Json{{"table", "Two"}, {"join", ""}} : Json{{"table", "Two"}});
  }
  const Json file = {{"tables",
                      {{{"name", "Forenames"}, {"entries", forenames}},
                       {{"name", "Clans"}, {"entries", clans}},
                       {{"name", "Epithets"}, {"entries", epithets}},
                       {{"name", "Words"}, {"rows", words}},
                       {{"name", "Two"}, {"entries", {"a", "aa"}}}}},
                     {"races",
                      {{{"name", "Highlander"}, {"parts", parts}},
                       {{"name", "Eight"}, {"parts", eight}},
                       {{"name", "Long"}, {"parts", joined}}}}};
  const std::string tables = scratch.Write("campaign.json", file.dump());
  const std::string used =
      scratch.Write("used.txt", "Ío1 Mac1ón the Bold of 1\nÍo2 Mac2ón the Bold of 2\n");
  for (const Args& args : {Args{"--race", "highlander", "--unique", "-n", "3"},
                           Args{"--race", "highlander", "--exclude", used, "-n", "3"},
                           Args{"--race", "eight", "--unique", "-n", "3"}}) {
    SCOPED_TRACE(Joined(args));
    const ToolRun run = RunTool(With({"--tables", tables, "--seed", "5"}, args));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out).size(), 3U);
  }
  // "a" and "aa" glued 129 times: "aaa" is three names' start; refused before any is listed.
  ExpectMistake({{"--tables", tables, "--race", "long", "--unique", "-n", "2"},
                 {"--unique: the different names these tables make cannot be counted: the parts "
                  "of Two can join into one name from different texts; more than "
                  "100000000000000000000000000000000000000 texts"}});
}

// Names of 6 KB, ten million of them: --unique and --exclude hold a batch until it is
// complete, and refuse at once one that would pass 1 GiB rather than fill the temporary folder.
TEST(Unique, ABatchTooLargeToHoldIsRefusedAtOnce) {
  const Scratch scratch;
  std::string acute;
  for (int i = 0; i < 50; ++i) {
    acute += "\xc3\x81";  // Á
  }
  Json parts = Json::array();
  for (int i = 0; i < 60; ++i) {
    parts.push_back({{"table", "Long"}});
  }
  const Json file = {{"tables", {{{"name", "Long"}, {"entries", {acute, "Ó" + acute.substr(2)}}}}},
                     {"races", {{{"name", "Long"}, {"parts", parts}}}}};
  const Args tables{"--tables", scratch.Write("long.json", file.dump()), "--race", "long"};
  ExpectMistake({With(tables, {"--unique", "-n", "10000000"}),
                 {"--unique: 10000000 names of at least 6060 bytes would pass the 1 GiB held "
                  "until the batch is complete; ask for fewer with -n"}});
  ExpectMistake(
      {With(tables, {"--exclude", scratch.Write("used.txt", acute + "\n"), "-n", "10000000"}),
       {"--exclude: 10000000 names of at least 6060 bytes"}});
  EXPECT_EQ(Lines(RunTool(With(tables, {"--unique", "-n", "3"})).out).size(), 3U);
}

// A race of one's own works with every option a race of ours takes: the cases run the binary
// on a file with an Orc (two genders, a weighted clan table with blanks in its texts) and a
// Night Goblin (no gender; two syllable tables joined without a blank, whose pairs can make
// the same word, then one of our tables).
TEST(OwnRaces, WorkWithEveryOptionOfABuiltInRace) {
  const Args races{"--tables", Fixture("own-races.json")};
  // Our races' words as a message lists them: "human, wood-elf, ...".
  std::string ours;
  for (const std::string& word : Lines(RunTool({"words", "races"}).out)) {
    ours += (ours.empty() ? "" : ", ") + word;
  }
  struct Case {
    Args args;
    std::string out;  // exactly
    std::string err;  // exactly
  };
  const Case cases[] = {
      {{"--race", "orc", "--dice", "2,4"}, "Grub Bonebiter\n", ""},
      {{"--race", "Orc", "--gender", "female", "--dice", "3,1"}, "Mog of the Broken Tusk\n", ""},
      {{"--race", "night-goblin", "--dice", "2,2,1"}, "Grotza Furfoot\n", ""},
      {{"--race", "Night Goblin", "--dice", "1,1,47", "--rolls"},
       "Grotza Winterfoot\n",
       "Dice roll of 1D3 = 1\nDice roll of 1D3 = 1\nDice roll of 1D47 = 47\n"},
      {{"--race", "night-goblin", "--dice", "1,2,3", "--format", "csv"},
       "name,race,gender,region,rolls\nGroza Briartree,night-goblin,,,1 2 3\n",
       ""},
      {{"--race", "orc", "--gender", "female", "--dice", "1,4", "--format", "json"},
       "[\n{\"name\":\"Bula Bonebiter\",\"race\":\"orc\",\"gender\":\"female\",\"region\":null,"
       "\"rolls\":[{\"sides\":3,\"face\":1},{\"sides\":4,\"face\":4}]}\n]\n",
       ""},
      // Every name each can make: 4 forenames and 2 clans; 8 words (Gro-tza and Grot-za are
      // one) and 47 surnames.
      {{"--race", "orc", "--unique", "-n", "9"},
       "",
       "tald-names: --unique: the tables gave only 8 different names, every one they can make, "
       "fewer than the 9 asked for with -n\n"},
      {{"--race", "night-goblin", "--unique", "-n", "377"},
       "",
       "tald-names: --unique: the tables gave only 376 different names, every one they can "
       "make, fewer than the 377 asked for with -n\n"},
      {{"--race", "night-goblin", "--dice", "1,1"},
       "",
       "tald-names: --dice: needs one more roll: 1D47 for the third part "
       "(HalflingSurnameTable)\n"},
      {{"--race", "orc", "--dice", "5,1"},
       "",
       "tald-names: --dice: roll 5 is not a face of 1D4 for the first part (OrcForenames or "
       "OrcWomenForenames) (1 to 4)\n"},
      {{"--race", "night-goblin", "--gender", "male"},
       "",
       "tald-names: --gender: Night Goblin names have no gender\n"},
      {{"--race", "orc", "--region", "kislev"},
       "",
       "tald-names: --region: only Human names have a region, and --race is orc\n"},
      {{"--race", "elf"},
       "",
       "tald-names: --race: 'elf' is not a race; use " + ours + ", orc or night-goblin\n"},
      {{"tables", "OrcClans"},
       "OrcClans (weighted, 1D4)\n1-3\tof the Broken Tusk\n4\tBonebiter\n",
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
  const ToolRun all =
      RunTool(With(races, {"--race", "night-goblin", "-n", "376", "--unique", "--seed", "3"}));
  EXPECT_EQ(all.status, 0) << all.err;
  EXPECT_EQ(LineSet(all.out).size(), 376U);
  EXPECT_EQ(
      RunTool(With(races, {"--race", "night-goblin", "-n", "376", "--unique", "--seed", "3"})).out,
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
            RunTool({"words", "races"}).out + "orc\nnight-goblin\n");
  EXPECT_EQ(RunTool(With(races, {"words", "formats"})).out, RunTool({"words", "formats"}).out);
  const ToolRun listed = RunTool(With(races, {"tables"}));
  EXPECT_EQ(LineSet(listed.out).count("GoblinStarts"), 1U);
  EXPECT_EQ(Json::parse(RunTool(With(races, {"tables", "GoblinStarts", "--format", "json"})).out),
            Json::parse(R"({"tables": [{"name": "GoblinStarts", "kind": "faces", "sides": 3,
                            "entries": ["Gro", "Grot", "Snag"]}]})"));
}

// A part may start a race's surname ("stage": "surname"), which a front end then rolls again on
// its own. The names stay those of the same race without it, the export keeps it, and a stage
// that cannot be is said with the file, the race and the part.
TEST(OwnRaces, ASurnameStageKeepsTheNamesAndReadsBack) {
  const Scratch scratch;
  const std::string tables = R"j("tables": [
    {"name": "ShemForenames", "entries": ["אברהם", "שרה", "رَيحانة"]},
    {"name": "ShemSuffixes", "entries": ["־אל", "ـي"]},
    {"name": "ShemHouses", "entries": ["בן דוד", "ابن رشد", "Ibáñez"]}
  ])j";
  const auto race = [&](const std::string& name, const std::string& parts) {
    return scratch.Write(
        name, "{" + tables + R"j(, "races": [{"name": "Shem", "parts": [)j" + parts + "]}]}");
  };
  const std::string plain = race("plain.json", R"j({"table": "ShemForenames", "join": ""},
      {"table": "ShemSuffixes"}, {"table": "ShemHouses"})j");
  const std::string staged = race("staged.json", R"j({"table": "ShemForenames", "join": ""},
      {"table": "ShemSuffixes"}, {"table": "ShemHouses", "stage": "surname"})j");
  for (const std::string& file : {plain, staged}) {
    const ToolRun run =
        RunTool({"--tables", file, "--race", "shem", "-n", "2", "--dice", "3,2,2,1,1,3"});
    EXPECT_EQ(run.out, "رَيحانةـي ابن رشد\nאברהם־אל Ibáñez\n") << file;
    EXPECT_EQ(run.err, "");
  }
  EXPECT_EQ(RunTool({"--tables", plain, "--race", "shem", "--seed", "5", "-n", "50"}).out,
            RunTool({"--tables", staged, "--race", "shem", "--seed", "5", "-n", "50"}).out);

  const ToolRun exported = RunTool({"--tables", staged, "tables", "--format", "json"});
  const Json parts = Json::parse(exported.out)["races"][0]["parts"];
  EXPECT_FALSE(parts[0].contains("stage"));
  EXPECT_EQ(parts[2]["stage"], "surname");
  EXPECT_FALSE(
      Json::parse(
          RunTool({"--tables", plain, "tables", "--format", "json"}).out)["races"][0]["parts"][2]
          .contains("stage"));
  const std::string again = scratch.Write("again.json", exported.out);
  EXPECT_EQ(RunTool({"--tables", again, "tables", "--format", "json"}).out, exported.out);

  const MistakeCase cases[] = {
      {{"--tables", race("word.json", R"j({"table": "ShemForenames"}, {"table": "ShemHouses",
            "stage": "family"})j")},
       {"word.json", "race Shem, part 2", "'stage' is \"family\""}},
      {{"--tables", race("first.json", R"j({"table": "ShemHouses", "stage": "surname"})j")},
       {"first.json", "race Shem, part 1", "the first part is of the forename"}},
      {{"--tables", race("after.json", R"j({"table": "ShemForenames"}, {"table": "ShemHouses",
            "stage": "surname"}, {"table": "ShemSuffixes", "stage": "forename"})j")},
       {"after.json", "race Shem, part 3", "a part of the forename comes after the surname"}},
      {{"--tables",
        race("joined.json", R"j({"table": "ShemForenames", "join": ""}, {"table": "ShemSuffixes",
            "stage": "surname"})j")},
       {"joined.json", "race Shem, part 2", "the surname follows the forename after a blank"}},
  };
  for (const MistakeCase& c : cases) {
    ExpectMistake(c);
  }
}

// A race's word is a user's text like the names: a spreadsheet must not run it as a formula.
TEST(OwnRaces, CsvDisarmsTheRaceLikeEveryCell) {
  const Scratch scratch;
  const std::string tables =
      scratch.Write("formulas.json",
                    R"j({"tables": [{"name": "Orcish", "entries": ["Gásh", "=Grub"]}], "races": [)j"
                    R"j({"name": "=1+1", "parts": [{"table": "Orcish"}]},)j"
                    R"j({"name": "@SUM(A1:A9)", "parts": [{"table": "Orcish"}]}]})j");
  const std::pair<Args, std::string> cases[] = {
      {{"--race", "=1+1", "--dice", "1"}, "Gásh,'=1+1,,,1\n"},
      {{"--race", "@sum(a1:a9)", "--dice", "2"}, "'=Grub,'@sum(a1:a9),,,2\n"},
  };
  for (const auto& [args, line] : cases) {
    SCOPED_TRACE(Joined(args));
    const ToolRun run = RunTool(With({"--tables", tables, "--format", "csv"}, args));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "name,race,gender,region,rolls\n" + line);
  }
}

// The race limit is said with the file and the race past it; a value of a race's echoed in a
// message is cut at 100 bytes, as any value of a file's is, and so is a word on the command line.
TEST(OwnRaces, TheLimitAndLongValuesAreSaidWithTheFile) {
  const Scratch scratch;
  std::string many =
      R"({"tables": [{"name": "OgreNames", "entries": ["Brug", "Gôrk"]}], "races": [)";
  // One more than the codes a byte holds beside ours.
  const int ogres = 257 - static_cast<int>(Lines(RunTool({"words", "races"}).out).size());
  for (int i = 1; i <= ogres; ++i) {
    many += (i > 1 ? ", " : "") + std::string(R"({"name": "Ogre)") + std::to_string(i) +
            R"(", "parts": [{"table": "OgreNames"}]})";
  }
  const std::string huge(1 << 20, 'x');
  const auto race = [&scratch, &huge](const std::string& name, const std::string& fields) {
    return Args{
        "--tables",
        scratch.Write(name, R"({"tables": [{"name": "OgreNames", "entries": ["Brug"]}], )"
                            R"("races": [{"name": ")" +
                                (fields.empty() ? huge : "Ogre") + R"(", "parts": [)" +
                                (fields.empty() ? R"({"table": "OgreNames"})" : fields) + "]}]}")};
  };
  const std::string cut = std::string(99, 'x') + "x…'";
  ExpectMistake(
      {{"--tables", scratch.Write("many.json", many + "]}")},
       {"many.json, race Ogre" + std::to_string(ogres) + ": no race code is left; at most " +
        std::to_string(ogres - 1) + " races of your own are taken at once"}});
  // A race's name past 100 bytes breaks the rule of names and is not echoed at all.
  ExpectMistake({race("name.json", ""),
                 {"name.json, race 1: the race's name is 1048576 bytes long, more than 100"},
                 {"xxx"}});
  ExpectMistake({race("table.json", R"({"table": "OgreNames"}, {"table": ")" + huge + R"("})"),
                 {"table.json, race Ogre, part 2: there is no table named 'xxx", cut}});
  ExpectMistake({race("join.json", R"({"table": "OgreNames", "join": ")" + huge +
                                       R"("}, {"table": "OgreNames"})"),
                 {"join.json, race Ogre, part 1: 'join' is \"xxx", "x…\"; a part joins"}});
  ExpectMistake({{"--race", huge.substr(0, 1000)}, {"--race: 'xxx", cut + " is not a race"}});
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
      {json("race-bad-join.json"), {"race-bad-join.json", "race Orc, part 1", "'join' is \"-\""}},
      {With(json("own-races.json"), {"--tables", Fixture("own-races.json")}),
       {"own-races.json", "OrcForenames is given more than once"}},
  };
  for (const MistakeCase& c : cases) {
    ExpectMistake(c);
  }
}

}  // namespace
}  // namespace tald
