// What a batch without repeats, or without given names, keeps of the names its dice make, and
// when it gives up: the rule tald-names --unique and --exclude and the page share.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "names/NameSieve.h"
#include "names/SeenNames.h"

namespace tald {
namespace {

using Verdict = NameSieve::Verdict;

TEST(NameSieve, KeepsNewNamesAndTurnsDownRepeatsAndExcludedOnes) {
  SeenNames excluded;
  excluded.Insert("Otto Fuchs");
  struct Case {
    const char* what;
    bool unique;
    const SeenNames* excluded;
    Verdict again;  // the same name a second time
    Verdict excludedOne;
  };
  for (const Case& c : {Case{"neither", false, nullptr, Verdict::Kept, Verdict::Kept},
                        Case{"unique", true, nullptr, Verdict::TurnedDown, Verdict::Kept},
                        Case{"exclude", false, &excluded, Verdict::Kept, Verdict::TurnedDown},
                        Case{"both", true, &excluded, Verdict::TurnedDown, Verdict::TurnedDown}}) {
    SCOPED_TRACE(c.what);
    NameSieve sieve(c.unique, c.excluded);
    EXPECT_EQ(sieve.Judge("Anna Roth"), Verdict::Kept);
    EXPECT_EQ(sieve.Judge("Anna Roth"), c.again);
    EXPECT_EQ(sieve.Judge("Otto Fuchs"), c.excludedOne);
    EXPECT_EQ(sieve.Taken("Anna Roth"), c.again == Verdict::TurnedDown);
    // Kept without repeats, a name is taken from then on.
    EXPECT_EQ(sieve.Taken("Otto Fuchs"), c.excluded != nullptr || c.unique);
    // A name made apart from the dice counts as seen only where repeats are refused.
    sieve.Take("Ute Kohl");
    EXPECT_EQ(sieve.Taken("Ute Kohl"), c.unique);
  }
}

TEST(NameSieve, GivesUpOnceTriesStopBringingNamesItMayKeepAndStaysGivenUp) {
  SeenNames excluded;
  excluded.Insert("Otto Fuchs");
  for (const bool unique : {true, false}) {
    SCOPED_TRACE(unique);
    NameSieve sieve(unique, &excluded);
    ASSERT_EQ(sieve.Judge("Anna Roth"), Verdict::Kept);
    // Without repeats the search gives up later the more names it has: 10,000 tries and 20
    // for each name found; with excluded names alone, after 10,000 whatever it found.
    const int patience = unique ? 10'020 : 10'000;
    for (int i = 0; i < patience; ++i) {
      ASSERT_EQ(sieve.Judge(unique ? "Anna Roth" : "Otto Fuchs"), Verdict::TurnedDown) << i;
    }
    EXPECT_EQ(sieve.TriesSinceNew(), static_cast<std::uint64_t>(patience));
    EXPECT_EQ(sieve.Judge("Ute Kohl"), Verdict::GaveUp);
    EXPECT_EQ(sieve.Judge("Eva Brandt"), Verdict::GaveUp);
    EXPECT_EQ(sieve.Tries(), static_cast<std::uint64_t>(patience) + 1);
  }
}

TEST(NameSieve, ABatchThatHasCountedItsNamesLeftTakesEveryTry) {
  SeenNames excluded;
  excluded.Insert("Otto Fuchs");
  for (const bool unique : {true, false}) {
    SCOPED_TRACE(unique);
    NameSieve sieve(unique, &excluded, NameSieve::Patience::FullBudget);
    ASSERT_EQ(sieve.Judge("Anna Roth"), Verdict::Kept);
    // Well past the patience of a sieve that gives up on a stall, the rare name still comes.
    for (int i = 0; i < 30'000; ++i) {
      ASSERT_EQ(sieve.Judge(unique ? "Anna Roth" : "Otto Fuchs"), Verdict::TurnedDown) << i;
    }
    EXPECT_EQ(sieve.Judge("Ute Kohl"), Verdict::Kept);
  }
}

TEST(NameSieve, ANewNameBringsThePatienceBack) {
  NameSieve sieve(true, nullptr);
  ASSERT_EQ(sieve.Judge("Anna Roth"), Verdict::Kept);
  for (int i = 0; i < 9'000; ++i) {
    ASSERT_EQ(sieve.Judge("Anna Roth"), Verdict::TurnedDown);
  }
  EXPECT_EQ(sieve.Judge("Ute Kohl"), Verdict::Kept);
  EXPECT_EQ(sieve.TriesSinceNew(), 0U);
  for (int i = 0; i < 9'000; ++i) {
    ASSERT_EQ(sieve.Judge("Ute Kohl"), Verdict::TurnedDown);
  }
  EXPECT_EQ(sieve.Judge("Eva Brandt"), Verdict::Kept);
  EXPECT_EQ(sieve.Distinct(), 3U);
}

}  // namespace
}  // namespace tald
