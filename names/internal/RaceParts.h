#pragma once

// What the races' definitions share: the pieces that build a race's patterns, and the form of a
// race of tables alone.

#include <string>
#include <string_view>
#include <vector>

#include "names/Race.h"
#include "names/internal/CatalogueData.h"

namespace tald {

namespace races {

// The texts of a table in force, each once, in the order of their first row.
std::vector<std::string_view> DistinctTexts(const Table& table);

// A slot of a pattern that always holds the same text, such as the blank between two parts.
inline std::vector<std::string_view> Literal(std::string_view text) { return {text}; }

}  // namespace races

// A race of tables alone, found in the catalogue by its code: a forename (a table for each
// gender, or one both share), then a blank and a surname. Its definition is one line above the
// list of races (names/internal/RaceList.h).
template <RaceIndex Code>
struct PlainRace {
  static constexpr const Table* TableOfRole(TableRole role, GenderIndex gender) {
    const std::size_t own = catalogue::FindRole(Code, role, gender);
    return &catalogue::gTablesInForce[own != catalogue::kNoTable
                                          ? own
                                          : catalogue::IndexOfRole(Code, role)];
  }
  static constexpr std::array kParts{
      RacePart{TableOfRole(TableRole::Forename, gender::Male),
               TableOfRole(TableRole::Forename, gender::Female), " ", RollStage::Forename,
               "forename"},
      RacePart{TableOfRole(TableRole::Surname, gender::Male),
               TableOfRole(TableRole::Surname, gender::Female), "", RollStage::Surname, "surname"},
  };
  static constexpr auto kRolls = RollsOfParts(kParts);

  static constexpr Race Of(std::string_view caption, std::string_view word, std::string_view how) {
    return {{Code, caption, word},
            false,
            true,
            true,
            {"forename", "surname"},
            kParts,
            kRolls,
            {},
            nullptr,
            how};
  }
};

}  // namespace tald
