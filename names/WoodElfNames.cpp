#include "names/Name.h"
#include "names/TableLookup.h"
#include "names/tables/WoodElfPrefixTable.h"
#include "names/tables/WoodElfSuffixTable.h"

namespace tald {

void RandomWoodElfCompound(std::string& word) {
  // The suffix is rolled first although it ends the word.
  const std::string_view suffix = RollOnWeighted<WoodElfSuffixTable>();
  word = RollOnWeighted<WoodElfPrefixTable>();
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
