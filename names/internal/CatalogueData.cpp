/*
 * Defines the single mutable copy of the catalogue's tables.
 */
#include "names/internal/CatalogueData.h"

namespace tald::catalogue {

// Set before any dynamic initializer runs, so start-up code can read it.
constinit std::array<Table, kTableCount> gTablesInForce = kTables;

}  // namespace tald::catalogue
