#include "dice/Dice.h"
#include "names/Name.h"
#include "names/Race.h"
#include "names/internal/CatalogueData.h"

namespace tald {

extern const Race kHalflingRace;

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
      std::string nickname;
      RandomHalflingNickname(nickname);
      text += nickname;
      if (results != nullptr) {
        // Shown without the blank that parts it from the surname.
        results->push_back(nickname.empty() ? "no nickname"
                                            : nickname.substr(0, nickname.size() - 1));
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

// One part of a Halfling's name, as a whole name rolls it.
void RollHalflingPart(std::size_t part, GenderIndex gender, std::string& name) {
  name = RollOn(TableOf(kParts[part], gender, 0));
}

}  // namespace

void RandomHalflingForename(GenderIndex gender, std::string& name) {
  RollHalflingPart(0, gender, name);
}

void RandomHalflingNickname(std::string& name) {
  if (RollDice(1, 50) == 1) {
    name = kNickname;
  } else {
    name.clear();
  }
}

void RandomHalflingSurname(std::string& name) { RollHalflingPart(2, gender::Male, name); }

void RandomHalflingName(GenderIndex gender, std::string& name) {
  const TRelation none{};
  GenerateName(kHalflingRace, NameInputs{gender, 0, none, none}, name);
}

extern const Race kHalflingRace{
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

}  // namespace tald
