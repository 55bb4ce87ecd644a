#include "names/Name.h"
#include "names/internal/CatalogueData.h"

namespace tald {

namespace {
constexpr std::size_t kPrefixes = catalogue::IndexOf("WoodElfPrefixTable");
constexpr std::size_t kSuffixes = catalogue::IndexOf("WoodElfSuffixTable");
}  // namespace

void RandomWoodElfCompound(std::string& word) {
  // The suffix is rolled first although it ends the word.
  const std::string_view suffix = catalogue::RollOn<kSuffixes>();
  word = catalogue::RollOn<kPrefixes>();
  word += suffix;
}

void RandomWoodElfName(GenderIndex /*gender*/, RegionCode /*region*/, std::string& name) {
  std::string second;
  RandomWoodElfCompound(name);
  RandomWoodElfCompound(second);
  name += ' ';
  name += second;
}

}  // namespace tald
