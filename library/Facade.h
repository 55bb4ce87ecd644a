#pragma once

// What the library's sources share: the step from the public types to the core's. This layer is
// the only code that names both, so that the core can change its own names and only this
// folder follows.

#include <string>

#include "cli/Request.h"
#include "names/files/UsageError.h"
#include "tald/Error.h"

namespace tald::names::facade {

// The core's mistake as the library's, with the code its message is about.
Error ErrorOf(const UsageError& error, ErrorCode code);

// The human lists filled once, before the first name that rolls on them.
void FillListsOnce();

}  // namespace tald::names::facade
