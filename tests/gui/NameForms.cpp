/*
 * Tells whether a name, and the dice rolled for it, are ones that the catalogue's tables could
 * have given for a race, gender, region and pair of parents. Each check returns an empty string
 * when all is well, or else a sentence naming the fault. The constructor loads the sets and region
 * lists that the later checks only read. RandomNameFault and PickedNameFault split the text
 * against those sets, while DiceFault holds the recorded rolls to the expected dice. Races from
 * the fixtures are known only after AddTheFixturesOwnRaces, and forms for further built-in races
 * are made when first asked for.
 */
#include "NameForms.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "names/Catalogue.h"
#include "names/Race.h"
#include "support/Regions.h"

namespace tald::testing {

namespace {

// The constant texts of a catalogue table (never the lists the program fills from them).
std::vector<std::string_view> TextsOf(const tald::Table& table) {
  // A weighted table gives each row's text once, whatever its share of the faces. That is enough
  // to ask whether a text belongs, but the count is then not the number of sides;
  // FormOfTablesAlone goes face by face for that reason.
  if (table.kind != TableKind::Weighted) {
    return {table.texts.begin(), table.texts.end()};
  }
  std::vector<std::string_view> texts;
  for (const WeightedRow& row : table.rows) {
    texts.push_back(row.text);
  }
  return texts;
}

// The set holds views into the table's texts, so the catalogue must outlive it. Texts listed twice
// fall together, and a name that no table bears throws here, which stops the constructor instead
// of leaving an empty set that would fault every name.
std::unordered_set<std::string_view> SetOf(std::string_view tableName) {
  const tald::Table* table = FindTable(tableName);
  if (table == nullptr) {
    throw std::logic_error("no table " + std::string(tableName));
  }
  const std::vector<std::string_view> texts = TextsOf(*table);
  return {texts.begin(), texts.end()};
}

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

}  // namespace

NameForms::NameForms()
    : empireMaleRandom_(SetOf("EmpireMaleForenameTable")),
      empireFemaleRandom_(SetOf("EmpireFemaleForenameTable")),
      norscaMale_(SetOf("NorscaMaleForenameTable")),
      norscaFemale_(SetOf("NorscaFemaleForenameTable")),
      woodElfPrefixes_(SetOf("WoodElfPrefixTable")),
      woodElfSuffixes_(SetOf("WoodElfSuffixTable")),
      dwarfMale_(SetOf("DwarfMaleForenameTable")),
      dwarfFemale_(SetOf("DwarfFemaleForenameTable")),
      halflingMale_(SetOf("HalflingMaleForenameTable")),
      halflingFemale_(SetOf("HalflingFemaleForenameTable")),
      halflingSurnames_(SetOf("HalflingSurnameTable")) {
  // Every region with lists of its own, by its code.
  for (const tald::Region& region : Regions()) {
    const RegionCode code = region.choice.code;
    // A region that borrows another's lists gets no entry; RegionOf maps its code to the lender's
    // before looking it up.
    if (ListsRegionOf(code) == code) {
      regions_.emplace(code,
                       MakeRegion(TextsOf(*region.maleForenames), TextsOf(*region.femaleForenames),
                                  TextsOf(*region.surnames)));
    }
  }
}

// Keeps the same texts twice: the vectors hold table order and repeats, for picking and for
// counting sides, and the sets answer quickly whether a text belongs.
NameForms::Region NameForms::MakeRegion(std::span<const std::string_view> male,
                                        std::span<const std::string_view> female,
                                        std::span<const std::string_view> surnames) {
  Region region;
  region.male.assign(male.begin(), male.end());
  region.female.assign(female.begin(), female.end());
  region.surnames.assign(surnames.begin(), surnames.end());
  region.maleSet = {male.begin(), male.end()};
  region.femaleSet = {female.begin(), female.end()};
  region.surnameSet = {surnames.begin(), surnames.end()};
  return region;
}

const NameForms::Region& NameForms::RegionOf(RegionCode region) const {
  // Throws std::out_of_range when the mapped code has no entry, so a region must lead to one that
  // the constructor stored.
  return regions_.at(ListsRegionOf(region));
}

// Repeats are kept, because DiceFault takes this list's size as the sides of the forename die for
// human regions outside Norsca and the Empire's lists.
const std::vector<std::string_view>& NameForms::PickForenames(GenderIndex gender,
                                                              RegionCode region) const {
  return gender == gender::Male ? RegionOf(region).male : RegionOf(region).female;
}

const std::vector<std::string_view>& NameForms::PickSurnames(RegionCode region) const {
  return RegionOf(region).surnames;
}

std::string NameForms::TwoPartFault(const Set& forenames, const Set& surnames,
                                    std::string_view name) {
  // Forenames ('José "Pepe"') and surnames ("van der Bent") may hold blanks
  // themselves, so every forename that starts the name is tried.
  bool forenameFound = false;
  for (std::string_view forename : forenames) {
    // The size must be strictly greater, so that the character after the forename exists when it
    // is compared with a blank.
    if (name.size() > forename.size() && name.substr(0, forename.size()) == forename &&
        name[forename.size()] == ' ') {
      forenameFound = true;
      // A miss does not end the search: with both 'José' and 'José "Pepe"' in the table, the
      // shorter one may match first and leave '"Pepe"' in front of the surname.
      if (surnames.contains(name.substr(forename.size() + 1))) {
        return {};
      }
    }
  }
  return forenameFound ? "no surname of the table follows the forename in " + Quoted(name)
                       : "no forename of the table starts " + Quoted(name);
}

std::string NameForms::RandomNameFault(RaceIndex race, GenderIndex gender, RegionCode region,
                                       const TRelation& mother, const TRelation& father,
                                       std::string_view name) const {
  const bool male = gender == gender::Male;
  switch (race) {
    case race::Human: {
      const Region& lists = RegionOf(region);
      const Set* forenames = nullptr;
      // Norsca is asked about first, so its own forename tables count whatever region its lists
      // come from. Its surnames still come from those lists, as for every human region.
      if (region == region::Norsca) {
        forenames = male ? &norscaMale_ : &norscaFemale_;
      } else if (ListsRegionOf(region) == region::Empire) {
        forenames = male ? &empireMaleRandom_ : &empireFemaleRandom_;
      } else {
        forenames = male ? &lists.maleSet : &lists.femaleSet;
      }
      return TwoPartFault(*forenames, lists.surnameSet, name);
    }
    case race::WoodElf: {
      const std::size_t blank = name.find(' ');
      if (blank == std::string_view::npos || name.find(' ', blank + 1) != std::string_view::npos) {
        return "a Wood Elf name is two words with one blank between: " + Quoted(name);
      }
      for (std::string_view word : {name.substr(0, blank), name.substr(blank + 1)}) {
        bool found = false;
        // Several prefixes may start the same word, so a prefix whose remainder is no suffix only
        // moves the search on to the next. The strict size test rules out a word that is a prefix
        // alone.
        for (std::string_view prefix : woodElfPrefixes_) {
          if (word.size() > prefix.size() && word.substr(0, prefix.size()) == prefix &&
              woodElfSuffixes_.contains(word.substr(prefix.size()))) {
            found = true;
            break;
          }
        }
        if (!found) {
          return "no prefix and suffix of the tables make " + Quoted(word) + " in " + Quoted(name);
        }
      }
      return {};
    }
    case race::Dwarf: {
      // The parents come first because the surname is built from their forenames; with a wrong
      // parent, the message would otherwise blame the name.
      if (std::string fault = ParentFault(mother, father); !fault.empty()) {
        return fault;
      }
      const Set& forenames = male ? dwarfMale_ : dwarfFemale_;
      const std::string parentName = male ? father.Forename + "sson" : mother.Forename + "sdottir";
      // The set holds views, so parentName and fresh must both live until TwoPartFault has
      // returned.
      Set surnames{parentName};
      // A fresh surname only when neither parent is marked.
      std::vector<std::string> fresh;
      if (mother.Mark == 0 && father.Mark == 0) {
        for (std::string_view forename : forenames) {
          fresh.push_back(std::string(forename) + (male ? "snev" : "sniz"));
        }
        // Inserted only once fresh is complete: a push_back that moved the strings to new storage
        // would leave views taken earlier dangling.
        surnames.insert(fresh.begin(), fresh.end());
      }
      return TwoPartFault(forenames, surnames, name);
    }
    case race::Halfling: {
      const Set& forenames = male ? halflingMale_ : halflingFemale_;
      // The plain form is tried first, and its fault is kept as the message in case the nickname
      // form does not fit either.
      std::string fault = TwoPartFault(forenames, halflingSurnames_, name);
      if (fault.empty()) {
        return fault;
      }
      // With the nickname: forename, blank, "Scrumper" in quotes, blank, surname.
      constexpr std::string_view kNickname = "\"Scrumper\" ";
      for (std::string_view forename : forenames) {
        // Head counts the forename and its blank. For a forename of 5 bytes, head is 6, the 11
        // bytes of kNickname follow, and the surname starts at 17.
        const std::size_t head = forename.size() + 1;
        if (name.size() > head + kNickname.size() && name.substr(0, forename.size()) == forename &&
            name[forename.size()] == ' ' && name.substr(head, kNickname.size()) == kNickname &&
            halflingSurnames_.contains(name.substr(head + kNickname.size()))) {
          return {};
        }
      }
      return fault;
    }
    default:
      // Region and parents play no part for these races; only the gender chooses between the texts
      // of each part.
      if (const OwnRaceDefinition* own = OwnRaceOf(race)) {
        return OwnRaceMakes(*own, male, 0, name)
                   ? std::string()
                   : "the parts of race " + std::to_string(race) + " do not make " + Quoted(name);
      }
      return "no name is made for race " + std::to_string(race) + ", yet the box holds " +
             Quoted(name);
  }
}

// To be called once, and only when the fixture's races are in force. The order of the two
// push_backs must stay that of the file, since OwnRaceOf finds a definition by its position.
void NameForms::AddTheFixturesOwnRaces() {
  const auto texts = [](std::string_view table) {
    // The constructor has already looked up the one table asked for here and would have thrown
    // without it, so the pointer is not tested.
    const std::vector<std::string_view> of = TextsOf(*FindTable(table));
    return std::vector<std::string>(of.begin(), of.end());
  };
  // Orc: a forename by gender, then a clan of a weighted table, three faces of four its first.
  const std::vector<std::string> clans = {"of the Broken Tusk", "of the Broken Tusk",
                                          "of the Broken Tusk", "Bonebiter"};
  ownRaces_.push_back(
      {true,
       true,
       {{{"Gash", "Grub", "Ruk", "Skab"}, {"Bula", "Gurza", "Mog"}, " "}, {clans, clans, " "}}});
  // Night Goblin: two syllables joined without a blank, then our Halfling surnames.
  const std::vector<std::string> starts = {"Gro", "Grot", "Snag"};
  const std::vector<std::string> ends = {"tza", "za", "git"};
  const std::vector<std::string> surnames = texts("HalflingSurnameTable");
  ownRaces_.push_back(
      {false, false, {{starts, starts, ""}, {ends, ends, " "}, {surnames, surnames, " "}}});
}

const NameForms::OwnRaceDefinition* NameForms::OwnRaceOf(RaceIndex race) const {
  const Race* definition = RaceOf(race);
  if (definition == nullptr) {
    return nullptr;
  }
  if (definition->own == nullptr) {
    return FormOfTablesAlone(*definition);
  }
  // A file's races come after every race of ours, in the file's order.
  const auto ours = static_cast<std::size_t>(
      std::count_if(AllRaces().begin(), AllRaces().end(),
                    [](const Race* taken) { return taken->own == nullptr; }));
  // With 6 races of ours, for example, code 7 gives 1, the second of the file's races. This needs
  // codes that run from 0 without gaps. A smaller code would wrap round to a huge unsigned number,
  // and the size test below turns that into null, as it does when no fixture races were added.
  const std::size_t own = std::size_t{race} - ours;
  return own < ownRaces_.size() ? &ownRaces_[own] : nullptr;
}

// A race of ours beyond the four written out above, made of tables alone, has the form of its
// parts: any text of each part's table, then the part's join. A race with code of its own has
// none here and fails as a race the forms do not know.
const NameForms::OwnRaceDefinition* NameForms::FormOfTablesAlone(const Race& race) const {
  if (race.choice.code <= race::Halfling || race.HasParents() || !race.rollOrder.empty()) {
    return nullptr;
  }
  // The form is built on the first call and kept, so later calls return the same entry.
  auto [at, added] = builtInForms_.try_emplace(race.choice.code);
  if (added) {
    at->second = {race.hasMale, race.hasFemale, {}};
    for (std::size_t i = 0; i < race.parts.size(); ++i) {
      const RacePart& part = race.parts[i];
      if (part.code != nullptr) {
        // The half-built entry must go, or the next call would find it already there and return a
        // form that lacks parts.
        builtInForms_.erase(at);
        return nullptr;
      }
      // One text a face, as the file's races are written out.
      const auto texts = [](const Table& table) {
        std::vector<std::string> faces;
        // Faces count from 1. A weighted text with three faces is listed three times, so the
        // list's size equals the die that DiceFault expects.
        for (std::int32_t face = 1; face <= table.Sides(); ++face) {
          faces.emplace_back(table.TextOfFace(face));
        }
        return faces;
      };
      at->second.parts.push_back({texts(*part.male), texts(*part.female),
                                  i + 1 < race.parts.size() ? std::string(part.join) : " "});
    }
  }
  return &at->second;
}

// Matches the parts from left to right and backs out of a choice that leads nowhere. For "Grottza"
// and a surname, "Gro" leaves "ttza", which no ending starts, so the loop goes on to "Grot", which
// leaves "tza".
bool NameForms::OwnRaceMakes(const OwnRaceDefinition& race, bool male, std::size_t part,
                             std::string_view rest) {
  if (part == race.parts.size()) {
    // Text left over after the last part is a fault, not a match.
    return rest.empty();
  }
  const OwnPart& of = race.parts[part];
  const bool last = part + 1 == race.parts.size();
  for (const std::string& text : male ? of.male : of.female) {
    // The join of the last part is never looked for, as nothing follows it.
    const std::string piece = last ? text : text + of.join;
    if (rest.substr(0, piece.size()) == piece &&
        OwnRaceMakes(race, male, part + 1, rest.substr(piece.size()))) {
      return true;
    }
  }
  return false;
}

// Uses the pick lists for every region, whereas random names for Norsca and the Empire draw on
// forename tables of their own. A name may therefore pass one check and fail the other.
std::string NameForms::PickedNameFault(GenderIndex gender, RegionCode region,
                                       std::string_view name) const {
  const Region& lists = RegionOf(region);
  return TwoPartFault(gender == gender::Male ? lists.maleSet : lists.femaleSet, lists.surnameSet,
                      name);
}

// Expects the rolls of one name only, in the order they were made. Apart from a Dwarf's ending and
// a Halfling's nickname, the name itself is left to RandomNameFault.
std::string NameForms::DiceFault(RaceIndex race, GenderIndex gender, RegionCode region,
                                 const TRelation& mother, const TRelation& father,
                                 const std::vector<Roll>& rolls, std::string_view name) const {
  const bool male = gender == gender::Male;
  std::vector<std::int32_t> dice;
  const auto sizeOf = [](const auto& list) { return static_cast<std::int32_t>(list.size()); };
  switch (race) {
    case race::Human:
      if (region == region::Norsca) {
        // These are sizes of sets, so they match the die only while the table lists no text twice.
        dice.push_back(male ? sizeOf(norscaMale_) : sizeOf(norscaFemale_));
      } else if (ListsRegionOf(region) == region::Empire) {
        dice.push_back(1000);
      } else {
        dice.push_back(sizeOf(PickForenames(gender, region)));
      }
      dice.push_back(sizeOf(PickSurnames(region)));
      break;
    case race::WoodElf:
      dice = {100, 100, 100, 100};
      break;
    case race::Dwarf:
      dice = {1000, 4, 1000, 4, 1000};
      // The second and fourth rolls give the parents' marks plus one, so two 1s mean unmarked
      // parents and call for a D100. At 50 or less a last D1000 follows: a 37 makes seven rolls,
      // an 80 leaves six. The size tests keep a short list from being read past its end, and it is
      // then reported as a mismatch.
      if (rolls.size() >= 5 && rolls[1].total == 1 && rolls[3].total == 1) {
        dice.push_back(100);
        if (rolls.size() >= 6 && rolls[5].total <= 50) {
          dice.push_back(1000);
        }
      }
      break;
    case race::Halfling:
      dice = {male ? sizeOf(halflingMale_) : sizeOf(halflingFemale_), 50,
              sizeOf(halflingSurnames_)};
      break;
    default:
      if (const OwnRaceDefinition* own = OwnRaceOf(race)) {
        for (const OwnPart& part : own->parts) {
          dice.push_back(male ? sizeOf(part.male) : sizeOf(part.female));
        }
      }
      break;
  }
  std::string rolled;
  // Starting from the sizes also guards the loop: when they differ, same is already false and
  // dice[i] is not read, while rolled still collects every roll for the message.
  bool same = rolls.size() == dice.size();
  for (std::size_t i = 0; i < rolls.size(); ++i) {
    rolled += (i == 0 ? "" : ", ") + std::to_string(rolls[i].count) + "D" +
              std::to_string(rolls[i].sides) + "=" + std::to_string(rolls[i].total);
    same = same && rolls[i].count == 1 && rolls[i].sides == dice[i];
  }
  if (!same) {
    std::string wanted;
    for (std::size_t i = 0; i < dice.size(); ++i) {
      wanted += (i == 0 ? "1D" : ", 1D") + std::to_string(dice[i]);
    }
    return "the dice rolled were " + (rolled.empty() ? "none" : rolled) + ", not " + wanted;
  }
  if (race == race::Dwarf) {
    if (mother.Mark != rolls[1].total - 1 || father.Mark != rolls[3].total - 1) {
      return "the parents' marks are not their rolls less one: " + rolled;
    }
    // Seven rolls occur only when the D100 gave 50 or less, so the count alone tells a fresh
    // surname from one made of a parent's forename.
    const bool fresh = rolls.size() == 7;
    const std::string_view ending = male ? (fresh ? "snev" : "sson") : (fresh ? "sniz" : "sdottir");
    if (name.size() < ending.size() || name.substr(name.size() - ending.size()) != ending) {
      return Quoted(name) + " does not end in \"" + std::string(ending) + "\" after " + rolled;
    }
  }
  if (race == race::Halfling) {
    const bool nickname = name.find("\"Scrumper\"") != std::string_view::npos;
    // Checked both ways: a 1 on the D50 must bring the nickname, and any other roll must not.
    if (nickname != (rolls[1].total == 1)) {
      return Quoted(name) + (nickname ? " has" : " lacks") + " the nickname after " + rolled;
    }
  }
  return {};
}

std::string NameForms::ParentFault(const TRelation& mother, const TRelation& father) const {
  if (!dwarfFemale_.contains(mother.Forename)) {
    return "the mother's forename " + Quoted(mother.Forename) + " is no Dwarf woman's";
  }
  if (!dwarfMale_.contains(father.Forename)) {
    return "the father's forename " + Quoted(father.Forename) + " is no Dwarf man's";
  }
  // The range is what a D4 less one can give, as DiceFault requires.
  if (mother.Mark < 0 || mother.Mark > 3 || father.Mark < 0 || father.Mark > 3) {
    return "a parent's mark is outside 0..3: " + std::to_string(mother.Mark) + ", " +
           std::to_string(father.Mark);
  }
  return {};
}

}  // namespace tald::testing
