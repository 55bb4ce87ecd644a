// Fuzzes the search for the version section: arbitrary bytes as the file that the version
// calls read, then the walk over whatever block they find in it. The file is an in-memory one
// reached through /proc/self/fd (MemoryFile.h), so the calls run their real open/stat/pread path.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "MemoryFile.h"
#include "VersionQueries.h"

namespace {

using namespace tald::platform;

[[noreturn]] void Broken(const char* rule) {
  std::fprintf(stderr, "version file: %s\n", rule);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const char* path = tald::fuzz::MemoryFile::Written(data, size).Path().c_str();
  DWORD handle = 99;
  const DWORD need = GetFileVersionInfoSizeA(path, &handle);
  if (handle != 0) {
    Broken("the handle was not set to 0");
  }
  if (need == 0) {
    unsigned char room[0x10000];
    if (GetFileVersionInfoA(path, 0, sizeof room, room) != 0) {
      Broken("a block was read from a file said to have none");
    }
    return 0;
  }
  if (need > 0x10000 || need > size) {
    Broken("the block is larger than a version block or the file");
  }
  // Exactly the size asked for, so that writing or reading past it is a heap overflow.
  const auto block = std::make_unique<unsigned char[]>(need);
  if (GetFileVersionInfoA(path, 0, need, block.get()) == 0) {
    Broken("the size was given but the block could not be read");
  }
  const std::size_t length = static_cast<std::size_t>(block[0] | (block[1] << 8));
  if (length > need) {
    Broken("the block's root is longer than the block");
  }
  tald::fuzz::QueryEveryPath(block.get(), length);
  return 0;
}
