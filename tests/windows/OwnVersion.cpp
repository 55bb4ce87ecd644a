// Prints the version that the About window shows, as the program reads it from its own file:
// copied into folders of other scripts, it must still find that file.
#include <cstdio>
#include <string>

#include "about/version/VersionString.h"

int main() {
  std::string version;
  tald::GetVersionString(version);
  std::printf("%s\n", version.c_str());
  return 0;
}
