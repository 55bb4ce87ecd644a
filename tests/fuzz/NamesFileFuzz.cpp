// Fuzzes the reader of a file of used names (--exclude, the window's used names): arbitrary
// bytes as the file, read from disk piece by piece, against a selection of our races chosen by
// the first byte. Never more of them counted out than the tables make.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "MemoryFile.h"
#include "names/Catalogue.h"
#include "names/HumanLists.h"
#include "names/NameCount.h"
#include "names/Race.h"
#include "names/files/ReadFromDisk.h"
#include "names/files/UsageError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool filled = [] {
    tald::FillNameLists();
    return true;
  }();
  (void)filled;
  const auto races = tald::AllRaces();
  const auto regions = tald::RegionChoices();
  const std::uint8_t pick = size > 0 ? data[0] : 0;
  const tald::Race& race = *races[pick % races.size()];
  const auto gender = static_cast<tald::GenderIndex>((pick >> 4U) & 1U);
  const tald::RegionCode region = regions[(pick >> 5U) % regions.size()].code;
  // Built once for each selection: our tables stay in force, and building is most of the time.
  static std::map<int, std::unique_ptr<tald::MakeableNames>> built;
  std::unique_ptr<tald::MakeableNames>& made =
      built[race.choice.code * 512 + gender * 256 + region];
  if (!made) {
    made = std::make_unique<tald::MakeableNames>(race.choice.code, gender, region);
  }
  const tald::MakeableNames& tables = *made;
  const std::string& path = tald::fuzz::MemoryFile::Written(data, size).Path();
  try {
    const tald::ExcludedNames excluded = tald::ReadNameFile(path, tables);
    if (excluded.makeable > excluded.names.Size() ||
        excluded.makeable > tald::CountRandomNames(race.choice.code, gender, region)) {
      std::fprintf(stderr, "names file: more names counted out than the tables make\n");
      std::abort();
    }
  } catch (const tald::UsageError&) {
  }
  return 0;
}
