/*
 * Checks a caller's table against the built-in one it is to replace, and returns the first fault
 * met, or nothing. The kind is settled first; then a list is checked for its size and texts, and
 * rows for their texts and ranges. A fault carries the index of the entry it is about, or none
 * when it is about the whole table. Rows that pass run upwards from 1 with no hole or overlap, so
 * the last row's high roll is the die.
 */
#include "names/CustomTableChecks.h"

#include <string_view>

#include "names/Numbers.h"
#include "names/TextRule.h"

namespace tald {

namespace {

// List and Faces share one answer, as CheckCustomTable only tells rows from names: a list of names
// may stand in for a built-in table of either kind.
std::string_view KindWord(TableKind kind) {
  return kind == TableKind::Weighted ? "rows" : "a list of names";
}

}  // namespace

std::optional<TableFault> CheckCustomTable(const Table& builtIn, const CustomTable& table) {
  const bool wantRows = builtIn.kind == TableKind::Weighted;
  const bool hasRows = table.kind == TableKind::Weighted;
  if (wantRows != hasRows) {
    return TableFault{std::nullopt, std::string(builtIn.name) + " is " +
                                        std::string(KindWord(builtIn.kind)) + ", not " +
                                        std::string(KindWord(table.kind))};
  }
  if (!hasRows) {
    if (table.texts.empty()) {
      return TableFault{std::nullopt, "the table has no names"};
    }
    if (static_cast<std::int64_t>(table.texts.size()) > kMaxCustomDie) {
      return TableFault{
          std::nullopt,
          "the table has " + GroupedNumber(static_cast<std::int64_t>(table.texts.size())) +
              " names, more than the " + GroupedNumber(kMaxCustomDie) + " faces a die may have"};
    }
    for (std::size_t i = 0; i < table.texts.size(); ++i) {
      if (std::string fault = TextFault(table.texts[i]); !fault.empty()) {
        return TableFault{i, fault};
      }
    }
    return std::nullopt;
  }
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
    const CustomRow& row = table.rows[i];
    const std::string range = GroupedNumber(row.low) + "-" + GroupedNumber(row.high);
    if (std::string fault = TextFault(row.text); !fault.empty()) {
      return TableFault{i, fault};
    }
    if (row.low > row.high) {
      return TableFault{i, "the low roll of " + range + " is above its high roll"};
    }
    if (i == 0 && row.low != 1) {
      return TableFault{i, "the first row starts at " + GroupedNumber(row.low) + ", not 1"};
    }
    // The low roll is known to be no higher than the high one by now, so this bounds both.
    if (row.high > kMaxCustomDie) {
      return TableFault{
          i, "the row " + range + " goes past the largest die, 1D" + GroupedNumber(kMaxCustomDie)};
    }
    if (i == 0) {
      continue;
    }
    const CustomRow& before = table.rows[i - 1];
    // Order is checked before overlap, so each mistake gets its own message: 1-10 then 1-5 is out
    // of order, while 1-10 then 8-20 overlaps.
    if (row.low <= before.low) {
      return TableFault{i, "the row " + range + " comes after " + GroupedNumber(before.low) + "-" +
                               GroupedNumber(before.high) + ": rows must go up in order"};
    }
    if (row.low <= before.high) {
      return TableFault{i, "the row " + range + " overlaps " + GroupedNumber(before.low) + "-" +
                               GroupedNumber(before.high)};
    }
    if (row.low > before.high + 1) {
      // A later row that starts in the hole or before it was only put in the wrong place.
      for (std::size_t later = i + 1; later < table.rows.size(); ++later) {
        // For the rows 1-10, 21-30, 11-20 the hole is found at the second row, but the third
        // starts below 21, so the fault goes to index 2: 11-20 comes after 21-30.
        if (table.rows[later].low < row.low) {
          const CustomRow& previous = table.rows[later - 1];
          return TableFault{later, "the row " + GroupedNumber(table.rows[later].low) + "-" +
                                       GroupedNumber(table.rows[later].high) + " comes after " +
                                       GroupedNumber(previous.low) + "-" +
                                       GroupedNumber(previous.high) + ": rows must go up in order"};
        }
      }
      // After 1-10, a row that starts at 12 leaves out the single roll 11, and one that starts at
      // 15 leaves out 11-14.
      return TableFault{
          i, "no row holds " + (row.low == before.high + 2 ? GroupedNumber(before.high + 1)
                                                           : GroupedNumber(before.high + 1) + "-" +
                                                                 GroupedNumber(row.low - 1))};
    }
  }
  return std::nullopt;
}

}  // namespace tald
