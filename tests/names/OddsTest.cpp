// The odds of every name table, from names drawn with fixed seeds through the
// dispatch and read back from their text: no test looks at the dice, so none
// repeats the program's own lookup.
//
// Every table is checked with a chi-square goodness of fit at p = 1e-4 and a
// bound on each row's z, Bonferroni-corrected over the table's rows to a
// family-wise 1e-4. Each arm draws enough names that the narrowest row of its
// table holding one face more (or fewer) than it should fails the row bound
// in all but one run in ten thousand: for a row of 1 face in 1000 that is
// about 105,000 draws. The last test here shows it on skewed copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "dice/Dice.h"
#include "names/Catalogue.h"
#include "names/Name.h"
#include "names/Race.h"
#include "names/WeightedRow.h"
#include "support/Odds.h"
#include "support/UnheldCodes.h"

namespace tald {
namespace {

using testing::RowTally;
using testing::Verdict;

constexpr double kAlpha = 1e-4;
constexpr double kPower = 1 - 1e-4;

// The codes that names cycle through wherever the region must make no
// difference: every region's, and codes none holds (the start value 0, those
// missing between them and codes beyond the last).
const std::vector<RegionCode>& AllCodes() {
  static const std::vector<RegionCode> codes = [] {
    std::vector<RegionCode> all = testing::RegionCodesNoRegionHolds();
    for (const Region& region : Regions()) {
      all.push_back(region.choice.code);
    }
    return all;
  }();
  return codes;
}

::testing::AssertionResult Holds(const Verdict& verdict) {
  return verdict.ok ? ::testing::AssertionSuccess() << verdict.detail
                    : ::testing::AssertionFailure() << verdict.detail;
}

RowTally TallyOf(std::span<const WeightedRow> table) {
  RowTally tally;
  for (const WeightedRow& row : table) {
    tally.Add(row.text, row.high - row.low + 1);
  }
  return tally;
}

RowTally TallyOf(std::span<const std::string_view> faces) {
  RowTally tally;
  for (std::string_view text : faces) {
    tally.Add(text, 1);
  }
  return tally;
}

// The Wasteland's two Rudolfs become one row of two faces.
RowTally TallyOf(const NameList& list) {
  RowTally tally;
  for (int position = 1; position <= list.Count(); ++position) {
    tally.Add(list[position], 1);
  }
  return tally;
}

// A table of the catalogue as the generators roll on it (a list as it was filled).
RowTally TallyOf(const Table& table) {
  switch (table.kind) {
    case TableKind::List:
      return TallyOf(*table.list);
    case TableKind::Faces:
      return TallyOf(table.texts);
    case TableKind::Weighted:
      break;
  }
  return TallyOf(table.rows);
}

RowTally TallyOf(std::string_view tableName) {
  const Table* table = FindTable(tableName);
  if (table == nullptr) {
    ADD_FAILURE() << "no table " << tableName;
    return {};
  }
  return TallyOf(*table);
}

// Names kept aside because their text could not be read, a few for the report.
class Unread {
 public:
  void Add(const std::string& name, const char* why) {
    ++count_;
    if (examples_.size() < 5) {
      examples_ += " \"" + name + "\" (" + why + ")";
    }
  }
  ::testing::AssertionResult None() const {
    return count_ == 0 ? ::testing::AssertionSuccess()
                       : ::testing::AssertionFailure()
                             << count_ << " names could not be read, such as" << examples_;
  }

 private:
  std::int64_t count_ = 0;
  std::string examples_;
};

// A name as the main window makes it: Dwarf parents are re-rolled before
// every Dwarf name.
std::string Draw(RaceIndex race, GenderIndex gender, RegionCode region, TRelation& mother,
                 TRelation& father) {
  std::string name;
  RollRandomName(race, gender, region, mother, father, name);
  return name;
}

std::string Draw(RaceIndex race, GenderIndex gender, RegionCode region) {
  TRelation mother{1, "", 0};
  TRelation father{0, "", 0};
  return Draw(race, gender, region, mother, father);
}

struct Split {
  std::string_view first;
  std::string_view second;
};

// Every way of reading `text` as a text of `first` followed by a text of
// `second`, with `between` (a blank, or nothing) joining them.
std::vector<Split> Readings(std::string_view text, const RowTally& first, const RowTally& second,
                            std::string_view between) {
  std::vector<Split> readings;
  for (std::size_t end = 1; end + between.size() < text.size(); ++end) {
    const std::string_view head = text.substr(0, end);
    const std::string_view rest = text.substr(end);
    if (rest.starts_with(between) && first.Holds(head) &&
        second.Holds(rest.substr(between.size()))) {
      readings.push_back({head, rest.substr(between.size())});
    }
  }
  return readings;
}

class Odds : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { FillNameLists(); }
  static void TearDownTestSuite() { ReleaseNameLists(); }
};

// What a race's pattern says of one name: which part each piece comes from (a part of a table
// is one piece, a part of code as many as its hook adds) and the texts each piece holds.
struct PieceOfPart {
  std::size_t part;  // kJoin for the join between two parts
  std::unordered_set<std::string_view> texts;
  std::vector<std::size_t> lengths;  // of its texts, each once, shortest first
};
constexpr std::size_t kJoin = static_cast<std::size_t>(-1);

std::vector<PieceOfPart> PiecesOf(const Race& race, GenderIndex gender, RegionCode region,
                                  NamePattern& pattern) {
  pattern = PatternOf(race, gender, region);
  std::vector<std::size_t> partOfPiece;
  for (std::size_t i = 0; i < race.parts.size(); ++i) {
    const RacePart& part = race.parts[i];
    std::size_t pieces = 1;
    if (part.code != nullptr && part.code->pieces != nullptr) {
      NamePattern own;
      part.code->pieces(part, gender, own);
      pieces = own.pieces.size();
    }
    partOfPiece.insert(partOfPiece.end(), pieces, i);
    if (i + 1 < race.parts.size() && !part.join.empty()) {
      partOfPiece.push_back(kJoin);
    }
  }
  std::vector<PieceOfPart> pieces;
  for (std::size_t i = 0; i < pattern.pieces.size(); ++i) {
    PieceOfPart piece{i < partOfPiece.size() ? partOfPiece[i] : kJoin, {}, {}};
    for (const std::string_view text : pattern.pieces[i]) {
      piece.texts.insert(text);
      piece.lengths.push_back(text.size());
    }
    std::sort(piece.lengths.begin(), piece.lengths.end());
    piece.lengths.erase(std::unique(piece.lengths.begin(), piece.lengths.end()),
                        piece.lengths.end());
    pieces.push_back(std::move(piece));
  }
  EXPECT_EQ(partOfPiece.size(), pieces.size()) << race.choice.word << ": pieces of no part";
  return pieces;
}

// Every way of reading `text` as one text of each piece from `from` on, up to two: a name that
// reads two ways is not counted.
void ReadPieces(std::string_view text, std::span<const PieceOfPart> pieces, std::size_t from,
                std::vector<std::string_view>& reading,
                std::vector<std::vector<std::string_view>>& readings) {
  if (from == pieces.size()) {
    if (text.empty()) {
      readings.push_back(reading);
    }
    return;
  }
  for (const std::size_t length : pieces[from].lengths) {
    if (length > text.size() || readings.size() > 1) {
      break;
    }
    if (pieces[from].texts.contains(text.substr(0, length))) {
      reading.push_back(text.substr(0, length));
      ReadPieces(text.substr(length), pieces, from + 1, reading, readings);
      reading.pop_back();
    }
  }
}

// A part whose text is rolled by code (a Dwarf's surname, a Halfling's nickname), or a race with
// parents: their odds are not one face of a table each, and the races that have them are
// checked by a test of their own below.
bool RolledByCode(const RacePart& part) {
  return part.code != nullptr && part.code->roll != nullptr;
}

bool HasHooks(const Race& race) {
  return race.HasParents() || std::any_of(race.parts.begin(), race.parts.end(), RolledByCode);
}

// Every part of every race that is one roll on a table, for each gender the race has and each
// region where it has regions (elsewhere the region cycles through every code, and must make no
// difference), read back from the names' text against the race's own pattern. A region's arm
// takes the codes no region holds too when it is the Empire, whose tables those codes get: a code
// that strayed to other tables would show as names the Empire's tables do not hold, or as a gross
// skew. A table that two parts roll on (a Wood Elf's prefixes) is one tally of both.
TEST_F(Odds, EveryPartOfATableOfEveryRaceForEachGenderAndRegion) {
  std::uint64_t seed = 3100;
  for (const Race* race : AllRaces()) {
    std::vector<std::vector<RegionCode>> arms;
    if (race->hasRegions) {
      for (const Region& region : Regions()) {
        arms.push_back({region.choice.code});
        if (region.choice.code == region::Empire) {
          const std::vector<RegionCode> unheld = testing::RegionCodesNoRegionHolds();
          arms.back().insert(arms.back().end(), unheld.begin(), unheld.end());
        }
      }
    } else {
      arms.push_back(AllCodes());
    }
    std::vector<GenderIndex> genders;
    for (const GenderIndex gender : {gender::Male, gender::Female}) {
      if (race->HasGender(gender)) {
        genders.push_back(gender);
      }
    }
    if (genders.empty()) {
      genders.push_back(gender::Male);
    }
    for (const std::vector<RegionCode>& codes : arms) {
      for (const GenderIndex gender : genders) {
        SCOPED_TRACE(std::string(race->choice.word) + ", gender " + std::to_string(gender) +
                     ", region " + std::to_string(codes.front()));
        NamePattern pattern;
        const std::vector<PieceOfPart> pieces = PiecesOf(*race, gender, codes.front(), pattern);
        // The tally of each table, and how many parts of a name roll on it.
        std::map<std::string_view, std::pair<RowTally, std::int64_t>> tallies;
        for (const RacePart& part : race->parts) {
          if (!RolledByCode(part)) {
            const Table& table = TableOf(part, gender, codes.front());
            tallies.try_emplace(table.name, TallyOf(table), 0).first->second.second += 1;
          }
        }
        std::int64_t draws = 0;
        for (const auto& [name, tally] : tallies) {
          draws =
              std::max(draws, (tally.first.DrawsToCatchOneFace(kAlpha, kPower) + tally.second - 1) /
                                  tally.second);
        }
        SeededSource source(++seed);
        ScopedRandomSource use(source);
        Unread unread;
        std::vector<std::string_view> reading;
        std::vector<std::vector<std::string_view>> readings;
        for (std::int64_t i = 0; i < draws; ++i) {
          const std::string name =
              Draw(race->choice.code, gender, codes[static_cast<std::size_t>(i) % codes.size()]);
          readings.clear();
          ReadPieces(name, pieces, 0, reading, readings);
          if (readings.size() != 1) {
            unread.Add(name, readings.empty() ? "not one text of each part" : "two readings");
            continue;
          }
          for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
            const std::size_t part = pieces[piece].part;
            if (part != kJoin && !RolledByCode(race->parts[part])) {
              tallies.at(TableOf(race->parts[part], gender, codes.front()).name)
                  .first.Count(readings.front()[piece]);
            }
          }
        }
        EXPECT_TRUE(unread.None());
        for (const auto& [name, tally] : tallies) {
          EXPECT_TRUE(Holds(tally.first.Check(kAlpha))) << name;
        }
      }
    }
  }
}

// Which of `bins` runs of roughly equal faces each row of a table starts in.
std::vector<std::size_t> BinsOf(const RowTally& table, std::size_t bins) {
  std::vector<std::size_t> binOf;
  std::int64_t before = 0;
  for (std::size_t row = 0; row < table.Rows(); ++row) {
    binOf.push_back(static_cast<std::size_t>(before) * bins /
                    static_cast<std::size_t>(table.Faces()));
    before += table.FacesOf(row);
  }
  return binOf;
}

// Wood Elf words hold no blank and no two prefix-suffix pairs of the tables
// spell the same word, so every word reads one way. Gender and region are
// handed in but must make no difference: each gender is an arm of its own,
// and the region cycles through every code.
TEST_F(Odds, WoodElfSyllablesWhateverTheGenderOrRegionAndWordsIndependent) {
  // Four runs of about 25 faces per table give 16 classes of word; 20,000
  // names of each gender leave every cell of the 16 by 16 table of first
  // against second word 100 names or more. A second word that merely
  // repeated the first in 2% of names would fail it all but surely.
  constexpr std::size_t kWordBins = 4;
  // The two syllables of one word, in runs of about 10 faces.
  constexpr std::size_t kSyllableBins = 10;
  constexpr std::int64_t kIndependenceNames = 20000;

  const RowTally prefixes = TallyOf("WoodElfPrefixTable");
  const RowTally suffixes = TallyOf("WoodElfSuffixTable");
  const std::vector<std::size_t> wordPrefixBin = BinsOf(prefixes, kWordBins);
  const std::vector<std::size_t> wordSuffixBin = BinsOf(suffixes, kWordBins);
  const std::vector<std::size_t> prefixBin = BinsOf(prefixes, kSyllableBins);
  const std::vector<std::size_t> suffixBin = BinsOf(suffixes, kSyllableBins);
  constexpr std::size_t kWordClasses = kWordBins * kWordBins;
  std::vector<std::vector<std::int64_t>> firstBySecond(kWordClasses,
                                                       std::vector<std::int64_t>(kWordClasses, 0));
  std::vector<std::vector<std::int64_t>> prefixBySuffix(
      kSyllableBins, std::vector<std::int64_t>(kSyllableBins, 0));

  std::uint64_t seed = 4100;
  for (GenderIndex gender : {gender::Male, gender::Female}) {
    SCOPED_TRACE(gender == gender::Male ? "male" : "female");
    SeededSource source(++seed);
    ScopedRandomSource use(source);
    RowTally prefix = TallyOf("WoodElfPrefixTable");
    RowTally suffix = TallyOf("WoodElfSuffixTable");
    Unread unread;
    // Each name holds two words, so two draws on each table.
    const std::int64_t draws =
        std::max({(prefix.DrawsToCatchOneFace(kAlpha, kPower) + 1) / 2,
                  (suffix.DrawsToCatchOneFace(kAlpha, kPower) + 1) / 2, kIndependenceNames});
    for (std::int64_t i = 0; i < draws; ++i) {
      const std::string name =
          Draw(race::WoodElf, gender, AllCodes()[static_cast<std::size_t>(i) % AllCodes().size()]);
      const std::size_t blank = name.find(' ');
      if (blank == std::string::npos || name.find(' ', blank + 1) != std::string::npos) {
        unread.Add(name, "not two words");
        continue;
      }
      std::array<std::size_t, 2> wordClass{};
      bool read = true;
      for (std::size_t word = 0; word < 2; ++word) {
        const std::string_view text = word == 0 ? std::string_view(name).substr(0, blank)
                                                : std::string_view(name).substr(blank + 1);
        const std::vector<Split> readings = Readings(text, prefix, suffix, "");
        if (readings.size() != 1) {
          unread.Add(name, readings.empty() ? "a word of no prefix and suffix" : "two readings");
          read = false;
          break;
        }
        const std::size_t p = prefix.Find(readings.front().first);
        const std::size_t s = suffix.Find(readings.front().second);
        prefix.CountRow(p);
        suffix.CountRow(s);
        ++prefixBySuffix[prefixBin[p]][suffixBin[s]];
        wordClass[word] = wordPrefixBin[p] * kWordBins + wordSuffixBin[s];
      }
      if (read) {
        ++firstBySecond[wordClass[0]][wordClass[1]];
      }
    }
    EXPECT_TRUE(unread.None());
    EXPECT_TRUE(Holds(prefix.Check(kAlpha))) << "prefixes";
    EXPECT_TRUE(Holds(suffix.Check(kAlpha))) << "suffixes";
  }
  EXPECT_TRUE(Holds(testing::CheckIndependence(firstBySecond, kAlpha))) << "first and second word";
  EXPECT_TRUE(Holds(testing::CheckIndependence(prefixBySuffix, kAlpha)))
      << "prefix and suffix of a word";
}

// Each Dwarf name shows the child's forename and the forename its surname is
// made from. The parent who does not lend a name is read from its record, as
// is the lending parent when a fresh surname hides that forename, and so is
// each parent's Mark. Every forename so read is one draw on its table: a son
// gives two on the male table and his mother one on the female, a daughter
// the other way round.
TEST_F(Odds, DwarfForenamesMarksAndFreshSurnames) {
  RowTally male = TallyOf("DwarfMaleForenameTable");
  RowTally female = TallyOf("DwarfFemaleForenameTable");
  // Fresh surnames come in one name in 32, so their forenames are checked with
  // the fewer draws that leaves, about 4,800 of each gender: enough to catch
  // forenames drawn evenly over the rows rather than by their widths, not a
  // single face moved.
  RowTally freshMale = TallyOf("DwarfMaleForenameTable");
  RowTally freshFemale = TallyOf("DwarfFemaleForenameTable");
  RowTally motherMarks;
  RowTally fatherMarks;
  for (const char* mark : {"0", "1", "2", "3"}) {
    motherMarks.Add(mark, 1);
    fatherMarks.Add(mark, 1);
  }
  const std::int64_t draws = (std::max(male.DrawsToCatchOneFace(kAlpha, kPower),
                                       female.DrawsToCatchOneFace(kAlpha, kPower)) +
                              2) /
                             3;
  std::int64_t bothUnmarked = 0;
  std::int64_t freshWhenUnmarked = 0;
  std::int64_t freshWhenMarked = 0;
  std::int64_t notTheParentsName = 0;
  std::uint64_t seed = 5100;
  for (GenderIndex gender : {gender::Male, gender::Female}) {
    const bool son = gender == gender::Male;
    SCOPED_TRACE(son ? "sons" : "daughters");
    SeededSource source(++seed);
    ScopedRandomSource use(source);
    RowTally& own = son ? male : female;
    RowTally& other = son ? female : male;
    RowTally& fresh = son ? freshMale : freshFemale;
    const std::string_view fromParent = son ? "sson" : "sdottir";
    const std::string_view freshEnding = son ? "snev" : "sniz";
    Unread unread;
    std::int64_t fresher = 0;
    TRelation mother{1, "", 0};
    TRelation father{0, "", 0};
    for (std::int64_t i = 0; i < draws; ++i) {
      const std::string name =
          Draw(race::Dwarf, gender, AllCodes()[static_cast<std::size_t>(i) % AllCodes().size()],
               mother, father);
      motherMarks.Count(std::to_string(mother.Mark));
      fatherMarks.Count(std::to_string(father.Mark));
      const bool unmarked = mother.Mark == 0 && father.Mark == 0;
      bothUnmarked += unmarked ? 1 : 0;

      const std::size_t blank = name.find(' ');
      if (blank == std::string::npos || name.find(' ', blank + 1) != std::string::npos) {
        unread.Add(name, "not two words");
        continue;
      }
      const std::string_view forename = std::string_view(name).substr(0, blank);
      const std::string_view surname = std::string_view(name).substr(blank + 1);
      own.Count(forename);
      const TRelation& lender = son ? father : mother;
      other.Count(son ? mother.Forename : father.Forename);
      if (surname.ends_with(fromParent)) {
        const std::string_view root = surname.substr(0, surname.size() - fromParent.size());
        notTheParentsName += root == lender.Forename ? 0 : 1;
        own.Count(root);
      } else if (surname.ends_with(freshEnding)) {
        ++fresher;
        (unmarked ? freshWhenUnmarked : freshWhenMarked) += 1;
        fresh.Count(surname.substr(0, surname.size() - freshEnding.size()));
        own.Count(lender.Forename);
      } else {
        unread.Add(name, "a surname of no known ending");
      }
    }
    EXPECT_TRUE(unread.None());
    EXPECT_TRUE(Holds(testing::CheckRate(fresher, draws, 1.0 / 32, kAlpha))) << "fresh surnames";
  }
  EXPECT_EQ(notTheParentsName, 0) << "surnames from a parent must carry that parent's forename";
  EXPECT_EQ(freshWhenMarked, 0) << "a marked parent always lends the name";
  EXPECT_TRUE(Holds(male.Check(kAlpha))) << "male forenames";
  EXPECT_TRUE(Holds(female.Check(kAlpha))) << "female forenames";
  EXPECT_TRUE(Holds(freshMale.Check(kAlpha))) << "forenames of fresh surnames of sons";
  EXPECT_TRUE(Holds(freshFemale.Check(kAlpha))) << "forenames of fresh surnames of daughters";
  EXPECT_TRUE(Holds(motherMarks.Check(kAlpha))) << "mothers' Marks";
  EXPECT_TRUE(Holds(fatherMarks.Check(kAlpha))) << "fathers' Marks";
  EXPECT_TRUE(Holds(testing::CheckRate(bothUnmarked, 2 * draws, 1.0 / 16, kAlpha)))
      << "both Marks 0";
  EXPECT_TRUE(Holds(testing::CheckRate(freshWhenUnmarked, bothUnmarked, 0.5, kAlpha)))
      << "fresh surnames when both Marks are 0";
}

// Halfling names are single words with, at times, the quoted nickname
// between them. The nickname's bound, at 50,000 names of each gender,
// catches a die of 40 faces in place of 50 with the same sureness as the
// rows; the surname is checked for each gender apart.
TEST_F(Odds, HalflingForenamesSurnamesAndTheRareNickname) {
  constexpr double kNickname = 1.0 / 50;
  const std::int64_t nicknameDraws = testing::DrawsToTell(kNickname, 1.0 / 40, kAlpha, kPower);
  std::uint64_t seed = 6100;
  for (GenderIndex gender : {gender::Male, gender::Female}) {
    SCOPED_TRACE(gender == gender::Male ? "male" : "female");
    SeededSource source(++seed);
    ScopedRandomSource use(source);
    RowTally forenames = gender == gender::Male ? TallyOf("HalflingMaleForenameTable")
                                                : TallyOf("HalflingFemaleForenameTable");
    RowTally surnames = TallyOf("HalflingSurnameTable");
    Unread unread;
    std::int64_t nicknames = 0;
    const std::int64_t draws =
        std::max({forenames.DrawsToCatchOneFace(kAlpha, kPower),
                  surnames.DrawsToCatchOneFace(kAlpha, kPower), nicknameDraws});
    for (std::int64_t i = 0; i < draws; ++i) {
      const std::string name =
          Draw(race::Halfling, gender, AllCodes()[static_cast<std::size_t>(i) % AllCodes().size()]);
      const std::size_t first = name.find(' ');
      const std::size_t last = name.rfind(' ');
      if (first == std::string::npos) {
        unread.Add(name, "one word");
        continue;
      }
      const std::string_view between =
          std::string_view(name).substr(first + 1, last == first ? 0 : last - first - 1);
      if (last != first && between != "\"Scrumper\"") {
        unread.Add(name, "not a nickname between forename and surname");
        continue;
      }
      nicknames += last == first ? 0 : 1;
      forenames.Count(std::string_view(name).substr(0, first));
      surnames.Count(std::string_view(name).substr(last + 1));
    }
    EXPECT_TRUE(unread.None());
    EXPECT_TRUE(Holds(forenames.Check(kAlpha))) << "forenames";
    EXPECT_TRUE(Holds(surnames.Check(kAlpha))) << "surnames";
    EXPECT_TRUE(Holds(testing::CheckRate(nicknames, draws, kNickname, kAlpha))) << "nicknames";
  }
}

// The races whose names come in part from code, each with its test above: such a race of the
// program without one fails here by name, instead of its code going unchecked. A race of tables
// alone needs none: the test of every race's parts checks it.
constexpr std::string_view kRacesWithOddsTests[] = {"wood-elf", "dwarf", "halfling"};

TEST(OddsOfEveryRace, AreCheckedForEachRaceOfTheProgramWithCode) {
  for (const Race* race : AllRaces()) {
    if (HasHooks(*race)) {
      EXPECT_NE(std::find(std::begin(kRacesWithOddsTests), std::end(kRacesWithOddsTests),
                          race->choice.word),
                std::end(kRacesWithOddsTests))
          << race->choice.word << " has no odds test in tests/names/OddsTest.cpp";
    }
  }
}

// The checks above against copies of the tables with the narrowest row one
// face heavier, or lighter, at the expense of its neighbour, drawn as many
// times as the tests draw at the least: every such fault must fail.
TEST_F(Odds, TheCheckerCatchesTheNarrowestRowOneFaceOff) {
  struct Case {
    const char* what;
    RowTally tally;
  };
  Case tables[] = {
      {"EmpireMaleForenameTable", TallyOf("EmpireMaleForenameTable")},
      {"EmpireFemaleForenameTable", TallyOf("EmpireFemaleForenameTable")},
      {"NorscaMaleForenameTable", TallyOf("NorscaMaleForenameTable")},
      {"NorscaFemaleForenameTable", TallyOf("NorscaFemaleForenameTable")},
      {"WastelandMaleForenames", TallyOf("WastelandMaleForenames")},
      {"KislevFemaleForenames", TallyOf("KislevFemaleForenames")},
      {"EmpireSurnames", TallyOf("EmpireSurnames")},
      {"WastelandSurnames", TallyOf("WastelandSurnames")},
      {"EstaliaSurnames", TallyOf("EstaliaSurnames")},
      {"WoodElfPrefixTable", TallyOf("WoodElfPrefixTable")},
      {"WoodElfSuffixTable", TallyOf("WoodElfSuffixTable")},
      {"DwarfMaleForenameTable", TallyOf("DwarfMaleForenameTable")},
      {"DwarfFemaleForenameTable", TallyOf("DwarfFemaleForenameTable")},
      {"HalflingMaleForenameTable", TallyOf("HalflingMaleForenameTable")},
      {"HalflingSurnameTable", TallyOf("HalflingSurnameTable")},
  };
  std::uint64_t seed = 7100;
  for (const Case& table : tables) {
    const RowTally& truth = table.tally;
    std::size_t narrowest = 0;
    for (std::size_t row = 1; row < truth.Rows(); ++row) {
      narrowest = truth.FacesOf(row) < truth.FacesOf(narrowest) ? row : narrowest;
    }
    // Of the rows either side, the wider: its own share then moves least, so
    // the fault must be caught on the narrowest row itself.
    std::size_t neighbour = narrowest == 0 ? 1 : narrowest - 1;
    if (narrowest + 1 < truth.Rows() && truth.FacesOf(narrowest + 1) > truth.FacesOf(neighbour)) {
      neighbour = narrowest + 1;
    }
    for (const std::int64_t shift : {+1, -1}) {
      SCOPED_TRACE(std::string(table.what) + (shift > 0 ? ", one face heavier" : ", lighter"));
      std::vector<std::int64_t> upTo;  // the skewed copy's highest face of each row
      std::int64_t faces = 0;
      for (std::size_t row = 0; row < truth.Rows(); ++row) {
        faces += truth.FacesOf(row) + (row == narrowest ? shift : row == neighbour ? -shift : 0);
        upTo.push_back(faces);
      }
      RowTally observed;
      for (std::size_t row = 0; row < truth.Rows(); ++row) {
        observed.Add(std::to_string(row), truth.FacesOf(row));
      }
      SeededSource source(++seed);
      const std::int64_t draws = truth.DrawsToCatchOneFace(kAlpha, kPower);
      for (std::int64_t i = 0; i < draws; ++i) {
        const auto face = std::int64_t{source.Below(static_cast<std::uint32_t>(faces))} + 1;
        observed.CountRow(static_cast<std::size_t>(
            std::lower_bound(upTo.begin(), upTo.end(), face) - upTo.begin()));
      }
      EXPECT_FALSE(Holds(observed.Check(kAlpha)));
    }
  }
}

}  // namespace
}  // namespace tald
