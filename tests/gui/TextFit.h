#pragma once

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace tald::testing {

// Whether the texts are measured in the platform's own design font, whose widths the windows'
// fixed sizes were made for. Under Wine they are not: its "MS Sans Serif" stands in for
// Windows' own with wider glyphs, and the texts' fit is then left to the other platforms.
inline bool TextsHaveTheirDesignWidths() {
#ifdef _WIN32
  const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
  return ntdll == nullptr || ::GetProcAddress(ntdll, "wine_get_version") == nullptr;
#else
  return true;
#endif
}

}  // namespace tald::testing
