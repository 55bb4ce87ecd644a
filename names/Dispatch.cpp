#include "names/Name.h"

namespace tald {

void GenerateRandomName(RaceIndex race, GenderIndex gender, RegionCode region, TRelation& Mother,
                        TRelation& Father, std::string& name) {
  switch (race) {
    case race::Human:
      RandomHumanName(gender, region, name);
      break;
    case race::WoodElf:
      RandomWoodElfName(gender, region, name);
      break;
    case race::Dwarf:
      RandomDwarfName(gender, region, Mother, Father, name);
      break;
    case race::Halfling:
      RandomHalflingName(gender, name);
      break;
    default:
      break;
  }
}

void RollRandomName(RaceIndex race, GenderIndex gender, RegionCode region, TRelation& Mother,
                    TRelation& Father, std::string& name) {
  if (race == race::Dwarf) {
    RollDwarfParents(Mother, Father);
  }
  GenerateRandomName(race, gender, region, Mother, Father, name);
}

}  // namespace tald
