#pragma once

// How many different names the random-name generators can make for a selection: distinct
// texts, not the product of the tables' sizes. Two rows of a table may hold the same text (a
// forename listed twice), and two pairs of texts may join into the same name ("Jan" with
// "van Dijk" and "Jan van" with "Dijk"); either makes fewer names than rows.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "dice/Common.h"

namespace tald {

// The number of different texts first + ' ' + second, with first from `firsts` and second
// from `seconds`.
std::uint64_t CountJoinedNames(std::span<const std::string_view> firsts,
                               std::span<const std::string_view> seconds);

// One function per generator, taking what that generator takes. The human lists must have been
// filled (FillNameLists).
std::uint64_t CountHumanNames(GenderIndex gender, RegionCode region);
std::uint64_t CountWoodElfNames();
std::uint64_t CountDwarfNames(GenderIndex gender);
std::uint64_t CountHalflingNames(GenderIndex gender);

// The count for what GenerateRandomName makes of this selection; 0 for a race without a
// generator.
std::uint64_t CountRandomNames(RaceIndex race, GenderIndex gender, RegionCode region);

// Whether the generators can make a given name for a selection, from the tables in force when
// it is built (which must stay in force while it is used; the human lists filled). Built once
// and asked many times: for each blank of the name it splits there and looks both parts up.
class MakeableNames {
 public:
  MakeableNames(RaceIndex race, GenderIndex gender, RegionCode region);

  bool CanMake(std::string_view name) const;

  // The length in bytes of the longest name the tables can make.
  std::size_t LongestName() const { return longest_; }

 private:
  using Set = std::unordered_set<std::string_view>;

  // A Wood Elf word: a prefix followed by a suffix.
  bool IsWord(std::string_view word) const;
  bool IsSurname(std::string_view surname) const;

  RaceIndex race_;
  GenderIndex gender_;
  Set firsts_;    // forenames, or Wood Elf prefixes
  Set seconds_;   // surnames, or Wood Elf suffixes
  std::vector<std::size_t> firstLengths_;  // the lengths of the prefixes, each once
  std::size_t longest_ = 0;
};

}  // namespace tald
