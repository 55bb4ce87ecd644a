#pragma once

// Races a user brings in a file of tables (its "races"), as the proof that a race is data: each
// has a name (its --race word and caption), its genders (or none), and its parts in order, each
// rolled on a table and joined to the next by a blank or by nothing. Every mistake in them is a
// UsageError that names the file, the race and what is wrong.

#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <vector>

#include "names/Race.h"

namespace tald {

struct LoadedRace {
  std::string where;  // "--tables FILE, race NAME", for messages
  std::string name;
  bool hasMale = false;
  bool hasFemale = false;
  struct Part {
    std::string where;
    std::string male;    // the table of each gender, by name; the same for a race without
    std::string female;  // genders or a table its genders share
    std::string join;
  };
  std::vector<Part> parts;
};

// The races of a file's "races" array, checked for their form; `where` names the file.
std::vector<LoadedRace> RacesOfJson(const std::string& where, const nlohmann::json& races);

// The names of the tables the races roll on.
std::set<std::string> TablesOfRaces(const std::vector<LoadedRace>& races);

// Puts the races after ours once their tables are in force; a table they name must be there, and
// no two races may share a name.
void RegisterRaces(const std::vector<LoadedRace>& races, RaceRegistration& registration);

}  // namespace tald
