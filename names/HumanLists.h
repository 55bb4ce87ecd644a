#pragma once

// The human name lists: male forenames, female forenames and surnames of each region that has
// lists of its own (the catalogue names them). They are copied into memory once at start-up, and
// the picker and the random names of most regions read them there.

#include "dice/Common.h"
#include "names/NameList.h"

namespace tald {

// Copies every entry of every list of the catalogue from the program's constants.
void FillNameLists();
// Frees the lists' entries at the end of the run.
void ReleaseNameLists();

// The lists a region's humans are picked from. Norsca has none of its own and, like every code
// the program does not know, gets the Empire's.
struct RegionLists {
  const NameList& maleForenames;
  const NameList& femaleForenames;
  const NameList& surnames;

  const NameList& Forenames(GenderIndex gender) const {
    return gender == gender::Male ? maleForenames : femaleForenames;
  }
};

RegionLists ListsOfRegion(RegionCode region);

}  // namespace tald
