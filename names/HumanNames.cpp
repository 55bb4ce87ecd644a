#include "dice/Dice.h"
#include "names/Name.h"
#include "names/TableLookup.h"
#include "names/tables/EmpireFemaleForenameTable.h"
#include "names/tables/EmpireMaleForenameTable.h"
#include "names/tables/NorscaFemaleForenameTable.h"
#include "names/tables/NorscaMaleForenameTable.h"

namespace tald {

namespace {

std::string_view RollOnList(const NameList& list) {
  return list[RollDice(1, list.Count())];
}

bool UsesEmpireForenameTables(RegionCode region) {
  switch (region) {
    case region::Wasteland:
    case region::Bretonnia:
    case region::Kislev:
    case region::Norsca:
    case region::Tilea:
    case region::Estalia:
      return false;
    default:
      return true;
  }
}

}  // namespace

void RandomHumanForename(GenderIndex gender, RegionCode region, std::string& name) {
  const bool male = gender == gender::Male;
  if (region == region::Norsca) {
    name = male ? RollOnFaces(NorscaMaleForenameTable) : RollOnFaces(NorscaFemaleForenameTable);
  } else if (UsesEmpireForenameTables(region)) {
    // The Empire's random forenames follow how common each name is; its
    // lists serve only the picker.
    name = male ? RollOnWeighted<EmpireMaleForenameTable>()
                : RollOnWeighted<EmpireFemaleForenameTable>();
  } else {
    name = RollOnList(ListsOfRegion(region).Forenames(gender));
  }
}

void RandomHumanName(GenderIndex gender, RegionCode region, std::string& name) {
  RandomHumanForename(gender, region, name);
  name += ' ';
  name += RollOnList(ListsOfRegion(region).surnames);
}

}  // namespace tald
