// What both fuzz targets ask of a version block, and what must hold of every answer: a value
// lies wholly inside the block, and the root's value is a whole VS_FIXEDFILEINFO with its
// signature. A broken rule aborts, which the fuzzer and the replay runner both report.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/version/VersionInfo.h"

namespace tald::fuzz {

// Every sub-block path the layer answers, with the spellings a caller may use, and paths that
// walk into the tree without naming a value it offers.
inline constexpr const char* kPaths[] = {
    "\\",
    "",
    "\\\\",
    "\\VarFileInfo\\Translation",
    "VarFileInfo\\Translation",
    "\\varfileinfo\\TRANSLATION",
    "\\\\VarFileInfo\\\\Translation\\",
    "\\VarFileInfo",
    "\\VarFileInfo\\Translation\\Deeper",
    "\\StringFileInfo",
    "\\StringFileInfo\\080904E4",
    "\\StringFileInfo\\080904E4\\FileVersion",
    "\\StringFileInfo\\040904E4\\ProductName",
    "\\VS_VERSION_INFO",
};

inline bool IsRoot(const char* path) { return path[std::strspn(path, "\\")] == '\0'; }

[[noreturn]] inline void Broken(const char* path, const char* rule) {
  std::fprintf(stderr, "VerQueryValueA(\"%s\"): %s\n", path, rule);
  std::abort();
}

// `length` is the block's own length, as its root gives it.
inline void QueryEveryPath(const unsigned char* block, std::size_t length) {
  for (const char* path : kPaths) {
    platform::LPVOID value = reinterpret_cast<platform::LPVOID>(1);
    platform::UINT size = 12345;
    if (platform::VerQueryValueA(block, path, &value, &size) == 0) {
      if (value != nullptr || size != 0) {
        Broken(path, "a refusal left a value behind");
      }
      continue;
    }
    const auto* bytes = static_cast<const unsigned char*>(value);
    if (bytes < block || bytes > block + length ||
        size > static_cast<std::size_t>(block + length - bytes)) {
      Broken(path, "the value does not lie inside the block");
    }
    if (IsRoot(path)) {
      platform::DWORD signature;
      if (size != sizeof(platform::VS_FIXEDFILEINFO)) {
        Broken(path, "the fixed part is not a VS_FIXEDFILEINFO");
      }
      std::memcpy(&signature, bytes, sizeof signature);
      if (signature != 0xFEEF04BDu) {
        Broken(path, "the fixed part has no signature");
      }
    } else if (size == 0) {
      Broken(path, "an empty value was offered");
    }
  }
}

}  // namespace tald::fuzz
