/*
 * Both functions look the race up by its index and pass its definition on to the code that makes
 * names; for an index without a definition they return with `name` and the parents untouched.
 */
#include "names/Name.h"
#include "names/Race.h"

namespace tald {

void GenerateRandomName(RaceIndex race, GenderIndex gender, RegionCode region, TRelation& Mother,
                        TRelation& Father, std::string& name) {
  if (const Race* definition = RaceOf(race)) {
    GenerateName(*definition, NameInputs{gender, region, Mother, Father}, name);
  }
}

void RollRandomName(RaceIndex race, GenderIndex gender, RegionCode region, TRelation& Mother,
                    TRelation& Father, std::string& name) {
  if (const Race* definition = RaceOf(race)) {
    MakeRandomName(*definition, gender, region, Mother, Father, name);
  }
}

}  // namespace tald
