#include "names/NameParts.h"

#include <algorithm>

#include "dice/Dice.h"
#include "names/Name.h"
#include "names/internal/CatalogueData.h"
#include "names/internal/TableLookup.h"

namespace tald {

namespace {

constexpr std::size_t kWoodElfPrefixes = catalogue::IndexOf("WoodElfPrefixTable");
constexpr std::size_t kWoodElfSuffixes = catalogue::IndexOf("WoodElfSuffixTable");

struct Roll {
  std::int32_t sides;
  std::int32_t face;
};

// Watches RollDice while one part is rolled. The generators roll in a fixed
// order, so the n-th roll seen is always for the same thing.
class RollTap {
 public:
  RollTap()
      : watch_([this](std::int32_t /*count*/, std::int32_t sides, std::int32_t total) {
          rolls_.push_back({sides, total});
        }) {}

  const std::vector<Roll>& Rolls() const { return rolls_; }

 private:
  std::vector<Roll> rolls_;
  ScopedRollObserver watch_;
};

void Record(NameParts& name, NamePart part, const Roll& roll, std::string_view purpose,
            std::string result) {
  name.rolls.push_back({part, roll.sides, roll.face, purpose, std::move(result)});
}

std::string MarkText(std::int32_t mark) { return "mark " + std::to_string(mark); }

struct DwarfParents {
  TRelation mother{gender::Female, "", 0};
  TRelation father{gender::Male, "", 0};
};

void RollParents(DwarfParents& parents, NameParts& name) {
  const RollTap tap;
  RollDwarfParents(parents.mother, parents.father);
  const auto& rolls = tap.Rolls();
  Record(name, NamePart::Surname, rolls.at(0), "mother's forename", parents.mother.Forename);
  Record(name, NamePart::Surname, rolls.at(1), "mother's mark", MarkText(parents.mother.Mark));
  Record(name, NamePart::Surname, rolls.at(2), "father's forename", parents.father.Forename);
  Record(name, NamePart::Surname, rolls.at(3), "father's mark", MarkText(parents.father.Mark));
}

void RollDwarfSurname(GenderIndex gender, const DwarfParents& parents, NameParts& name) {
  const RollTap tap;
  DwarfSurname(gender, parents.mother, parents.father, name.surname);
  const auto& rolls = tap.Rolls();
  // Only two unmarked parents leave the surname to the dice.
  if (!rolls.empty()) {
    const bool fresh = rolls[0].face <= 50;
    Record(name, NamePart::Surname, rolls[0], "surname choice",
           fresh ? "a fresh forename" : "a parent's forename");
  }
  if (rolls.size() > 1) {
    // The fresh forename, without the "snev" or "sniz" that follows it.
    constexpr std::size_t kFreshSuffix = 4;
    Record(name, NamePart::Surname, rolls[1], "surname's forename",
           name.surname.substr(0, name.surname.size() - kFreshSuffix));
  }
}

void RollWoodElfWord(NamePart part, std::string& word, NameParts& name) {
  const RollTap tap;
  RandomWoodElfCompound(word);
  const auto& rolls = tap.Rolls();
  const bool first = part == NamePart::Forename;
  Record(name, part, rolls.at(0), first ? "first word's suffix" : "second word's suffix",
         std::string(catalogue::gTablesInForce[kWoodElfSuffixes].TextOfFace(rolls[0].face)));
  Record(name, part, rolls.at(1), first ? "first word's prefix" : "second word's prefix",
         std::string(catalogue::gTablesInForce[kWoodElfPrefixes].TextOfFace(rolls[1].face)));
}

// Generators of one roll: the part is the roll's result.
template <typename Generate>
void RollSingle(NamePart part, std::string_view purpose, std::string& text, NameParts& name,
                Generate generate) {
  const RollTap tap;
  generate(text);
  Record(name, part, tap.Rolls().at(0), purpose, text);
}

void RollForename(RaceIndex race, GenderIndex gender, RegionCode region, NameParts& name) {
  std::string& forename = name.forename;
  switch (race) {
    case race::Human:
      RollSingle(NamePart::Forename, "forename", forename, name,
                 [&](std::string& text) { RandomHumanForename(gender, region, text); });
      break;
    case race::WoodElf:
      RollWoodElfWord(NamePart::Forename, forename, name);
      break;
    case race::Dwarf:
      RollSingle(NamePart::Forename, "forename", forename, name,
                 [&](std::string& text) { RandomDwarfForename(gender, text); });
      break;
    case race::Halfling:
      RollSingle(NamePart::Forename, "forename", forename, name,
                 [&](std::string& text) { RandomHalflingForename(gender, text); });
      break;
    default:
      break;
  }
}

void RollHalflingSurname(NameParts& name) {
  const RollTap tap;
  std::string nickname;
  std::string surname;
  RandomHalflingNickname(nickname);
  RandomHalflingSurname(surname);
  const auto& rolls = tap.Rolls();
  // The nickname carries the blank that parts it from the surname.
  std::string shown = nickname.empty() ? "no nickname" : nickname.substr(0, nickname.size() - 1);
  Record(name, NamePart::Surname, rolls.at(0), "nickname", std::move(shown));
  Record(name, NamePart::Surname, rolls.at(1), "surname", surname);
  name.surname = nickname + surname;
}

// Everything of the surname that is rolled after the forename; a Dwarf's
// parents are rolled by the caller.
void RollSurnameAfterForename(RaceIndex race, GenderIndex gender, RegionCode region,
                              const DwarfParents& parents, NameParts& name) {
  switch (race) {
    case race::Human:
      RollSingle(NamePart::Surname, "surname", name.surname, name,
                 [&](std::string& text) { RandomHumanSurname(region, text); });
      break;
    case race::WoodElf:
      RollWoodElfWord(NamePart::Surname, name.surname, name);
      break;
    case race::Dwarf:
      RollDwarfSurname(gender, parents, name);
      break;
    case race::Halfling:
      RollHalflingSurname(name);
      break;
    default:
      break;
  }
}

}  // namespace

std::string NameParts::Name() const {
  if (forename.empty() && surname.empty()) {
    return {};
  }
  return forename + ' ' + surname;
}

void RandomHumanSurname(RegionCode region, std::string& surname) {
  surname = RollOn(*RegionOf(region).surnames);
}

NameParts RollNameParts(RaceIndex race, GenderIndex gender, RegionCode region) {
  NameParts name;
  DwarfParents parents;
  if (race == race::Dwarf) {
    RollParents(parents, name);
  }
  RollForename(race, gender, region, name);
  RollSurnameAfterForename(race, gender, region, parents, name);
  return name;
}

void RerollPart(RaceIndex race, GenderIndex gender, RegionCode region, NamePart part,
                NameParts& name) {
  std::erase_if(name.rolls, [part](const PartRoll& roll) { return roll.part == part; });
  if (part == NamePart::Forename) {
    RollForename(race, gender, region, name);
    return;
  }
  DwarfParents parents;
  if (race == race::Dwarf) {
    RollParents(parents, name);
  }
  RollSurnameAfterForename(race, gender, region, parents, name);
}

}  // namespace tald
