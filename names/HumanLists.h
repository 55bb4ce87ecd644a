#pragma once

// The human name lists: male forenames, female forenames and surnames of each region that has
// lists of its own (the catalogue names them). They are copied into memory once at start-up, and
// the picker and the random names of most regions read them there.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dice/Common.h"

namespace tald {

// A human name list as the rest of the program sees it: a fixed number of
// positions, counted from 1, so a roll of 1..Count() indexes it directly.
// It holds empty strings until it is filled and after it is released.
class NameList {
 public:
  explicit NameList(std::size_t count) : entries_(count) {}

  int Count() const { return static_cast<int>(entries_.size()); }
  const std::string& operator[](int position) const {
    return entries_[static_cast<std::size_t>(position - 1)];
  }

  // Copies every entry in order. The program's own constants hold exactly Count() texts; a
  // list a user brought for a run of the command line may be longer or shorter.
  void Fill(std::span<const std::string_view> source);
  // Gives back every entry's memory; the positions stay, empty.
  void Release();

 private:
  std::vector<std::string> entries_;
};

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
