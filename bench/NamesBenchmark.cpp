// How long one random name takes, per race, with the seeded dice the command-line tool uses; and
// a batch of names through the generic path against a hand-written loop over the same tables.
#include <benchmark/benchmark.h>
#include <time.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dice/Dice.h"
#include "names/Catalogue.h"
#include "names/Name.h"
#include "names/Race.h"
#include "names/TablesInForce.h"
#include "names/internal/TableLookup.h"
#include "names/tables/DwarfFemaleForenameTable.h"
#include "names/tables/DwarfMaleForenameTable.h"
#include "names/tables/EmpireMaleForenameTable.h"
#include "names/tables/HalflingMaleForenameTable.h"
#include "names/tables/HalflingSurnameTable.h"
#include "names/tables/WoodElfPrefixTable.h"
#include "names/tables/WoodElfSuffixTable.h"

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

// The plain C++ a race's male names would be without definitions: each table's rows looked up
// by hand, in the order the race rolls them, with the same dice. What the generic path costs
// beyond this is what the definitions cost.
template <const auto& Table>
std::string_view Weighted() {
  const std::int32_t face = RollDice(1, Table.back().high);
  return Table[kRowOfFace<Table>[static_cast<std::size_t>(face - 1)]].text;
}

template <const auto& Table>
std::string_view Faces() {
  return Table[static_cast<std::size_t>(RollDice(1, static_cast<std::int32_t>(Table.size())) - 1)];
}

struct ByHand {
  const NameList& empireSurnames = *FindTable("EmpireSurnames")->list;
  TRelation mother{gender::Female, "", 0};
  TRelation father{gender::Male, "", 0};

  void Human(std::string& name) const {
    name = Weighted<EmpireMaleForenameTable>();
    name += ' ';
    name += empireSurnames[RollDice(1, empireSurnames.Count())];
  }

  static void WoodElfWord(std::string& name) {
    const std::string_view suffix = Weighted<WoodElfSuffixTable>();
    name += Weighted<WoodElfPrefixTable>();
    name += suffix;
  }

  static void WoodElf(std::string& name) {
    name.clear();
    WoodElfWord(name);
    name += ' ';
    WoodElfWord(name);
  }

  void Dwarf(std::string& name) {
    mother.Forename = Weighted<DwarfFemaleForenameTable>();
    mother.Mark = RollDice(1, 4) - 1;
    father.Forename = Weighted<DwarfMaleForenameTable>();
    father.Mark = RollDice(1, 4) - 1;
    name = Weighted<DwarfMaleForenameTable>();
    name += ' ';
    if (mother.Mark != 0 || father.Mark != 0 || RollDice(1, 100) > 50) {
      name += father.Forename;
      name += "sson";
    } else {
      name += Weighted<DwarfMaleForenameTable>();
      name += "snev";
    }
  }

  static void Halfling(std::string& name) {
    name = Faces<HalflingMaleForenameTable>();
    name += ' ';
    if (RollDice(1, 50) == 1) {
      name += "\"Scrumper\" ";
    }
    name += Faces<HalflingSurnameTable>();
  }

  void Make(RaceIndex race, std::string& name) {
    switch (race) {
      case race::Human:
        Human(name);
        break;
      case race::WoodElf:
        WoodElf(name);
        break;
      case race::Dwarf:
        Dwarf(name);
        break;
      default:
        Halfling(name);
        break;
    }
  }
};

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A batch as tald-names makes it, the race and its tables chosen once (ChosenRace), against
// the hand-written loop, in turns of a thousand names each within the same run, so that the
// machine's load weighs on both alike. `generic/hand` is the generic path's CPU time over the
// hand-written one's: 1 is as fast, below 1 faster. The two must give the same names.
void GenericAgainstHand(benchmark::State& state, RaceIndex race) {
  FillNameLists();
  const ChosenRace chosen(*RaceOf(race), gender::Male, region::Empire);
  TRelation mother{gender::Female, "", 0};
  TRelation father{gender::Male, "", 0};
  ByHand hand;
  std::string generic;
  std::string byHand;
  {
    SeededSource first(7);
    SeededSource second(7);
    for (int i = 0; i < 10'000; ++i) {
      {
        const ScopedRandomSource use(first);
        chosen.MakeName(mother, father, generic);
      }
      {
        const ScopedRandomSource use(second);
        hand.Make(race, byHand);
      }
      if (generic != byHand) {
        state.SkipWithError(("not the same names: " + generic + " and " + byHand).c_str());
        return;
      }
    }
  }
  SeededSource source(1);
  const ScopedRandomSource use(source);
  constexpr int kTurn = 1000;
  double genericSeconds = 0;
  double handSeconds = 0;
  bool genericFirst = true;
  for (auto _ : state) {
    for (int round = 0; round < 2; ++round) {
      const double start = CpuSeconds();
      if (genericFirst == (round == 0)) {
        for (int i = 0; i < kTurn; ++i) {
          chosen.MakeName(mother, father, generic);
          benchmark::DoNotOptimize(generic.data());
        }
        genericSeconds += CpuSeconds() - start;
      } else {
        for (int i = 0; i < kTurn; ++i) {
          hand.Make(race, byHand);
          benchmark::DoNotOptimize(byHand.data());
        }
        handSeconds += CpuSeconds() - start;
      }
    }
    genericFirst = !genericFirst;
  }
  const double names = static_cast<double>(state.iterations()) * kTurn;
  state.counters["generic ns"] = genericSeconds / names * 1e9;
  state.counters["hand ns"] = handSeconds / names * 1e9;
  state.counters["generic/hand"] = genericSeconds / handSeconds;
}

void HumanBatch(benchmark::State& state) { GenericAgainstHand(state, race::Human); }
void WoodElfBatch(benchmark::State& state) { GenericAgainstHand(state, race::WoodElf); }
void DwarfBatch(benchmark::State& state) { GenericAgainstHand(state, race::Dwarf); }
void HalflingBatch(benchmark::State& state) { GenericAgainstHand(state, race::Halfling); }

BENCHMARK(Human);
BENCHMARK(WoodElf);
BENCHMARK(Dwarf);
BENCHMARK(Halfling);
BENCHMARK(HumanLoaded);
BENCHMARK(WoodElfLoaded);
BENCHMARK(DwarfLoaded);
BENCHMARK(HalflingLoaded);
BENCHMARK(HumanBatch);
BENCHMARK(WoodElfBatch);
BENCHMARK(DwarfBatch);
BENCHMARK(HalflingBatch);

}  // namespace
}  // namespace tald

BENCHMARK_MAIN();
