#include "dice/Dice.h"
#include "names/Name.h"
#include "names/internal/CatalogueData.h"
#include "names/internal/RaceParts.h"

namespace tald {

namespace {

constexpr std::size_t kMaleForenames =
    catalogue::IndexOfRole(race::Dwarf, TableRole::Forename, gender::Male);
constexpr std::size_t kFemaleForenames =
    catalogue::IndexOfRole(race::Dwarf, TableRole::Forename, gender::Female);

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

}  // namespace

void RandomDwarfForename(GenderIndex gender, std::string& name) {
  name = gender == gender::Male ? catalogue::RollAt<kMaleForenames>()
                                : catalogue::RollAt<kFemaleForenames>();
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
  const SurnameEndings& endings = EndingsOf(gender);
  if (fromParent) {
    name = gender == gender::Male ? father.Forename : mother.Forename;
  } else {
    RandomDwarfForename(gender, name);
  }
  name += fromParent ? endings.fromParent : endings.fresh;
}

void RandomDwarfName(GenderIndex gender, RegionCode /*region*/, const TRelation& mother,
                     const TRelation& father, std::string& name) {
  std::string surname;
  RandomDwarfForename(gender, name);
  DwarfSurname(gender, mother, father, surname);
  name += ' ';
  name += surname;
}

namespace {

constexpr RaceRoll kRolls[] = {
    {RollStage::Parents, "mother's forename"},
    {RollStage::Parents, "mother's mark"},
    {RollStage::Parents, "father's forename"},
    {RollStage::Parents, "father's mark"},
    {RollStage::Forename, "forename"},
    // Only two unmarked parents leave the surname to the dice, and only a fresh one rolls
    // its forename.
    {RollStage::Surname, "surname choice"},
    {RollStage::Surname, "surname's forename"},
};

void Generate(const Race& /*race*/, const NameInputs& in, std::string& name) {
  RandomDwarfName(in.gender, in.region, in.mother, in.father, name);
}

std::string MarkText(std::int32_t mark) { return "mark " + std::to_string(mark); }

void RollStageOf(const Race& /*race*/, RollStage stage, const NameInputs& in,
                 const std::vector<DieRoll>& rolled, std::string& text,
                 std::vector<std::string>& results) {
  switch (stage) {
    case RollStage::Parents:
      RollDwarfParents(in.mother, in.father);
      results.push_back(in.mother.Forename);
      results.push_back(MarkText(in.mother.Mark));
      results.push_back(in.father.Forename);
      results.push_back(MarkText(in.father.Mark));
      break;
    case RollStage::Forename:
      RandomDwarfForename(in.gender, text);
      results.push_back(text);
      break;
    case RollStage::Surname: {
      DwarfSurname(in.gender, in.mother, in.father, text);
      const std::vector<DieRoll>& rolls = rolled;
      if (!rolls.empty()) {
        results.emplace_back(rolls[0].face <= 50 ? "a fresh forename" : "a parent's forename");
      }
      if (rolls.size() > 1) {
        results.push_back(text.substr(0, text.size() - EndingsOf(in.gender).fresh.size()));
      }
      break;
    }
  }
}

NamePattern PatternOf(const Race& /*race*/, GenderIndex gender, RegionCode /*region*/) {
  // The surname is a forename of the same table, a parent's or a fresh one, and its ending.
  const auto forenames = races::DistinctTexts(
      catalogue::gTablesInForce[gender == gender::Male ? kMaleForenames : kFemaleForenames]);
  const SurnameEndings& endings = EndingsOf(gender);
  return {{forenames, races::Literal(" "), forenames, {endings.fromParent, endings.fresh}}, {}, {}};
}

}  // namespace

extern const Race kDwarfRace{
    {race::Dwarf, "Dwarf", "dwarf"},
    /*hasRegions=*/false,
    /*hasMale=*/true,
    /*hasFemale=*/true,
    {"forename", "surname"},
    kRolls,
    RollDwarfParents,
    Generate,
    RollStageOf,
    PatternOf,
    "First the parents, each a forename and a mark of 1D4 less one. A mark above 0 names a son "
    "after his father (\u2026sson), a daughter after her mother (\u2026sdottir); with both marks "
    "0, 1D100 of 1 to 50 rolls a fresh forename instead (\u2026snev, \u2026sniz).",
};

}  // namespace tald
