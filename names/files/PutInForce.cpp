/*
 * Adds the races' own tables and replaces the catalogue's, then registers the races, which need
 * those tables in force; a throw midway undoes nothing here, so the caller must drop `tables` and
 * `races`.
 */
#include "names/files/PutInForce.h"

#include "names/Unicode.h"
#include "names/files/UsageError.h"

namespace tald {

void PutInForce(OwnTablesFile read, OwnTablesInForce& tables, OwnRacesInForce& races) {
  const TableKeys raceTables = TablesOfRaces(read.races);
  for (OwnTable& own : read.tables) {
    if (own.builtIn == nullptr) {
      if (!raceTables.contains(unicode::Folded(own.name))) {
        NoTableNamed(own.ordinal, own.name);
      }
      // Tables added by earlier passes are found too, so a repeat within `read` stops here.
      if (FindTableInForce(own.name) != nullptr) {
        throw UsageError(own.source + ": " + own.name + " is given more than once");
      }
      tables.Add(own.name, std::move(own.table));
      continue;
    }
    if (tables.Replaces(*own.builtIn)) {
      throw UsageError(own.source + ": " + std::string(own.builtIn->name) +
                       " is given more than once");
    }
    tables.Replace(*own.builtIn, std::move(own.table));
  }
  RegisterRaces(read.races, races);
}

}  // namespace tald
