// The number of different names each selection can make, against every name its generator
// makes when it is driven through each row of each table it rolls on.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "dice/Dice.h"
#include "names/Catalogue.h"
#include "names/Name.h"
#include "names/NameCount.h"
#include "names/Race.h"
#include "names/tables/DwarfFemaleForenameTable.h"
#include "names/tables/DwarfMaleForenameTable.h"
#include "names/tables/EmpireFemaleForenameTable.h"
#include "names/tables/EmpireMaleForenameTable.h"
#include "support/UnheldCodes.h"

namespace tald {
namespace {

using Names = std::unordered_set<std::string>;

// Hands out the faces of one name, one per die; a face too many, too few or off its die fails
// the test. Lighter than the scripted dice of the other tests, for hundreds of thousands of
// names.
class Faces final : public RandomSource {
 public:
  std::uint32_t Below(std::uint32_t n) override {
    if (next_ >= faces_.size() || faces_[next_] < 1 || faces_[next_] > n) {
      ADD_FAILURE() << "no face for a die of " << n << " at roll " << next_;
      return 0;
    }
    return static_cast<std::uint32_t>(faces_[next_++] - 1);
  }

  void Set(std::initializer_list<std::int64_t> faces) {
    faces_.assign(faces);
    next_ = 0;
  }
  bool AllUsed() const { return next_ == faces_.size(); }

 private:
  std::vector<std::int64_t> faces_;
  std::size_t next_ = 0;
};

// The first face of every row: one roll for each text the table holds.
std::vector<std::int64_t> RowStarts(std::span<const WeightedRow> rows) {
  std::vector<std::int64_t> faces;
  for (const WeightedRow& row : rows) {
    faces.push_back(row.low);
  }
  return faces;
}

std::vector<std::int64_t> EveryFace(std::int64_t sides) {
  std::vector<std::int64_t> faces;
  for (std::int64_t face = 1; face <= sides; ++face) {
    faces.push_back(face);
  }
  return faces;
}

class NameCount : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { FillNameLists(); }
  static void TearDownTestSuite() { ReleaseNameLists(); }

  // Makes one name of the selection, as the desktop program's button does, from these faces.
  void Make(RaceIndex race, GenderIndex gender, RegionCode region,
            std::initializer_list<std::int64_t> faces) {
    faces_.Set(faces);
    RollRandomName(race, gender, region, mother_, father_, name_);
    EXPECT_TRUE(faces_.AllUsed()) << name_;
    names_.insert(name_);
  }

  // Every name made so far is one the membership test of the selection knows.
  void ExpectEveryNameMakeable(RaceIndex race, GenderIndex gender, RegionCode region) const {
    const MakeableNames makeable(race, gender, region);
    for (const std::string& name : names_) {
      if (!makeable.CanMake(name)) {
        ADD_FAILURE() << "not known as makeable: " << name;
        return;
      }
    }
  }

  Faces faces_;
  const ScopedRandomSource use_{faces_};
  TRelation mother_{gender::Female, "", 0};
  TRelation father_{gender::Male, "", 0};
  std::string name_;
  Names names_;
};

TEST(CountJoinedNames, CountsTextsNotPairs) {
  using Texts = std::vector<std::string_view>;
  const struct {
    Texts firsts;
    Texts seconds;
    std::uint64_t count;
  } cases[] = {
      {{"Anna", "Berta"}, {"Arnold", "Bach", "Zischer"}, 6},
      // A row given twice makes no new name.
      {{"Anna", "Anna", "Berta"}, {"Bach", "Bach"}, 2},
      // "Jan" + "van Dijk" and "Jan van" + "Dijk" are one name.
      {{"Jan", "Jan van"}, {"Dijk", "van Dijk"}, 3},
      {{"Jan", "Piet"}, {"van Dijk", "de Vries"}, 4},
      {{"Jan"}, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(CountJoinedNames(c.firsts, c.seconds), c.count);
  }
}

TEST_F(NameCount, HumanNamesOfEveryRegionAndGender) {
  for (const Region& human : Regions()) {
    const RegionCode region = human.choice.code;
    for (const GenderIndex gender : {gender::Male, gender::Female}) {
      SCOPED_TRACE(::testing::Message() << human.choice.word << ", gender " << int{gender});
      names_.clear();
      // One roll for each text of the region's random forenames: the first face of each row of
      // a weighted table (the Empire's), every face of a list or of a table of faces (Norsca's).
      const Table& forenameTable = human.RandomForenames(gender);
      const std::vector<std::int64_t> forenames = forenameTable.kind == TableKind::Weighted
                                                      ? RowStarts(forenameTable.rows)
                                                      : EveryFace(forenameTable.Sides());
      const std::vector<std::int64_t> surnames = EveryFace(human.surnames->Sides());
      for (const std::int64_t forename : forenames) {
        for (const std::int64_t surname : surnames) {
          Make(race::Human, gender, region, {forename, surname});
        }
      }
      EXPECT_EQ(CountRandomNames(race::Human, gender, region), names_.size());
      EXPECT_EQ(CountRandomNames(race::Human, gender, region), names_.size());
      ExpectEveryNameMakeable(race::Human, gender, region);
    }
  }
}

TEST_F(NameCount, WoodElfNamesAreEveryPairOfTwoThousandAndTwentyFiveWords) {
  // A name is two words rolled alike, and no word holds a blank, so each pair of words is a
  // name of its own: every word, made from every pair of faces, squared.
  std::unordered_set<std::string> words;
  for (const std::int64_t suffix : EveryFace(100)) {
    for (const std::int64_t prefix : EveryFace(100)) {
      faces_.Set({suffix, prefix});
      std::vector<std::string> results;
      RollNameStage(*RaceOf(race::WoodElf), RollStage::Forename,
                    NameInputs{gender::Male, 0, mother_, father_}, name_, results);
      EXPECT_EQ(name_.find(' '), std::string::npos) << name_;
      words.insert(name_);
    }
  }
  EXPECT_EQ(words.size(), 2025U);
  Make(race::WoodElf, gender::Male, region::Empire, {1, 1, 100, 100});
  EXPECT_EQ(name_, "Aesalion Yav(a)wine");
  EXPECT_EQ(CountRandomNames(race::WoodElf, gender::Male, region::Empire),
            words.size() * words.size());
  EXPECT_EQ(CountRandomNames(race::WoodElf, gender::Male, 0), 4'100'625U);
  EXPECT_EQ(CountRandomNames(race::WoodElf, gender::Female, region::Tilea), 4'100'625U);
  // Each word first and second, beside a word from each end of the list.
  const MakeableNames makeable(race::WoodElf, gender::Male, region::Empire);
  for (const std::string& word : words) {
    for (const char* other : {"Aesalion", "Yav(a)wine"}) {
      EXPECT_TRUE(makeable.CanMake(word + ' ' + other)) << word;
      EXPECT_TRUE(makeable.CanMake(other + (' ' + word))) << word;
    }
  }
}

// Names that look like a selection's but that its tables cannot make.
TEST_F(NameCount, NamesTheTablesCannotMakeAreNotMakeable) {
  const struct {
    RaceIndex race;
    GenderIndex gender;
    RegionCode region;
    const char* name;
    bool makeable;
  } cases[] = {
      {race::Human, gender::Male, region::Norsca, "Rolf Adorf", true},
      {race::Human, gender::Male, region::Norsca, "Rolf Zischer", true},
      {race::Human, gender::Female, region::Norsca, "Rolf Adorf", false},  // a man's forename
      {race::Human, gender::Male, region::Norsca, "Adam Adorf", false},    // the Empire's
      {race::Human, gender::Male, region::Empire, "Adam Adorf", true},
      {race::Human, gender::Male, region::Norsca, "Rolf", false},
      {race::Human, gender::Male, region::Norsca, "Rolf Adorf ", false},
      {race::Human, gender::Male, region::Norsca, "Rolf  Adorf", false},
      {race::Human, gender::Male, region::Norsca, "rolf adorf", false},
      {race::Human, gender::Male, region::Estalia, "José \"Pepe\" Aguilar", true},
      {race::Human, gender::Male, region::Wasteland, "Adriaan van Aalst", true},
      {race::WoodElf, gender::Male, region::Empire, "Aesalion Yav(a)wine", true},
      {race::WoodElf, gender::Male, region::Empire, "Aesalion", false},
      {race::WoodElf, gender::Male, region::Empire, "Aes Yav(a)wine", false},
      {race::WoodElf, gender::Male, region::Empire, "Aesalion Yav(a)winee", false},
      {race::Dwarf, gender::Male, region::Empire, "Alaric Bel(e)golsson", true},
      {race::Dwarf, gender::Male, region::Empire, "Algrim Zamnilsnev", true},
      {race::Dwarf, gender::Male, region::Empire, "Algrim Zamnilsdottir", false},
      {race::Dwarf, gender::Male, region::Empire, "Algrim sson", false},
      {race::Dwarf, gender::Male, region::Empire, "Algrim Algrim", false},
      {race::Dwarf, gender::Female, region::Empire, "Alrika Askimasdottir", true},
      {race::Dwarf, gender::Female, region::Empire, "Zylra Karstinsniz", true},
      {race::Dwarf, gender::Female, region::Empire, "Zylra Karstinsnev", false},
      {race::Halfling, gender::Male, region::Empire, "Winton \"Scrumper\" Winterfoot", true},
      {race::Halfling, gender::Male, region::Empire, "Harbull Furfoot", true},
      {race::Halfling, gender::Male, region::Empire, "Harbull \"Scrumper\"", false},
      {race::Halfling, gender::Male, region::Empire, "Harbull \"Nibbler\" Furfoot", false},
      {race::Halfling, gender::Female, region::Empire, "Harbull Furfoot", false},
      {testing::RaceCodeNoRaceHolds(), gender::Male, region::Empire, "Harbull Furfoot", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MakeableNames(c.race, c.gender, c.region).CanMake(c.name), c.makeable);
  }
}

TEST_F(NameCount, DwarfNamesOfEachGender) {
  // Rolls: mother's forename and mark, father's forename and mark, the forename, then, with
  // both parents unmarked, the surname choice and for 50 or less a fresh forename. Each row of
  // the forename tables is taken once for the forename, once as the parent's and once fresh.
  for (const GenderIndex gender : {gender::Male, gender::Female}) {
    SCOPED_TRACE(int{gender});
    names_.clear();
    const bool male = gender == gender::Male;
    const std::vector<std::int64_t> own =
        RowStarts(male ? std::span<const WeightedRow>(DwarfMaleForenameTable)
                       : std::span<const WeightedRow>(DwarfFemaleForenameTable));
    const std::vector<std::int64_t> mothers = male ? std::vector<std::int64_t>{1} : own;
    const std::vector<std::int64_t> fathers = male ? own : std::vector<std::int64_t>{1};
    for (const std::int64_t forename : own) {
      for (const std::int64_t mother : mothers) {
        for (const std::int64_t father : fathers) {
          Make(race::Dwarf, gender, region::Empire, {mother, 1, father, 2, forename});  // marked
          Make(race::Dwarf, gender, region::Empire, {mother, 1, father, 1, forename, 51});
        }
      }
      for (const std::int64_t fresh : own) {
        Make(race::Dwarf, gender, region::Empire, {1, 1, 1, 1, forename, 50, fresh});
      }
    }
    EXPECT_EQ(CountRandomNames(race::Dwarf, gender, 0), names_.size());
    EXPECT_EQ(CountRandomNames(race::Dwarf, gender, region::Empire), names_.size());
    ExpectEveryNameMakeable(race::Dwarf, gender, region::Empire);
  }
}

TEST_F(NameCount, HalflingNamesWithAndWithoutTheNickname) {
  for (const GenderIndex gender : {gender::Male, gender::Female}) {
    SCOPED_TRACE(int{gender});
    names_.clear();
    for (const std::int64_t forename : EveryFace(gender == gender::Male ? 102 : 85)) {
      for (const std::int64_t nickname : {1, 2, 50}) {
        for (const std::int64_t surname : EveryFace(47)) {
          Make(race::Halfling, gender, region::Empire, {forename, nickname, surname});
        }
      }
    }
    EXPECT_EQ(CountRandomNames(race::Halfling, gender, 0), names_.size());
    EXPECT_EQ(CountRandomNames(race::Halfling, gender, region::Empire), names_.size());
    ExpectEveryNameMakeable(race::Halfling, gender, region::Empire);
  }
  EXPECT_EQ(CountRandomNames(testing::RaceCodeNoRaceHolds(), gender::Male, region::Empire), 0U);
}

}  // namespace
}  // namespace tald
