#pragma once

// What was read of a user's files put in force, across all the files of a run: a table named
// twice, or a name that is neither the catalogue's nor one a race of the user's rolls on, is a
// UsageError that names the file it came from.

#include "names/TablesInForce.h"
#include "names/files/OwnRaces.h"
#include "names/files/ReadOwnTables.h"

namespace tald {

// Puts every table read in place, then the races after ours; naming a table twice, across all
// files, is a mistake. A table the catalogue does not have is added when a race rolls on it,
// and refused as a misspelt name otherwise. The one way tald-names, the window and the page put
// a user's tables in force: they last as long as `tables` and `races`.
void PutInForce(OwnTablesFile read, OwnTablesInForce& tables, OwnRacesInForce& races);

}  // namespace tald
