// How long one random name takes, per race, with the seeded dice the command-line tool uses.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "dice/Dice.h"
#include "names/Name.h"
#include "names/TablesInForce.h"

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
    // As Random Name makes it: a Dwarf name includes rolling its parents.
    RollRandomName(race, gender, region, mother, father, name);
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

// The same names from the catalogue's tables loaded again, as `--tables` loads a file that
// holds them unchanged: the generators then roll on tables made at run time.
OwnEntries CopyOf(const Table& table) {
  OwnEntries copy;
  copy.kind = table.kind;
  if (table.kind == TableKind::Weighted) {
    for (const WeightedRow& row : table.rows) {
      copy.rows.push_back({row.low, row.high, std::string(row.text)});
    }
  } else {
    copy.texts.assign(table.texts.begin(), table.texts.end());
  }
  return copy;
}

void FromLoadedTables(benchmark::State& state, RaceIndex race) {
  std::vector<OwnEntries> copies;
  for (const Table& table : Tables()) {
    copies.push_back(CopyOf(table));
  }
  OwnTablesInForce replacement;
  for (std::size_t i = 0; i < copies.size(); ++i) {
    replacement.Replace(Tables()[i], std::move(copies[i]));
  }
  OneName(state, race, gender::Male, region::Empire);
}

void HumanLoaded(benchmark::State& state) { FromLoadedTables(state, race::Human); }
void WoodElfLoaded(benchmark::State& state) { FromLoadedTables(state, race::WoodElf); }
void DwarfLoaded(benchmark::State& state) { FromLoadedTables(state, race::Dwarf); }
void HalflingLoaded(benchmark::State& state) { FromLoadedTables(state, race::Halfling); }

BENCHMARK(Human);
BENCHMARK(WoodElf);
BENCHMARK(Dwarf);
BENCHMARK(Halfling);
BENCHMARK(HumanLoaded);
BENCHMARK(WoodElfLoaded);
BENCHMARK(DwarfLoaded);
BENCHMARK(HalflingLoaded);

}  // namespace
}  // namespace tald

BENCHMARK_MAIN();
