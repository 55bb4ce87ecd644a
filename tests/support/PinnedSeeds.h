#pragma once

// The first names that fixed seeds give for every race, gender and region, as recorded by
// users. Any change of engine, mapping to die faces, table or roll order moves them: a name
// that changes here breaks seeds people have written down.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "dice/Common.h"

namespace tald::testing {

struct PinnedSeed {
  RaceIndex race;
  GenderIndex gender;
  RegionCode region;  // 0 for the races without regions
  std::uint64_t seed;
  std::array<std::string_view, 2> names;  // the first two, in order
};

std::span<const PinnedSeed> PinnedSeeds();

}  // namespace tald::testing
