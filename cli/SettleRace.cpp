/*
 * Settles a request in place. The race word is looked up first, because the region and gender
 * checks both read the race found. A typed choice that the race does not take is an error, while a
 * default is adjusted or left as it is.
 */
#include "cli/SettleRace.h"

#include <string_view>

#include "names/Catalogue.h"
#include "names/Race.h"
#include "names/files/JsonDocument.h"
#include "names/files/UsageError.h"

namespace tald::cli {

std::string RacesWithRegions() {
  std::string captions;
  for (const Race* race : AllRaces()) {
    if (race->hasRegions) {
      captions += captions.empty() ? "" : " or ";
      captions += race->choice.caption;
    }
  }
  return captions;
}

void SettleRace(NameRequest& request) {
  const Race* race = FindRace(request.raceWord);
  if (race == nullptr) {
    throw UsageError("--race: '" + Echo(request.raceWord) + "' is not a race; use " +
                     AllowedTokens(RaceChoices()));
  }
  request.race = race->choice.code;
  // The region holds Empire even when none was typed, so only regionGiven can tell a choice from
  // the default.
  if (request.regionGiven && !race->hasRegions) {
    throw UsageError("--region: only " + RacesWithRegions() +
                     " names have a region, and --race is " + request.raceWord);
  }
  const std::string caption(race->choice.caption);
  if (!race->hasMale && !race->hasFemale) {
    if (request.genderGiven) {
      throw UsageError("--gender: " + caption + " names have no gender");
    }
    return;
  }
  if (!race->HasGender(request.gender)) {
    const std::string_view only = race->hasMale ? "male" : "female";
    if (request.genderGiven) {
      throw UsageError("--gender: " + caption + " names are " + std::string(only) + " only");
    }
    // Only a gender that was not typed gets here: for a race with female names alone, the default
    // Male becomes Female.
    request.gender = race->hasMale ? gender::Male : gender::Female;
  }
}

}  // namespace tald::cli
