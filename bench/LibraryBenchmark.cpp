// The installed library's names beside the program's: the same names from the same dice, the
// program's by the loop tald-names runs for plain names, the library's through its public API.
// Compare each race's ProgramLines and LibraryLines figures as a ratio taken in one run
// (--benchmark_enable_random_interleaving): the library adds a call a block, nothing more.
#include <benchmark/benchmark.h>

#include <string>

#include "dice/Dice.h"
#include "names/HumanLists.h"
#include "names/Race.h"
#include "tald/Names.h"

namespace {

const char* const kRaces[] = {"human", "wood-elf", "dwarf", "halfling"};
constexpr std::size_t kBlock = 1024;

// Runs `make` once an iteration, each making `names` names of the race of the benchmark's
// argument, from the seeded dice.
template <typename Make>
void Time(benchmark::State& state, std::size_t names, Make make) {
  for (auto _ : state) {
    make();
  }
  state.SetLabel(kRaces[state.range(0)]);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(names));
}

// As tald-names writes plain names: the race looked up once for the batch, then each name and
// its line break, a block at a time.
void ProgramLines(benchmark::State& state) {
  tald::FillNameLists();
  const tald::Race& race = *tald::FindRace(kRaces[state.range(0)]);
  tald::SeededSource source(1);
  const tald::ScopedRandomSource use(source);
  tald::TRelation mother{tald::gender::Female, "", 0};
  tald::TRelation father{tald::gender::Male, "", 0};
  std::string name;
  std::string lines;
  Time(state, kBlock, [&] {
    lines.clear();
    for (std::size_t i = 0; i < kBlock; ++i) {
      tald::MakeRandomName(race, tald::gender::Male, tald::region::Empire, mother, father, name);
      lines += name;
      lines += '\n';
    }
    benchmark::DoNotOptimize(lines.data());
  });
}

void LibraryLines(benchmark::State& state) {
  const tald::names::Selection selection(tald::names::Options{kRaces[state.range(0)], "", ""});
  tald::names::Generator generator(1);
  std::string lines;
  Time(state, kBlock, [&] {
    lines.clear();
    generator.AppendTexts(selection, kBlock, lines);
    benchmark::DoNotOptimize(lines.data());
  });
}

// One name a call, and one with its parts and rolls, as a bot shows them.
void LibraryText(benchmark::State& state) {
  const tald::names::Selection selection(tald::names::Options{kRaces[state.range(0)], "", ""});
  tald::names::Generator generator(1);
  std::string name;
  Time(state, 1, [&] {
    generator.NextText(selection, name);
    benchmark::DoNotOptimize(name.data());
  });
}

void LibraryWithRolls(benchmark::State& state) {
  const tald::names::Selection selection(tald::names::Options{kRaces[state.range(0)], "", ""});
  tald::names::Generator generator(1);
  Time(state, 1, [&] {
    tald::names::Name name = generator.Next(selection);
    benchmark::DoNotOptimize(name.text.data());
  });
}

BENCHMARK(ProgramLines)->DenseRange(0, 3);
BENCHMARK(LibraryLines)->DenseRange(0, 3);
BENCHMARK(LibraryText)->DenseRange(0, 3);
BENCHMARK(LibraryWithRolls)->DenseRange(0, 3);

}  // namespace

BENCHMARK_MAIN();
