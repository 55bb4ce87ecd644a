#pragma once

// The command line of tald-names, declared with CLI11.

#include <string>
#include <variant>
#include <vector>

#include "cli/Request.h"

namespace tald::cli {

using Command = std::variant<NameRequest, TablesRequest, WordsRequest, Message>;

// Reads the arguments (argv[0] is the program). Throws UsageError naming the bad value.
Command ParseCommandLine(int argc, const char* const* argv);

// Turns the race's word into its code once the user's tables are in force, and checks the
// gender and region against what the race takes. Throws UsageError naming the option.
void SettleRace(NameRequest& request);

}  // namespace tald::cli
