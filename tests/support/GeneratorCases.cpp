#include "support/GeneratorCases.h"

#include "support/TableFacts.h"

namespace tald::testing {

namespace {

constexpr GenderIndex M = gender::Male;
constexpr GenderIndex F = gender::Female;
// The die of the surnames of the Empire and Norsca.
constexpr std::int32_t kEmpireSurnames = SidesOf("EmpireSurnames");

const GeneratorCase kCases[] = {
    // Humans roll a forename, then a surname from the region's list.
    {race::Human, M, region::Norsca, {8, 1}, "Rolf Adorf", {8, kEmpireSurnames}},
    {race::Human, F, region::Norsca, {17, 242}, "Frida Zischer", {17, kEmpireSurnames}},
    {race::Human, M, region::Estalia, {41, 1}, "José \"Pepe\" Aguilar", {76, 47}},
    {race::Human, M, region::Estalia, {20, 1}, "Eleuterio \"Lute\" Aguilar", {76, 47}},
    {race::Human, F, region::Estalia, {62, 24}, "Úrsula Íñigo", {62, 47}},
    {race::Human, M, region::Wasteland, {1, 3}, "Adriaan van Aalst", {114, 530}},
    {race::Human, F, region::Wasteland, {77, 433}, "Wilma 't veld", {77, 530}},
    {race::Human, M, region::Empire, {1, 1}, "Adam Adorf", {1000, kEmpireSurnames}},
    {race::Human, M, region::Empire, {14, 1}, "Adolf Adorf", {1000, kEmpireSurnames}},
    {race::Human, M, region::Empire, {15, 1}, "Adolphus Adorf", {1000, kEmpireSurnames}},
    {race::Human, M, region::Empire, {249, 1}, "Eckhard Adorf", {1000, kEmpireSurnames}},
    {race::Human, M, region::Empire, {250, 1}, "Eckhardt Adorf", {1000, kEmpireSurnames}},
    {race::Human, M, region::Empire, {1000, 242}, "Wolmar Zischer", {1000, kEmpireSurnames}},
    {race::Human, F, region::Empire, {90, 210}, "Anna Vogler", {1000, kEmpireSurnames}},
    {race::Human, F, region::Empire, {91, 211}, "Astrid von Aschendorf", {1000, kEmpireSurnames}},
    {race::Human, F, region::Empire, {1000, 242}, "Mina Zischer", {1000, kEmpireSurnames}},
    {race::Human, M, region::Bretonnia, {63, 29}, "Yves De Bray", {63, 86}},
    {race::Human, F, region::Bretonnia, {22, 57}, "Chérie L'Herbier", {87, 86}},
    {race::Human, M, region::Kislev, {49, 101}, "Yvevgeni Zubkov", {49, 101}},
    {race::Human, F, region::Kislev, {25, 3}, "Zhanna Baranovskaya", {25, 101}},
    {race::Human, M, region::Tilea, {73, 44}, "Vittorio D'Alessio", {73, 117}},
    {race::Human, F, region::Tilea, {39, 117}, "Michèle Vivaldi", {54, 117}},
    // Codes no region holds are the Empire, as is the start value 0: the generator tests roll
    // each Empire case under each of them (tests/support/UnheldCodes.h).
    // Any gender but 0 is female.
    {race::Human, 2, region::Kislev, {25, 1}, "Zhanna Antonov", {25, 101}},
    {race::Human, 255, region::Norsca, {4, 1}, "Briget Adorf", {17, kEmpireSurnames}},

    // Wood Elves: two words, each a suffix roll before a prefix roll.
    {race::WoodElf, M, 0, {4, 20, 13, 13}, "Eldi(r)andar(a) Ca(l)ane", {100, 100, 100, 100}},
    {race::WoodElf, F, 0, {1, 99, 3, 100}, "Yav(a)alion Yav(a)alion", {100, 100, 100, 100}},
    {race::WoodElf, M, 0, {100, 1, 2, 4}, "Aeswine Airalion", {100, 100, 100, 100}},

    // Dwarfs: the parents are rolled first; the surname is a parent's forename, or rarely a
    // fresh one when neither parent is marked.
    {race::Dwarf,
     M,
     region::Kislev,
     {1, 1, 54, 2, 1},
     "Alaric Bel(e)golsson",
     {1000, 4, 1000, 4, 1000}},
    {race::Dwarf,
     F,
     region::Kislev,
     {24, 1, 54, 4, 1},
     "Alrika Askimasdottir",
     {1000, 4, 1000, 4, 1000}},
    // A mark on the mother alone decides for a son too.
    {race::Dwarf, M, 0, {1, 3, 108, 1, 994}, "Zamnil Brond(i)sson", {1000, 4, 1000, 4, 1000}},
    // Both unmarked: 51 gives the parent's name, 50 a fresh one.
    {race::Dwarf, M, 0, {1, 1, 10, 1, 10, 51}, "Algrim Algrimsson", {1000, 4, 1000, 4, 1000, 100}},
    {race::Dwarf,
     M,
     0,
     {1, 1, 10, 1, 10, 50, 1000},
     "Algrim Zamnilsnev",
     {1000, 4, 1000, 4, 1000, 100, 1000}},
    {race::Dwarf,
     F,
     0,
     {1, 1, 1, 1, 995, 1, 527},
     "Zylra Karstinsniz",
     {1000, 4, 1000, 4, 1000, 100, 1000}},

    // Halflings: forename, a nickname on one roll in fifty, surname.
    {race::Halfling, M, 0, {102, 1, 47}, "Winton \"Scrumper\" Winterfoot", {102, 50, 47}},
    {race::Halfling, M, 0, {1, 2, 1}, "Harbull Furfoot", {102, 50, 47}},
    {race::Halfling, F, 0, {85, 50, 31}, "Willa Clickingheels", {85, 50, 47}},
    {race::Halfling, 7, 0, {10, 1, 3}, "Emmanuelle \"Scrumper\" Briartree", {85, 50, 47}},
};

}  // namespace

std::span<const GeneratorCase> GeneratorCases() { return kCases; }

}  // namespace tald::testing
