/*
 * Turns the "races" of a JSON file into OwnRace values, and those into races in force. RacesOfJson
 * checks the shape of each race and knows its tables only by name; RegisterRaces looks these names
 * up, so the tables must be in force before it is called. RacesInForce goes the other way and
 * rebuilds OwnRace values from what is registered. A fault throws a UsageError that starts with
 * the file and the race, and with the part where it lies in one.
 */
#include "names/files/OwnRaces.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "names/NearestName.h"
#include "names/TablesInForce.h"
#include "names/TextRule.h"
#include "names/Unicode.h"
#include "names/files/JsonDocument.h"
#include "names/files/JsonFields.h"
#include "names/files/UsageError.h"

namespace tald {

namespace {

using Json = nlohmann::json;

// "Night Goblin" is typed as --race night-goblin, as "Wood Elf" is wood-elf.
std::string WordOf(std::string_view name) {
  std::string word;
  for (const char c : name) {
    word += c == ' ' ? '-' : LowerAscii(c);
  }
  return word;
}

std::string NameOf(const std::string& where, const Json& race) {
  if (!race.contains("name")) {
    throw UsageError(where + ": the race has no 'name'");
  }
  // The rule of a table's name, so that no two races look alike; a name that breaks it is not
  // echoed, as it may hold what a terminal takes for a command.
  const std::string name = unicode::Composed(Text(where, race["name"], "name"));
  if (const std::string fault = TextFault(name, "the race's name"); !fault.empty()) {
    throw UsageError(where + ": " + fault);
  }
  // It is typed on the command line too, and printed in every csv and json line.
  if (name.find_first_of(",\"\\") != std::string::npos) {
    // The name has passed TextFault by now, so unlike above it may be echoed.
    throw UsageError(where + ": the name '" + Echo(name) +
                     "' must be 1 to 100 bytes without control characters, commas, quotes or "
                     "backslashes");
  }
  return name;
}

// Without 'genders', or with an empty array, both flags stay as they were. ReadPartTable reads
// them, so this has to run before the parts are read.
void ReadGenders(const std::string& where, const Json& race, OwnRace& loaded) {
  if (!race.contains("genders")) {
    return;
  }
  const Json& genders = race["genders"];
  if (!genders.is_array()) {
    throw UsageError(where + ": 'genders' must be an array such as [\"male\", \"female\"]");
  }
  for (const Json& value : genders) {
    const std::string word = Text(where, value, "genders");
    const Choice* gender = FindChoice(Genders(), word);
    if (gender == nullptr) {
      throw UsageError(where + ": '" + Echo(word) + "' is not a gender; use " +
                       AllowedTokens(Genders()));
    }
    // A reference, so that the test and the setting below act on the same flag: a second "male"
    // finds hasMale already set and is refused.
    bool& has = gender->code == gender::Male ? loaded.hasMale : loaded.hasFemale;
    if (has) {
      throw UsageError(where + ": the gender " + std::string(gender->word) + " is given twice");
    }
    has = true;
  }
}

// A part's table: one name for every gender, or one per gender the race has.
void ReadPartTable(const std::string& where, const Json& table, const OwnRace& race,
                   OwnRace::Part& part) {
  if (table.is_string()) {
    // Both sides are filled even for a race without genders, so later code can look up male and
    // female without asking which apply.
    part.male = part.female = unicode::Composed(table.get<std::string>());
    return;
  }
  // An object is keyed by gender, so a race that has none can only give a plain name, and the
  // message then offers nothing else.
  if (!table.is_object() || (!race.hasMale && !race.hasFemale)) {
    throw UsageError(where + ": 'table' must be " +
                     std::string(race.hasMale || race.hasFemale
                                     ? "a table's name, or an object of a table for each gender"
                                     : "a table's name"));
  }
  for (const auto& [key, value] : table.items()) {
    const Choice* gender = FindChoice(Genders(), key);
    if (gender == nullptr || !(gender->code == gender::Male ? race.hasMale : race.hasFemale)) {
      throw UsageError(where + ": the race has no gender '" + Echo(key) + "'");
    }
    (gender->code == gender::Male ? part.male : part.female) =
        unicode::Composed(Text(where, value, key));
  }
  // The loop above sees only the keys that are there. For a race of both genders, {"male": "X"}
  // passes it and fails here for want of a female table. An empty name counts as none.
  for (const Choice& gender : Genders()) {
    const bool has = gender.code == gender::Male ? race.hasMale : race.hasFemale;
    if (has && (gender.code == gender::Male ? part.male : part.female).empty()) {
      throw UsageError(where + ": no table for " + std::string(gender.word));
    }
  }
  // A race of one gender rolls only on that gender's table; the other side names the same one,
  // as for a table its genders share.
  if (!race.hasMale) {
    part.male = part.female;
  } else if (!race.hasFemale) {
    part.female = part.male;
  }
}

// A part's stage: of the forename (the default) or of the surname, which the parts after it
// belong to as well. The surname follows the forename after a blank, as every front end writes
// the two.
void ReadStage(const std::string& where, const Json& json, const OwnRace& race,
               OwnRace::Part& part) {
  // `race` holds only the parts before this one, because RaceOfJson appends a part after this
  // call; back() is therefore the part just before.
  const bool afterSurname = !race.parts.empty() && race.parts.back().surname;
  if (!json.contains("stage")) {
    part.surname = afterSurname;
    return;
  }
  const std::string stage = Text(where, json["stage"], "stage");
  if (stage != "forename" && stage != "surname") {
    throw UsageError(
        where + ": 'stage' is \"" + Echo(stage) +
        "\"; a part is of the forename (\"forename\") or of the surname (\"surname\")");
  }
  part.surname = stage == "surname";
  if (afterSurname && !part.surname) {
    throw UsageError(where + ": a part of the forename comes after the surname");
  }
  if (part.surname && !afterSurname) {
    if (race.parts.empty()) {
      throw UsageError(where + ": the first part is of the forename; the surname follows it");
    }
    // Asked only where the surname begins. The join of the part before is settled by then: a blank
    // if the file gave none, so what fails here is a part that gave "join": "".
    if (race.parts.back().join != " ") {
      throw UsageError(where +
                       ": the surname follows the forename after a blank; the part "
                       "before it joins without one");
    }
  }
}

// The order of the steps matters. The name is read first so that later messages can use it in
// place of the ordinal, and the genders come before the parts, whose tables are checked against
// them.
OwnRace RaceOfJson(const std::string& file, std::size_t ordinal, const Json& race) {
  std::string where = file + ", race " + std::to_string(ordinal);
  OnlyKeys(where, race, {"name", "genders", "parts"});
  OwnRace loaded;
  loaded.name = NameOf(where, race);
  where = file + ", race " + loaded.name;
  loaded.where = where;
  ReadGenders(where, race, loaded);
  if (!race.contains("parts") || !race["parts"].is_array() || race["parts"].empty()) {
    throw UsageError(where + ": the race has no parts; give 'parts', each with its 'table'");
  }
  const Json& parts = race["parts"];
  for (std::size_t i = 0; i < parts.size(); ++i) {
    OwnRace::Part part;
    part.where = where + ", part " + std::to_string(i + 1);
    OnlyKeys(part.where, parts[i], {"table", "join", "stage"});
    if (!parts[i].contains("table")) {
      throw UsageError(part.where + ": the part has no 'table'");
    }
    ReadPartTable(part.where, parts[i]["table"], loaded, part);
    // The last part joins nothing, so of three parts the joins start as a blank, a blank and the
    // empty string.
    const bool last = i + 1 == parts.size();
    // Parts are words of the name unless they say they join without a blank.
    part.join.assign(last ? 0 : 1, ' ');
    if (parts[i].contains("join")) {
      const std::string join = Text(part.where, parts[i]["join"], "join");
      // Refused whatever the join says, even an empty string that would change nothing.
      if (last) {
        throw UsageError(part.where + ": the last part has no part after it to join");
      }
      if (join != " " && !join.empty()) {
        throw UsageError(part.where + ": 'join' is \"" + Echo(join) +
                         "\"; a part joins the next with a blank (\" \") or nothing (\"\")");
      }
      part.join = join;
    }
    // Must come before the push_back below, as it takes the last of loaded.parts for the part
    // before this one.
    ReadStage(part.where, parts[i], loaded, part);
    loaded.parts.push_back(std::move(part));
  }
  return loaded;
}

// `n` counts from 0. Past the tenth the result is empty, and the caller writes "part 11" instead.
std::string_view Ordinal(std::size_t n) {
  constexpr std::string_view kOrdinals[] = {"first", "second",  "third",  "fourth", "fifth",
                                            "sixth", "seventh", "eighth", "ninth",  "tenth"};
  return n < std::size(kOrdinals) ? kOrdinals[n] : std::string_view();
}

// Returns the table in force itself, whose address RegisterRaces puts in the race's definition, so
// the table must stay where it is for as long as the race is used.
const Table& TableOfPart(const OwnRace::Part& part, const std::string& name) {
  const Table* table = FindTableInForce(name);
  if (table == nullptr) {
    const std::string_view nearest = NearestTableInForce(name);
    throw UsageError(part.where + ": there is no table named '" + Echo(name) + "'" +
                     (nearest.empty() ? "; 'tald-names tables' lists them"
                                      : "; did you mean " + std::string(nearest) + "?"));
  }
  return *table;
}

}  // namespace

// The first fault throws, so the caller gets all the races or none.
std::vector<OwnRace> RacesOfJson(const std::string& where, const Json& races) {
  if (!races.is_array()) {
    throw UsageError(where + ": 'races' must be an array of races");
  }
  std::vector<OwnRace> loaded;
  for (std::size_t i = 0; i < races.size(); ++i) {
    loaded.push_back(RaceOfJson(where, i + 1, races[i]));
  }
  return loaded;
}

// The names go in folded, so a name must be folded the same way before it is looked up among these
// keys. They are not checked against the tables in force, so a key may belong to no table.
TableKeys TablesOfRaces(const std::vector<OwnRace>& races) {
  TableKeys keys;
  for (const OwnRace& race : races) {
    for (const OwnRace::Part& part : race.parts) {
      keys.insert(unicode::Folded(part.male));
      keys.insert(unicode::Folded(part.female));
    }
  }
  return keys;
}

// Copies the texts into strings, so the result does not lean on the races in force. The `where` of
// each race and part is left empty, as none of them is tied to a place in a file here.
std::vector<OwnRace> RacesInForce() {
  std::vector<OwnRace> races;
  for (const Race* race : AllRaces()) {
    if (race->own == nullptr) {
      continue;
    }
    OwnRace& loaded = races.emplace_back();
    loaded.name = race->choice.caption;
    loaded.hasMale = race->hasMale;
    loaded.hasFemale = race->hasFemale;
    for (const RacePart& part : race->parts) {
      loaded.parts.push_back({{},
                              std::string(part.male->name),
                              std::string(part.female->name),
                              std::string(part.join),
                              part.stage == RollStage::Surname});
    }
  }
  return races;
}

// Races are added one by one, so each is checked against those before it in the same list as well,
// which is how a name given twice is found. When one is refused, those before it have already been
// added to `registration`.
void RegisterRaces(const std::vector<OwnRace>& races, OwnRacesInForce& registration) {
  for (const OwnRace& race : races) {
    OwnRaceDefinition own;
    own.caption = race.name;
    own.word = WordOf(race.name);
    // Both forms are tried, since the race can be asked for by either: "Night Goblin" is looked up
    // as it stands and as "night-goblin".
    for (const std::string& name : {own.caption, own.word}) {
      if (const Race* taken = FindRace(name)) {
        throw UsageError(race.where + ": " + std::string(taken->choice.caption) +
                         (taken->own == nullptr ? " is a race of ours" : " is given twice") +
                         "; give the race a name of its own");
      }
    }
    for (std::size_t i = 0; i < race.parts.size(); ++i) {
      const OwnRace::Part& part = race.parts[i];
      const Table& male = TableOfPart(part, part.male);
      const Table& female = TableOfPart(part, part.female);
      std::string tables(male.name);
      // Both sides of a shared table find the same object, so comparing addresses is enough. The
      // purpose then names it once, "first part (X)", and otherwise gives both, "first part (X or
      // Y)".
      if (&female != &male) {
        tables += " or " + std::string(female.name);
      }
      const std::string_view ordinal = Ordinal(i);
      // Its join is one of the two the file may give, which last as long as the program.
      own.parts.push_back({&male,
                           &female,
                           part.join.empty() ? "" : " ",
                           part.surname ? RollStage::Surname : RollStage::Forename,
                           {}});
      // One purpose is added for each part, in the same order, so the two lists keep the same
      // length.
      own.purposes.push_back(
          (ordinal.empty() ? "part " + std::to_string(i + 1) : std::string(ordinal) + " part") +
          " (" + tables + ")");
    }
    try {
      registration.Add(std::move(own), race.hasMale, race.hasFemale);
    } catch (const std::length_error&) {
      // Add reports that the codes have run out by a length_error. The races counted here include
      // those this call has just added, so the number is the total in force and not the number
      // that were there before.
      const auto taken = std::count_if(AllRaces().begin(), AllRaces().end(),
                                       [](const Race* defined) { return defined->own != nullptr; });
      throw UsageError(race.where + ": no race code is left; at most " + std::to_string(taken) +
                       " races of your own are taken at once");
    }
  }
}

}  // namespace tald
