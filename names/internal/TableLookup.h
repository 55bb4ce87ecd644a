#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dice/Dice.h"
#include "names/CatalogueTypes.h"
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

// One RollDice(1, N) on the table, N its die, and the text of the face rolled. What Sides() and
// TextOfFace() do, with one look at the table's kind for both: every name's every part comes
// through here.
inline std::string_view RollOn(const Table& table) {
  switch (table.kind) {
    case TableKind::List:
      return (*table.list)[RollDice(1, table.list->Count())];
    case TableKind::Faces:
      return table.texts[static_cast<std::size_t>(
          RollDice(1, static_cast<std::int32_t>(table.texts.size())) - 1)];
    case TableKind::Weighted:
      break;
  }
  const std::int32_t face = RollDice(1, table.rows.back().high);
  return table.rows[table.rowOfFace[static_cast<std::size_t>(face - 1)]].text;
}

}  // namespace tald
