#pragma once

// The tables and races read from a user's files put in force, across all the files of a run:
// a table named twice, or a name that is neither the catalogue's nor one a race of the user's
// rolls on, is a UsageError that names the file it came from.

#include <vector>

#include "names/TablesInForce.h"
#include "names/files/OwnRaces.h"
#include "names/files/ParseTables.h"

namespace tald {

// Puts every loaded table in place; naming a table twice, across all files, is a mistake. A
// table the catalogue does not have is added when a race rolls on it (`raceTables`), and
// refused as a misspelt name otherwise.
void ReplaceTables(std::vector<LoadedTable> tables, const TableKeys& raceTables,
                   TableReplacement& replacement);

// Puts the files' tables in place, then their races after ours.
void PutInForce(std::vector<LoadedTable> tables, const std::vector<LoadedRace>& races,
                TableReplacement& replacement, RaceRegistration& registration);

}  // namespace tald
