#include "names/Name.h"
#include "names/internal/CatalogueData.h"
#include "names/internal/RaceParts.h"

namespace tald {

namespace {
constexpr std::size_t kPrefixes = catalogue::IndexOfRole(race::WoodElf, TableRole::Prefix);
constexpr std::size_t kSuffixes = catalogue::IndexOfRole(race::WoodElf, TableRole::Suffix);
}  // namespace

void RandomWoodElfCompound(std::string& word) {
  // The suffix is rolled first although it ends the word.
  const std::string_view suffix = catalogue::RollAt<kSuffixes>();
  word = catalogue::RollAt<kPrefixes>();
  word += suffix;
}

void RandomWoodElfName(GenderIndex /*gender*/, RegionCode /*region*/, std::string& name) {
  std::string second;
  RandomWoodElfCompound(name);
  RandomWoodElfCompound(second);
  name += ' ';
  name += second;
}

namespace {

constexpr RaceRoll kRolls[] = {
    {RollStage::Forename, "first word's suffix"},
    {RollStage::Forename, "first word's prefix"},
    {RollStage::Surname, "second word's suffix"},
    {RollStage::Surname, "second word's prefix"},
};

void Generate(const Race& /*race*/, const NameInputs& in, std::string& name) {
  RandomWoodElfName(in.gender, in.region, name);
}

void RollStageOf(const Race& /*race*/, RollStage stage, const NameInputs& /*in*/,
                 const std::vector<DieRoll>& rolled, std::string& text,
                 std::vector<std::string>& results) {
  if (stage == RollStage::Parents) {
    return;
  }
  RandomWoodElfCompound(text);
  const std::vector<DieRoll>& rolls = rolled;
  results.emplace_back(catalogue::gTablesInForce[kSuffixes].TextOfFace(rolls.at(0).face));
  results.emplace_back(catalogue::gTablesInForce[kPrefixes].TextOfFace(rolls.at(1).face));
}

NamePattern PatternOf(const Race& /*race*/, GenderIndex /*gender*/, RegionCode /*region*/) {
  const auto prefixes = races::DistinctTexts(catalogue::gTablesInForce[kPrefixes]);
  const auto suffixes = races::DistinctTexts(catalogue::gTablesInForce[kSuffixes]);
  return {{prefixes, suffixes, races::Literal(" "), prefixes, suffixes}, {}, {}};
}

}  // namespace

extern const Race kWoodElfRace{
    {race::WoodElf, "Wood Elf", "wood-elf"},
    /*hasRegions=*/false,
    /*hasMale=*/true,
    /*hasFemale=*/true,
    {"first word", "second word"},
    kRolls,
    nullptr,
    Generate,
    RollStageOf,
    PatternOf,
    "Each word is a prefix and a suffix, each 1D100 on a table of its own, the suffix rolled "
    "first; letters in brackets may be left out.",
};

}  // namespace tald
