#pragma once

#include <array>
#include <string_view>

namespace tald {

// Kislevite female forenames, in the order the picker lists them: position 1 first.
inline constexpr std::array<std::string_view, 25> KislevFemaleForenameEntries{
    "Anastasia",
    "Andrei",
    "Annya",
    "Antonina",
    "Darya",
    "Galina",
    "Irina",
    "Kira",
    "Larisa",
    "Lyudmila",
    "Marina",
    "Nadezhda",
    "Natalya",
    "Nina",
    "Oksana",
    "Olga",
    "Polina",
    "Raisa",
    "Svetlana",
    "Tatiana",
    "Valentina",
    "Vera",
    "Yelena",
    "Yulia",
    "Zhanna",
};

}  // namespace tald
