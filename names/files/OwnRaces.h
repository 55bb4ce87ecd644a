#pragma once

// Races a user brings in a file of tables (its "races"), as the proof that a race is data: each
// has a name (its --race word and caption), its genders (or none), and its parts in order, each
// rolled on a table and joined to the next by a blank or by nothing; the last ones may be its
// surname. Every mistake in them is a
// UsageError that names the file, the race and what is wrong.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_set>
#include <vector>

#include "names/Race.h"

namespace tald {

struct OwnRace {
  std::string where;  // "--tables FILE, race NAME", for messages
  std::string name;
  bool hasMale = false;
  bool hasFemale = false;
  struct Part {
    std::string where;
    std::string male;    // the table of each gender, by name; the same for a race without
    std::string female;  // genders or a table its genders share
    std::string join;
    bool surname = false;  // of the surname, which a front end may roll again on its own
  };
  std::vector<Part> parts;
};

// The races of a file's "races" array, checked for their form; `where` names the file.
std::vector<OwnRace> RacesOfJson(const std::string& where, const nlohmann::json& races);

// Tables by the keys of their names (unicode::Folded), which are the same ignoring case.
using TableKeys = std::unordered_set<std::string>;

// The keys of the names of the tables the races roll on.
TableKeys TablesOfRaces(const std::vector<OwnRace>& races);

// The races of the user's in force, as a file of tables gives them.
std::vector<OwnRace> RacesInForce();

// Puts the races after ours once their tables are in force; a table they name must be there, and
// no two races may share a name.
void RegisterRaces(const std::vector<OwnRace>& races, OwnRacesInForce& registration);

}  // namespace tald
