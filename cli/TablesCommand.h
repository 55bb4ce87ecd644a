#pragma once

// `tald-names tables`: the tables in force, listed or printed in a format of tables.

#include "cli/Output.h"
#include "cli/Request.h"

namespace tald::cli {

// Throws UsageError, before writing anything, when a named table does not exist.
void WriteTables(const TablesRequest& request, Output& out);

}  // namespace tald::cli
