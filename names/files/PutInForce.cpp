#include "names/files/PutInForce.h"

#include "names/Unicode.h"
#include "names/files/UsageError.h"

namespace tald {

void ReplaceTables(std::vector<LoadedTable> tables, const TableKeys& raceTables,
                   TableReplacement& replacement) {
  for (LoadedTable& loaded : tables) {
    if (loaded.builtIn == nullptr) {
      if (!raceTables.contains(unicode::Folded(loaded.name))) {
        NoTableNamed(loaded.ordinal, loaded.name);
      }
      if (FindTableInForce(loaded.name) != nullptr) {
        throw UsageError(loaded.source + ": " + loaded.name + " is given more than once");
      }
      replacement.Add(loaded.name, std::move(loaded.table));
      continue;
    }
    if (replacement.Replaces(*loaded.builtIn)) {
      throw UsageError(loaded.source + ": " + std::string(loaded.builtIn->name) +
                       " is given more than once");
    }
    replacement.Replace(*loaded.builtIn, std::move(loaded.table));
  }
}

void PutInForce(std::vector<LoadedTable> tables, const std::vector<LoadedRace>& races,
                TableReplacement& replacement, RaceRegistration& registration) {
  ReplaceTables(std::move(tables), TablesOfRaces(races), replacement);
  RegisterRaces(races, registration);
}

}  // namespace tald
