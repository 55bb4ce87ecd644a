#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "dice/Random.h"

#ifndef TALD_SHOW_DICE_ROLLS
#define TALD_SHOW_DICE_ROLLS 0
#endif

namespace tald {

// A developer's diagnostic, fixed when the program is built: every roll is
// shown in a message box that must be dismissed before the program goes on.
inline constexpr bool ShowDiceRolls = TALD_SHOW_DICE_ROLLS != 0;

// One die rolled: how many faces it had and the face it showed.
struct DieRoll {
  std::int32_t sides;
  std::int32_t face;
};

// The sum of `count` dice of `sides` faces each; 0 for a count of 0 or less,
// which rolls nothing. Every random choice of the program comes through here.
std::int32_t RollDice(std::int32_t count, std::int32_t sides);

// A seed from the clock's time of day, different on every run.
std::uint64_t ClockSeed();

// Seeds the program's dice from the clock. The first call seeds; later calls
// leave the sequence alone, so a run is never re-seeded part way.
void Randomize();

// "Dice roll of 1D100 = 57": the text shown for one call of RollDice.
std::string DiceRollMessage(std::int32_t count, std::int32_t sides, std::int32_t total);

// Receives the dice message when ShowDiceRolls is on. The desktop program
// shows it in a modal box; until one is set, messages go to standard error.
using DiceMessageSink = std::function<void(const std::string& message)>;
void SetDiceMessageSink(DiceMessageSink sink);

// Sees every call of RollDice, in order, after its dice have been drawn.
using RollObserver =
    std::function<void(std::int32_t count, std::int32_t sides, std::int32_t total)>;

// Puts another source under RollDice until the guard goes out of scope.
class ScopedRandomSource {
 public:
  explicit ScopedRandomSource(RandomSource& source);
  ScopedRandomSource(const ScopedRandomSource&) = delete;
  ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;
  ~ScopedRandomSource();

 private:
  RandomSource* previous_;
};

// Lets `observer` watch RollDice until the guard goes out of scope.
class ScopedRollObserver {
 public:
  explicit ScopedRollObserver(RollObserver observer);
  ScopedRollObserver(const ScopedRollObserver&) = delete;
  ScopedRollObserver& operator=(const ScopedRollObserver&) = delete;
  ~ScopedRollObserver();

 private:
  RollObserver previous_;
};

}  // namespace tald
