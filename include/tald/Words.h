#pragma once

// The program's words: the races (yours among them while your tables are in force), genders,
// regions and formats, as tald-names takes them and `tald-names words` lists them.

#include <string>
#include <vector>

namespace tald::names {

struct Word {
  std::string word;     // as the command line takes it: "wood-elf"
  std::string caption;  // as the desktop program shows it: "Wood Elf"
};

struct RaceWord : Word {
  bool hasRegions = false;
  std::vector<std::string> genders;  // the genders' words it takes; none: its names have none
  std::string forenamePart;          // what its two parts are called: "forename", "surname"
  std::string surnamePart;
  std::string how;   // how its names are made, in a line
  bool own = false;  // a race of your own tables
};

struct RegionWord : Word {
  bool pickable = false;  // offered to Pick a Name, which picks from its lists
};

// Each in the order the program lists them; the first is the default.
std::vector<RaceWord> Races();
std::vector<Word> Genders();
std::vector<RegionWord> Regions();
std::vector<std::string> Formats();  // the formats of names: "text", "csv", "json"

}  // namespace tald::names
