#pragma once

#include <array>

#include "names/WeightedRow.h"

namespace tald {

// Syllable groups that open each word of a Wood Elf name, over one die of 100.
// Letters in parentheses are part of the text and reach the name unchanged.
inline constexpr std::array<WeightedRow, 45> WoodElfPrefixTable{{
    {1, 3, "Aes"},
    {4, 5, "Air"},
    {6, 8, "Al(d)"},
    {9, 10, "Anar"},
    {11, 12, "Bel"},
    {13, 13, "Ca(l)"},
    {14, 15, "Cor"},
    {16, 17, "Dae"},
    {18, 19, "Ear"},
    {20, 21, "Eldi(r)"},
    {22, 24, "Elen"},
    {25, 26, "Eran"},
    {27, 29, "Fael"},
    {30, 31, "Fen"},
    {32, 33, "Gala"},
    {34, 36, "Gil"},
    {37, 38, "Glor"},
    {39, 40, "Heru"},
    {41, 43, "Hith"},
    {44, 45, "Ia"},
    {46, 47, "Ilu"},
    {48, 49, "Im(ra)"},
    {50, 51, "Ivel"},
    {52, 53, "Lanth"},
    {54, 55, "Laure(l)"},
    {56, 57, "Lin"},
    {58, 60, "Lirel"},
    {61, 63, "Lora(l)"},
    {64, 66, "Mene"},
    {67, 68, "Myr"},
    {69, 70, "Nara"},
    {71, 72, "Neth"},
    {73, 74, "Oro"},
    {75, 77, "Rhi"},
    {78, 79, "Sere"},
    {80, 81, "Syl"},
    {82, 84, "Taen"},
    {85, 86, "Tall(a)"},
    {87, 88, "Thal"},
    {89, 90, "Tiri"},
    {91, 92, "Ullia(l)"},
    {93, 94, "Urdi(th)"},
    {95, 96, "Vesa"},
    {97, 98, "Vira"},
    {99, 100, "Yav(a)"},
}};

}  // namespace tald
