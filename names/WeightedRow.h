#pragma once

#include <cstdint>
#include <string_view>

namespace tald {

// One row of a weighted name table: a roll in low..high (both inclusive)
// yields text. Tables list their rows in ascending, contiguous ranges.
struct WeightedRow {
  std::int32_t low;
  std::int32_t high;
  std::string_view text;
};

}  // namespace tald
