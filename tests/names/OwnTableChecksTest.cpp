// Tables a user brings in place of the catalogue's: what is refused and why, and a replacement
// that the generators roll on while it lasts and that leaves the catalogue as it was after.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "names/Name.h"
#include "names/NearestName.h"
#include "names/TablesInForce.h"
#include "names/Unicode.h"
#include "support/ScriptedDice.h"
#include "support/TableFacts.h"

namespace tald {
namespace {

// Small builders turn literals into OwnEntries, and these are fed either to CheckOwnTable, which
// judges a table without putting it in force, or to an OwnTablesInForce object, which does put it
// in force. What is in force is state shared by the lookups, the region lists and the generators,
// so the tests keep that object in an inner block. Assertions inside the block see the user's
// tables, and those after its closing brace see what its end restored. Suggesting a name for a
// misspelt table is tested apart from both.
OwnEntries Texts(std::vector<std::string> texts) {
  OwnEntries table;
  table.texts = std::move(texts);
  return table;
}

// Sets the kind explicitly, where Texts leaves it at its default. The kind decides whether a table
// suits the built-in one it stands in for, even when it holds no entries: Rows({}) is refused for
// having no rows, Texts({}) for having no names.
OwnEntries Rows(std::vector<OwnRow> rows) {
  OwnEntries table;
  table.kind = TableKind::Weighted;
  table.rows = std::move(rows);
  return table;
}

// One row for each face 1..count.
OwnEntries OneFaceRows(std::size_t count) {
  OwnEntries table = Rows({});
  // A count of 3 gives 1-1, 2-2, 3-3. The rows start at 1 and leave no gap or overlap, so at
  // kMaxWeightedRows + 1 the number of rows is the one rule broken and the expected message can't
  // come from another.
  for (std::size_t face = 1; face <= count; ++face) {
    table.rows.push_back({static_cast<std::int64_t>(face), static_cast<std::int64_t>(face), "A"});
  }
  return table;
}

struct CheckCase {
  const char* what;
  const char* builtIn;
  OwnEntries table;
  // Counts from zero, so an empty second text is entry 1. It stays nullopt for a table that is
  // taken and also for a fault of the table as a whole, such as a wrong kind or too many names.
  std::optional<std::size_t> entry;  // the entry at fault, if one is
  // A part of the message is enough, since it is searched for within the whole text.
  std::string says;                  // empty: the table is taken
};

TEST(CheckOwnTable, TakesWellFormedTablesAndNamesTheEntryAtFault) {
  // Limits are tested on both sides, as with 100 and 101 bytes. Length counts bytes, not letters:
  // 50 + 4 * 2 + 43 is 101 bytes in 97 letters. A gap is charged to the row after it, so 1-5 then
  // 9-100 lacks 6-8 at entry 1. With 1-5, 11-100, 6-10, a check that stopped at the second row
  // would report 6-10 missing there; the expected fault is entry 2, so later rows must count
  // before a gap is reported.
  const CheckCase cases[] = {
      {"a shorter list", "EmpireSurnames", Texts({"Eisen", "Fluss"}), std::nullopt, ""},
      {"a longer die", "NorscaMaleForenameTable", Texts(std::vector<std::string>(20, "Ulf")),
       std::nullopt, ""},
      {"letters beyond ASCII", "EmpireSurnames", Texts({"José", "Ærøskøbing", "Ŵŷ", "名前"}),
       std::nullopt, ""},
      {"100 bytes", "EmpireSurnames", Texts({std::string(100, 'x')}), std::nullopt, ""},
      {"the largest die", "WoodElfPrefixTable",
       Rows({{1, 999'999, "Aes"}, {1'000'000, 1'000'000, "Ca"}}), std::nullopt, ""},
      {"the most rows", "WoodElfPrefixTable", OneFaceRows(kMaxWeightedRows), std::nullopt, ""},

      {"rows for a list", "EmpireSurnames", Rows({{1, 2, "Adorf"}}), std::nullopt,
       "EmpireSurnames is a list of names, not rows"},
      {"a list for rows", "WoodElfPrefixTable", Texts({"Aes"}), std::nullopt,
       "WoodElfPrefixTable is rows, not a list of names"},
      {"no names", "HalflingSurnameTable", Texts({}), std::nullopt, "the table has no names"},
      {"no rows", "DwarfMaleForenameTable", Rows({}), std::nullopt, "the table has no rows"},
      {"too many names", "EmpireSurnames", Texts(std::vector<std::string>(1'000'001, "A")),
       std::nullopt, "1,000,001 names, more than the 1,000,000 faces"},
      {"too many rows", "WoodElfPrefixTable", OneFaceRows(kMaxWeightedRows + 1), std::nullopt,
       "65,537 rows, more than 65,536"},

      {"an empty text", "EmpireSurnames", Texts({"Adorf", ""}), 1, "the text is empty"},
      {"an empty row", "WoodElfPrefixTable", Rows({{1, 100, ""}}), 0, "the text is empty"},
      {"101 bytes", "EmpireSurnames", Texts({"A", std::string(101, 'x')}), 1,
       "101 bytes long, more than 100"},
      {"101 bytes of two-byte letters", "EmpireSurnames",
       Texts({std::string(50, 'x') + "éééé" + std::string(43, 'x')}), 0, "101 bytes long"},
      {"a bell", "EmpireSurnames", Texts({"Ad\aorf"}), 0, "control character"},
      {"a tab", "EmpireSurnames", Texts({"Ad\torf"}), 0, "control character"},
      {"a line break", "NorscaMaleForenameTable", Texts({"Ulf", "Sv\nen"}), 1, "control character"},
      {"delete", "EmpireSurnames", Texts({"Adorf\x7f"}), 0, "control character"},
      {"a control of Latin-1", "EmpireSurnames", Texts({"Ad\xc2\x85orf"}), 0, "control character"},
      {"a stray byte", "EmpireSurnames", Texts({"Ad\xff"}), 0, "not UTF-8"},
      {"a letter cut short", "EmpireSurnames", Texts({"Ad\xc3"}), 0, "not UTF-8"},
      {"an overlong slash", "EmpireSurnames", Texts({"\xc0\xaf"}), 0, "not UTF-8"},
      {"a surrogate", "EmpireSurnames", Texts({"\xed\xa0\x80"}), 0, "not UTF-8"},
      {"a control in a row", "WoodElfSuffixTable", Rows({{1, 50, "wine"}, {51, 100, "a\x1b[0m"}}),
       1, "control character"},
      // What shows nothing or turns the text around: two such names look alike.
      {"a right-to-left override", "EmpireSurnames", Texts({"Pet\u202Erov"}), 0,
       "holds U+202E, a character that shows nothing"},
      {"a bidi isolate", "EmpireSurnames", Texts({"\u2066Petrov"}), 0, "holds U+2066"},
      {"a zero-width space", "EmpireSurnames", Texts({"Pet\u200Brov"}), 0, "holds U+200B"},
      {"a zero-width joiner", "EmpireSurnames", Texts({"Pet\u200Drov"}), 0, "holds U+200D"},
      {"a word joiner", "EmpireSurnames", Texts({"Pet\u2060rov"}), 0, "holds U+2060"},
      {"a byte order mark inside", "EmpireSurnames", Texts({"Pet\uFEFFrov"}), 0, "holds U+FEFF"},
      {"a soft hyphen", "EmpireSurnames", Texts({"Pet\u00ADrov"}), 0, "holds U+00AD"},
      {"a tag character", "EmpireSurnames", Texts({"Petrov\U000E0041"}), 0, "holds U+E0041"},
      {"a line separator", "EmpireSurnames", Texts({"Pet\u2028rov"}), 0, "holds U+2028"},
      {"a paragraph separator", "WoodElfSuffixTable", Rows({{1, 100, "wi\u2029ne"}}), 0,
       "holds U+2029"},
      // Default-ignorable code points of other categories, the Hangul fillers among them.
      {"a combining grapheme joiner", "EmpireSurnames", Texts({"Pet\u034Frov"}), 0,
       "holds U+034F, a character that shows nothing"},
      {"a variation selector", "EmpireSurnames", Texts({"Petrov\uFE0F"}), 0, "holds U+FE0F"},
      {"a Hangul filler", "EmpireSurnames", Texts({"\u3164"}), 0, "holds U+3164"},
      {"a Hangul choseong filler", "EmpireSurnames", Texts({"Kim\u115F"}), 0, "holds U+115F"},
      {"a Hangul jungseong filler", "EmpireSurnames", Texts({"Kim\u1160"}), 0, "holds U+1160"},
      {"a halfwidth Hangul filler", "EmpireSurnames", Texts({"Kim\uFFA0"}), 0, "holds U+FFA0"},
      {"a Mongolian selector", "EmpireSurnames", Texts({"Bat\u180B"}), 0, "holds U+180B"},
      {"Hangul itself", "EmpireSurnames", Texts({"김민준", "\u1100\u1161"}), std::nullopt, ""},
      {"a leading combining mark", "EmpireSurnames", Texts({"\u0301Petrov"}), 0,
       "starts with U+0301, a mark that belongs on the character before it"},
      {"only blanks", "EmpireSurnames", Texts({"   "}), 0, "the text is blank"},
      {"only wide blanks", "WoodElfSuffixTable", Rows({{1, 100, "\u3000\u00A0"}}), 0,
       "the text is blank"},
      {"a combining mark after a letter", "EmpireSurnames",
       Texts({"I\u0301n\u0303igo", "Yegor Petrov"}), std::nullopt, ""},

      {"a gap of one", "WoodElfPrefixTable", Rows({{1, 5, "Aes"}, {7, 100, "Ca"}}), 1,
       "no row holds 6"},
      {"a gap of three", "WoodElfPrefixTable", Rows({{1, 5, "Aes"}, {9, 100, "Ca"}}), 1,
       "no row holds 6-8"},
      {"an overlap", "WoodElfPrefixTable", Rows({{1, 5, "Aes"}, {5, 100, "Ca"}}), 1,
       "the row 5-100 overlaps 1-5"},
      {"low above high", "WoodElfPrefixTable", Rows({{1, 5, "Aes"}, {9, 6, "Ca"}}), 1,
       "the low roll of 9-6 is above its high roll"},
      {"back down", "WoodElfPrefixTable", Rows({{1, 5, "Aes"}, {6, 100, "Ca"}, {3, 4, "Ei"}}), 2,
       "the row 3-4 comes after 6-100: rows must go up in order"},
      // Every face is held, but one row was put too late: that row is the slip, not a gap.
      {"a row put too late", "WoodElfPrefixTable",
       Rows({{1, 5, "Aes"}, {11, 100, "Ca"}, {6, 10, "Ei"}}), 2,
       "the row 6-10 comes after 11-100: rows must go up in order"},
      {"a start at 2", "WoodElfPrefixTable", Rows({{2, 100, "Aes"}}), 0,
       "the first row starts at 2, not 1"},
      {"a start at 0", "WoodElfPrefixTable", Rows({{0, 100, "Aes"}}), 0,
       "the first row starts at 0, not 1"},
      {"a die too large", "WoodElfPrefixTable", Rows({{1, 1'000'001, "Aes"}}), 0,
       "goes past the largest die, 1D1,000,000"},
      {"a last row too large", "WoodElfPrefixTable",
       Rows({{1, 10, "Aes"}, {11, 4'000'000'000, "Ca"}}), 1, "the row 11-4,000,000,000 goes past"},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The case is checked against this table's kind. An unknown name ends the whole test here,
    // before the null pointer is dereferenced.
    const Table* builtIn = FindTable(c.builtIn);
    ASSERT_NE(builtIn, nullptr);
    const std::optional<TableFault> fault = CheckOwnTable(*builtIn, c.table);
    if (c.says.empty()) {
      // The message is read only when the expectation fails, which is when a fault exists to read
      // it from.
      EXPECT_FALSE(fault.has_value()) << fault->what;
      continue;
    }
    // Must be an ASSERT, because the next two lines read through the optional.
    ASSERT_TRUE(fault.has_value());
    // Compares two optionals: a fault of the whole table must name no entry, and nullopt does not
    // match entry 0.
    EXPECT_EQ(fault->entry, c.entry);
    EXPECT_NE(fault->what.find(c.says), std::string::npos) << fault->what;
  }
}

// The three slips differ in kind: a letter left out, letter case alone, and a different ending,
// where "s" stands for "Table".
TEST(NearestTableName, SuggestsTheTableMeant) {
  EXPECT_EQ(NearestTableName("EmpireSurname"), "EmpireSurnames");
  EXPECT_EQ(NearestTableName("woodelfprefixtable"), "WoodElfPrefixTable");
  EXPECT_EQ(NearestTableName("NorscaFemaleForenames"), "NorscaFemaleForenameTable");
}

// A table added for the run is found by its name in any case and in either form of its accents,
// among many, and is gone when its replacement ends.
TEST(OwnTablesInForce, AddedTablesAreFoundByTheKeyOfTheirName) {
  // The left side has the accented capital as one code point, the right a small letter followed by
  // U+0308. Equal keys need both case and composition to be evened out.
  EXPECT_EQ(unicode::Folded("ÄRGER"), unicode::Folded("a\u0308rger"));
  EXPECT_EQ(unicode::Folded("ŁUKASZ Núñez"), "łukasz núñez");
  EXPECT_EQ(unicode::Folded("EmpireSurnames"), "empiresurnames");
  {
    OwnTablesInForce replacement;
    // Makes Table0 to Table4999, so Table5000 below is the first name not added.
    for (int i = 0; i < 5000; ++i) {
      replacement.Add("Table" + std::to_string(i), Texts({"A"}));
    }
    const Table& anger = replacement.Add("Ärger", Texts({"Grimm"}));
    // Compares addresses, so the lookup must return the very table that Add stored, not an equal
    // one.
    EXPECT_EQ(FindTableInForce("A\u0308RGER"), &anger);
    EXPECT_EQ(FindTableInForce("ärger"), &anger);
    // Folding serves the lookup alone: the table keeps the spelling it was added under.
    EXPECT_EQ(FindTableInForce("TABLE4999")->name, "Table4999");
    EXPECT_EQ(FindTableInForce("Table5000"), nullptr);
    // A name that was not added still leads to the catalogue's own table.
    EXPECT_EQ(FindTableInForce("EMPIRESURNAMES"), FindTable("EmpireSurnames"));
    // Names clash by their folded key, so a different case is a duplicate. The refused table is
    // not counted below: 5000 from the loop and one more make 5001.
    EXPECT_THROW(replacement.Add("ÄRGER", Texts({"B"})), std::invalid_argument);
    EXPECT_EQ(TablesInForce().size(), Tables().size() + 5001U);
  }
  // Looked up by name, since the reference taken inside the block must not be used once the
  // replacement has ended.
  EXPECT_EQ(FindTableInForce("ärger"), nullptr);
  EXPECT_EQ(TablesInForce().size(), Tables().size());
}

TEST(OwnTablesInForce, TheGeneratorsRollOnItWhileItLasts) {
  FillNameLists();
  // These references are taken once and read before, during and after the replacement. The same
  // Table object shows the new entries and later the old ones, so code holding such a reference
  // needs no new lookup.
  const Table& surnames = *FindTable("EmpireSurnames");
  const Table& norscaMen = *FindTable("NorscaMaleForenameTable");
  const Table& elfSuffixes = *FindTable("WoodElfSuffixTable");
  const auto norscan = [](std::initializer_list<std::int64_t> faces) {
    // The dice are not passed to the generator; they take effect by being alive during the call.
    // Faces are used in order, forename first: {8, 1} gives Rolf, then Adorf.
    testing::ScriptedDice dice(faces);
    std::string name;
    TRelation none{};
    GenerateRandomName(race::Human, gender::Male, region::Norsca, none, none, name);
    return name;
  };
  EXPECT_EQ(norscan({8, 1}), "Rolf Adorf");
  {
    OwnTablesInForce replacement;
    replacement.Replace(surnames, Texts({"Eisen", "Fluss", "Grau"}));
    replacement.Replace(norscaMen, Texts({"Ulf", "Sven"}));
    // The die follows from the last row's high roll, here 10, not from the number of rows.
    replacement.Replace(elfSuffixes, Rows({{1, 7, "wen"}, {8, 10, "dor"}}));
    EXPECT_TRUE(replacement.Replaces(surnames));
    EXPECT_FALSE(replacement.Replaces(*FindTable("KislevSurnames")));

    // Norsca's random names take the Empire's surnames, now three; the list is refilled too.
    EXPECT_EQ(norscan({2, 3}), "Sven Grau");
    EXPECT_EQ(surnames.Sides(), 3);
    // The region's list is separate from the table and must follow it. It counts from 1, so [1] is
    // the first name.
    EXPECT_EQ(ListsOfRegion(region::Empire).surnames.Count(), 3);
    EXPECT_EQ(ListsOfRegion(region::Empire).surnames[1], "Eisen");
    // A loaded weighted table has its face index: faces 8 to 10 are its second row.
    EXPECT_EQ(elfSuffixes.Sides(), 10);
    EXPECT_EQ(elfSuffixes.TextOfFace(7), "wen");
    EXPECT_EQ(elfSuffixes.TextOfFace(8), "dor");
    EXPECT_EQ(elfSuffixes.TextOfFace(10), "dor");

    // A table can be replaced once within one replacement; a second try throws.
    EXPECT_THROW(replacement.Replace(surnames, Texts({"Again"})), std::invalid_argument);
    // Uses a table not yet replaced, so the throw comes from the empty text and not from a repeat.
    EXPECT_THROW(replacement.Replace(*FindTable("KislevSurnames"), Texts({""})),
                 std::invalid_argument);
  }
  // The catalogue's own tables are back, whole.
  constexpr int kSurnames = testing::SidesOf("EmpireSurnames");
  // Rolls the last face, which the three-name table lacked, to show that the end of the list is
  // back too. The expected size is a compile-time constant, so it can't be skewed by what the
  // replacement left behind.
  EXPECT_EQ(norscan({8, kSurnames}), "Rolf Zischer");
  EXPECT_EQ(surnames.Sides(), kSurnames);
  EXPECT_EQ(ListsOfRegion(region::Empire).surnames.Count(), kSurnames);
  EXPECT_EQ(elfSuffixes.Sides(), 100);
  // Pairs with FillNameLists at the start and comes last, because the generator and list checks
  // above need the lists filled.
  ReleaseNameLists();
}

}  // namespace
}  // namespace tald
