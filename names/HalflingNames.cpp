#include "dice/Dice.h"
#include "names/Name.h"
#include "names/internal/CatalogueData.h"
#include "names/internal/RaceParts.h"

namespace tald {

namespace {
// Its trailing blank parts it from the surname that follows.
constexpr std::string_view kNickname = "\"Scrumper\" ";
constexpr std::size_t kMaleForenames =
    catalogue::IndexOfRole(race::Halfling, TableRole::Forename, gender::Male);
constexpr std::size_t kFemaleForenames =
    catalogue::IndexOfRole(race::Halfling, TableRole::Forename, gender::Female);
constexpr std::size_t kSurnames = catalogue::IndexOfRole(race::Halfling, TableRole::Surname);
}  // namespace

void RandomHalflingForename(GenderIndex gender, std::string& name) {
  name = gender == gender::Male ? catalogue::RollAt<kMaleForenames>()
                                : catalogue::RollAt<kFemaleForenames>();
}

void RandomHalflingNickname(std::string& name) {
  if (RollDice(1, 50) == 1) {
    name = kNickname;
  } else {
    name.clear();
  }
}

void RandomHalflingSurname(std::string& name) { name = catalogue::RollAt<kSurnames>(); }

void RandomHalflingName(GenderIndex gender, std::string& name) {
  std::string nickname;
  std::string surname;
  RandomHalflingForename(gender, name);
  RandomHalflingNickname(nickname);
  RandomHalflingSurname(surname);
  name += ' ';
  name += nickname;
  name += surname;
}

namespace {

constexpr RaceRoll kRolls[] = {
    {RollStage::Forename, "forename"},
    {RollStage::Surname, "nickname"},
    {RollStage::Surname, "surname"},
};

void Generate(const Race& /*race*/, const NameInputs& in, std::string& name) {
  RandomHalflingName(in.gender, name);
}

void RollStageOf(const Race& /*race*/, RollStage stage, const NameInputs& in,
                 const std::vector<DieRoll>& /*rolled*/, std::string& text,
                 std::vector<std::string>& results) {
  if (stage == RollStage::Forename) {
    RandomHalflingForename(in.gender, text);
    results.push_back(text);
  } else if (stage == RollStage::Surname) {
    std::string nickname;
    std::string surname;
    RandomHalflingNickname(nickname);
    RandomHalflingSurname(surname);
    // Shown without the blank that parts it from the surname.
    results.push_back(nickname.empty() ? "no nickname" : nickname.substr(0, nickname.size() - 1));
    results.push_back(surname);
    text = nickname + surname;
  }
}

NamePattern PatternOf(const Race& /*race*/, GenderIndex gender, RegionCode /*region*/) {
  return {
      {races::DistinctTexts(
           catalogue::gTablesInForce[gender == gender::Male ? kMaleForenames : kFemaleForenames]),
       races::Literal(" "),
       {"", kNickname},
       races::DistinctTexts(catalogue::gTablesInForce[kSurnames])},
      {},
      {}};
}

}  // namespace

extern const Race kHalflingRace{
    {race::Halfling, "Halfling", "halfling"},
    /*hasRegions=*/false,
    /*hasMale=*/true,
    /*hasFemale=*/true,
    {"forename", "surname"},
    kRolls,
    nullptr,
    Generate,
    RollStageOf,
    PatternOf,
    "A forename, then 1D50, of which only a 1 adds the nickname \"Scrumper\", then the "
    "surname.",
};

}  // namespace tald
