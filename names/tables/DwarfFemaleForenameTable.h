#pragma once

#include <array>

#include "names/WeightedRow.h"

namespace tald {

// Dwarf female forenames over one die of 1000; mothers' forenames also make daughters'
// surnames, so none of these holds parentheses.
inline constexpr std::array<WeightedRow, 51> DwarfFemaleForenameTable{{
    {1, 23, "Alrika"},
    {24, 46, "Askima"},
    {47, 70, "Astrid"},
    {71, 88, "Bera"},
    {89, 113, "Bodil"},
    {114, 125, "Brenna"},
    {126, 148, "Brynhild"},
    {149, 169, "Dagny"},
    {170, 193, "Dorta"},
    {194, 212, "Drifa"},
    {213, 226, "Eydis"},
    {227, 237, "Frida"},
    {238, 260, "Gerda"},
    {261, 286, "Grelka"},
    {287, 308, "Gudrun"},
    {309, 328, "Gunnhild"},
    {329, 347, "Halla"},
    {348, 373, "Helga"},
    {374, 388, "Hertha"},
    {389, 402, "Hjordis"},
    {403, 422, "Hrodna"},
    {423, 442, "Idunn"},
    {443, 468, "Ingrid"},
    {469, 485, "Jorunn"},
    {486, 502, "Kaldra"},
    {503, 526, "Kara"},
    {527, 553, "Karstin"},
    {554, 579, "Katla"},
    {580, 597, "Kelda"},
    {598, 610, "Kolfinna"},
    {611, 634, "Kriemhild"},
    {635, 654, "Liv"},
    {655, 673, "Magda"},
    {674, 684, "Nanna"},
    {685, 709, "Oddny"},
    {710, 731, "Ragnhild"},
    {732, 749, "Runa"},
    {750, 766, "Sigrun"},
    {767, 789, "Skadi"},
    {790, 814, "Solveig"},
    {815, 827, "Svala"},
    {828, 844, "Thora"},
    {845, 859, "Tova"},
    {860, 869, "Ulfhild"},
    {870, 892, "Unn"},
    {893, 909, "Valdis"},
    {910, 930, "Vedra"},
    {931, 946, "Ylva"},
    {947, 968, "Yrsa"},
    {969, 994, "Zarna"},
    {995, 1000, "Zylra"},
}};

}  // namespace tald
