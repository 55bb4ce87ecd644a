#pragma once

// The region rules as the tests know them, written down apart from the program's catalogue so
// that a slip there is caught here: the Region group's items and their codes, and which
// region's lists every code a byte can hold is served by.

#include <array>

#include "dice/Common.h"

namespace tald::testing {

// The code of each item of the Region group, in item order.
inline constexpr std::array<RegionCode, 7> kRegionOfItem = {
    region::Empire, region::Bretonnia, region::Estalia,  region::Kislev,
    region::Norsca, region::Tilea,     region::Wasteland};

// The region whose lists serve a code: a region's own code is its own; Norsca, 0 and every
// code the program does not know are served by the Empire's.
constexpr RegionCode ListsRegionOf(RegionCode code) {
  switch (code) {
    case region::Wasteland:
    case region::Bretonnia:
    case region::Kislev:
    case region::Tilea:
    case region::Estalia:
      return code;
    default:
      return region::Empire;
  }
}

}  // namespace tald::testing
