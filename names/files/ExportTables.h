#pragma once

// Tables, and races of a user's own, as the JSON of a file of tables: what `tald-names tables
// --format json` writes and --tables reads back, and what the page exports of the tables kept
// in it. One writer, so that what either writes the other reads.

#include <span>
#include <string>

#include "names/Catalogue.h"
#include "names/files/OwnRaces.h"

namespace tald {

// {"tables": [...]} with every table's entries or rows, then "races" when there are any,
// indented by two blanks and ending in a line break.
void AppendTablesJson(std::span<const Table* const> tables, std::span<const OwnRace> races,
                      std::string& out);

}  // namespace tald
