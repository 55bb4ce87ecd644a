#pragma once

#include "dice/Common.h"
#include "names/NameList.h"

namespace tald {

// The eighteen human name lists, in the order they are declared and filled.
// They are written once by FillNameLists and only read after that.
extern NameList EmpireMaleForenames;
extern NameList EstaliaMaleForenames;
extern NameList BretonniaMaleForenames;
extern NameList TileaMaleForenames;
extern NameList KislevMaleForenames;
extern NameList WastelandMaleForenames;
extern NameList EmpireFemaleForenames;
extern NameList EstaliaFemaleForenames;
extern NameList BretonniaFemaleForenames;
extern NameList TileaFemaleForenames;
extern NameList KislevFemaleForenames;
extern NameList WastelandFemaleForenames;
extern NameList EmpireSurnames;
extern NameList EstaliaSurnames;
extern NameList BretonniaSurnames;
extern NameList TileaSurnames;
extern NameList KislevSurnames;
extern NameList WastelandSurnames;

// Copies every entry of the eighteen lists from the program's constants.
void FillNameLists();
// Frees the lists' entries at the end of the run.
void ReleaseNameLists();

// The lists a region's humans draw on. Norsca has none of its own and, like
// every code the program does not know, gets the Empire's.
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
