#include "names/Name.h"
#include "names/internal/CatalogueData.h"
#include "names/internal/RaceParts.h"
#include "names/internal/TableLookup.h"

namespace tald {

void RandomHumanForename(GenderIndex gender, RegionCode region, std::string& name) {
  name = RollOn(RegionOf(region).RandomForenames(gender));
}

void RandomHumanSurname(RegionCode region, std::string& surname) {
  surname = RollOn(*RegionOf(region).surnames);
}

void RandomHumanName(GenderIndex gender, RegionCode region, std::string& name) {
  const Region& lists = RegionOf(region);
  name = RollOn(lists.RandomForenames(gender));
  name += ' ';
  name += RollOn(*lists.surnames);
}

namespace {

constexpr RaceRoll kRolls[] = {
    {RollStage::Forename, "forename"},
    {RollStage::Surname, "surname"},
};

void Generate(const Race& /*race*/, const NameInputs& in, std::string& name) {
  RandomHumanName(in.gender, in.region, name);
}

void RollStageOf(const Race& /*race*/, RollStage stage, const NameInputs& in,
                 const std::vector<DieRoll>& /*rolled*/, std::string& text,
                 std::vector<std::string>& results) {
  if (stage == RollStage::Forename) {
    RandomHumanForename(in.gender, in.region, text);
  } else if (stage == RollStage::Surname) {
    RandomHumanSurname(in.region, text);
  } else {
    return;
  }
  results.push_back(text);
}

NamePattern PatternOf(const Race& /*race*/, GenderIndex gender, RegionCode region) {
  const Region& lists = RegionOf(region);
  return {{races::DistinctTexts(lists.RandomForenames(gender)), races::Literal(" "),
           races::DistinctTexts(*lists.surnames)},
          {},
          {}};
}

}  // namespace

extern const Race kHumanRace{
    {race::Human, "Human", "human"},
    /*hasRegions=*/true,
    /*hasMale=*/true,
    /*hasFemale=*/true,
    {"forename", "surname"},
    kRolls,
    nullptr,
    Generate,
    RollStageOf,
    PatternOf,
    "The forename is one face of the region's list for the gender (the Empire weights its own, "
    "Norsca has short lists), the surname one face of the region's surname list.",
};

}  // namespace tald
