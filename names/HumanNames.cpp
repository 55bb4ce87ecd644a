/*
 * Describes a human's name as two parts, forename then surname, whose tables are looked up in the
 * region.
 */
#include "names/Race.h"
#include "names/internal/RaceList.h"

namespace tald {

namespace {

// A human's tables are the region's: its random forenames of the gender and its surnames.
constexpr PartCode kRegionForenames{[](GenderIndex gender, const Region& region) -> const Table& {
                                      return region.RandomForenames(gender);
                                    },
                                    nullptr, nullptr};
// The gender is ignored, as a region has one surname table for both.
constexpr PartCode kRegionSurnames{
    [](GenderIndex /*gender*/, const Region& region) -> const Table& { return *region.surnames; },
    nullptr, nullptr};

// Both table pointers are null because the part's code supplies the table; the blank parts the
// forename from the surname.
constexpr std::array kParts{
    RacePart{nullptr, nullptr, " ", RollStage::Forename, "forename", &kRegionForenames},
    RacePart{nullptr, nullptr, "", RollStage::Surname, "surname", &kRegionSurnames},
};
constexpr auto kRolls = RollsOfParts(kParts);

}  // namespace

// Humans roll no parents: the null stands where the dwarf race has RollDwarfParents.
constexpr Race kHumanRace{
    {race::Human, "Human", "human"},
    /*hasRegions=*/true,
    /*hasMale=*/true,
    /*hasFemale=*/true,
    {"forename", "surname"},
    kParts,
    kRolls,
    {},
    nullptr,
    "The forename is one face of the region's list for the gender (the Empire weights its own, "
    "Norsca has short lists), the surname one face of the region's surname list.",
};
TALD_CHECK_RACE_PLACE(kHumanRace);

}  // namespace tald
