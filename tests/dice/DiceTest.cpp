#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "dice/Dice.h"
#include "support/ScriptedDice.h"
#include "support/TableFacts.h"

namespace tald {
namespace {

using testing::ScriptedDice;

TEST(Pcg32, MatchesTheReferenceSequence) {
  // The reference demo's first outputs for initial state 42, stream 54.
  Pcg32 engine(42, 54);
  const std::array<std::uint32_t, 6> expected{0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                              0x83d2f293, 0xbfa4784b, 0xcbed606e};
  for (std::uint32_t value : expected) {
    EXPECT_EQ(engine.Next(), value);
  }
}

TEST(SeededSource, GivesTheSameRollsForTheSameSeedEverywhere) {
  // Pinned values: a change here breaks every recorded seed of every user.
  SeededSource source(1);
  ScopedRandomSource use(source);
  std::vector<std::int32_t> rolls;
  for (int i = 0; i < 8; ++i) {
    rolls.push_back(RollDice(1, 1000));
  }
  EXPECT_EQ(rolls, (std::vector<std::int32_t>{940, 692, 970, 650, 305, 763, 130, 513}));
}

// For the program's dice the rejection step runs less than once in ten million draws, so no
// other test depends on it. For 2^31 + 1 faces nearly half the draws fall below the threshold:
// pinned faces and the number of draws they took show that those draws are thrown back.
TEST(UniformBelow, ThrowsBackTheDrawsThatWouldFavourTheLowFaces) {
  constexpr std::uint32_t kFaces = (std::uint32_t{1} << 31) + 1;
  Pcg32 engine(42, 54);
  std::vector<std::uint32_t> faces;
  for (int i = 0; i < 8; ++i) {
    faces.push_back(UniformBelow(engine, kFaces));
  }
  EXPECT_EQ(faces, (std::vector<std::uint32_t>{1034156548, 1561237912, 1710665783, 1930401837,
                                               2090608072, 249567996, 1992045587, 470884878}));
  // Eight faces from fourteen draws: the engine stands where fourteen steps leave it.
  Pcg32 reference(42, 54);
  for (int i = 0; i < 14; ++i) {
    reference.Next();
  }
  EXPECT_EQ(engine.Next(), reference.Next());
}

// The one test of this program that calls Randomize, so its first call here is the run's first.
TEST(Randomize, SeedsFromTheClockOnceAndThenLeavesTheSequenceAlone) {
  constexpr int kRolls = 8;
  const auto roll = [](RandomSource* source) {
    std::vector<std::int32_t> rolls;
    for (int i = 0; i < kRolls; ++i) {
      rolls.push_back(source == nullptr ? RollDice(1, 1000)
                                        : static_cast<std::int32_t>(source->Below(1000)) + 1);
    }
    return rolls;
  };
  const std::uint64_t before = ClockSeed();
  Randomize();
  const std::uint64_t after = ClockSeed();
  const std::vector<std::int32_t> first = roll(nullptr);
  Randomize();
  const std::vector<std::int32_t> next = roll(nullptr);

  // The seed is a clock reading taken between `before` and `after`; the one whose dice begin
  // as the program's did must go on as they went on.
  bool found = false;
  for (std::uint64_t seed = before; seed <= after && !found; ++seed) {
    SeededSource candidate(seed);
    if (static_cast<std::int32_t>(candidate.Below(1000)) + 1 != first[0]) {
      continue;
    }
    candidate.Reseed(seed);
    if (roll(&candidate) == first) {
      found = true;
      EXPECT_EQ(next, roll(&candidate)) << "the second Randomize moved the sequence";
    }
  }
  EXPECT_TRUE(found) << "no clock reading between the calls seeds the dice that came out";
}

TEST(RollDice, CountsAndSides) {
  {
    ScriptedDice dice{1};
    EXPECT_EQ(RollDice(1, 1), 1);
  }
  {
    ScriptedDice dice{6, 1, 4};
    EXPECT_EQ(RollDice(3, 6), 11);
    EXPECT_EQ(dice.Unused(), 0U);
    EXPECT_EQ(dice.Calls(), (std::vector<ScriptedDice::Call>{{3, 6}}));
  }
}

TEST(RollDice, NoCountRollsNothing) {
  // A scripted source with no faces throws on any draw: none may happen.
  ScriptedDice dice;
  EXPECT_EQ(RollDice(0, 6), 0);
  EXPECT_EQ(RollDice(-3, 6), 0);
  EXPECT_EQ(dice.Calls(), (std::vector<ScriptedDice::Call>{{0, 6}, {-3, 6}}));
}

TEST(RollDice, StaysWithinItsFaces) {
  SeededSource source(7);
  ScopedRandomSource use(source);
  for (int i = 0; i < 10000; ++i) {
    const std::int32_t total = RollDice(3, 6);
    ASSERT_GE(total, 3);
    ASSERT_LE(total, 18);
  }
}

TEST(RollDice, OneDieOfAThousandIsFair) {
  SeededSource source(20261216);
  ScopedRandomSource use(source);
  constexpr int kFaces = 1000;
  constexpr int kRolls = 1'000'000;
  std::vector<int> seen(kFaces + 1, 0);
  for (int i = 0; i < kRolls; ++i) {
    ++seen[static_cast<std::size_t>(RollDice(1, kFaces))];
  }
  const double expected = static_cast<double>(kRolls) / kFaces;
  double chiSquare = 0;
  for (int face = 1; face <= kFaces; ++face) {
    const double difference = seen[static_cast<std::size_t>(face)] - expected;
    chiSquare += difference * difference / expected;
  }
  // 999 degrees of freedom: a fair die exceeds this once in ten thousand.
  EXPECT_LT(chiSquare, 1173.9);
}

TEST(RollDice, ReachesEveryFaceOfEveryDieTheProgramRolls) {
  SeededSource source(99);
  ScopedRandomSource use(source);
  // The die of every table, and those the races roll by rule: a Dwarf parent's mark (1D4), a
  // Halfling's nickname (1D50), a Dwarf's surname choice (1D100).
  std::set<std::int32_t> dice = {4, 50, 100};
  for (const testing::TableFact& fact : testing::kTableFacts) {
    dice.insert(fact.sides);
  }
  for (const std::int32_t sides : dice) {
    std::vector<bool> seen(static_cast<std::size_t>(sides) + 1, false);
    for (int i = 0; i < sides * 40; ++i) {
      const std::int32_t face = RollDice(1, sides);
      ASSERT_GE(face, 1);
      ASSERT_LE(face, sides);
      seen[static_cast<std::size_t>(face)] = true;
    }
    for (std::int32_t face = 1; face <= sides; ++face) {
      EXPECT_TRUE(seen[static_cast<std::size_t>(face)]) << face << " of 1D" << sides;
    }
  }
}

TEST(RollDice, ShowsNoMessageWhenSwitchedOff) {
  static_assert(!ShowDiceRolls);
  int messages = 0;
  SetDiceMessageSink([&messages](const std::string&) { ++messages; });
  ScriptedDice dice{3, 5};
  RollDice(1, 6);
  RollDice(1, 6);
  SetDiceMessageSink(nullptr);
  EXPECT_EQ(messages, 0);
}

TEST(DiceRollMessage, JoinsCountSidesAndTotal) {
  EXPECT_EQ(DiceRollMessage(1, 100, 57), "Dice roll of 1D100 = 57");
  EXPECT_EQ(DiceRollMessage(0, 6, 0), "Dice roll of 0D6 = 0");
  EXPECT_EQ(DiceRollMessage(-2, 6, 0), "Dice roll of -2D6 = 0");
}

TEST(ScriptedRolls, RefusesFacesTheDieDoesNotHaveAndRunningOut) {
  ScriptedRolls rolls({1200, 5});
  try {
    rolls.Below(1000);
    FAIL() << "1200 was accepted";
  } catch (const ScriptedRollError& error) {
    EXPECT_FALSE(error.Exhausted());
    EXPECT_STREQ(error.what(), "roll 1200 is not a face of 1D1000");
  }
  ScriptedRolls empty;
  EXPECT_THROW(empty.Below(6), ScriptedRollError);
}

}  // namespace
}  // namespace tald
