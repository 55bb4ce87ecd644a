#pragma once

// Tables as roll tables of a virtual tabletop: the JSON document its "Import Data" takes for a
// roll table, with a formula such as 1d1000 and one result per row or entry.

#include <span>
#include <string>

#include "names/Catalogue.h"

namespace tald::cli {

// One document for one table; a JSON array of documents for any other number.
void AppendFoundryTables(std::span<const Table* const> tables, std::string& out);

}  // namespace tald::cli
