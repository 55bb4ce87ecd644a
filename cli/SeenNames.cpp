#include "cli/SeenNames.h"

#include <cstring>
#include <stdexcept>

namespace tald::cli {

namespace {

// Each name is stored with a NUL after it (names hold none), so a stored name needs no length.
constexpr unsigned kBlockBits = 20;
constexpr std::size_t kBlockBytes = std::size_t{1} << kBlockBits;
constexpr unsigned kPlaceBits = 40;
constexpr std::uint64_t kPlaceMask = (std::uint64_t{1} << kPlaceBits) - 1;

std::uint64_t TagOf(std::uint64_t hash) { return hash >> kPlaceBits; }

}  // namespace

std::uint64_t SeenNames::Hash(std::string_view name) {
  // FNV-1a, then a final mix so that the low bits, which pick the slot, depend on every byte.
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : name) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  }
  hash ^= hash >> 33;
  hash *= 0xff51afd7ed558ccdULL;
  hash ^= hash >> 33;
  return hash;
}

bool SeenNames::Holds(std::uint64_t slot, std::string_view name) const {
  const std::uint64_t place = (slot & kPlaceMask) - 1;
  const char* stored = blocks_[place >> kBlockBits].get() + (place & (kBlockBytes - 1));
  return std::memcmp(stored, name.data(), name.size()) == 0 && stored[name.size()] == '\0';
}

std::uint64_t SeenNames::Store(std::string_view name) {
  const std::size_t needed = name.size() + 1;
  if (blocks_.empty() || blockSize_ - blockUsed_ < needed) {
    // A name longer than a block gets one of its own.
    blockSize_ = needed > kBlockBytes ? needed : kBlockBytes;
    blocks_.push_back(std::make_unique<char[]>(blockSize_));
    blockUsed_ = 0;
  }
  const std::uint64_t place = (std::uint64_t{blocks_.size() - 1} << kBlockBits) | blockUsed_;
  if (place >= kPlaceMask) {
    throw std::length_error("too many names to keep");
  }
  char* to = blocks_.back().get() + blockUsed_;
  std::memcpy(to, name.data(), name.size());
  to[name.size()] = '\0';
  blockUsed_ += needed;
  return place + 1;
}

void SeenNames::Grow() {
  std::vector<std::uint64_t> old;
  old.swap(slots_);
  slots_.assign(old.empty() ? 1024 : old.size() * 2, 0);
  const std::size_t mask = slots_.size() - 1;
  for (const std::uint64_t slot : old) {
    if (slot == 0) {
      continue;
    }
    const std::uint64_t place = (slot & kPlaceMask) - 1;
    const char* stored = blocks_[place >> kBlockBits].get() + (place & (kBlockBytes - 1));
    std::size_t at = Hash(stored) & mask;
    while (slots_[at] != 0) {
      at = (at + 1) & mask;
    }
    slots_[at] = slot;
  }
}

bool SeenNames::Insert(std::string_view name) {
  // Three quarters full at most: short probes, and a table of 8 bytes a slot stays small.
  if ((size_ + 1) * 4 > slots_.size() * 3) {
    Grow();
  }
  const std::uint64_t hash = Hash(name);
  const std::uint64_t tag = TagOf(hash);
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = hash & mask;
  while (slots_[at] != 0) {
    if (TagOf(slots_[at]) == tag && Holds(slots_[at], name)) {
      return false;
    }
    at = (at + 1) & mask;
  }
  slots_[at] = (tag << kPlaceBits) | Store(name);
  ++size_;
  return true;
}

}  // namespace tald::cli
