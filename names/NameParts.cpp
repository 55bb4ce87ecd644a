/*
 * Rolls a name stage by stage while listening to the dice, and pairs each roll with the purpose
 * the race lists for it. Parents, when the race has them, are rolled before the forename and
 * surname. The records are appended to NameParts::rolls, from which RerollPart removes one part's
 * before rolling it again.
 */
#include "names/NameParts.h"

#include <algorithm>

#include "dice/Dice.h"

namespace tald {

namespace {

// Watches RollDice while a stage of a name is rolled, so that each roll's result can be named.
class RollTap {
 public:
  // The observer's lambda holds this object's address, so a tap must stay where it was built.
  RollTap()
      : watch_([this](std::int32_t /*count*/, std::int32_t sides, std::int32_t face) {
          rolls_.push_back({sides, face});
        }) {}

  // The dice rolled so far, in order.
  const std::vector<DieRoll>& Rolls() const { return rolls_; }

 private:
  // Declared before the observer, so the vector exists before the first roll can arrive and
  // outlives the observer's end.
  std::vector<DieRoll> rolls_;
  ScopedRollObserver watch_;
};

struct Parents {
  TRelation mother{gender::Female, "", 0};
  TRelation father{gender::Male, "", 0};
};

// Rolls one stage of the name through `roll` and records each roll with what the race says it
// is for.
template <typename Roll>
void RollRecorded(const Race& race, RollStage stage, NameParts& name, Roll roll) {
  // Purposes, rolls and results are matched by position. With two purposes for the stage and one
  // die rolled, the second purpose is dropped; a roll without a result text gets an empty one.
  std::vector<std::string> results;
  const RollTap tap;
  roll(results);
  // Rolls of the Parents stage count as Surname, so rerolling the surname also discards the
  // parents' old rolls.
  const NamePart part = stage == RollStage::Forename ? NamePart::Forename : NamePart::Surname;
  std::size_t index = 0;
  for (const RaceRoll& purpose : race.rolls) {
    if (purpose.stage != stage) {
      continue;
    }
    if (index >= tap.Rolls().size()) {
      break;
    }
    const DieRoll& die = tap.Rolls()[index];
    name.rolls.push_back({part, die.sides, die.face, purpose.purpose,
                          index < results.size() ? std::move(results[index]) : std::string()});
    ++index;
  }
}

void RollStageRecorded(const Race& race, RollStage stage, const NameInputs& in, std::string& text,
                       NameParts& name) {
  RollRecorded(race, stage, name, [&](std::vector<std::string>& results) {
    RollNameStage(race, stage, in, text, results);
  });
}

// The parents first, for a race that has them: the surname is made from them.
void RollParents(const Race& race, Parents& parents, NameParts& name) {
  if (race.HasParents()) {
    RollRecorded(race, RollStage::Parents, name, [&](std::vector<std::string>& results) {
      RollParentsShown(race, parents.mother, parents.father, results);
    });
    name.mother = parents.mother.Forename;
    name.father = parents.father.Forename;
  }
}

void RollSurname(const Race& race, GenderIndex gender, RegionCode region, NameParts& name) {
  Parents parents;
  const NameInputs in{gender, region, parents.mother, parents.father};
  RollParents(race, parents, name);
  RollStageRecorded(race, RollStage::Surname, in, name.surname, name);
}

}  // namespace

std::string NameParts::Name() const {
  if (surname.empty()) {
    return forename;
  }
  return forename + ' ' + surname;
}

NameParts RollNameParts(RaceIndex code, GenderIndex gender, RegionCode region) {
  NameParts name;
  const Race* race = RaceOf(code);
  if (race == nullptr) {
    return name;
  }
  Parents parents;
  const NameInputs in{gender, region, parents.mother, parents.father};
  RollParents(*race, parents, name);
  RollStageRecorded(*race, RollStage::Forename, in, name.forename, name);
  RollStageRecorded(*race, RollStage::Surname, in, name.surname, name);
  return name;
}

void RerollPart(RaceIndex code, GenderIndex gender, RegionCode region, NamePart part,
                NameParts& name) {
  const Race* race = RaceOf(code);
  if (race == nullptr) {
    return;
  }
  // Removed first because new rolls go to the end: rolls F, S become S, F' after the forename is
  // rerolled.
  std::erase_if(name.rolls, [part](const PartRoll& roll) { return roll.part == part; });
  if (part == NamePart::Forename) {
    // These parents stay blank and are never rolled, so name.mother and name.father keep matching
    // the surname that is kept.
    Parents parents;
    RollStageRecorded(*race, RollStage::Forename,
                      NameInputs{gender, region, parents.mother, parents.father}, name.forename,
                      name);
    return;
  }
  RollSurname(*race, gender, region, name);
}

}  // namespace tald
