#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "dice/Dice.h"
#include "names/WeightedRow.h"

namespace tald {

// The text of the row whose range holds `roll`. The rows are contiguous and
// ascending, so the first row whose high bound reaches the roll is the one.
constexpr std::string_view LookUpWeighted(std::span<const WeightedRow> table, std::int32_t roll) {
  const auto row = std::lower_bound(table.begin(), table.end(), roll,
                                    [](const WeightedRow& r, std::int32_t v) { return r.high < v; });
  return row->text;
}

// The die that covers a weighted table: its last row ends on the top face.
template <std::size_t N>
constexpr std::int32_t DieOf(const std::array<WeightedRow, N>& table) {
  return table.back().high;
}

template <std::size_t N>
std::string_view RollOnWeighted(const std::array<WeightedRow, N>& table) {
  return LookUpWeighted(table, RollDice(1, DieOf(table)));
}

// One row per face: a roll of n picks the n-th text, counting from 1.
template <std::size_t N>
std::string_view RollOnFaces(const std::array<std::string_view, N>& table) {
  return table[static_cast<std::size_t>(RollDice(1, static_cast<std::int32_t>(N)) - 1)];
}

}  // namespace tald
