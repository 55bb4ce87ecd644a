// Reads a running program's windows for the smoke test of the installed program under Wine:
//
//   tald_window_probe.exe TITLE [SECONDS]
//   tald_window_probe.exe --file-version FILE
//   tald_window_probe.exe --version-strings FILE
//
// waits up to SECONDS (default 20) for a shown top-level window titled TITLE, then prints a
// line "window" with its geometry (WxH+X+Y, on the screen) and "taskbar" or "no-taskbar" (whether
// it has a taskbar button of its own) for every such window, followed by
// each element that it offers through Active Accessibility, depth first, one a line: its depth,
// role, name, value and "checked" for a ticked box or chosen radio button, tab-separated, in
// UTF-8. (Wine does not bridge Qt 6's UI Automation to Active Accessibility, so there a window
// shows only its line.) Exit status 0 when a window was found, 1 when none came, 2 on misuse.
// With --file-version it prints FILE's file version as Windows reads it from the resource; with
// --version-strings, a line NAME=VALUE for each of the strings Explorer shows for the file, from
// the string table of the resource's first translation.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <oleacc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

namespace {

std::string Utf8(const wchar_t* text, int length = -1) {
  if (text == nullptr) {
    return {};
  }
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) {
    return {};
  }
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
  if (length < 0) {
    out.pop_back();  // the NUL
  }
  return out;
}

// A BSTR's text with tabs and line breaks shown as blanks, so that each element stays one line.
std::string Field(BSTR text) {
  std::string out = text != nullptr ? Utf8(text, static_cast<int>(SysStringLen(text))) : "";
  for (char& c : out) {
    if (c == '\t' || c == '\n' || c == '\r') {
      c = ' ';
    }
  }
  SysFreeString(text);
  return out;
}

std::string Role(IAccessible* element, const VARIANT& self) {
  VARIANT role;
  VariantInit(&role);
  if (FAILED(element->get_accRole(self, &role)) || role.vt != VT_I4) {
    VariantClear(&role);
    return "?";
  }
  wchar_t text[128] = L"";
  GetRoleTextW(static_cast<DWORD>(role.lVal), text, 128);
  return Utf8(text);
}

void Print(IAccessible* element, const VARIANT& self, int depth) {
  BSTR name = nullptr;
  BSTR value = nullptr;
  if (FAILED(element->get_accName(self, &name))) {
    name = nullptr;
  }
  if (FAILED(element->get_accValue(self, &value))) {
    value = nullptr;
  }
  VARIANT state;
  VariantInit(&state);
  const bool checked = SUCCEEDED(element->get_accState(self, &state)) && state.vt == VT_I4 &&
                       (state.lVal & STATE_SYSTEM_CHECKED) != 0;
  VariantClear(&state);
  std::printf("%d\t%s\t%s\t%s\t%s\n", depth, Role(element, self).c_str(), Field(name).c_str(),
              Field(value).c_str(), checked ? "checked" : "");
}

void Walk(IAccessible* element, int depth) {
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  Print(element, self, depth);
  if (depth > 32) {
    return;
  }
  long count = 0;
  if (FAILED(element->get_accChildCount(&count)) || count <= 0) {
    return;
  }
  std::vector<VARIANT> children(static_cast<std::size_t>(count));
  long got = 0;
  if (FAILED(AccessibleChildren(element, 0, count, children.data(), &got))) {
    return;
  }
  for (long i = 0; i < got; ++i) {
    VARIANT& child = children[static_cast<std::size_t>(i)];
    if (child.vt == VT_DISPATCH && child.pdispVal != nullptr) {
      IAccessible* inner = nullptr;
      if (SUCCEEDED(
              child.pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&inner)))) {
        Walk(inner, depth + 1);
        inner->Release();
      }
    } else if (child.vt == VT_I4) {
      Print(element, child, depth + 1);
    }
    VariantClear(&child);
  }
}

struct Search {
  const wchar_t* title;
  std::vector<HWND> found;
};

BOOL CALLBACK Collect(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  wchar_t title[512] = L"";
  if (IsWindowVisible(window) && GetWindowTextW(window, title, 512) > 0 &&
      std::wcscmp(title, search->title) == 0) {
    search->found.push_back(window);
  }
  return TRUE;
}

}  // namespace

// The value at `query` in FILE's version resource, of at least `least` bytes, or null.
const void* VersionValue(const wchar_t* file, const wchar_t* query, UINT least,
                         std::vector<unsigned char>& block) {
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeW(file, &handle);
  block.assign(size, 0);
  void* value = nullptr;
  UINT length = 0;
  if (size == 0 || !GetFileVersionInfoW(file, 0, size, block.data()) ||
      !VerQueryValueW(block.data(), query, &value, &length) || length < least) {
    std::fprintf(stderr, "tald_window_probe: no version resource in %s\n", Utf8(file).c_str());
    return nullptr;
  }
  return value;
}

int FileVersion(const wchar_t* file) {
  std::vector<unsigned char> block;
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(
      VersionValue(file, L"\\", sizeof(VS_FIXEDFILEINFO), block));
  if (fixed == nullptr) {
    return 1;
  }
  std::printf("%lu.%lu.%lu.%lu\n", fixed->dwFileVersionMS >> 16, fixed->dwFileVersionMS & 0xFFFF,
              fixed->dwFileVersionLS >> 16, fixed->dwFileVersionLS & 0xFFFF);
  return 0;
}

int VersionStrings(const wchar_t* file) {
  std::vector<unsigned char> block;
  const auto* translation =
      static_cast<const WORD*>(VersionValue(file, L"\\VarFileInfo\\Translation", 4, block));
  if (translation == nullptr) {
    return 1;
  }
  wchar_t table[64];
  std::swprintf(table, 64, L"\\StringFileInfo\\%04x%04x\\", translation[0], translation[1]);
  for (const wchar_t* name : {L"FileDescription", L"FileVersion", L"ProductName", L"ProductVersion",
                              L"CompanyName", L"LegalCopyright"}) {
    const std::wstring path = std::wstring(table) + name;
    wchar_t* text = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), path.c_str(), reinterpret_cast<void**>(&text), &length)) {
      text = nullptr;
    }
    std::printf("%s=%s\n", Utf8(name).c_str(), text != nullptr ? Utf8(text).c_str() : "");
  }
  return 0;
}

int wmain(int argc, wchar_t** argv) {
  if (argc == 3 && std::wcscmp(argv[1], L"--file-version") == 0) {
    return FileVersion(argv[2]);
  }
  if (argc == 3 && std::wcscmp(argv[1], L"--version-strings") == 0) {
    return VersionStrings(argv[2]);
  }
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: tald_window_probe TITLE [SECONDS]\n");
    return 2;
  }
  const int seconds =
      argc == 3 ? std::max(1, static_cast<int>(std::wcstol(argv[2], nullptr, 10))) : 20;
  Search search{argv[1], {}};
  for (int tries = 0; tries < seconds * 10 && search.found.empty(); ++tries) {
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&search));
    if (search.found.empty()) {
      Sleep(100);
    }
  }
  if (search.found.empty()) {
    std::fprintf(stderr, "tald_window_probe: no window titled %s\n", Utf8(argv[1]).c_str());
    return 1;
  }
  CoInitialize(nullptr);
  for (HWND window : search.found) {
    IAccessible* root = nullptr;
    RECT rect{};
    GetWindowRect(window, &rect);
    // Whether the taskbar shows a button for it, by the rules Windows' shell follows.
    const auto extended = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    const bool taskbar =
        (extended & WS_EX_APPWINDOW) != 0 ||
        (GetWindow(window, GW_OWNER) == nullptr && (extended & WS_EX_TOOLWINDOW) == 0);
    std::printf("window\t%ldx%ld+%ld+%ld\t%s\n", rect.right - rect.left, rect.bottom - rect.top,
                rect.left, rect.top, taskbar ? "taskbar" : "no-taskbar");
    if (SUCCEEDED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                             IID_IAccessible, reinterpret_cast<void**>(&root))) &&
        root != nullptr) {
      Walk(root, 0);
      root->Release();
    }
  }
  CoUninitialize();
  std::fflush(stdout);
  return 0;
}
