#include "names/HumanLists.h"

#include "names/Catalogue.h"

namespace tald {

void NameList::Fill(std::span<const std::string_view> source) {
  entries_.resize(source.size());
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    entries_[i].assign(source[i]);
  }
}

void NameList::Release() {
  for (std::string& entry : entries_) {
    std::string().swap(entry);
  }
}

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
  return {*lists.maleForenames->list, *lists.femaleForenames->list, *lists.surnames->list};
}

}  // namespace tald
