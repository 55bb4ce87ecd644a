#include "dice/Dice.h"

#include <chrono>
#include <cstdio>
#include <utility>

namespace tald {

namespace {

// The one generator of the run. Until Randomize seeds it from the clock it
// holds a fixed seed, which keeps code that runs without Randomize repeatable.
SeededSource& ProgramSource() {
  static SeededSource source(0);
  return source;
}

RandomSource* currentSource = nullptr;
RollObserver currentObserver;
DiceMessageSink messageSink;

RandomSource& Source() { return currentSource != nullptr ? *currentSource : ProgramSource(); }

void ShowDiceMessage(const std::string& message) {
  if (messageSink) {
    messageSink(message);
  } else {
    std::fprintf(stderr, "%s\n", message.c_str());
  }
}

}  // namespace

std::int32_t RollDice(std::int32_t count, std::int32_t sides) {
  // Summed wide so that no count and sides a caller might pass overflow
  // on the way; the program's own calls always fit 32 bits.
  std::int64_t sum = 0;
  if (count > 0) {
    RandomSource& source = Source();
    const auto faces = static_cast<std::uint32_t>(sides);
    for (std::int32_t die = 0; die < count; ++die) {
      sum += std::int64_t{source.Below(faces)} + 1;
    }
  }
  const auto total = static_cast<std::int32_t>(sum);
  if (currentObserver) {
    currentObserver(count, sides, total);
  }
  if constexpr (ShowDiceRolls) {
    ShowDiceMessage(DiceRollMessage(count, sides, total));
  }
  return total;
}

std::uint64_t ClockSeed() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

void Randomize() {
  static bool seeded = false;
  if (seeded) {
    return;
  }
  seeded = true;
  ProgramSource().Reseed(ClockSeed());
}

std::string DiceRollMessage(std::int32_t count, std::int32_t sides, std::int32_t total) {
  return "Dice roll of " + std::to_string(count) + "D" + std::to_string(sides) + " = " +
         std::to_string(total);
}

void SetDiceMessageSink(DiceMessageSink sink) { messageSink = std::move(sink); }

ScopedRandomSource::ScopedRandomSource(RandomSource& source) : previous_(currentSource) {
  currentSource = &source;
}

ScopedRandomSource::~ScopedRandomSource() { currentSource = previous_; }

ScopedRollObserver::ScopedRollObserver(RollObserver observer)
    : previous_(std::exchange(currentObserver, std::move(observer))) {}

ScopedRollObserver::~ScopedRollObserver() { currentObserver = std::move(previous_); }

}  // namespace tald
