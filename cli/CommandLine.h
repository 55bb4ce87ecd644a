#pragma once

// The command line of tald-names, declared with CLI11.

#include <string>
#include <variant>
#include <vector>

#include "cli/Request.h"
#include "cli/SettleRace.h"

namespace tald::cli {

using Command = std::variant<NameRequest, TablesRequest, WordsRequest, Message>;

// Reads the arguments (argv[0] is the program). Throws UsageError naming the bad value.
Command ParseCommandLine(int argc, const char* const* argv);

}  // namespace tald::cli
