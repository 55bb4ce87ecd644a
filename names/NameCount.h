#pragma once

// How many different names the random-name generators can make for a selection: distinct
// texts, not the product of the tables' sizes. Two rows of a table may hold the same text (a
// forename listed twice), and two pairs of texts may join into the same name ("Jan" with
// "van Dijk" and "Jan van" with "Dijk"); either makes fewer names than rows. Both the count and
// the test of a name work from the race's pattern (names/Race.h), so they hold for every race.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "dice/Common.h"
#include "names/Race.h"

namespace tald {

// The number of different texts first + ' ' + second, with first from `firsts` and second
// from `seconds`.
std::uint64_t CountJoinedNames(std::span<const std::string_view> firsts,
                               std::span<const std::string_view> seconds);

// The number of different names of a pattern.
std::uint64_t CountPatternNames(const NamePattern& pattern);

// The count for what GenerateRandomName makes of this selection, from the tables in force (the
// human lists filled); 0 for a code no race has.
std::uint64_t CountRandomNames(RaceIndex race, GenderIndex gender, RegionCode region);

// Whether the generators can make a given name for a selection, from the tables in force when
// it is built (which must stay in force while it is used; the human lists filled). Built once
// and asked many times: it walks the name slot by slot, trying each length a slot's texts have.
class MakeableNames {
 public:
  MakeableNames(RaceIndex race, GenderIndex gender, RegionCode region);

  bool CanMake(std::string_view name) const;

 private:
  struct Slot {
    std::unordered_set<std::string_view> texts;
    std::vector<std::size_t> lengths;  // of its texts, each once, shortest first
    bool literal = false;              // it has one text alone, such as a joining blank
    std::string_view only;             // that text
    std::string_view after;            // the literal of the slot after it, if it has one
  };

  // Whether the slots from `s` on can make the name's text from `start`.
  bool Rest(std::string_view name, std::size_t s, std::size_t start) const;

  NamePattern pattern_;
  std::vector<Slot> slots_;
};

}  // namespace tald
