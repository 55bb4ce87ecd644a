#include "dice/Random.h"

namespace tald {

std::uint32_t UniformBelow(Pcg32& engine, std::uint32_t n) {
  std::uint64_t product = std::uint64_t{engine.Next()} * n;
  auto low = static_cast<std::uint32_t>(product);
  if (low < n) {
    // 2^32 mod n: the draws below it would make the low faces a little more
    // likely, so they are thrown back.
    const std::uint32_t threshold = (0U - n) % n;
    while (low < threshold) {
      product = std::uint64_t{engine.Next()} * n;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32U);
}

namespace {
// Every seed runs on the same stream; only the starting state differs.
constexpr std::uint64_t kStream = 0xda3e39cb94b95bdbULL;

std::string DescribeScriptError(std::int64_t face, std::uint32_t sides, bool exhausted) {
  if (exhausted) {
    return "no roll left for 1D" + std::to_string(sides);
  }
  return "roll " + std::to_string(face) + " is not a face of 1D" + std::to_string(sides);
}
}  // namespace

SeededSource::SeededSource(std::uint64_t seed) : engine_(seed, kStream) {}

void SeededSource::Reseed(std::uint64_t seed) { engine_.Seed(seed, kStream); }

ScriptedRollError::ScriptedRollError(std::int64_t face, std::uint32_t sides, bool exhausted)
    : face_(face),
      sides_(sides),
      exhausted_(exhausted),
      message_(DescribeScriptError(face, sides, exhausted)) {}

std::uint32_t ScriptedRolls::Below(std::uint32_t n) {
  if (next_ >= faces_.size()) {
    throw ScriptedRollError(0, n, true);
  }
  const std::int64_t face = faces_[next_];
  if (face < 1 || face > std::int64_t{n}) {
    throw ScriptedRollError(face, n, false);
  }
  ++next_;
  return static_cast<std::uint32_t>(face - 1);
}

}  // namespace tald
