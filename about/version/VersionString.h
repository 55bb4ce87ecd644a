#pragma once

#include <string>

namespace tald {

// Sets result to the fixed file version of the running program's executable, as "a.b.c.d".
// Leaves it unchanged when the executable carries no readable version information.
void GetVersionString(std::string& result);

}  // namespace tald
