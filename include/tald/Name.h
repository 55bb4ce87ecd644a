#pragma once

// A name as the library gives it: its text, its two parts, and every roll that made it, so that
// a caller can show its dice, or check it against the tables.

#include <cstdint>
#include <string>
#include <vector>

namespace tald::names {

// The two parts a name is shown in: the forename and the surname (a Wood Elf's first word and
// second). A race of your own tables has the whole name as its forename unless its parts say
// where its surname starts.
enum class Part : std::uint8_t { Forename, Surname };

// One die rolled for a name.
struct Roll {
  Part part;            // the part it belongs to
  std::int32_t die;     // its faces: 100 for 1D100
  std::int32_t face;    // the face it showed, 1..die
  std::string table;    // the table looked up ("EmpireMaleForenameTable"); empty for a roll
                        // of the race's own rule (a Dwarf parent's mark)
  std::string purpose;  // what the roll was for ("forename", "mother's mark")
  std::string result;   // what it gave ("Wilhelm", "mark 2")
};

struct Name {
  std::string text;      // the whole name, as tald-names prints it
  std::string forename;  // text is forename, a blank and surname, or forename alone
  std::string surname;
  std::string race;    // the words --race, --gender and --region take; gender and region are
  std::string gender;  // empty where the race has none
  std::string region;
  std::vector<Roll> rolls;  // in the order rolled
  // For a race whose surnames come from parents (a Dwarf's), their forenames; else empty.
  std::string mother;
  std::string father;
};

}  // namespace tald::names
