#pragma once

// The races built into the program, in the order of the Race group: each one's code is its place.
// Every definition checks its place where it is written (TALD_CHECK_RACE_PLACE), so a race put
// anywhere but at its code's place stops the build and says so, rather than rolling another
// race's names.

#include <cstddef>

#include "names/Race.h"
#include "names/internal/RaceParts.h"

namespace tald {

// Each race with code of its own stands in its own file (HumanNames.cpp ...); a race of tables
// alone is one line here, above the list (PlainRace, names/internal/RaceParts.h).
extern const Race kHumanRace;
extern const Race kWoodElfRace;
extern const Race kDwarfRace;
extern const Race kHalflingRace;

inline constexpr const Race* kRaceDefinitions[] = {&kHumanRace, &kWoodElfRace, &kDwarfRace,
                                                   &kHalflingRace};

namespace races {

inline constexpr std::size_t kNotListed = static_cast<std::size_t>(-1);

// The place of a definition in kRaceDefinitions; kNotListed when it is not there.
consteval std::size_t PlaceOf(const Race& race) {
  for (std::size_t i = 0; i < std::size(kRaceDefinitions); ++i) {
    if (kRaceDefinitions[i] == &race) {
      return i;
    }
  }
  return kNotListed;
}

}  // namespace races

}  // namespace tald

// Written after a race's definition, which must be constexpr for it: the race stands in the list,
// at the place of its code.
#define TALD_CHECK_RACE_PLACE(race)                                                            \
  static_assert(::tald::races::PlaceOf(race) != ::tald::races::kNotListed, #race               \
                " is not in kRaceDefinitions (names/internal/RaceList.h): add it there, "      \
                "at the place of its code");                                                   \
  static_assert(::tald::races::PlaceOf(race) == (race).choice.code, #race                      \
                " stands in kRaceDefinitions (names/internal/RaceList.h) at a place "          \
                "other than its code: a race's place is its code, so put it at that place (a " \
                "new race last, with the code after the last race's)")
