#pragma once

// How many different names the random-name generators can make for a selection: distinct
// texts, not the product of the tables' sizes. Two rows of a table may hold the same text (a
// forename listed twice), and two pairs of texts may join into the same name ("Jan" with
// "van Dijk" and "Jan van" with "Dijk"); either makes fewer names than rows.

#include <cstdint>
#include <span>
#include <string_view>

#include "dice/Common.h"

namespace tald {

// The number of different texts first + ' ' + second, with first from `firsts` and second
// from `seconds`.
std::uint64_t CountJoinedNames(std::span<const std::string_view> firsts,
                               std::span<const std::string_view> seconds);

// One function per generator, taking what that generator takes. The human lists must have been
// filled (FillNameLists).
std::uint64_t CountHumanNames(GenderIndex gender, RegionCode region);
std::uint64_t CountWoodElfNames();
std::uint64_t CountDwarfNames(GenderIndex gender);
std::uint64_t CountHalflingNames(GenderIndex gender);

// The count for what GenerateRandomName makes of this selection; 0 for a race without a
// generator.
std::uint64_t CountRandomNames(RaceIndex race, GenderIndex gender, RegionCode region);

}  // namespace tald
