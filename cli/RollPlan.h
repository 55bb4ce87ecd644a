#pragma once

// What each roll of a name is for, as the race's definition says. Every generator rolls its
// dice in one fixed order, so the position of a roll within its name says which table it was
// rolled on.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "dice/Common.h"
#include "names/Race.h"

namespace tald::cli {

// The rolls a name of the race may take, in the order they are made; empty for a code no race
// has. A name may leave out the last ones (a Dwarf's surname choice and its forename).
std::span<const RaceRoll> RollPurposes(RaceIndex race);

// The purpose of the roll at `index` (from 0) within one name; empty past the last.
std::string_view RollPurpose(RaceIndex race, std::size_t index);

// Why a name could not be made from the given rolls, as the user reads it. `nameNumber` counts
// from 1 and is named only when the batch holds more than one name.
std::string DescribeMissingRoll(RaceIndex race, std::size_t index, std::uint32_t sides,
                                std::uint32_t nameNumber, std::uint32_t nameCount);
std::string DescribeBadFace(RaceIndex race, std::size_t index, std::int64_t face,
                            std::uint32_t sides, std::uint32_t nameNumber, std::uint32_t nameCount);

}  // namespace tald::cli
