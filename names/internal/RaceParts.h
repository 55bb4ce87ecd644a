#pragma once

// What the races' own files share: the pieces that build a race's patterns.

#include <string>
#include <string_view>
#include <vector>

#include "names/Race.h"

namespace tald {

namespace races {

// The texts of a table in force, each once, in the order of their first row.
std::vector<std::string_view> DistinctTexts(const Table& table);

// A slot of a pattern that always holds the same text, such as the blank between two parts.
inline std::vector<std::string_view> Literal(std::string_view text) { return {text}; }

}  // namespace races
}  // namespace tald
