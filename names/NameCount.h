#pragma once

// How many different names the random-name generators can make for a selection: distinct
// texts, not the product of the tables' sizes. Two rows of a table may hold the same text (a
// forename listed twice), and two pairs of texts may join into the same name ("Jan" with
// "van Dijk" and "Jan van" with "Dijk"); either makes fewer names than rows. Both the count and
// the test of a name work from the race's pattern (names/Race.h), so they hold for every race,
// and both from the parts, never by making every name (names/JoinedTexts.h).

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dice/Common.h"
#include "names/JoinedTexts.h"
#include "names/Race.h"

namespace tald {

// The number of different texts first + ' ' + second, with first from `firsts` and second
// from `seconds`.
NameTotal CountJoinedNames(std::span<const std::string_view> firsts,
                           std::span<const std::string_view> seconds);

// The number of different names of a pattern. Throws CountTooLarge where tables of a user's
// would take too long to count.
NameTotal CountPatternNames(const NamePattern& pattern);

// The count for what GenerateRandomName makes of this selection, from the tables in force (the
// human lists filled); 0 for a code no race has. Throws CountTooLarge as CountPatternNames.
NameTotal CountRandomNames(RaceIndex race, GenderIndex gender, RegionCode region);

// The length in bytes of the shortest name GenerateRandomName can make of this selection; 0
// for a code no race has.
std::size_t ShortestRandomName(RaceIndex race, GenderIndex gender, RegionCode region);

// Whether the generators can make a given name for a selection, from the tables in force when
// it is built (which must stay in force while it is used; the human lists filled). Built once
// and asked many times: a name is the texts of the pattern's pieces one after the other, and
// it is split so in one pass (CanSplit).
class MakeableNames {
 public:
  MakeableNames(RaceIndex race, GenderIndex gender, RegionCode region);
  MakeableNames(const MakeableNames&) = delete;
  MakeableNames& operator=(const MakeableNames&) = delete;

  // Compared in the decomposed form, so that a name is found whether it is written as the
  // tables join it or composed, as an editor or a keyboard may have it.
  bool CanMake(std::string_view name) const;

  // The length in bytes of the longest name the tables can make, decomposed.
  std::size_t LongestName() const { return longest_; }

 private:
  NamePattern pattern_;
  std::deque<std::string> decomposed_;  // the texts of the pieces that are not ASCII, decomposed
  std::vector<std::vector<std::string_view>> pieces_;
  std::deque<TextSet> sets_;
  std::vector<const TextSet*> parts_;  // in the order they stand in a name
  std::size_t longest_ = 0;
};

}  // namespace tald
