#pragma once

// The command line of tald-names, declared with CLI11.

#include <string>
#include <variant>
#include <vector>

#include "cli/Request.h"

namespace tald::cli {

using Command = std::variant<NameRequest, TablesRequest, Message>;

// Reads the arguments (argv[0] is the program). Throws UsageError naming the bad value.
Command ParseCommandLine(int argc, const char* const* argv);
Command ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace tald::cli
