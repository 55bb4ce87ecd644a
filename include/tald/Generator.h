#pragma once

// Names made as tald-names makes them: the same seed gives the same names, byte for byte, and
// every die comes from one random source, the library's seeded one or the caller's.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tald/Name.h"

namespace tald::names {

// Where a Generator draws its dice, for a caller with a source of its own.
class RandomSource {
 public:
  RandomSource() = default;
  RandomSource(const RandomSource&) = delete;
  RandomSource& operator=(const RandomSource&) = delete;
  virtual ~RandomSource() = default;

  // A uniform integer in 0..n-1, for n of 1 or more. An answer of n or more throws Error (Dice)
  // from the call that rolled it.
  virtual std::uint32_t Below(std::uint32_t n) = 0;
};

// What to make: the words --race, --gender and --region take, or their captions, in any letter
// case. An empty gender or region is one not given: the race's first gender, the Empire.
struct Options {
  std::string race = "human";
  std::string gender;
  std::string region;
};

// Options checked against the races in force, once, for names made many at a time. A race of
// your own tables is good while they are in force.
class Selection {
 public:
  // Throws Error with tald-names's message for the same options (UnknownRace, UnknownGender,
  // UnknownRegion).
  explicit Selection(const Options& options = {});

  // The words of what was chosen; gender and region empty where the race has none.
  std::string_view Race() const;
  std::string_view Gender() const;
  std::string_view Region() const;

 private:
  friend class Generator;
  friend std::string Write(std::string_view format, const std::vector<Name>& names);
  std::uint8_t race_;
  std::uint8_t gender_;
  std::uint8_t region_;
};

class Generator {
 public:
  // The dice of tald-names --seed SEED: the names that follow are tald-names --seed SEED -n N's.
  explicit Generator(std::uint64_t seed);
  // Dice seeded from the clock, as tald-names without --seed.
  Generator();
  // Dice from the caller's source, which must outlive the generator.
  explicit Generator(RandomSource& source);
  Generator(Generator&&) noexcept;
  Generator& operator=(Generator&&) noexcept;
  ~Generator();

  // The seed of the library's dice; none for a caller's source.
  std::optional<std::uint64_t> Seed() const;

  // The next name, with its parts and rolls.
  Name Next(const Selection& selection);
  Name Next(const Options& options) { return Next(Selection(options)); }
  // The next `count` names.
  std::vector<Name> Names(const Selection& selection, std::size_t count);

  // The next name's text alone, into `text`: the same dice as Next, without the rolls.
  void NextText(const Selection& selection, std::string& text);
  // The next `count` names' texts, each followed by a line break, appended to `lines`: the loop
  // tald-names runs for plain names, and as fast.
  void AppendTexts(const Selection& selection, std::size_t count, std::string& lines);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The names written as tald-names --format FORMAT writes a batch of them ("text", "csv",
// "json"), by its own writer: a batch of one race, gender and region, as the program's is.
// Throws Error (UnknownFormat) for a format no writer has.
std::string Write(std::string_view format, const std::vector<Name>& names);

}  // namespace tald::names
