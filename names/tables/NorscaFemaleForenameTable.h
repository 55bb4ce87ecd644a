#pragma once

#include <array>
#include <string_view>

namespace tald {

// Female forenames of Norsca for random names, one per face of a die of 17. Face n gives the
// n-th entry, so keep this order when editing.
inline constexpr std::array<std::string_view, 17> NorscaFemaleForenameTable{
    "Agnetha",
    "Alfrida",
    "Astrid",
    "Briget",
    "Gitta",
    "Brita",
    "Elfrida",
    "Erika",
    "Greta",
    "Ingrid",
    "Karelia",
    "Karin",
    "Kirsten",
    "Sigrid",
    "Sigrun",
    "Solveig",
    "Frida",
};

}  // namespace tald
