#pragma once

// A race, once: what the Race group and the command line call it, which choices it takes, the
// rolls of its names in the order they are made, and the generator that makes them. Whatever
// makes, counts, recognises or explains a name (the dispatch, the name counts, --exclude, the
// dice of --dice and of the page, every front end's list of races) asks the race's definition
// here instead of testing which race it is.

#include <array>
#include <cstddef>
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

// What a race's parts are given besides the dice.
struct NameInputs {
  GenderIndex gender;
  RegionCode region;
  const TRelation& mother;
  const TRelation& father;
};

// The texts a name is made of, piece after piece: a name is one text of each piece, one after
// the other, with nothing between them (a joining blank is a piece of its own). A piece that may
// be left out holds the empty text. How many names there are and whether a text is one of
// them are both worked out from this.
struct NamePattern {
  std::vector<std::vector<std::string_view>> pieces;
  std::vector<std::string> store;  // texts made for the pattern, which pieces may point into
  // What a user calls each piece (its table's name), for a count that cannot be made; empty
  // for a piece of no table and for joins.
  std::vector<std::string_view> labels;
};

struct RacePart;

// What a part needs of code where its tables cannot say it; each hook is null where the part's
// tables do.
struct PartCode {
  // The part's table for a gender in a region, in place of its own (a human's are the region's).
  const Table& (*table)(GenderIndex gender, const Region& region) = nullptr;
  // Rolls the part in place of one roll on its table and appends its text to `text`, and, with
  // `results`, what each of its rolls gave (a Dwarf's surname, made from the parents; a
  // Halfling's rare nickname).
  void (*roll)(const RacePart& part, const NameInputs& in, std::string& text,
               std::vector<std::string>* results) = nullptr;
  // Adds the pieces its texts make to the pattern, in place of its table's texts.
  void (*pieces)(const RacePart& part, GenderIndex gender, NamePattern& pattern) = nullptr;
};

// One part of a race's names, in the order the name is written: a roll on a table of the
// gender, followed by its join.
struct RacePart {
  const Table* male = nullptr;  // the table of each gender; a race without genders uses `male`
  const Table* female = nullptr;
  std::string_view join;                  // what follows it in the name: a blank, or nothing
  RollStage stage = RollStage::Forename;  // the part of the name a front end rolls it again with
  std::string_view purpose;               // what --dice says of its roll ("forename")
  const PartCode* code = nullptr;
};

struct OwnRaceDefinition;

// A race is its parts, the program's as a user's: one generator (GenerateName) rolls any race
// from them. What parts cannot say is a hook: a race's parents, the order its parts are rolled
// in, a part's code (PartCode).
struct Race {
  Choice choice;  // its code (the item of the Race group), caption and --race word
  bool hasRegions;
  bool hasMale;  // which genders it takes; neither: its names have no gender
  bool hasFemale;
  std::string_view partNames[2];  // what a front end calls the forename and the surname
  std::span<const RacePart> parts;
  // The rolls of a name, in the order they are made: the parents', then the parts'.
  std::span<const RaceRoll> rolls;
  // The parts' places in the order they are rolled where it is not the order of the name (a
  // Wood Elf's suffix comes before its prefix); empty: the name's order.
  std::span<const std::uint8_t> rollOrder;
  // Rolls the parents a name is made from before each name; null for a race without them.
  void (*rollParents)(TRelation& Mother, TRelation& Father) = nullptr;
  // How its names are made, in a line to read under their dice: what the dice alone do not say.
  std::string_view how;
  const OwnRaceDefinition* own = nullptr;  // a race a user brought for the run

  bool HasParents() const { return rollParents != nullptr; }
  bool HasGender(GenderIndex gender) const { return gender == gender::Male ? hasMale : hasFemale; }
  // Whether its names take any table's entries from the human lists, which must be filled.
  bool ReadsLists() const;
};

// The table a part rolls on for the gender and region.
const Table& TableOf(const RacePart& part, GenderIndex gender, RegionCode region);

// A race for one gender and region, each of its parts' tables found once: what a batch of names
// rolls on, so that no name looks its tables or its region up again. It points into the tables
// in force, and lasts no longer than they stay in force.
class ChosenRace {
 public:
  ChosenRace(const Race& race, GenderIndex gender, RegionCode region);
  ChosenRace(const ChosenRace&) = delete;
  ChosenRace& operator=(const ChosenRace&) = delete;
  ~ChosenRace() = default;

  const Race& Definition() const { return race_; }

  // One name as Random Name makes it: the race's parents rolled anew when it has them, then the
  // name.
  void MakeName(TRelation& mother, TRelation& father, std::string& name) const {
    if (race_.rollParents != nullptr) {
      race_.rollParents(mother, father);
    }
    Generate(mother, father, name);
  }

  // The whole name, the parents already rolled: each part in the order they are rolled, written
  // in the order of the name.
  void Generate(const TRelation& mother, const TRelation& father, std::string& name) const {
    if (tablesOnly_) {
      RollTablesOnly(name);
    } else {
      GenerateByParts(mother, father, name);
    }
  }

  // The parts of one stage, as RollNameStage says.
  void RollNameStage(RollStage stage, const TRelation& mother, const TRelation& father,
                     std::string& text, std::vector<std::string>& results) const;

 private:
  // The parts [from, to) in the name's order, each followed by its join but the last.
  void RollParts(std::size_t from, std::size_t to, const NameInputs& in, std::string& text,
                 std::vector<std::string>* results) const;
  // A whole name of a race whose parts are all rolled on tables (a human's, a Wood Elf's, most of
  // a user's): the most common case of a batch, without the general one's bookkeeping.
  void RollTablesOnly(std::string& name) const;
  // Any other whole name.
  void GenerateByParts(const TRelation& mother, const TRelation& father, std::string& name) const;

  const Race& race_;
  GenderIndex gender_;
  RegionCode region_;
  // Each part's table, in the name's order; null for a part rolled by its code. A race's parts
  // are few: a user's with more than fit here keeps them in `many_`.
  static constexpr std::size_t kFew = 8;
  std::array<const Table*, kFew> few_{};
  std::vector<const Table*> many_;
  const Table* const* tables_ = nullptr;
  bool tablesOnly_ = false;  // whether RollTablesOnly makes its whole names
};

// The whole name, the parents already rolled, for one name alone (a batch keeps a ChosenRace).
void GenerateName(const Race& race, const NameInputs& in, std::string& name);

// The parts of one stage of a name, as a front end shows it: the text of its parts, with the
// joins between them and without the one after the last, into `text`, and what each roll gave
// in `results`. The Parents stage rolls nothing here (RollParentsShown does).
void RollNameStage(const Race& race, RollStage stage, const NameInputs& in, std::string& text,
                   std::vector<std::string>& results);

// The parents rolled anew, with what each roll gave: a forename, then a mark, of each.
void RollParentsShown(const Race& race, TRelation& mother, TRelation& father,
                      std::vector<std::string>& results);

// The texts its names are made of, from the tables in force.
NamePattern PatternOf(const Race& race, GenderIndex gender, RegionCode region);

// One roll for each part, in the order they are rolled, each said to be for its purpose.
template <std::size_t N>
constexpr std::array<RaceRoll, N> RollsOfParts(const std::array<RacePart, N>& parts,
                                               const std::array<std::uint8_t, N>* order = nullptr) {
  std::array<RaceRoll, N> rolls{};
  for (std::size_t i = 0; i < N; ++i) {
    const RacePart& part = parts[order == nullptr ? i : (*order)[i]];
    rolls[i] = {part.stage, part.purpose};
  }
  return rolls;
}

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

// One name: the race's parents rolled when it has them, then the name, as Random Name does (a
// batch keeps a ChosenRace and calls its MakeName).
inline void MakeRandomName(const Race& race, GenderIndex gender, RegionCode region,
                           TRelation& mother, TRelation& father, std::string& name) {
  ChosenRace(race, gender, region).MakeName(mother, father, name);
}

// A race a user brought for one run: what its definition points into, kept as long as it is.
// Each part is rolled on a table and followed by its join (a blank, or nothing between two
// syllables); the parts from the first of the Surname stage on are its surname.
struct OwnRaceDefinition {
  std::string word;
  std::string caption;
  std::vector<RacePart> parts;
  std::vector<std::string> purposes;  // "first part (OrcNames)", what --dice says of each roll
  std::vector<RaceRoll> rolls;
  std::string how;  // made from its parts when it is added
};

// Puts a user's races after the program's for as long as it lives. The definition's tables
// must stay in force as long.
class OwnRacesInForce {
 public:
  OwnRacesInForce() = default;
  OwnRacesInForce(const OwnRacesInForce&) = delete;
  OwnRacesInForce& operator=(const OwnRacesInForce&) = delete;
  ~OwnRacesInForce();

  // Gives the race the next code; throws when the word or caption is a race's already or no
  // code is left.
  const Race& Add(OwnRaceDefinition race, bool hasMale, bool hasFemale);

 private:
  std::vector<const Race*> added_;
};

}  // namespace tald
