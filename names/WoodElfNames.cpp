#include "names/Race.h"
#include "names/internal/CatalogueData.h"
#include "names/internal/RaceList.h"

namespace tald {

namespace {

constexpr const Table* kPrefixes =
    &catalogue::gTablesInForce[catalogue::IndexOfRole(race::WoodElf, TableRole::Prefix)];
constexpr const Table* kSuffixes =
    &catalogue::gTablesInForce[catalogue::IndexOfRole(race::WoodElf, TableRole::Suffix)];

// Two words of a prefix and a suffix each, whatever the gender.
constexpr std::array kParts{
    RacePart{kPrefixes, kPrefixes, "", RollStage::Forename, "first word's prefix"},
    RacePart{kSuffixes, kSuffixes, " ", RollStage::Forename, "first word's suffix"},
    RacePart{kPrefixes, kPrefixes, "", RollStage::Surname, "second word's prefix"},
    RacePart{kSuffixes, kSuffixes, "", RollStage::Surname, "second word's suffix"},
};
// The suffix is rolled first although it ends the word.
constexpr std::array<std::uint8_t, 4> kRollOrder{1, 0, 3, 2};
constexpr auto kRolls = RollsOfParts(kParts, &kRollOrder);

}  // namespace

constexpr Race kWoodElfRace{
    {race::WoodElf, "Wood Elf", "wood-elf"},
    /*hasRegions=*/false,
    /*hasMale=*/true,
    /*hasFemale=*/true,
    {"first word", "second word"},
    kParts,
    kRolls,
    kRollOrder,
    nullptr,
    "Each word is a prefix and a suffix, each 1D100 on a table of its own, the suffix rolled "
    "first; letters in brackets may be left out.",
};
TALD_CHECK_RACE_PLACE(kWoodElfRace);

}  // namespace tald
