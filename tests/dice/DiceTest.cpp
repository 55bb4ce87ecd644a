#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "dice/Dice.h"
#include "support/ScriptedDice.h"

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
  for (std::int32_t sides : {4,  8,  17, 25, 47, 49, 50, 54, 62, 63, 73, 76,
                             77, 85, 86, 87, 100, 101, 102, 114, 117, 242,
                             530, 1000}) {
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
