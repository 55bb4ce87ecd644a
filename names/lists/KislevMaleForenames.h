#pragma once

#include <array>
#include <string_view>

namespace tald {

// Kislevite male forenames, in the order the picker lists them: position 1 first.
inline constexpr std::array<std::string_view, 49> KislevMaleForenameEntries{
    "Abrikosov",
    "Alexander",
    "Alexis",
    "Anatoli",
    "Andrei",
    "Anton",
    "Arkadi",
    "Artyom",
    "Bogdan",
    "Boris",
    "Dmitri",
    "Fyodor",
    "Gavril",
    "Gennadi",
    "Georgi",
    "Grigori",
    "Igor",
    "Ilya",
    "Ivan",
    "Kirill",
    "Konstantin",
    "Leonid",
    "Lev",
    "Maxim",
    "Mikhail",
    "Nikita",
    "Nikolai",
    "Oleg",
    "Pavel",
    "Pyotr",
    "Roman",
    "Ruslan",
    "Semyon",
    "Sergei",
    "Stanislav",
    "Stepan",
    "Timofei",
    "Valentin",
    "Valeri",
    "Vasili",
    "Viktor",
    "Vladimir",
    "Vsevolod",
    "Vyacheslav",
    "Yakov",
    "Yaroslav",
    "Yegor",
    "Yuri",
    "Yvevgeni",
};

}  // namespace tald
