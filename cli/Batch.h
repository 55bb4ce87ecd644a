#pragma once

// Making the names and printing the tables: the work behind the command line.

#include "cli/Output.h"
#include "cli/Request.h"

namespace tald::cli {

// Rolls the batch and writes it to `out`, and with showRolls every roll to `rolls`. Throws
// UsageError when the user's own dice do not make the batch, or --unique cannot; nothing has
// been written to `out` then, since a batch that can fail is held back until it is complete.
void WriteNames(const NameRequest& request, Output& out, Output& rolls);

// Throws UsageError, before writing anything, when a named table does not exist.
void WriteTables(const TablesRequest& request, Output& out);

}  // namespace tald::cli
