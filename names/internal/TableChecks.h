#pragma once

// Checks that every constant name table passes when the program is compiled, so a slip in a
// table's data is a build error naming the table rather than a face that silently rolls the
// wrong name.

#include <array>
#include <cstddef>
#include <string_view>

#include "names/WeightedRow.h"

namespace tald::checks {

enum class RowFault { None, Empty, LowAboveHigh, NotFromOne, OutOfOrder, Gap, Overlap, EmptyText };

template <std::size_t N>
consteval RowFault WeightedFault(const std::array<WeightedRow, N>& rows) {
  if (N == 0) {
    return RowFault::Empty;
  }
  if (rows[0].low != 1) {
    return RowFault::NotFromOne;
  }
  // Each fault is looked for over the whole table before the next, so that rows out of order
  // are reported as such and not as the gap they also leave.
  for (const WeightedRow& row : rows) {
    if (row.text.empty()) {
      return RowFault::EmptyText;
    }
    if (row.low > row.high) {
      return RowFault::LowAboveHigh;
    }
  }
  for (std::size_t i = 1; i < N; ++i) {
    if (rows[i].low <= rows[i - 1].low) {
      return RowFault::OutOfOrder;
    }
  }
  for (std::size_t i = 1; i < N; ++i) {
    if (rows[i].low > rows[i - 1].high + 1) {
      return RowFault::Gap;
    }
    if (rows[i].low <= rows[i - 1].high) {
      return RowFault::Overlap;
    }
  }
  return RowFault::None;
}

template <std::size_t N>
consteval RowFault TextsFault(const std::array<std::string_view, N>& texts) {
  if (N == 0) {
    return RowFault::Empty;
  }
  for (std::string_view text : texts) {
    if (text.empty()) {
      return RowFault::EmptyText;
    }
  }
  return RowFault::None;
}

}  // namespace tald::checks

// Stops the build when a weighted table's rows do not run from 1 to its die in order, without
// gap or overlap, each with a text. The message starts with the table's name.
#define TALD_CHECK_WEIGHTED_TABLE(table)                                                        \
  static_assert(::tald::checks::WeightedFault(table) != ::tald::checks::RowFault::Empty,        \
                #table ": a weighted table needs at least one row");                            \
  static_assert(::tald::checks::WeightedFault(table) != ::tald::checks::RowFault::NotFromOne,   \
                #table ": the first row must start at 1");                                      \
  static_assert(::tald::checks::WeightedFault(table) != ::tald::checks::RowFault::EmptyText,    \
                #table ": a row has an empty text");                                            \
  static_assert(::tald::checks::WeightedFault(table) != ::tald::checks::RowFault::LowAboveHigh, \
                #table ": a row's low roll is above its high roll");                            \
  static_assert(::tald::checks::WeightedFault(table) != ::tald::checks::RowFault::OutOfOrder,   \
                #table ": rows are out of order");                                              \
  static_assert(::tald::checks::WeightedFault(table) != ::tald::checks::RowFault::Gap,          \
                #table ": two rows leave a gap between them");                                  \
  static_assert(::tald::checks::WeightedFault(table) != ::tald::checks::RowFault::Overlap,      \
                #table ": two rows overlap")

// The same for a list or a one-per-face table: at least one text, none of them empty.
#define TALD_CHECK_TEXTS(table)                                                           \
  static_assert(::tald::checks::TextsFault(table) != ::tald::checks::RowFault::Empty,     \
                #table ": a table needs at least one text");                              \
  static_assert(::tald::checks::TextsFault(table) != ::tald::checks::RowFault::EmptyText, \
                #table ": a text is empty")
