/*
 * Turns a core mistake into the library's error, and fills the human lists once, on the first
 * call.
 */
#include "library/Facade.h"

#include "names/HumanLists.h"

namespace tald::names::facade {

Error ErrorOf(const UsageError& error, ErrorCode code) { return Error(code, error.Message()); }

void FillListsOnce() {
  static const bool filled = [] {
    FillNameLists();
    return true;
  }();
  static_cast<void>(filled);
}

}  // namespace tald::names::facade
