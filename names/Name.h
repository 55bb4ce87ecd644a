#pragma once

// The name generators of every race, the dispatch that picks one, and the
// Pick-a-Name flow. A generator returns its name through `name`, replacing
// whatever the string held; each table lookup is one RollDice(1, N) call,
// made in a fixed order.

#include <string>

#include "dice/Common.h"
#include "names/HumanLists.h"

namespace tald {

// Turns the main window's selection into a name, through the race's definition (names/Race.h).
// A code no race has calls no generator and leaves `name` as it came.
void GenerateRandomName(RaceIndex race, GenderIndex gender, RegionCode region, TRelation& Mother,
                        TRelation& Father, std::string& name);

// What "Random Name" does: a race's parents (a Dwarf's) are rolled anew, then the name is made.
// Every front end makes its names through this, so the same dice give the same names everywhere.
void RollRandomName(RaceIndex race, GenderIndex gender, RegionCode region, TRelation& Mother,
                    TRelation& Father, std::string& name);

// Humans: a forename roll, then a surname roll.
void RandomHumanName(GenderIndex gender, RegionCode region, std::string& name);
void RandomHumanForename(GenderIndex gender, RegionCode region, std::string& name);
void RandomHumanSurname(RegionCode region, std::string& surname);

// Wood Elves: two compound words; gender and region make no difference.
void RandomWoodElfName(GenderIndex gender, RegionCode region, std::string& name);
void RandomWoodElfCompound(std::string& word);

// Dwarfs: surnames come from the parents, who are re-rolled before each name.
void RollDwarfParents(TRelation& Mother, TRelation& Father);
void RandomDwarfName(GenderIndex gender, RegionCode region, const TRelation& mother,
                     const TRelation& father, std::string& name);
void RandomDwarfForename(GenderIndex gender, std::string& name);
void DwarfSurname(GenderIndex gender, const TRelation& mother, const TRelation& father,
                  std::string& name);

// Halflings: forename, a rare nickname, surname.
void RandomHalflingName(GenderIndex gender, std::string& name);
void RandomHalflingForename(GenderIndex gender, std::string& name);
void RandomHalflingNickname(std::string& name);
void RandomHalflingSurname(std::string& name);

// What the Pick-a-Name flow needs of the list dialog, so the flow can be
// driven without a display.
class NamePicker {
 public:
  NamePicker() = default;
  NamePicker(const NamePicker&) = delete;
  NamePicker& operator=(const NamePicker&) = delete;
  virtual ~NamePicker() = default;

  virtual void ClearItems() = 0;
  virtual void AppendItem(const std::string& text) = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void SetPrompt(const std::string& prompt) = 0;
  // Returns once the user has chosen a row, or the application is quitting.
  virtual void ShowPicker() = 0;
  // The 0-based selected row, -1 for none.
  virtual int SelectedIndex() const = 0;
};

// Lets the user choose a forename and then a surname from the region's
// lists: "forename surname". Not a human, or a showing that came back
// without a choice: the empty string.
void PickHumanName(NamePicker& picker, RaceIndex race, GenderIndex gender, RegionCode region,
                   std::string& name);

}  // namespace tald
