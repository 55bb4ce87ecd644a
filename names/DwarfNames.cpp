#include "dice/Dice.h"
#include "names/Race.h"
#include "names/internal/CatalogueData.h"
#include "names/internal/RaceList.h"
#include "names/internal/RaceParts.h"
#include "names/internal/TableLookup.h"

namespace tald {

namespace {

constexpr const Table* kMaleForenames = &catalogue::gTablesInForce[catalogue::IndexOfRole(
    race::Dwarf, TableRole::Forename, gender::Male)];
constexpr const Table* kFemaleForenames = &catalogue::gTablesInForce[catalogue::IndexOfRole(
    race::Dwarf, TableRole::Forename, gender::Female)];

// How a surname ends: after a parent's forename, or after a fresh one.
struct SurnameEndings {
  std::string_view fromParent;
  std::string_view fresh;
};
constexpr SurnameEndings kSon{"sson", "snev"};
constexpr SurnameEndings kDaughter{"sdottir", "sniz"};

const SurnameEndings& EndingsOf(GenderIndex gender) {
  return gender == gender::Male ? kSon : kDaughter;
}

std::string_view RandomDwarfForename(GenderIndex gender) {
  return RollOn(gender == gender::Male ? *kMaleForenames : *kFemaleForenames);
}

// The parents, rolled before each name: a forename of their own gender and a mark of 1D4 less
// one, the mother first.
void RollDwarfParents(TRelation& Mother, TRelation& Father) {
  Mother.Forename = RandomDwarfForename(gender::Female);
  Mother.Mark = RollDice(1, 4) - 1;
  Father.Forename = RandomDwarfForename(gender::Male);
  Father.Mark = RollDice(1, 4) - 1;
}

// The surname, appended to `name`.
void DwarfSurname(GenderIndex gender, const TRelation& mother, const TRelation& father,
                  std::string& name) {
  // A marked parent always lends the name; only with both unmarked does the
  // percentile die get a say, and it is not rolled otherwise.
  const bool fromParent = mother.Mark != 0 || father.Mark != 0 || RollDice(1, 100) > 50;
  const SurnameEndings& endings = EndingsOf(gender);
  if (fromParent) {
    name += gender == gender::Male ? father.Forename : mother.Forename;
  } else {
    name += RandomDwarfForename(gender);
  }
  name += fromParent ? endings.fromParent : endings.fresh;
}

// The surname is made from the parents, which no table can say: a forename of the gender's
// table (the part's), a parent's or a fresh one, and its ending.
constexpr PartCode kSurnamePart{
    nullptr,
    [](const RacePart& /*part*/, const NameInputs& in, std::string& text,
       std::vector<std::string>* results) {
      const std::size_t start = text.size();
      DwarfSurname(in.gender, in.mother, in.father, text);
      // Only two unmarked parents leave the surname to the dice, and only a fresh one rolls
      // its forename.
      if (results != nullptr && in.mother.Mark == 0 && in.father.Mark == 0) {
        const std::string_view surname = std::string_view(text).substr(start);
        const std::string_view fresh = EndingsOf(in.gender).fresh;
        const bool isFresh = surname.ends_with(fresh);
        results->emplace_back(isFresh ? "a fresh forename" : "a parent's forename");
        if (isFresh) {
          results->emplace_back(surname.substr(0, surname.size() - fresh.size()));
        }
      }
    },
    [](const RacePart& part, GenderIndex gender, NamePattern& pattern) {
      const SurnameEndings& endings = EndingsOf(gender);
      pattern.pieces.push_back(races::DistinctTexts(TableOf(part, gender, 0)));
      pattern.labels.push_back(TableOf(part, gender, 0).name);
      pattern.pieces.push_back({endings.fromParent, endings.fresh});
      pattern.labels.emplace_back();
    }};

constexpr std::array kParts{
    RacePart{kMaleForenames, kFemaleForenames, " ", RollStage::Forename, "forename"},
    RacePart{kMaleForenames, kFemaleForenames, "", RollStage::Surname, "surname", &kSurnamePart},
};

constexpr RaceRoll kRolls[] = {
    {RollStage::Parents, "mother's forename"},
    {RollStage::Parents, "mother's mark"},
    {RollStage::Parents, "father's forename"},
    {RollStage::Parents, "father's mark"},
    {RollStage::Forename, "forename"},
    // The surname's rolls, of which a name makes the first ones only (see kSurnamePart).
    {RollStage::Surname, "surname choice"},
    {RollStage::Surname, "surname's forename"},
};

}  // namespace

constexpr Race kDwarfRace{
    {race::Dwarf, "Dwarf", "dwarf"},
    /*hasRegions=*/false,
    /*hasMale=*/true,
    /*hasFemale=*/true,
    {"forename", "surname"},
    kParts,
    kRolls,
    {},
    RollDwarfParents,
    "First the parents, each a forename and a mark of 1D4 less one. A mark above 0 names a son "
    "after his father (\u2026sson), a daughter after her mother (\u2026sdottir); with both marks "
    "0, 1D100 of 1 to 50 rolls a fresh forename instead (\u2026snev, \u2026sniz).",
};
TALD_CHECK_RACE_PLACE(kDwarfRace);

}  // namespace tald
