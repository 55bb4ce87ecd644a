#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "dice/Dice.h"

namespace tald::testing {

// Puts a fixed sequence of die faces under RollDice and records every call
// as (count, sides), so a test can check both the name and the exact dice.
class ScriptedDice {
 public:
  explicit ScriptedDice(std::initializer_list<std::int64_t> faces = {})
      : ScriptedDice(std::vector<std::int64_t>(faces)) {}
  explicit ScriptedDice(std::vector<std::int64_t> faces)
      : rolls_(std::move(faces)),
        source_(rolls_),
        observer_([this](std::int32_t count, std::int32_t sides, std::int32_t /*total*/) {
          calls_.emplace_back(count, sides);
        }) {}

  using Call = std::pair<std::int32_t, std::int32_t>;
  const std::vector<Call>& Calls() const { return calls_; }
  std::vector<std::int32_t> Dice() const {
    std::vector<std::int32_t> sides;
    for (const Call& call : calls_) {
      sides.push_back(call.second);
    }
    return sides;
  }
  std::size_t Unused() const { return rolls_.Remaining(); }

 private:
  ScriptedRolls rolls_;
  ScopedRandomSource source_;
  std::vector<Call> calls_;
  ScopedRollObserver observer_;
};

}  // namespace tald::testing
