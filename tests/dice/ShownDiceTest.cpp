// Built against the dice library with the roll messages switched on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dice/Dice.h"
#include "support/ScriptedDice.h"

namespace tald {
namespace {

class ShownDice : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDiceMessageSink([this](const std::string& message) { messages.push_back(message); });
  }
  // The sink holds a pointer to this fixture, so it is cleared before the fixture goes; a later
  // roll would otherwise write to a destroyed vector.
  void TearDown() override { SetDiceMessageSink(nullptr); }

  std::vector<std::string> messages;
};

TEST_F(ShownDice, ShowsOneMessagePerCallInTheOrderOfTheRolls) {
  static_assert(ShowDiceRolls);
  // One face per die, not per call: 57 for 1D100, 3 for 1D8, then 1 + 4 = 5 for 2D4, whose two
  // dice share one message.
  testing::ScriptedDice dice{57, 3, 1, 4};
  const int first = RollDice(1, 100);
  const int second = RollDice(1, 8);
  const int third = RollDice(2, 4);
  EXPECT_EQ(messages, (std::vector<std::string>{"Dice roll of 1D100 = 57", "Dice roll of 1D8 = 3",
                                                "Dice roll of 2D4 = 5"}));
  EXPECT_EQ(first, 57);
  EXPECT_EQ(second, 3);
  EXPECT_EQ(third, 5);
}

TEST_F(ShownDice, ShowsAMessageEvenForNoDice) {
  // With no faces scripted, the message must come without a draw.
  testing::ScriptedDice dice;
  EXPECT_EQ(RollDice(0, 6), 0);
  EXPECT_EQ(messages, (std::vector<std::string>{"Dice roll of 0D6 = 0"}));
}

}  // namespace
}  // namespace tald
