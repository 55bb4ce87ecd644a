#pragma once

#include "cli/Output.h"

namespace tald::cli {

// The whole tool: reads the arguments, does the work, and returns the exit status: 0 done
// (or the reader of the output went away), 2 a usage error (one line on `err`, nothing on
// `out`), 1 the output could not be written or anything else failed (one line on `err`).
int RunTaldNames(int argc, const char* const* argv, Output& out, Output& err);

}  // namespace tald::cli
