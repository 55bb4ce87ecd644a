#pragma once

// Making the names: the work behind the command line.

#include "cli/Output.h"
#include "cli/Request.h"

namespace tald::cli {

// Rolls the batch and writes it to `out`, and with showRolls every roll to `rolls`. Throws
// UsageError when the user's own dice do not make the batch, or --unique cannot; nothing has
// been written to `out` then, since a batch that can fail is held back until it is complete.
void WriteNames(const NameRequest& request, Output& out, Output& rolls);

}  // namespace tald::cli
