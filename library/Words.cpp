/*
 * Copies the core's lists of races, genders, regions and formats into the library's plain structs,
 * keeping their order. The results own their text, so they stay good after a caller's own tables
 * leave force.
 */
#include "tald/Words.h"

#include "cli/formats/Formats.h"
#include "names/Catalogue.h"
#include "names/Race.h"

namespace tald::names {

namespace {

Word WordOf(const Choice& choice) {
  return {std::string(choice.word), std::string(choice.caption)};
}

}  // namespace

std::vector<RaceWord> Races() {
  std::vector<RaceWord> races;
  for (const Race* race : AllRaces()) {
    RaceWord& word = races.emplace_back();
    // Assigns the Word base alone; the fields RaceWord adds are set one by one below.
    static_cast<Word&>(word) = WordOf(race->choice);
    word.hasRegions = race->hasRegions;
    // The tald:: is needed: a bare Genders here would mean this namespace's own function, which
    // returns Words.
    for (const Choice& gender : tald::Genders()) {
      if (race->HasGender(gender.code)) {
        word.genders.emplace_back(gender.word);
      }
    }
    word.forenamePart = race->partNames[0];
    word.surnamePart = race->partNames[1];
    word.how = race->how;
    word.own = race->own != nullptr;
  }
  return races;
}

std::vector<Word> Genders() {
  std::vector<Word> genders;
  for (const Choice& gender : tald::Genders()) {
    genders.push_back(WordOf(gender));
  }
  return genders;
}

std::vector<RegionWord> Regions() {
  std::vector<RegionWord> regions;
  for (const Region& region : tald::Regions()) {
    RegionWord& word = regions.emplace_back();
    static_cast<Word&>(word) = WordOf(region.choice);
    word.pickable = region.pickable;
  }
  return regions;
}

std::vector<std::string> Formats() {
  std::vector<std::string> formats;
  for (const cli::NameFormat* format : cli::NameFormats()) {
    formats.emplace_back(format->word);
  }
  return formats;
}

}  // namespace tald::names
