// Races out of their place, which must not compile, one per TALD_FAULT value; with none, a race
// in its place, which must. A race's place in the list is its code.
#include "names/internal/RaceList.h"

namespace tald {

#if TALD_FAULT == 1
// A new race of tables alone, defined but never put in the list.
constexpr Race kGnomeRace = PlainRace<race::Halfling>::Of("Gnome", "gnome", "");
TALD_CHECK_RACE_PLACE(kGnomeRace);
#elif TALD_FAULT == 2
// The Halfling's place, taken by a race of another code: as if the list's order had slipped.
constexpr Race kHalflingRace{{race::Dwarf, "Halfling", "halfling"},
                             false,
                             true,
                             true,
                             {"forename", "surname"},
                             {},
                             {},
                             {},
                             nullptr,
                             ""};
TALD_CHECK_RACE_PLACE(kHalflingRace);
#else
constexpr Race kHalflingRace = PlainRace<race::Halfling>::Of("Halfling", "halfling", "");
TALD_CHECK_RACE_PLACE(kHalflingRace);
#endif

}  // namespace tald
