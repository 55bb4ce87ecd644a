#include "names/Name.h"
#include "names/internal/TableLookup.h"

namespace tald {

void RandomHumanForename(GenderIndex gender, RegionCode region, std::string& name) {
  name = RollOn(RegionOf(region).RandomForenames(gender));
}

void RandomHumanName(GenderIndex gender, RegionCode region, std::string& name) {
  const Region& lists = RegionOf(region);
  name = RollOn(lists.RandomForenames(gender));
  name += ' ';
  name += RollOn(*lists.surnames);
}

}  // namespace tald
