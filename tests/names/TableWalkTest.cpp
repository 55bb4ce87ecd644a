// Walks every constant name table of the catalogue: the structure and text of each, and for the
// tables listed below their telling rows, widths and text forms.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "names/Catalogue.h"
#include "names/tables/DwarfFemaleForenameTable.h"
#include "names/tables/DwarfMaleForenameTable.h"
#include "names/tables/EmpireFemaleForenameTable.h"
#include "names/tables/EmpireMaleForenameTable.h"
#include "names/tables/HalflingFemaleForenameTable.h"
#include "names/tables/HalflingMaleForenameTable.h"
#include "names/tables/HalflingSurnameTable.h"
#include "names/tables/NorscaFemaleForenameTable.h"
#include "names/tables/NorscaMaleForenameTable.h"
#include "names/tables/WoodElfPrefixTable.h"
#include "names/tables/WoodElfSuffixTable.h"
#include "support/NameText.h"
#include "support/TableFacts.h"

namespace tald {
namespace {

using testing::CodePoints;
using testing::IsLower;
using testing::IsNameCharacter;
using testing::IsUpper;

// The case that CheckText asks of a text's first character. After the first character both values
// ask for the same, lower case, so a capital in the middle of a word fails under either.
enum class Shape {
  Capitalised,  // a capital, then lower case (and parentheses where allowed)
  LowerCase,
};

// What CheckText holds one text against. Both lengths are inclusive and count code points,
// parentheses among them: "Al(d)" has length 5, and an accented letter held as one code point
// counts as 1 however many bytes it takes in UTF-8.
struct TextRule {
  Shape shape;
  std::size_t minLength;
  std::size_t maxLength;
  bool parentheses;
};

// Returns an empty string for a text that keeps the rule and otherwise a short reason for the
// first breach. Callers compare the result with "" so that a failing test prints the reason and
// not just false.
std::string CheckText(std::string_view text, const TextRule& rule) {
  const std::u32string chars = CodePoints(text);
  // An empty result stands for bad UTF-8 as well as for no text, so one message covers both.
  if (chars.empty()) {
    return "not UTF-8 or empty";
  }
  if (chars.size() < rule.minLength || chars.size() > rule.maxLength) {
    return "length " + std::to_string(chars.size());
  }
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const char32_t c = chars[i];
    const bool paren = c == U'(' || c == U')';
    if (paren && !rule.parentheses) {
      return "parenthesis";
    }
    // Only index 0 can call for a capital. The exemption for parentheses does not move that place
    // along: a capitalised text that opened with "(" would pass index 0 and then need lower case
    // at index 1.
    const bool wantUpper = i == 0 && rule.shape == Shape::Capitalised;
    if (!paren && (wantUpper ? !IsUpper(c) : !IsLower(c))) {
      return "letter case or character at " + std::to_string(i);
    }
  }
  return {};
}

// Every random-name table the catalogue holds, listed below or not: its rows or faces as many as
// its facts say, each text a name's piece (letters, blanks inside, the marks names use and the
// parentheses of a letter that may be left out) and none twice.
TEST(RandomNameTables, EveryTableOfTheCatalogueIsWellFormed) {
  for (const Table& table : Tables()) {
    // List tables drop out here. What follows reads `rows` for the Weighted kind and `texts` for
    // whatever else is left.
    if (table.kind == TableKind::List) {
      continue;
    }
    SCOPED_TRACE(std::string(table.name));
    const testing::TableFact* fact = testing::FactOf(table.name);
    ASSERT_NE(fact, nullptr) << "no facts in tests/support/TableFacts.h";
    // Rows and sides are separate facts, since a weighted row takes several faces:
    // WoodElfPrefixTable has 45 rows on 100 faces. In a table with one text per face the two are
    // equal.
    const std::size_t rows =
        table.kind == TableKind::Weighted ? table.rows.size() : table.texts.size();
    EXPECT_EQ(rows, fact->rows);
    EXPECT_EQ(table.Sides(), fact->sides);
    std::set<std::string_view> texts;
    // Faces count from 1 to the number of sides, both included. Going through TextOfFace and not
    // through the rows puts the look-up under test as well, and works for both kinds.
    for (std::int32_t face = 1; face <= table.Sides(); ++face) {
      texts.insert(table.TextOfFace(face));
    }
    // The faces of one weighted row give the same text, so the set folds them into one entry:
    // faces 1, 2 and 3 of the Wood Elf prefixes add "Aes" once. If two rows shared a text, the set
    // would come out one short of the row count.
    EXPECT_EQ(texts.size(), fact->rows) << "a text twice";
    for (std::string_view text : texts) {
      SCOPED_TRACE(std::string(text));
      const std::u32string chars = CodePoints(text);
      // This has to be an ASSERT, because front() and back() below are undefined on an empty
      // string.
      ASSERT_FALSE(chars.empty());
      EXPECT_NE(chars.front(), U' ');
      EXPECT_NE(chars.back(), U' ');
      for (const char32_t c : chars) {
        EXPECT_TRUE(IsNameCharacter(c, true)) << static_cast<std::uint32_t>(c);
      }
    }
  }
}

// The count of rows and the die come from the tests' table facts.
struct WeightedCase {
  // One weighted table with the limits it must keep. The widths are inclusive and count both ends
  // of a row, high - low + 1. `rows` is a view of the constant array itself, which the last
  // Catalogue test relies on when it compares addresses.
  const char* name;
  std::span<const WeightedRow> rows;
  std::int32_t minWidth;
  std::int32_t maxWidth;
  TextRule rule;
};

// The width limits are meant to be tight. For the dwarf women, 6 is the width of Zylra (995 to
// 1000) and 27 that of Karstin (527 to 553), so narrowing or widening either row beyond them fails
// here.
const WeightedCase kWeighted[] = {
    {"WoodElfPrefixTable", WoodElfPrefixTable, 1, 3, {Shape::Capitalised, 2, 8, true}},
    {"WoodElfSuffixTable", WoodElfSuffixTable, 1, 3, {Shape::LowerCase, 3, 9, true}},
    {"DwarfMaleForenameTable", DwarfMaleForenameTable, 4, 12, {Shape::Capitalised, 3, 16, true}},
    {"DwarfFemaleForenameTable",
     DwarfFemaleForenameTable,
     6,
     27,
     {Shape::Capitalised, 3, 16, false}},
    {"EmpireMaleForenameTable", EmpireMaleForenameTable, 1, 33, {Shape::Capitalised, 3, 16, false}},
    {"EmpireFemaleForenameTable",
     EmpireFemaleForenameTable,
     2,
     25,
     {Shape::Capitalised, 3, 16, false}},
};

TEST(WeightedTables, AreContiguousWithinTheirWidthsAndWellFormed) {
  for (const WeightedCase& table : kWeighted) {
    SCOPED_TRACE(table.name);
    const testing::TableFact* fact = testing::FactOf(table.name);
    ASSERT_NE(fact, nullptr);
    ASSERT_EQ(table.rows.size(), fact->rows);
    // The face at which the coming row must start. Carried from row to row, it shows both gaps and
    // overlaps in one pass: after "Aes" on 1 to 3 it is 4, where "Air" must begin, and after "Air"
    // on 4 to 5 it is 6.
    std::int32_t next = 1;
    std::set<std::string_view> texts;
    for (const WeightedRow& row : table.rows) {
      SCOPED_TRACE(std::string(row.text));
      // A gap leaves `low` above `next`, an overlap leaves it below. The check does not stop the
      // test, so the rows after a bad one are still examined.
      EXPECT_EQ(row.low, next);
      const std::int32_t width = row.high - row.low + 1;
      EXPECT_GE(width, table.minWidth);
      EXPECT_LE(width, table.maxWidth);
      EXPECT_EQ(CheckText(row.text, table.rule), "");
      // insert() reports false in `second` when the text is already in the set.
      EXPECT_TRUE(texts.insert(row.text).second) << "twice";
      // Taken from the row's own end and not from the expected one, so a single break is reported
      // once and does not make every later row fail.
      next = row.high + 1;
    }
    // After the last row `next` is one past its end, so this ties the end of the table to the
    // highest face of the die.
    EXPECT_EQ(next - 1, fact->sides);
  }
}

// The face index behind every lookup must agree with the rows themselves.
TEST(WeightedTables, EveryFaceFindsTheRowThatHoldsIt) {
  for (const Table& table : Tables()) {
    if (table.kind != TableKind::Weighted) {
      continue;
    }
    SCOPED_TRACE(std::string(table.name));
    // The index has one entry for each face, however few rows there are: a die of 1000 needs 1000
    // entries.
    ASSERT_EQ(table.rowOfFace.size(), static_cast<std::size_t>(table.Sides()));
    for (const WeightedRow& row : table.rows) {
      // Both ends belong to the row. "Eckhard" on 249 to 249 is looked up once, "Adam" on 1 to 2
      // twice.
      for (std::int32_t face = row.low; face <= row.high; ++face) {
        ASSERT_EQ(table.TextOfFace(face), row.text) << face;
      }
    }
  }
}

// The text a roll of `face` gives on the catalogue's table of that name.
std::string_view LookUp(std::string_view table, std::int32_t face) {
  // The name must be one the catalogue holds, because the pointer from FindTable is followed at
  // once.
  return FindTable(table)->TextOfFace(face);
}

// One table with a single text for each face, so there are no ranges to describe. Mind the order
// of the last two fields: the longest comes before the shortest, while TextRule takes its minimum
// first.
struct FacesCase {
  const char* name;
  std::span<const std::string_view> texts;
  std::size_t longest;
  std::size_t shortest;
};

// Both lengths are reached in the tables: among the Norsca men "Anders" has 6 letters and "Knud"
// 4, among the women "Agnetha" has 7 and "Gitta" 5.
const FacesCase kFaces[] = {
    {"HalflingMaleForenameTable", HalflingMaleForenameTable, 11, 3},
    {"HalflingFemaleForenameTable", HalflingFemaleForenameTable, 10, 3},
    {"HalflingSurnameTable", HalflingSurnameTable, 13, 3},
    {"NorscaMaleForenameTable", NorscaMaleForenameTable, 6, 4},
    {"NorscaFemaleForenameTable", NorscaFemaleForenameTable, 7, 5},
};

TEST(OnePerFaceTables, HoldTheirCountOfDistinctCapitalisedWords) {
  for (const FacesCase& table : kFaces) {
    SCOPED_TRACE(table.name);
    const testing::TableFact* fact = testing::FactOf(table.name);
    ASSERT_NE(fact, nullptr);
    ASSERT_EQ(table.texts.size(), fact->rows);
    std::set<std::string_view> texts;
    for (std::string_view text : table.texts) {
      SCOPED_TRACE(std::string(text));
      // The two lengths change places here to suit TextRule, which wants the minimum first. No
      // parentheses are allowed in these tables.
      EXPECT_EQ(CheckText(text, {Shape::Capitalised, table.shortest, table.longest, false}), "");
      EXPECT_TRUE(texts.insert(text).second) << "twice";
    }
  }
}

// A row that a table must hold at its range, and whether it is the only one
// with parentheses, the widest and so on is checked separately below.
struct TellingRow {
  std::int32_t low;
  std::int32_t high;
  std::string_view text;
};

// Finds each expected row by its `low` alone and then compares the other two fields. A row with a
// new end or text therefore shows what changed, while a row that starts elsewhere is reported as
// missing. Rows of the table that are not listed are not looked at.
void ExpectRows(std::span<const WeightedRow> table, std::initializer_list<TellingRow> rows) {
  for (const TellingRow& expected : rows) {
    bool found = false;
    for (const WeightedRow& row : table) {
      if (row.low == expected.low) {
        found = true;
        EXPECT_EQ(row.high, expected.high) << expected.text;
        EXPECT_EQ(row.text, expected.text);
      }
    }
    EXPECT_TRUE(found) << expected.text << " at " << expected.low;
  }
}

// Collects the texts that contain `c` at least once. The search runs over code points, so a
// character outside ASCII can be asked for too. The views point into the table, which must outlive
// the result.
std::set<std::string_view> TextsWith(std::span<const WeightedRow> table, char32_t c) {
  std::set<std::string_view> out;
  for (const WeightedRow& row : table) {
    if (CodePoints(row.text).find(c) != std::u32string::npos) {
      out.insert(row.text);
    }
  }
  return out;
}

TEST(WoodElfTables, ShareTheirRangesAndHoldTheirTellingRows) {
  // The last face of each row, shared by both tables. The starts need no list of their own, since
  // the contiguity test ties each one to the end before it: 3, 5, 8 stand for the rows 1 to 3, 4
  // to 5 and 6 to 8.
  constexpr std::array<std::int32_t, 45> kHighs{
      3,  5,  8,  10, 12, 13, 15, 17, 19, 21, 24, 26, 29, 31, 33, 36, 38, 40, 43, 45, 47, 49, 51,
      53, 55, 57, 60, 63, 66, 68, 70, 72, 74, 77, 79, 81, 84, 86, 88, 90, 92, 94, 96, 98, 100};
  // The indexing relies on both tables having at least as many rows as this list has entries, 45.
  // The contiguity test holds their row counts to the facts.
  for (std::size_t i = 0; i < kHighs.size(); ++i) {
    EXPECT_EQ(WoodElfPrefixTable[i].high, kHighs[i]);
    EXPECT_EQ(WoodElfSuffixTable[i].high, kHighs[i]);
  }
  ExpectRows(WoodElfPrefixTable, {{1, 3, "Aes"},
                                  {4, 5, "Air"},
                                  {6, 8, "Al(d)"},
                                  {13, 13, "Ca(l)"},
                                  {20, 21, "Eldi(r)"},
                                  {48, 49, "Im(ra)"},
                                  {54, 55, "Laure(l)"},
                                  {61, 63, "Lora(l)"},
                                  {85, 86, "Tall(a)"},
                                  {91, 92, "Ullia(l)"},
                                  {93, 94, "Urdi(th)"},
                                  {99, 100, "Yav(a)"}});
  ExpectRows(WoodElfSuffixTable, {{1, 3, "alion"},
                                  {4, 5, "andar(a)"},
                                  {6, 8, "andil(e)"},
                                  {9, 10, "andilas"},
                                  {13, 13, "ane"},
                                  {22, 24, "core(l)"},
                                  {25, 26, "coran(na)"},
                                  {37, 38, "fan(a)"},
                                  {44, 45, "gran(a)"},
                                  {46, 47, "hal(i)"},
                                  {48, 49, "hil(e)"},
                                  {54, 55, "ia(n)"},
                                  {56, 57, "ina(l)"},
                                  {58, 60, "inde(l)"},
                                  {67, 68, "llana(n)"},
                                  {99, 100, "wine"}});
  // The rows listed above already include ten prefixes and twelve suffixes with parentheses. These
  // counts therefore say that no other row has them; an optional letter added elsewhere must be
  // entered here as well.
  EXPECT_EQ(TextsWith(WoodElfPrefixTable, U'(').size(), 10U);
  EXPECT_EQ(TextsWith(WoodElfSuffixTable, U'(').size(), 12U);
}

TEST(DwarfTables, HoldTheirTellingRows) {
  ExpectRows(DwarfMaleForenameTable, {{1, 9, "Alaric"},
                                      {10, 18, "Algrim"},
                                      {19, 27, "Alrik"},
                                      {54, 61, "Bel(e)gol"},
                                      {108, 115, "Brond(i)"},
                                      {994, 1000, "Zamnil"}});
  // Comparing whole sets catches a third text with parentheses as well as the loss of one of these
  // two.
  EXPECT_EQ(TextsWith(DwarfMaleForenameTable, U'('),
            (std::set<std::string_view>{"Bel(e)gol", "Brond(i)"}));
  ExpectRows(DwarfFemaleForenameTable, {{1, 23, "Alrika"},
                                        {24, 46, "Askima"},
                                        {47, 70, "Astrid"},
                                        {527, 553, "Karstin"},
                                        {995, 1000, "Zylra"}});
  // Karstin is the one widest row and Zylra the one narrowest.
  int widest = 0;
  int narrowest = 0;
  for (const WeightedRow& row : DwarfFemaleForenameTable) {
    // Both ends count: 553 - 527 + 1 is 27 and 1000 - 995 + 1 is 6. These are the limits set in
    // kWeighted, here shown to be reached by one row each.
    widest += row.high - row.low + 1 == 27 ? 1 : 0;
    narrowest += row.high - row.low + 1 == 6 ? 1 : 0;
  }
  EXPECT_EQ(widest, 1);
  EXPECT_EQ(narrowest, 1);
}

TEST(HalflingTables, HoldTheirTellingRowsAndExtremes) {
  // `face` is the number on the die, counted from 1, not an index into the array.
  struct Row {
    std::span<const std::string_view> table;
    std::size_t face;
    std::string_view text;
  };
  const Row rows[] = {
      {HalflingMaleForenameTable, 1, "Harbull"},
      {HalflingMaleForenameTable, 2, "Fidelius"},
      {HalflingMaleForenameTable, 3, "Inigo"},
      {HalflingMaleForenameTable, 9, "Maximillian"},
      {HalflingMaleForenameTable, 18, "Heironymous"},
      {HalflingMaleForenameTable, 83, "Lee"},
      {HalflingMaleForenameTable, 102, "Winton"},
      {HalflingFemaleForenameTable, 1, "Jemima"},
      {HalflingFemaleForenameTable, 2, "Lilith"},
      {HalflingFemaleForenameTable, 3, "Velma"},
      {HalflingFemaleForenameTable, 10, "Emmanuelle"},
      {HalflingFemaleForenameTable, 85, "Willa"},
      {HalflingSurnameTable, 1, "Furfoot"},
      {HalflingSurnameTable, 2, "Burrfoot"},
      {HalflingSurnameTable, 3, "Briartree"},
      {HalflingSurnameTable, 31, "Clickingheels"},
      {HalflingSurnameTable, 47, "Winterfoot"},
  };
  for (const Row& row : rows) {
    // Face 1 is element 0, hence the subtraction. A span does not check its index, so a face
    // listed above must lie within its table.
    EXPECT_EQ(row.table[row.face - 1], row.text);
  }
  // The longest and shortest texts are the named ones alone.
  const auto countOfLength = [](std::span<const std::string_view> table, std::size_t length) {
    int n = 0;
    for (std::string_view text : table) {
      n += text.size() == length ? 1 : 0;
    }
    return n;
  };
  // The two are "Maximillian" on face 9 and "Heironymous" on face 18.
  EXPECT_EQ(countOfLength(HalflingMaleForenameTable, 11), 2);
  EXPECT_EQ(countOfLength(HalflingMaleForenameTable, 3), 1);
  EXPECT_EQ(countOfLength(HalflingFemaleForenameTable, 10), 1);
  EXPECT_EQ(countOfLength(HalflingSurnameTable, 13), 1);
}

TEST(NorscaTables, AreExactlyAsListed) {
  // The vectors compare element by element, so the order is fixed too: a position is a face of the
  // die. "Gitta" before "Brita" and "Frida" at the end must not be sorted into alphabetical order,
  // or rolls would give other names.
  EXPECT_EQ(
      std::vector<std::string_view>(NorscaMaleForenameTable.begin(), NorscaMaleForenameTable.end()),
      (std::vector<std::string_view>{"Anders", "Bengt", "Holger", "Knud", "Knut", "Olaf", "Ralf",
                                     "Rolf"}));
  EXPECT_EQ(
      std::vector<std::string_view>(NorscaFemaleForenameTable.begin(),
                                    NorscaFemaleForenameTable.end()),
      (std::vector<std::string_view>{"Agnetha", "Alfrida", "Astrid", "Briget", "Gitta", "Brita",
                                     "Elfrida", "Erika", "Greta", "Ingrid", "Karelia", "Karin",
                                     "Kirsten", "Sigrid", "Sigrun", "Solveig", "Frida"}));
}

// Counts the rows of each width, keyed by the width. "Adam" on 1 to 2 adds one under 2, "Adelbert"
// on 3 to 6 one under 4.
std::map<std::int32_t, int> Widths(std::span<const WeightedRow> table) {
  std::map<std::int32_t, int> widths;
  for (const WeightedRow& row : table) {
    ++widths[row.high - row.low + 1];
  }
  return widths;
}

// Adds up how many rows have one of the given widths. A width that no row has counts as 0, found
// with find() because the map is const and must not gain entries. Each width should be given once,
// as a repeated one would be added twice.
int CountOf(const std::map<std::int32_t, int>& widths, std::initializer_list<std::int32_t> sizes) {
  int n = 0;
  for (std::int32_t size : sizes) {
    const auto it = widths.find(size);
    n += it == widths.end() ? 0 : it->second;
  }
  return n;
}

TEST(EmpireForenameTables, HoldTheirFixedRowsAndWidths) {
  ExpectRows(EmpireMaleForenameTable,
             {{1, 2, "Adam"},           {3, 6, "Adelbert"},        {7, 14, "Adolf"},
              {15, 22, "Adolphus"},     {23, 26, "Albert"},        {51, 66, "Anders"},
              {141, 164, "Bruno"},      {249, 249, "Eckhard"},     {250, 250, "Eckhardt"},
              {269, 292, "Erich"},      {293, 324, "Ernst"},       {341, 372, "Franz"},
              {547, 547, "Hildebrand"}, {548, 548, "Hildebrandt"}, {615, 638, "Kurt"},
              {729, 736, "Rolf"},       {877, 909, "Werner"},      {910, 942, "Wilhelm"},
              {960, 983, "Wolfgang"},   {984, 1000, "Wolmar"}});
  const auto male = Widths(EmpireMaleForenameTable);
  EXPECT_EQ(CountOf(male, {2}), 45);
  EXPECT_EQ(CountOf(male, {4}), 49);
  EXPECT_EQ(CountOf(male, {8}), 29);
  // The widths 33, 32, 24 and 1 belong to rows fixed above: Werner and Wilhelm; Ernst and Franz;
  // Bruno, Erich, Kurt and Wolfgang; and the pairs Eckhard, Eckhardt and Hildebrand, Hildebrandt.
  EXPECT_EQ(CountOf(male, {33}), 2);
  EXPECT_EQ(CountOf(male, {32}), 2);
  EXPECT_EQ(CountOf(male, {24}), 4);
  EXPECT_EQ(CountOf(male, {1}), 4);
  // The rest of 160 rows: the 12 are the 2, 2, 4 and 4 rows of widths 33, 32, 24 and 1, which
  // leaves 25. When rows are added or their widths change, the total and the parts have to be
  // brought into line together.
  EXPECT_EQ(CountOf(male, {3, 5, 6, 10, 11, 12, 14, 15, 16, 17, 18}), 160 - 45 - 49 - 29 - 12);

  ExpectRows(EmpireFemaleForenameTable, {{1, 5, "Agnes"},
                                         {6, 15, "Agnetha"},
                                         {16, 20, "Alexa"},
                                         {21, 30, "Alfrida"},
                                         {31, 32, "Alice"},
                                         {66, 90, "Anna"},
                                         {316, 340, "Eva"},
                                         {351, 360, "Frida"},
                                         {571, 572, "Irene"},
                                         {711, 712, "Luise"},
                                         {719, 720, "Magda"},
                                         {936, 960, "Ursula"},
                                         {991, 1000, "Mina"}});
  // Face 91 comes right after Anna's last one, 90. Looking it up fixes which name follows without
  // fixing where its row ends.
  EXPECT_EQ(LookUp("EmpireFemaleForenameTable", 91), "Astrid");
  const auto female = Widths(EmpireFemaleForenameTable);
  // Anna, Eva and Ursula, each fixed above.
  EXPECT_EQ(CountOf(female, {25}), 3);
  EXPECT_EQ(CountOf(female, {2}), 4);
  EXPECT_EQ(CountOf(female, {5}), 36);
  EXPECT_EQ(CountOf(female, {10}), 38);
  // The rest of 113 rows: the 7 are the three of width 25 and the four of width 2, which leaves
  // 32.
  EXPECT_EQ(CountOf(female, {3, 4, 7, 8, 15, 17, 20}), 113 - 36 - 38 - 7);
}

TEST(EmpireForenameTables, RelateToNorscaAndToEachOtherAsIntended) {
  const auto textsOf = [](std::span<const WeightedRow> table) {
    std::set<std::string_view> texts;
    for (const WeightedRow& row : table) {
      texts.insert(row.text);
    }
    return texts;
  };
  const auto male = textsOf(EmpireMaleForenameTable);
  const auto female = textsOf(EmpireFemaleForenameTable);
  for (std::string_view name : NorscaMaleForenameTable) {
    EXPECT_TRUE(male.contains(name)) << name;
  }
  for (std::string_view name : NorscaFemaleForenameTable) {
    // These two must be missing from the Empire table, not merely may be: adding one of them fails
    // just as dropping another Norsca name does.
    const bool expected = name != "Briget" && name != "Gitta";
    EXPECT_EQ(female.contains(name), expected) << name;
  }
  // One direction is enough, since a name found in both sets would be met while walking either.
  for (std::string_view name : male) {
    EXPECT_FALSE(female.contains(name)) << name;
  }
}

TEST(WeightedLookUp, BoundariesAreInclusiveOnBothSides) {
  constexpr std::string_view male = "EmpireMaleForenameTable";
  constexpr std::string_view female = "EmpireFemaleForenameTable";
  constexpr std::string_view prefix = "WoodElfPrefixTable";
  constexpr std::string_view suffix = "WoodElfSuffixTable";
  struct Case {
    std::string_view table;
    std::int32_t roll;
    std::string_view text;
  };
  // Rolls on both sides of a border, such as 14 and 15 or 90 and 91, catch a look-up that is off
  // by one. The rolls 1, 100 and 1000 are the ends of the dice, and 249, 250 and 13 fall on rows
  // of a single face.
  const Case cases[] = {
      {male, 1, "Adam"},       {male, 1000, "Wolmar"}, {male, 14, "Adolf"},
      {male, 15, "Adolphus"},  {male, 249, "Eckhard"}, {male, 250, "Eckhardt"},
      {female, 1, "Agnes"},    {female, 1000, "Mina"}, {female, 90, "Anna"},
      {female, 91, "Astrid"},  {prefix, 13, "Ca(l)"},  {suffix, 13, "ane"},
      {suffix, 1, "alion"},    {suffix, 3, "alion"},   {prefix, 99, "Yav(a)"},
      {prefix, 100, "Yav(a)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LookUp(c.table, c.roll), c.text) << c.table << ' ' << c.roll;
  }
}

// The tests' facts name the catalogue's tables one for one, in its order, with its kinds and
// dice: a table added or dropped on either side fails here.
TEST(Catalogue, HoldsTheTablesTheTestsKnowInTheirOrder) {
  // Stops the test when the sizes differ, because the loop uses one index for both sequences.
  ASSERT_EQ(Tables().size(), std::size(testing::kTableFacts));
  for (std::size_t i = 0; i < Tables().size(); ++i) {
    const Table& table = Tables()[i];
    const testing::TableFact& fact = testing::kTableFacts[i];
    SCOPED_TRACE(std::string(fact.name));
    EXPECT_EQ(table.name, fact.name);
    EXPECT_EQ(KindName(table.kind), fact.kind);
    EXPECT_EQ(table.Sides(), fact.sides);
  }
}

// The tables with telling rules above are exactly the data the catalogue holds under their
// names: a catalogue entry that points at other rows than its name says fails. A table added
// needs no case here; the walk of the whole catalogue takes it.
TEST(Catalogue, HoldsEveryWalkedTableWithItsOwnData) {
  for (const WeightedCase& c : kWeighted) {
    const Table* table = FindTable(c.name);
    ASSERT_NE(table, nullptr) << c.name;
    EXPECT_EQ(table->kind, TableKind::Weighted) << c.name;
    // Compares addresses, not contents, so an equal copy of the rows would fail. The table must
    // for this be one object in the whole program and not a separate copy in each source file.
    EXPECT_EQ(table->rows.data(), c.rows.data()) << c.name;
  }
  for (const FacesCase& c : kFaces) {
    const Table* table = FindTable(c.name);
    ASSERT_NE(table, nullptr) << c.name;
    EXPECT_EQ(table->kind, TableKind::Faces) << c.name;
    EXPECT_EQ(table->texts.data(), c.texts.data()) << c.name;
  }
}

}  // namespace
}  // namespace tald
