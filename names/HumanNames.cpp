#include "names/Name.h"
#include "names/Race.h"

namespace tald {

extern const Race kHumanRace;

namespace {

// A human's tables are the region's: its random forenames of the gender and its surnames.
constexpr PartCode kRegionForenames{[](GenderIndex gender, RegionCode region) -> const Table& {
                                      return RegionOf(region).RandomForenames(gender);
                                    },
                                    nullptr, nullptr};
constexpr PartCode kRegionSurnames{[](GenderIndex /*gender*/, RegionCode region) -> const Table& {
                                     return *RegionOf(region).surnames;
                                   },
                                   nullptr, nullptr};

constexpr std::array kParts{
    RacePart{nullptr, nullptr, " ", RollStage::Forename, "forename", &kRegionForenames},
    RacePart{nullptr, nullptr, "", RollStage::Surname, "surname", &kRegionSurnames},
};
constexpr auto kRolls = RollsOfParts(kParts);

// The human's names, one stage of them, with no parents.
void HumanStage(RollStage stage, GenderIndex gender, RegionCode region, std::string& text) {
  const TRelation none{};
  std::vector<std::string> results;
  RollNameStage(kHumanRace, stage, NameInputs{gender, region, none, none}, text, results);
}

}  // namespace

void RandomHumanForename(GenderIndex gender, RegionCode region, std::string& name) {
  HumanStage(RollStage::Forename, gender, region, name);
}

void RandomHumanSurname(RegionCode region, std::string& surname) {
  HumanStage(RollStage::Surname, gender::Male, region, surname);
}

void RandomHumanName(GenderIndex gender, RegionCode region, std::string& name) {
  const TRelation none{};
  GenerateName(kHumanRace, NameInputs{gender, region, none, none}, name);
}

extern const Race kHumanRace{
    {race::Human, "Human", "human"},
    /*hasRegions=*/true,
    /*hasMale=*/true,
    /*hasFemale=*/true,
    {"forename", "surname"},
    kParts,
    kRolls,
    {},
    nullptr,
    "The forename is one face of the region's list for the gender (the Empire weights its own, "
    "Norsca has short lists), the surname one face of the region's surname list.",
};

}  // namespace tald
