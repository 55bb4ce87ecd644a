#pragma once

// Whole numbers as the user types and reads them. Every number on the command line and in the
// text form of a table is read here, once, in decimal: a leading 0 is only a zero ("010" is ten,
// "08" is eight), never a sign of another base, and nothing but digits (after one sign, where a
// sign is allowed) is taken.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tald {

// One or more decimal digits; nothing when the text holds anything else or the number does not
// fit.
std::optional<std::uint64_t> ParseDecimal(std::string_view text);

// The same with one optional '+' or '-' in front.
std::optional<std::int64_t> ParseSignedDecimal(std::string_view text);

// 1000000 as "1,000,000", as the messages write a die's size or a count.
std::string GroupedNumber(std::int64_t n);

}  // namespace tald
