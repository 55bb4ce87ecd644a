// The Pick-a-Name flow against a scripted dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "names/Catalogue.h"
#include "names/Name.h"
#include "support/Regions.h"
#include "support/TableFacts.h"
#include "support/UnheldCodes.h"

namespace tald {
namespace {

// A list of the catalogue by its name.
const NameList& ListNamed(std::string_view name) { return *FindTable(name)->list; }

// Records what the flow did to the dialog; each showing "chooses" the row
// that the test scripted for it.
class FakePicker final : public NamePicker {
 public:
  struct Showing {
    std::string caption;
    std::string prompt;
    std::vector<std::string> items;
  };

  explicit FakePicker(std::vector<int> choices) : choices_(std::move(choices)) {}

  void ClearItems() override {
    items_.clear();
    selected_ = -1;
  }
  void AppendItem(const std::string& text) override { items_.push_back(text); }
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  void SetPrompt(const std::string& prompt) override { prompt_ = prompt; }
  void ShowPicker() override {
    showings.push_back({caption_, prompt_, items_});
    selected_ = showings.size() <= choices_.size() ? choices_[showings.size() - 1] : -1;
  }
  int SelectedIndex() const override { return selected_; }

  std::vector<Showing> showings;

 private:
  std::vector<int> choices_;
  std::vector<std::string> items_;
  std::string caption_;
  std::string prompt_;
  int selected_ = -1;
};

class PickHumanNameFlow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { FillNameLists(); }
  static void TearDownTestSuite() { ReleaseNameLists(); }

  static std::vector<std::string> Entries(const NameList& list) {
    std::vector<std::string> out;
    for (int position = 1; position <= list.Count(); ++position) {
      out.push_back(list[position]);
    }
    return out;
  }
};

TEST_F(PickHumanNameFlow, ShowsTheForenamesThenTheSurnamesOfTheRegion) {
  FakePicker picker({0, 100});
  std::string name = "left over";
  PickHumanName(picker, race::Human, gender::Male, region::Kislev, name);
  ASSERT_EQ(picker.showings.size(), 2U);
  EXPECT_EQ(picker.showings[0].caption, "Forename?");
  EXPECT_EQ(picker.showings[0].prompt, "Pick the character's forename.");
  EXPECT_EQ(picker.showings[0].items, Entries(ListNamed("KislevMaleForenames")));
  EXPECT_EQ(picker.showings[1].caption, "Abrikosov who?");
  EXPECT_EQ(picker.showings[1].prompt, "Now pick the character's surname.");
  EXPECT_EQ(picker.showings[1].items, Entries(ListNamed("KislevSurnames")));
  EXPECT_EQ(name, "Abrikosov Zubkov");
}

// Every code a byte can hold, for a man, a woman and a gender value past both.
TEST_F(PickHumanNameFlow, ChoosesListsByRegionAndGender) {
  for (int code = 0; code <= 255; ++code) {
    const RegionCode lists = testing::ListsRegionOf(static_cast<RegionCode>(code));
    const Region* own = nullptr;
    for (const Region& region : Regions()) {
      own = region.choice.code == lists ? &region : own;
    }
    ASSERT_NE(own, nullptr) << code;
    for (GenderIndex gender : {GenderIndex{0}, GenderIndex{1}, GenderIndex{2}}) {
      SCOPED_TRACE(std::to_string(code) + " " + std::to_string(gender));
      const NameList& forenames =
          gender == gender::Male ? *own->maleForenames->list : *own->femaleForenames->list;
      const NameList& surnames = *own->surnames->list;
      FakePicker picker({forenames.Count() - 1, 0});
      std::string name;
      PickHumanName(picker, race::Human, gender, static_cast<RegionCode>(code), name);
      ASSERT_EQ(picker.showings.size(), 2U);
      EXPECT_EQ(picker.showings[0].items, Entries(forenames));
      EXPECT_EQ(picker.showings[1].items, Entries(surnames));
      EXPECT_EQ(name, forenames[forenames.Count()] + " " + surnames[1]);
    }
  }
}

TEST_F(PickHumanNameFlow, KeepsNicknamesAndParticlesAsTheyStand) {
  FakePicker picker({40, 0});
  std::string name;
  PickHumanName(picker, race::Human, gender::Male, region::Estalia, name);
  EXPECT_EQ(picker.showings[1].caption, "José \"Pepe\" who?");
  EXPECT_EQ(name, "José \"Pepe\" Aguilar");
}

TEST_F(PickHumanNameFlow, OtherRacesGetNothingAndSeeNoDialog) {
  for (RaceIndex race :
       {race::WoodElf, race::Dwarf, race::Halfling, testing::RaceCodeNoRaceHolds()}) {
    FakePicker picker({0, 0});
    std::string name = "left over";
    PickHumanName(picker, race, gender::Male, region::Empire, name);
    EXPECT_EQ(name, "");
    EXPECT_TRUE(picker.showings.empty());
  }
}

// A showing that comes back without a row of the list chosen (the application quitting under
// the dialog) ends the flow with the empty name, at either stage, and no position outside the
// list is read.
TEST_F(PickHumanNameFlow, AShowingWithoutARowOfTheListEndsTheFlowEmpty) {
  struct Case {
    const char* what;
    std::vector<int> choices;
    std::size_t showings;
  };
  const Case cases[] = {
      {"no forename", {-1}, 1},
      {"no surname", {3, -1}, 2},
      // Rows count from 0: the list's length is the row past its end.
      {"a forename row past the end", {testing::SidesOf("EmpireMaleForenames")}, 1},
      {"a surname row past the end", {0, testing::SidesOf("EmpireSurnames")}, 2},
      {"a surname row far past the end", {0, 100000}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakePicker picker(c.choices);
    std::string name = "left over";
    PickHumanName(picker, race::Human, gender::Male, region::Empire, name);
    EXPECT_EQ(name, "");
    EXPECT_EQ(picker.showings.size(), c.showings);
  }
}

}  // namespace
}  // namespace tald
