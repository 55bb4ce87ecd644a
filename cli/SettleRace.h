#pragma once

// The race, gender and region of a request checked against what the race takes, once the
// user's tables are in force: what tald-names says of its options, and what the installed
// library says of the same choices.

#include <string>

#include "cli/Request.h"

namespace tald::cli {

// Turns the race's word into its code once the user's tables are in force, and checks the
// gender and region against what the race takes. Throws UsageError naming the option.
void SettleRace(NameRequest& request);

// "Human", or "Human or Elf": the captions of the races with regions.
std::string RacesWithRegions();

}  // namespace tald::cli
