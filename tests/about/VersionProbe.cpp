// Does to its own file what an upgrade does to a running program, then prints the version that
// GetVersionString reads for it:
//   tald_version_probe delete           removes its own file
//   tald_version_probe replace <file>   renames <file> over its own
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "about/version/VersionString.h"
#include "platform/version/VersionInfo.h"

int main(int argc, char** argv) {
  char path[4096];
  if (tald::platform::GetModuleFileNameA(nullptr, path, sizeof path) == 0) {
    return 3;
  }
  if (argc == 2 && std::strcmp(argv[1], "delete") == 0) {
    if (::unlink(path) != 0) {
      return 4;
    }
  } else if (argc == 3 && std::strcmp(argv[1], "replace") == 0) {
    if (std::rename(argv[2], path) != 0) {
      return 4;
    }
  } else {
    return 2;
  }
  std::string version;
  tald::GetVersionString(version);
  std::printf("%s\n", version.c_str());
  return 0;
}
