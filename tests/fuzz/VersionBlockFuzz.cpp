// Fuzzes the walk over a version block that a caller holds: VerQueryValueA on arbitrary bytes,
// with every path the layer answers. The block is copied to a buffer exactly as long as its
// root says, since that is all a caller promises, so a read past it is a heap overflow.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "VersionQueries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) {
    return 0;
  }
  const std::size_t length = static_cast<std::size_t>(data[0] | (data[1] << 8));
  if (length > size) {
    return 0;  // not a block any caller could hold
  }
  // The root's length itself is read even when it says less than two bytes.
  const std::size_t held = std::max<std::size_t>(length, 2);
  const auto block = std::make_unique<unsigned char[]>(held);
  std::memcpy(block.get(), data, held);
  tald::fuzz::QueryEveryPath(block.get(), length);
  return 0;
}
