#pragma once

// A race, once: what the Race group and the command line call it, which choices it takes, the
// rolls of its names in the order they are made, and the generator that makes them. Whatever
// makes, counts, recognises or explains a name (the dispatch, the name counts, --exclude, the
// dice of --dice and of the page, every front end's list of races) asks the race's definition
// here instead of testing which race it is.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dice/Common.h"
#include "dice/Dice.h"
#include "names/Catalogue.h"

namespace tald {

// The two parts a front end shows of a name and may roll again one at a time: the forename and
// the surname (a Wood Elf's first and second word).
enum class NamePart : std::uint8_t { Forename, Surname };

// When a roll comes in a name: a Dwarf's parents are rolled before the forename, and what they
// give belongs to the surname.
enum class RollStage : std::uint8_t { Parents, Forename, Surname };

// One roll a name of the race may take, in the order they are made: its stage and what it is
// for ("forename", "mother's mark"). A name makes a leading run of its stage's rolls: the last
// ones may be left out (a Dwarf's surname choice), never one in between.
struct RaceRoll {
  RollStage stage;
  std::string_view purpose;
};

// What a generator is given besides the dice.
struct NameInputs {
  GenderIndex gender;
  RegionCode region;
  TRelation& mother;
  TRelation& father;
};

// The texts a name is made of, piece after piece: a name is one text of each piece, one after
// the other, with nothing between them (a joining blank is a piece of its own). A piece that may
// be left out holds the empty text. How many names there are and whether a text is one of
// them are both worked out from this.
struct NamePattern {
  std::vector<std::vector<std::string_view>> pieces;
  std::vector<std::string> store;  // texts made for the pattern, which pieces may point into
  // What a user calls each piece (its table's name), for a count that cannot be made; empty
  // for the program's own races and for joins.
  std::vector<std::string_view> labels;
};

struct OwnRace;

struct Race {
  Choice choice;  // its code (the item of the Race group), caption and --race word
  bool hasRegions;
  bool hasMale;  // which genders it takes; neither: its names have no gender
  bool hasFemale;
  std::string_view partNames[2];  // what a front end calls the forename and the surname
  std::span<const RaceRoll> rolls;
  // Rolls the parents a name is made from before each name; null for a race without them.
  void (*rollParents)(TRelation& Mother, TRelation& Father);
  // The whole name, the parents already rolled.
  void (*generate)(const Race& race, const NameInputs& in, std::string& name);
  // One stage of a name as a front end shows it, with what each of its rolls gave, in `results`.
  // Parents goes into `in`'s records; Forename into `text`; Surname into `text`, after the
  // forename and with the parents rolled. `rolled` is filled with the stage's dice as they are
  // rolled.
  void (*rollStage)(const Race& race, RollStage stage, const NameInputs& in,
                    const std::vector<DieRoll>& rolled, std::string& text,
                    std::vector<std::string>& results);
  // The texts its names are made of, from the tables in force.
  NamePattern (*pattern)(const Race& race, GenderIndex gender, RegionCode region);
  // How its names are made, in a line to read under their dice: what the dice alone do not say.
  std::string_view how;
  const OwnRace* own = nullptr;  // a race a user brought for the run

  bool HasParents() const { return rollParents != nullptr; }
  bool HasGender(GenderIndex gender) const { return gender == gender::Male ? hasMale : hasFemale; }
  // Whether its names take any table's entries from the human lists, which must be filled.
  bool ReadsLists() const;
};

// The races built into the program, then any a user brought for the run, in the order of the
// Race group; each one's code is its place.
std::span<const Race* const> AllRaces();
// Their choices, in the same order.
std::span<const Choice> RaceChoices();
// The race of a code; null for a code no race has.
const Race* RaceOf(RaceIndex code);
// The race of an item of the Race group; null for an item outside it.
const Race* RaceOfItem(int item);
// The race whose word or caption this is, in any letter case; null if none.
const Race* FindRace(std::string_view text);

// One name: the race's parents rolled when it has them, then the name, as Random Name does.
inline void MakeRandomName(const Race& race, GenderIndex gender, RegionCode region,
                           TRelation& mother, TRelation& father, std::string& name) {
  if (race.rollParents != nullptr) {
    race.rollParents(mother, father);
  }
  race.generate(race, NameInputs{gender, region, mother, father}, name);
}

// A race a user brought for one run: its parts in order, each rolled on a table and followed
// by its join (a blank, or nothing between two syllables).
struct OwnPart {
  const Table* male;  // the table of each gender; a race without genders uses `male`
  const Table* female;
  std::string join;
  std::string purpose;  // "part 1 (OrcNames)", what --dice says of its roll
};

struct OwnRace {
  std::string word;
  std::string caption;
  std::vector<OwnPart> parts;
  std::vector<RaceRoll> rolls;
  std::string how;  // made from its parts when it is added
};

// Puts a user's races after the program's for as long as it lives. The definition's tables
// must stay in force as long.
class RaceRegistration {
 public:
  RaceRegistration() = default;
  RaceRegistration(const RaceRegistration&) = delete;
  RaceRegistration& operator=(const RaceRegistration&) = delete;
  ~RaceRegistration();

  // Gives the race the next code; throws when the word or caption is a race's already or no
  // code is left.
  const Race& Add(OwnRace race, bool hasMale, bool hasFemale);

 private:
  std::vector<const Race*> added_;
};

}  // namespace tald
