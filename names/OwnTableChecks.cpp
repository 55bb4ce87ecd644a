/*
 * Checks a user's table against the built-in one it stands for and reports the first fault found,
 * or nothing. The kinds must agree before the contents are looked at; then either the names or the
 * rows are checked one by one. Rows that pass cover every face from 1 to the last row's high roll
 * exactly once. A fault carries the zero-based index of the entry at fault, or no index when it
 * concerns the table as a whole.
 */
#include "names/OwnTableChecks.h"

#include <span>
#include <string_view>

#include "names/Numbers.h"
#include "names/TextRule.h"

namespace tald {

namespace {

std::string_view KindWord(TableKind kind) {
  return kind == TableKind::Weighted ? "rows" : "a list of names";
}

// "1-9", as a row's range is written.
std::string Range(std::int64_t low, std::int64_t high) {
  return GroupedNumber(low) + "-" + GroupedNumber(high);
}

std::string Range(const OwnRow& row) { return Range(row.low, row.high); }

TableFault OutOfOrder(std::size_t at, const OwnRow& row, const OwnRow& before) {
  return {at,
          "the row " + Range(row) + " comes after " + Range(before) + ": rows must go up in order"};
}

std::optional<TableFault> TextsFault(const OwnEntries& table) {
  if (table.texts.empty()) {
    return TableFault{std::nullopt, "the table has no names"};
  }
  // A list has one face for each name, so its length is bounded by the largest die.
  if (static_cast<std::int64_t>(table.texts.size()) > kMaxOwnDie) {
    return TableFault{
        std::nullopt,
        "the table has " + GroupedNumber(static_cast<std::int64_t>(table.texts.size())) +
            " names, more than the " + GroupedNumber(kMaxOwnDie) + " faces a die may have"};
  }
  for (std::size_t i = 0; i < table.texts.size(); ++i) {
    if (std::string fault = TextFault(table.texts[i]); !fault.empty()) {
      return TableFault{i, fault};
    }
  }
  return std::nullopt;
}

// What is wrong with row `i` on its own: its text, its range, or where the first row starts.
std::optional<TableFault> FaultOfRow(const OwnRow& row, std::size_t i) {
  if (std::string fault = TextFault(row.text); !fault.empty()) {
    return TableFault{i, fault};
  }
  // Checked before the largest die, so a reversed range such as 9-4 is reported as reversed
  // whatever its size.
  if (row.low > row.high) {
    return TableFault{i, "the low roll of " + Range(row) + " is above its high roll"};
  }
  if (i == 0 && row.low != 1) {
    return TableFault{i, "the first row starts at " + GroupedNumber(row.low) + ", not 1"};
  }
  if (row.high > kMaxOwnDie) {
    return TableFault{
        i, "the row " + Range(row) + " goes past the largest die, 1D" + GroupedNumber(kMaxOwnDie)};
  }
  return std::nullopt;
}

// What is wrong between row `i` and the row before it: they run out of order, overlap or leave a
// gap.
std::optional<TableFault> FaultAfterRow(std::span<const OwnRow> rows, std::size_t i) {
  const OwnRow& row = rows[i];
  const OwnRow& before = rows[i - 1];
  // Equal starts count as out of order too, so 1-3 followed by 1-3 is reported here and not as an
  // overlap.
  if (row.low <= before.low) {
    return OutOfOrder(i, row, before);
  }
  // The row starts inside the one before it, as 4-8 does after 1-5.
  if (row.low <= before.high) {
    return TableFault{i, "the row " + Range(row) + " overlaps " + Range(before)};
  }
  // The row before has already passed FaultOfRow, so its high roll is at most kMaxOwnDie. For 1-3,
  // 7-9, 4-6 the search finds 4-6 starting below 7 and blames that row, as coming after 7-9,
  // instead of reporting a gap.
  if (row.low > before.high + 1) {
    // A later row that starts in the hole or before it was only put in the wrong place.
    for (std::size_t later = i + 1; later < rows.size(); ++later) {
      if (rows[later].low < row.low) {
        return OutOfOrder(later, rows[later], rows[later - 1]);
      }
    }
    // After 1-3, a row starting at 5 gives the single number 4, and one starting at 7 gives the
    // range 4-6.
    return TableFault{
        i, "no row holds " + (row.low == before.high + 2 ? GroupedNumber(before.high + 1)
                                                         : Range(before.high + 1, row.low - 1))};
  }
  return std::nullopt;
}

std::optional<TableFault> RowsFault(const OwnEntries& table) {
  if (table.rows.empty()) {
    return TableFault{std::nullopt, "the table has no rows"};
  }
  if (table.rows.size() > kMaxWeightedRows) {
    return TableFault{std::nullopt,
                      "the table has " +
                          GroupedNumber(static_cast<std::int64_t>(table.rows.size())) +
                          " rows, more than " + GroupedNumber(kMaxWeightedRows)};
  }
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    // The row's own check must come first: the comparison with its neighbour relies on both ranges
    // running from low to high.
    if (auto fault = FaultOfRow(table.rows[i], i)) {
      return fault;
    }
    if (i > 0) {
      if (auto fault = FaultAfterRow(table.rows, i)) {
        return fault;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<TableFault> CheckOwnTable(const Table& builtIn, const OwnEntries& table) {
  const bool wantRows = builtIn.kind == TableKind::Weighted;
  const bool hasRows = table.kind == TableKind::Weighted;
  // Only the member that fits the table's kind is read below, so a mismatch has to end the check
  // here.
  if (wantRows != hasRows) {
    return TableFault{std::nullopt, std::string(builtIn.name) + " is " +
                                        std::string(KindWord(builtIn.kind)) + ", not " +
                                        std::string(KindWord(table.kind))};
  }
  return hasRows ? RowsFault(table) : TextsFault(table);
}

}  // namespace tald
