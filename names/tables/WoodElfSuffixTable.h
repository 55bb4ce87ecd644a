#pragma once

#include <array>

#include "names/WeightedRow.h"

namespace tald {

// Syllable groups that close each word of a Wood Elf name, over one die of 100.
// Shares its ranges with the prefix table; parentheses are kept as they stand.
inline constexpr std::array<WeightedRow, 45> WoodElfSuffixTable{{
    {1, 3, "alion"},
    {4, 5, "andar(a)"},
    {6, 8, "andil(e)"},
    {9, 10, "andilas"},
    {11, 12, "andor"},
    {13, 13, "ane"},
    {14, 15, "arel"},
    {16, 17, "arith"},
    {18, 19, "athel"},
    {20, 21, "brin"},
    {22, 24, "core(l)"},
    {25, 26, "coran(na)"},
    {27, 29, "dian"},
    {30, 31, "dorn"},
    {32, 33, "driel"},
    {34, 36, "elle"},
    {37, 38, "fan(a)"},
    {39, 40, "felas"},
    {41, 43, "gil"},
    {44, 45, "gran(a)"},
    {46, 47, "hal(i)"},
    {48, 49, "hil(e)"},
    {50, 51, "hinel"},
    {52, 53, "hirith"},
    {54, 55, "ia(n)"},
    {56, 57, "ina(l)"},
    {58, 60, "inde(l)"},
    {61, 63, "ioth"},
    {64, 66, "lael"},
    {67, 68, "llana(n)"},
    {69, 70, "lyth"},
    {71, 72, "melis"},
    {73, 74, "mir"},
    {75, 77, "nathil"},
    {78, 79, "nor"},
    {80, 81, "oril"},
    {82, 84, "rion"},
    {85, 86, "saran"},
    {87, 88, "sereth"},
    {89, 90, "shan"},
    {91, 92, "thas"},
    {93, 94, "thiel"},
    {95, 96, "uial"},
    {97, 98, "vain"},
    {99, 100, "wine"},
}};

}  // namespace tald
