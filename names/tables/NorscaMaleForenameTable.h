#pragma once

#include <array>
#include <string_view>

namespace tald {

// Male forenames of Norsca for random names, one per face of a die of 8.
inline constexpr std::array<std::string_view, 8> NorscaMaleForenameTable{
    "Anders",
    "Bengt",
    "Holger",
    "Knud",
    "Knut",
    "Olaf",
    "Ralf",
    "Rolf",
};

}  // namespace tald
