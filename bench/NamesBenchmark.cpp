// How long one random name takes, per race, with the seeded dice the command-line tool uses.
#include <benchmark/benchmark.h>

#include <string>

#include "dice/Dice.h"
#include "names/Name.h"

namespace tald {
namespace {

void OneName(benchmark::State& state, RaceIndex race, GenderIndex gender, RegionCode region) {
  FillNameLists();
  SeededSource source(1);
  const ScopedRandomSource use(source);
  TRelation mother{gender::Female, "", 0};
  TRelation father{gender::Male, "", 0};
  std::string name;
  for (auto _ : state) {
    // A Dwarf name includes rolling its parents, as every Dwarf name of the program does.
    if (race == race::Dwarf) {
      RollDwarfParents(mother, father);
    }
    GenerateRandomName(race, gender, region, mother, father, name);
    benchmark::DoNotOptimize(name.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}

void Human(benchmark::State& state) { OneName(state, race::Human, gender::Male, region::Empire); }
void WoodElf(benchmark::State& state) {
  OneName(state, race::WoodElf, gender::Male, region::Empire);
}
void Dwarf(benchmark::State& state) { OneName(state, race::Dwarf, gender::Male, region::Empire); }
void Halfling(benchmark::State& state) {
  OneName(state, race::Halfling, gender::Male, region::Empire);
}

BENCHMARK(Human);
BENCHMARK(WoodElf);
BENCHMARK(Dwarf);
BENCHMARK(Halfling);

}  // namespace
}  // namespace tald

BENCHMARK_MAIN();
