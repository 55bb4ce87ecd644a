/*
 * Fills and frees the lists by a walk over the catalogue's tables, and finds a region's three.
 */
#include "names/HumanLists.h"

#include "names/Catalogue.h"

namespace tald {

void FillNameLists() {
  for (const Table& table : Tables()) {
    if (table.kind == TableKind::List) {
      table.list->Fill(table.texts);
    }
  }
}

void ReleaseNameLists() {
  for (const Table& table : Tables()) {
    if (table.kind == TableKind::List) {
      table.list->Release();
    }
  }
}

RegionLists ListsOfRegion(RegionCode region) {
  const Region& lists = RegionOf(region);
  // References to the lists themselves, so a later Fill or Release shows through.
  return {*lists.maleForenames->list, *lists.femaleForenames->list, *lists.surnames->list};
}

}  // namespace tald
