/*
 * Answers with TALD_NAMES_VERSION as a view, copying no text.
 */
#include "tald/Version.h"

namespace tald::names {

std::string_view Version() { return TALD_NAMES_VERSION; }

}  // namespace tald::names
