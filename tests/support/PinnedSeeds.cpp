/*
 * Holds the expected names as a constant table and hands it out as a read-only view. Each
 * combination of race, gender and region listed has three rows, for seed 0, seed 42 and
 * 18446744073709551615, the largest value 64 bits hold, so both ends of the seed range are
 * covered. Both names of a row belong to one seed, and their order counts: a human man of the
 * Empire at seed 42 is Gregor Frey first and Winfried Dressler second. A test can walk the rows in
 * any order, since none depends on another.
 */
#include "support/PinnedSeeds.h"

namespace tald::testing {

namespace {

// Short aliases that keep each row of the table readable on a single line, which is also why
// formatting is switched off around it. The unnamed namespace confines them to this file, so such
// brief names can't clash with others elsewhere in the tests.
constexpr GenderIndex M = gender::Male;
// Rows for the two genders are tied together. Human and halfling surnames are the same for both at
// equal seeds, and the wood elf rows agree name for name, while the dwarf rows differ in both
// parts. Norsca's rows also carry the Empire's surnames. A change to one shared surname list can
// therefore move several groups of rows at once, not just one.
constexpr GenderIndex F = gender::Female;

// clang-format off
constexpr PinnedSeed kPinned[] = {
    {race::Human, M, region::Empire, 0, {"Alfred Oswald", "Samuel Weber"}},
    {race::Human, M, region::Empire, 42, {"Gregor Frey", "Winfried Dressler"}},
    {race::Human, M, region::Empire, 18446744073709551615ULL, {"Dietrich Blum", "Bernhard Schroeder"}},
    {race::Human, M, region::Bretonnia, 0, {"André la Fort", "Pierre Thibault"}},
    {race::Human, M, region::Bretonnia, 42, {"Jacques Chauvin", "Xavier Bonnet"}},
    {race::Human, M, region::Bretonnia, 18446744073709551615ULL, {"François Bernard", "Charles Mercier"}},
    {race::Human, M, region::Estalia, 0, {"Alejandro Martínez", "Pedro Torres"}},
    {race::Human, M, region::Estalia, 42, {"Ignacio \"Nacho\" Díaz", "Tomás Cabrera"}},
    {race::Human, M, region::Estalia, 18446744073709551615ULL, {"Domingo Blanco", "Arturo Ortega"}},
    {race::Human, M, region::Kislev, 0, {"Alexander Nikitina", "Timofei Zakharov"}},
    {race::Human, M, region::Kislev, 42, {"Leonid Golubev", "Yegor Denisova"}},
    {race::Human, M, region::Kislev, 18446744073709551615ULL, {"Fyodor Bulgakov", "Arkadi Shcherbakov"}},
    {race::Human, M, region::Norsca, 0, {"Anders Oswald", "Ralf Weber"}},
    {race::Human, M, region::Norsca, 42, {"Knud Frey", "Rolf Dressler"}},
    {race::Human, M, region::Norsca, 18446744073709551615ULL, {"Bengt Blum", "Anders Schroeder"}},
    {race::Human, M, region::Tilea, 0, {"Arnoldo Guerra", "Ottavio Tosi"}},
    {race::Human, M, region::Tilea, 42, {"Gabriele Carrara", "Umberto Borghese"}},
    {race::Human, M, region::Tilea, 18446744073709551615ULL, {"Davide Basile", "Bruno Orlando"}},
    {race::Human, M, region::Wasteland, 0, {"Arend Ravensbergen", "Rogier Wiegman"}},
    {race::Human, M, region::Wasteland, 42, {"Jelle Goedhart", "Wijnand Claassen"}},
    {race::Human, M, region::Wasteland, 18446744073709551615ULL, {"Ernst Blaauw", "Bram Stolk"}},
    {race::Human, F, region::Empire, 0, {"Amalie Oswald", "Maria Weber"}},
    {race::Human, F, region::Empire, 42, {"Hannelore Frey", "Ursula Dressler"}},
    {race::Human, F, region::Empire, 18446744073709551615ULL, {"Dorothea Blum", "Beate Schroeder"}},
    {race::Human, F, region::Bretonnia, 0, {"Aimée la Fort", "Nicole Thibault"}},
    {race::Human, F, region::Bretonnia, 42, {"Évelyne Chauvin", "Véronique Bonnet"}},
    {race::Human, F, region::Bretonnia, 18446744073709551615ULL, {"Chantal Bernard", "Arlette Mercier"}},
    {race::Human, F, region::Estalia, 0, {"Ángela Martínez", "Nieves Torres"}},
    {race::Human, F, region::Estalia, 42, {"Inmaculada Díaz", "Susana Cabrera"}},
    {race::Human, F, region::Estalia, 18446744073709551615ULL, {"Consuelo Blanco", "Blanca Ortega"}},
    {race::Human, F, region::Kislev, 0, {"Andrei Nikitina", "Svetlana Zakharov"}},
    {race::Human, F, region::Kislev, 42, {"Nadezhda Golubev", "Yulia Denisova"}},
    {race::Human, F, region::Kislev, 18446744073709551615ULL, {"Galina Bulgakov", "Antonina Shcherbakov"}},
    {race::Human, F, region::Norsca, 0, {"Agnetha Oswald", "Kirsten Weber"}},
    {race::Human, F, region::Norsca, 42, {"Erika Frey", "Frida Dressler"}},
    {race::Human, F, region::Norsca, 18446744073709551615ULL, {"Briget Blum", "Astrid Schroeder"}},
    {race::Human, F, region::Tilea, 0, {"Agostina Guerra", "Nicoletta Tosi"}},
    {race::Human, F, region::Tilea, 42, {"Francesca Carrara", "Teresa Borghese"}},
    {race::Human, F, region::Tilea, 18446744073709551615ULL, {"Carlotta Basile", "Angela Orlando"}},
    {race::Human, F, region::Wasteland, 0, {"Anneke Ravensbergen", "Mirjam Wiegman"}},
    {race::Human, F, region::Wasteland, 42, {"Ilse Goedhart", "Vera Claassen"}},
    {race::Human, F, region::Wasteland, 18446744073709551615ULL, {"Elisabeth Blaauw", "Bep Stolk"}},
    {race::WoodElf, M, 0, 0, {"Lirelandar(a) Vesanathil", "Gilhirith Yav(a)thiel"}},
    {race::WoodElf, M, 0, 42, {"Elengran(a) Coruial", "Lindian Galadriel"}},
    {race::WoodElf, M, 0, 18446744073709551615ULL, {"Anarcore(l) Oroane", "Aesandilas Taennor"}},
    {race::WoodElf, F, 0, 0, {"Lirelandar(a) Vesanathil", "Gilhirith Yav(a)thiel"}},
    {race::WoodElf, F, 0, 42, {"Elengran(a) Coruial", "Lindian Galadriel"}},
    {race::WoodElf, F, 0, 18446744073709551615ULL, {"Anarcore(l) Oroane", "Aesandilas Taennor"}},
    {race::Dwarf, M, 0, 0, {"Ketil Rugnirsson", "Toki Volundsson"}},
    {race::Dwarf, M, 0, 42, {"Floki Uthmarsson", "Fornar Isbrandsson"}},
    {race::Dwarf, M, 0, 18446744073709551615ULL, {"Bosi Bruldarsson", "Tyrik Starkadsson"}},
    {race::Dwarf, F, 0, 0, {"Kara Askimasdottir", "Unn Helgasdottir"}},
    {race::Dwarf, F, 0, 42, {"Grelka Ingridsdottir", "Grelka Gunnhildsdottir"}},
    {race::Dwarf, F, 0, 18446744073709551615ULL, {"Bodil Fridasdottir", "Vedra Alrikasdottir"}},
    {race::Halfling, M, 0, 0, {"Cuthbert Gooseberry", "Cyril Rootwhistle"}},
    {race::Halfling, M, 0, 42, {"Nathaniel Sloethorn", "Basil Tumbledown"}},
    {race::Halfling, M, 0, 18446744073709551615ULL, {"Lancelot Mapleroot", "Wilbur Furfoot"}},
    {race::Halfling, F, 0, 0, {"Millicent Gooseberry", "Ivy Rootwhistle"}},
    {race::Halfling, F, 0, 42, {"Harriet Sloethorn", "Agnes Tumbledown"}},
    {race::Halfling, F, 0, 18446744073709551615ULL, {"Maud Mapleroot", "Dorcas Furfoot"}},
};
// clang-format on

}  // namespace

// The view takes its length from the array, so a row added to the table reaches the callers with
// no count to update. The array and the string literals its names point to have static storage, so
// the span and the names in it stay valid for the whole run and a caller may keep them without
// copying. Names are held as the bytes of the source, so accented letters such as those in
// François must keep their encoding when the table is edited, or an equal-looking name will
// compare as different.
std::span<const PinnedSeed> PinnedSeeds() { return kPinned; }

}  // namespace tald::testing
