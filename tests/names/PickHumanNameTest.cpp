// The Pick-a-Name flow against a scripted dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "names/Name.h"

namespace tald {
namespace {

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
  EXPECT_EQ(picker.showings[0].items, Entries(KislevMaleForenames));
  EXPECT_EQ(picker.showings[1].caption, "Abrikosov who?");
  EXPECT_EQ(picker.showings[1].prompt, "Now pick the character's surname.");
  EXPECT_EQ(picker.showings[1].items, Entries(KislevSurnames));
  EXPECT_EQ(name, "Abrikosov Zubkov");
}

TEST_F(PickHumanNameFlow, ChoosesListsByRegionAndGender) {
  struct Case {
    GenderIndex gender;
    RegionCode region;
    const NameList& forenames;
    const NameList& surnames;
  };
  const Case cases[] = {
      {1, region::Wasteland, WastelandFemaleForenames, WastelandSurnames},
      {0, region::Bretonnia, BretonniaMaleForenames, BretonniaSurnames},
      {1, region::Tilea, TileaFemaleForenames, TileaSurnames},
      {0, region::Estalia, EstaliaMaleForenames, EstaliaSurnames},
      {0, region::Norsca, EmpireMaleForenames, EmpireSurnames},
      {1, region::Empire, EmpireFemaleForenames, EmpireSurnames},
      {0, 0, EmpireMaleForenames, EmpireSurnames},
      {1, 4, EmpireFemaleForenames, EmpireSurnames},
      {2, 200, EmpireFemaleForenames, EmpireSurnames},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.region));
    const int lastForename = c.forenames.Count() - 1;
    FakePicker picker({lastForename, 0});
    std::string name;
    PickHumanName(picker, race::Human, c.gender, c.region, name);
    ASSERT_EQ(picker.showings.size(), 2U);
    EXPECT_EQ(picker.showings[0].items, Entries(c.forenames));
    EXPECT_EQ(picker.showings[1].items, Entries(c.surnames));
    EXPECT_EQ(name, c.forenames[c.forenames.Count()] + " " + c.surnames[1]);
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
  for (RaceIndex race : {race::WoodElf, race::Dwarf, race::Halfling, RaceIndex{9}}) {
    FakePicker picker({0, 0});
    std::string name = "left over";
    PickHumanName(picker, race, gender::Male, region::Empire, name);
    EXPECT_EQ(name, "");
    EXPECT_TRUE(picker.showings.empty());
  }
}

TEST_F(PickHumanNameFlow, AShowingWithoutAChoiceEndsTheFlowEmpty) {
  // The application quitting under the dialog, at either stage.
  {
    FakePicker picker({-1});
    std::string name = "left over";
    PickHumanName(picker, race::Human, gender::Male, region::Empire, name);
    EXPECT_EQ(name, "");
    EXPECT_EQ(picker.showings.size(), 1U);
  }
  {
    FakePicker picker({3});
    std::string name;
    PickHumanName(picker, race::Human, gender::Male, region::Empire, name);
    EXPECT_EQ(name, "");
    EXPECT_EQ(picker.showings.size(), 2U);
  }
}

}  // namespace
}  // namespace tald
