#include "dice/Dice.h"
#include "names/Name.h"
#include "names/internal/CatalogueData.h"

namespace tald {

namespace {
constexpr std::size_t kMaleForenames = catalogue::IndexOf("DwarfMaleForenameTable");
constexpr std::size_t kFemaleForenames = catalogue::IndexOf("DwarfFemaleForenameTable");
}  // namespace

void RandomDwarfForename(GenderIndex gender, std::string& name) {
  name = gender == gender::Male ? catalogue::RollOn<kMaleForenames>()
                                : catalogue::RollOn<kFemaleForenames>();
}

void RollDwarfParents(TRelation& Mother, TRelation& Father) {
  RandomDwarfForename(gender::Female, Mother.Forename);
  Mother.Mark = RollDice(1, 4) - 1;
  RandomDwarfForename(gender::Male, Father.Forename);
  Father.Mark = RollDice(1, 4) - 1;
}

void DwarfSurname(GenderIndex gender, const TRelation& mother, const TRelation& father,
                  std::string& name) {
  // A marked parent always lends the name; only with both unmarked does the
  // percentile die get a say, and it is not rolled otherwise.
  const bool fromParent = mother.Mark != 0 || father.Mark != 0 || RollDice(1, 100) > 50;
  if (gender == gender::Male) {
    if (fromParent) {
      name = father.Forename;
    } else {
      RandomDwarfForename(gender::Male, name);
    }
    name += fromParent ? "sson" : "snev";
  } else {
    if (fromParent) {
      name = mother.Forename;
    } else {
      RandomDwarfForename(gender::Female, name);
    }
    name += fromParent ? "sdottir" : "sniz";
  }
}

void RandomDwarfName(GenderIndex gender, RegionCode /*region*/, const TRelation& mother,
                     const TRelation& father, std::string& name) {
  std::string surname;
  RandomDwarfForename(gender, name);
  DwarfSurname(gender, mother, father, surname);
  name += ' ';
  name += surname;
}

}  // namespace tald
