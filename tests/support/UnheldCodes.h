#pragma once

// Codes that no race or region holds, found from the catalogue in force rather than written
// down: a race or a region added takes its code out of these, and a test of what a code nothing
// holds does keeps testing that instead of turning into a test of the newcomer.

#include <vector>

#include "dice/Common.h"
#include "names/Catalogue.h"
#include "names/Race.h"

namespace tald::testing {

// The code after the last race in force (the program's and any a user brought for the run).
inline RaceIndex RaceCodeNoRaceHolds() { return static_cast<RaceIndex>(AllRaces().size()); }

// Region codes that no region holds, every one of which the Empire serves: the start value 0,
// each code missing below the highest region's, the one above it and the largest a byte holds.
inline std::vector<RegionCode> RegionCodesNoRegionHolds() {
  bool held[256] = {};
  int highest = 0;
  for (const Region& region : Regions()) {
    held[region.choice.code] = true;
    highest = region.choice.code > highest ? region.choice.code : highest;
  }
  std::vector<RegionCode> codes;
  for (int code = 0; code <= 255; ++code) {
    if (!held[code] && (code <= highest + 1 || code == 255)) {
      codes.push_back(static_cast<RegionCode>(code));
    }
  }
  return codes;
}

}  // namespace tald::testing
