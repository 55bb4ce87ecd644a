#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace tald {

// PCG32 (PCG-XSH-RR, 64-bit state): small, fast and fully specified, so a
// given seed yields the same sequence with every compiler and library.
class Pcg32 {
 public:
  Pcg32() : Pcg32(0x853c49e6748fea9bULL, 0xda3e39cb94b95bdbULL) {}
  Pcg32(std::uint64_t initState, std::uint64_t initSequence) { Seed(initState, initSequence); }

  void Seed(std::uint64_t initState, std::uint64_t initSequence) {
    state_ = 0;
    increment_ = (initSequence << 1U) | 1U;
    Next();
    state_ += initState;
    Next();
  }

  std::uint32_t Next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rotation = static_cast<std::uint32_t>(old >> 59U);
    return (xorShifted >> rotation) | (xorShifted << ((0U - rotation) & 31U));
  }

 private:
  std::uint64_t state_ = 0;
  std::uint64_t increment_ = 0;
};

// A uniform integer in 0..n-1 for n >= 1. Lemire's multiply-and-shift with a
// rejection step, so no face of a die is favoured and the mapping is ours
// rather than a standard library's.
std::uint32_t UniformBelow(Pcg32& engine, std::uint32_t n);

// Where RollDice draws its dice. The program uses one seeded engine for its
// whole run; tests and the command-line tool swap in their own.
class RandomSource {
 public:
  RandomSource() = default;
  RandomSource(const RandomSource&) = delete;
  RandomSource& operator=(const RandomSource&) = delete;
  virtual ~RandomSource() = default;

  // A uniform integer in 0..n-1; n >= 1.
  virtual std::uint32_t Below(std::uint32_t n) = 0;
};

class SeededSource final : public RandomSource {
 public:
  explicit SeededSource(std::uint64_t seed);
  void Reseed(std::uint64_t seed);
  std::uint32_t Below(std::uint32_t n) override { return UniformBelow(engine_, n); }

 private:
  Pcg32 engine_;
};

// A roll that a scripted sequence could not supply.
class ScriptedRollError : public std::exception {
 public:
  ScriptedRollError(std::int64_t face, std::uint32_t sides, bool exhausted);
  const char* what() const noexcept override { return message_.c_str(); }
  std::int64_t Face() const { return face_; }
  std::uint32_t Sides() const { return sides_; }
  bool Exhausted() const { return exhausted_; }

 private:
  std::int64_t face_;
  std::uint32_t sides_;
  bool exhausted_;
  std::string message_;
};

// Hands out given die faces (1..sides) in order, one per die rolled. Running
// out, or a face that the die does not have, throws ScriptedRollError.
class ScriptedRolls final : public RandomSource {
 public:
  ScriptedRolls() = default;
  explicit ScriptedRolls(std::vector<std::int64_t> faces) : faces_(std::move(faces)) {}

  std::size_t Used() const { return next_; }
  std::size_t Remaining() const { return faces_.size() - next_; }
  std::uint32_t Below(std::uint32_t n) override;

 private:
  std::vector<std::int64_t> faces_;
  std::size_t next_ = 0;
};

}  // namespace tald
