#pragma once

// Random Name and Pick a Name as every front end calls them. A race's names are made from its
// definition (names/Race.h) by one generator; a name comes back through `name`, replacing
// whatever the string held, and each table lookup is one RollDice(1, N) call, made in the
// order the race's definition gives.

#include <string>

#include "dice/Common.h"
#include "names/HumanLists.h"

namespace tald {

// Turns the main window's selection into a name, the parents (a Dwarf's) as they are, through
// the race's definition. A code no race has calls no generator and leaves `name` as it came.
void GenerateRandomName(RaceIndex race, GenderIndex gender, RegionCode region, TRelation& Mother,
                        TRelation& Father, std::string& name);

// What "Random Name" does: a race's parents (a Dwarf's) are rolled anew, then the name is made.
// Every front end makes its names through this, or a batch through a ChosenRace (names/Race.h),
// so the same dice give the same names everywhere.
void RollRandomName(RaceIndex race, GenderIndex gender, RegionCode region, TRelation& Mother,
                    TRelation& Father, std::string& name);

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
