#pragma once

// Exact dice and the exact name they make, for every race: one table, run in-process against
// the generators and through `tald-names --dice`, so the two front ends are held to the same
// names without a second list.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "dice/Common.h"

namespace tald::testing {

struct GeneratorCase {
  RaceIndex race;
  GenderIndex gender;
  RegionCode region;
  std::vector<std::int64_t> rolls;  // for a Dwarf: mother, her mark, father, his mark, child, ...
  std::string name;
  std::vector<std::int32_t> dice;  // the sides of each die rolled, in order
};

std::span<const GeneratorCase> GeneratorCases();

}  // namespace tald::testing
