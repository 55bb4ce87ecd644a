/*
 * Holds the human name lists as globals and pairs each with the constant table its texts come
 * from. A list has its full number of positions from construction, but they stay empty until
 * FillNameLists walks the pairs and copies the texts in, so filling must come before a name is
 * drawn. ListsOfRegion then picks a region's three lists and hands them out by reference.
 * ReleaseNameLists empties the same lists through the same pairs, after which a roll still finds
 * its position but reads an empty text.
 */
#include "names/NameLists.h"

#include <cassert>

#include "names/tables/BretonniaFemaleForenameEntries.h"
#include "names/tables/BretonniaMaleForenameEntries.h"
#include "names/tables/BretonniaSurnameEntries.h"
#include "names/tables/EmpireFemaleForenameEntries.h"
#include "names/tables/EmpireMaleForenameEntries.h"
#include "names/tables/EmpireSurnameEntries.h"
#include "names/tables/EstaliaFemaleForenameEntries.h"
#include "names/tables/EstaliaMaleForenameEntries.h"
#include "names/tables/EstaliaSurnameEntries.h"
#include "names/tables/KislevFemaleForenameEntries.h"
#include "names/tables/KislevMaleForenameEntries.h"
#include "names/tables/KislevSurnameEntries.h"
#include "names/tables/TileaFemaleForenameEntries.h"
#include "names/tables/TileaMaleForenameEntries.h"
#include "names/tables/TileaSurnameEntries.h"
#include "names/tables/WastelandFemaleForenameEntries.h"
#include "names/tables/WastelandMaleForenameEntries.h"
#include "names/tables/WastelandSurnameEntries.h"

namespace tald {

void NameList::Fill(std::span<const std::string_view> source) {
  assert(source.size() == entries_.size());
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    entries_[i].assign(source[i]);
  }
}

void NameList::Release() {
  for (std::string& entry : entries_) {
    // Swapping with a temporary hands it the entry's buffer, which is freed when the temporary
    // dies at the end of the statement; clear() may keep the capacity.
    std::string().swap(entry);
  }
}

// Each list takes its size from its own constants, so Count(), and with it the die to roll, is
// already right before the texts are filled in.
NameList EmpireMaleForenames(EmpireMaleForenameEntries.size());
NameList EstaliaMaleForenames(EstaliaMaleForenameEntries.size());
NameList BretonniaMaleForenames(BretonniaMaleForenameEntries.size());
NameList TileaMaleForenames(TileaMaleForenameEntries.size());
NameList KislevMaleForenames(KislevMaleForenameEntries.size());
NameList WastelandMaleForenames(WastelandMaleForenameEntries.size());
NameList EmpireFemaleForenames(EmpireFemaleForenameEntries.size());
NameList EstaliaFemaleForenames(EstaliaFemaleForenameEntries.size());
NameList BretonniaFemaleForenames(BretonniaFemaleForenameEntries.size());
NameList TileaFemaleForenames(TileaFemaleForenameEntries.size());
NameList KislevFemaleForenames(KislevFemaleForenameEntries.size());
NameList WastelandFemaleForenames(WastelandFemaleForenameEntries.size());
NameList EmpireSurnames(EmpireSurnameEntries.size());
NameList EstaliaSurnames(EstaliaSurnameEntries.size());
NameList BretonniaSurnames(BretonniaSurnameEntries.size());
NameList TileaSurnames(TileaSurnameEntries.size());
NameList KislevSurnames(KislevSurnameEntries.size());
NameList WastelandSurnames(WastelandSurnameEntries.size());

namespace {

// Ties one list to its constants. The list is held by reference, so the const array below can
// still fill and empty the global itself, and the span only views the entries. A list left out of
// that array would never be filled and would give empty names.
struct ListSource {
  NameList& list;
  std::span<const std::string_view> entries;
};

// Declaration order: male forenames, female forenames, surnames, each with
// the regions Empire, Estalia, Bretonnia, Tilea, Kislev, Wasteland.
const ListSource kSources[] = {
    {EmpireMaleForenames, EmpireMaleForenameEntries},
    {EstaliaMaleForenames, EstaliaMaleForenameEntries},
    {BretonniaMaleForenames, BretonniaMaleForenameEntries},
    {TileaMaleForenames, TileaMaleForenameEntries},
    {KislevMaleForenames, KislevMaleForenameEntries},
    {WastelandMaleForenames, WastelandMaleForenameEntries},
    {EmpireFemaleForenames, EmpireFemaleForenameEntries},
    {EstaliaFemaleForenames, EstaliaFemaleForenameEntries},
    {BretonniaFemaleForenames, BretonniaFemaleForenameEntries},
    {TileaFemaleForenames, TileaFemaleForenameEntries},
    {KislevFemaleForenames, KislevFemaleForenameEntries},
    {WastelandFemaleForenames, WastelandFemaleForenameEntries},
    {EmpireSurnames, EmpireSurnameEntries},
    {EstaliaSurnames, EstaliaSurnameEntries},
    {BretonniaSurnames, BretonniaSurnameEntries},
    {TileaSurnames, TileaSurnameEntries},
    {KislevSurnames, KislevSurnameEntries},
    {WastelandSurnames, WastelandSurnameEntries},
};

}  // namespace

void FillNameLists() {
  for (const ListSource& source : kSources) {
    source.list.Fill(source.entries);
  }
}

// The lists keep their positions, so references from ListsOfRegion stay valid and FillNameLists
// can load the texts again.
void ReleaseNameLists() {
  for (const ListSource& source : kSources) {
    source.list.Release();
  }
}

// The three members are all of one type, so the compiler would not notice two lists swapped: each
// return must keep the order male forenames, female forenames, surnames. The result refers to the
// globals and copies no texts.
RegionLists ListsOfRegion(RegionCode region) {
  switch (region) {
    case region::Wasteland:
      return {WastelandMaleForenames, WastelandFemaleForenames, WastelandSurnames};
    case region::Bretonnia:
      return {BretonniaMaleForenames, BretonniaFemaleForenames, BretonniaSurnames};
    case region::Kislev:
      return {KislevMaleForenames, KislevFemaleForenames, KislevSurnames};
    case region::Tilea:
      return {TileaMaleForenames, TileaFemaleForenames, TileaSurnames};
    case region::Estalia:
      return {EstaliaMaleForenames, EstaliaFemaleForenames, EstaliaSurnames};
    default:
      return {EmpireMaleForenames, EmpireFemaleForenames, EmpireSurnames};
  }
}

}  // namespace tald
