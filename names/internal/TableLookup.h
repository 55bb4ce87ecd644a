#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dice/Dice.h"
#include "names/Catalogue.h"
#include "names/WeightedRow.h"

namespace tald {

// The die that covers a weighted table: its last row ends on the top face.
template <std::size_t N>
constexpr std::int32_t DieOf(const std::array<WeightedRow, N>& table) {
  return table.back().high;
}

// For every face of a weighted table's die, the index of the row that holds
// it, worked out when the program is compiled: a roll costs one load instead
// of a search whose steps the processor cannot predict for random rolls.
template <const auto& Table>
inline constexpr auto kRowOfFace = [] {
  static_assert(Table.size() <= kMaxWeightedRows, "row indexes are kept in two bytes");
  std::array<std::uint16_t, static_cast<std::size_t>(DieOf(Table))> rows{};
  for (std::size_t row = 0; row < Table.size(); ++row) {
    for (std::int32_t face = Table[row].low; face <= Table[row].high; ++face) {
      rows[static_cast<std::size_t>(face - 1)] = static_cast<std::uint16_t>(row);
    }
  }
  return rows;
}();

// One RollDice(1, N) on the table, N its die, and the text of the face rolled.
inline std::string_view RollOn(const Table& table) {
  return table.TextOfFace(RollDice(1, table.Sides()));
}

}  // namespace tald
