#pragma once

// What a batch keeps of the names its dice make when it may not repeat itself (tald-names
// --unique, the page's no repeats) or must leave out given names (--exclude, the page's names
// already in the history). A name turned down is made again, from the dice that follow, so
// the same seed gives the same names wherever the batch is rolled. The search gives up after
// 20 million tries, or, where nobody has counted the names left, once tries stop bringing
// names it may keep.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "names/SeenNames.h"

namespace tald {

class NameSieve {
 public:
  enum class Verdict : std::uint8_t { Kept, TurnedDown, GaveUp };
  // UntilStalled: gives up once tries stop bringing new names, as it must when the names left
  // are unknown. FullBudget: takes every try, for a batch that has counted its names left
  // and knows they are there, however rare.
  enum class Patience : std::uint8_t { UntilStalled, FullBudget };

  // All the tries a batch may take, whatever its size: some seconds' work, which finds 3.99 of
  // the 4.1 million Wood Elf names. Their rarest come up once in a hundred million tries, so a
  // batch that wants nearly every one could otherwise run for many minutes.
  static constexpr std::uint64_t kMaxTries = 20'000'000;

  // `excluded` (may be null) must outlive the sieve.
  NameSieve(bool unique, const SeenNames* excluded, Patience patience = Patience::UntilStalled)
      : unique_(unique), excluded_(excluded), patience_(patience) {}

  // Whether the name just made is kept. Once it says GaveUp it says so on every later call.
  Verdict Judge(std::string_view name);

  // Whether a name would be turned down: seen already under `unique`, or excluded.
  bool Taken(std::string_view name) const;
  // Counts a name made apart from the batch's dice (a part rolled again) as seen.
  void Take(std::string_view name);

  bool Unique() const { return unique_; }
  // Different names kept so far, under `unique`.
  std::size_t Distinct() const { return seen_.Size(); }
  std::uint64_t Tries() const { return tries_; }
  std::uint64_t TriesSinceNew() const { return triesSinceNew_; }

 private:
  bool Excluded(std::string_view name) const;
  bool unique_;
  const SeenNames* excluded_;
  Patience patience_;
  SeenNames seen_;
  std::uint64_t tries_ = 0;
  std::uint64_t triesSinceNew_ = 0;
};

}  // namespace tald
