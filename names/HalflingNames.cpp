#include "dice/Dice.h"
#include "names/Race.h"
#include "names/internal/CatalogueData.h"
#include "names/internal/RaceList.h"

namespace tald {

namespace {

// Its trailing blank parts it from the surname that follows.
constexpr std::string_view kNickname = "\"Scrumper\" ";

constexpr const Table* TableOfRole(TableRole role, GenderIndex gender = kEitherGender) {
  return &catalogue::gTablesInForce[catalogue::IndexOfRole(race::Halfling, role, gender)];
}

// One roll of 1D50, of which only a 1 gives the nickname: no table of 50 faces, 49 of them blank.
constexpr PartCode kNicknamePart{
    nullptr,
    [](const RacePart& /*part*/, const NameInputs& /*in*/, std::string& text,
       std::vector<std::string>* results) {
      const bool nicknamed = RollDice(1, 50) == 1;
      if (nicknamed) {
        text += kNickname;
      }
      if (results != nullptr) {
        // Shown without the blank that parts it from the surname.
        results->emplace_back(nicknamed ? kNickname.substr(0, kNickname.size() - 1)
                                        : std::string_view("no nickname"));
      }
    },
    [](const RacePart& /*part*/, GenderIndex /*gender*/, NamePattern& pattern) {
      pattern.pieces.push_back({"", kNickname});
      pattern.labels.emplace_back();
    }};

constexpr std::array kParts{
    RacePart{TableOfRole(TableRole::Forename, gender::Male),
             TableOfRole(TableRole::Forename, gender::Female), " ", RollStage::Forename,
             "forename"},
    RacePart{nullptr, nullptr, "", RollStage::Surname, "nickname", &kNicknamePart},
    RacePart{TableOfRole(TableRole::Surname), TableOfRole(TableRole::Surname), "",
             RollStage::Surname, "surname"},
};
constexpr auto kRolls = RollsOfParts(kParts);

}  // namespace

constexpr Race kHalflingRace{
    {race::Halfling, "Halfling", "halfling"},
    /*hasRegions=*/false,
    /*hasMale=*/true,
    /*hasFemale=*/true,
    {"forename", "surname"},
    kParts,
    kRolls,
    {},
    nullptr,
    "A forename, then 1D50, of which only a 1 adds the nickname \"Scrumper\", then the "
    "surname.",
};
TALD_CHECK_RACE_PLACE(kHalflingRace);

}  // namespace tald
