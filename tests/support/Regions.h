#pragma once

// The region rules as the tests know them, written down apart from the catalogue's rows so that
// a slip there is caught here: which region's lists serve every code a byte can hold, and the
// codes and order of the program's own regions in the Region group. A region added to the
// catalogue takes part with no word here, unless it borrows another region's lists as Norsca
// does.

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "dice/Common.h"
#include "names/Catalogue.h"

namespace tald::testing {

// The code of each item of the Region group, in item order, as the catalogue has them.
inline std::vector<RegionCode> RegionCodesOfItems() {
  std::vector<RegionCode> codes;
  for (const Region& region : Regions()) {
    codes.push_back(region.choice.code);
  }
  return codes;
}

// The program's own regions in their item order, which stays theirs wherever regions are added
// among them.
inline constexpr std::array<RegionCode, 7> kOurRegionsInItemOrder = {
    region::Empire, region::Bretonnia, region::Estalia,  region::Kislev,
    region::Norsca, region::Tilea,     region::Wasteland};

// Whether the items hold our regions in that order, with any others among them.
inline bool ItemsKeepOurRegionsInOrder(const std::vector<RegionCode>& items) {
  std::vector<RegionCode> ours;
  std::copy_if(items.begin(), items.end(), std::back_inserter(ours), [](RegionCode code) {
    return std::find(kOurRegionsInItemOrder.begin(), kOurRegionsInItemOrder.end(), code) !=
           kOurRegionsInItemOrder.end();
  });
  return std::equal(ours.begin(), ours.end(), kOurRegionsInItemOrder.begin(),
                    kOurRegionsInItemOrder.end());
}

// The region whose lists serve a code: a region's own code is its own; Norsca, 0 and every
// code no region holds are served by the Empire's.
inline RegionCode ListsRegionOf(RegionCode code) {
  if (code == region::Norsca) {
    return region::Empire;
  }
  static const std::vector<RegionCode> held = RegionCodesOfItems();
  return std::find(held.begin(), held.end(), code) != held.end() ? code : region::Empire;
}

}  // namespace tald::testing
