#pragma once

// The list of dice a user rolled by hand, as --dice takes it. (The words the command line takes
// for a race, a gender, a region or an output format are the Choices of names/Catalogue.h.)

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tald::cli {

// The die faces of --dice: whole numbers split at commas and blanks, across any number of
// arguments, with no empty place between two commas. Whether each fits its die is only known
// when it is rolled.
std::vector<std::int64_t> ParseDiceList(std::span<const std::string> arguments);

}  // namespace tald::cli
