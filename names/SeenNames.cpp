/*
 * Remembers names by their 64-bit hashes alone, in an open-addressed table, so two names with one
 * hash count as the same. Zero marks a free slot, the slot count stays a power of two for the
 * mask, and at most three quarters are filled, so a probe always meets a free slot and ends.
 */
#include "names/SeenNames.h"

namespace tald {

std::uint64_t SeenNames::Hash(std::string_view name) {
  // FNV-1a, then a final mix so that the low bits, which pick the slot, depend on every byte.
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : name) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  }
  hash ^= hash >> 33;
  hash *= 0xff51afd7ed558ccdULL;
  hash ^= hash >> 33;
  return hash == 0 ? 1 : hash;
}

void SeenNames::Grow() { Rehash(slots_.empty() ? 1024 : slots_.size() * 2); }

void SeenNames::Reserve(std::size_t count) {
  std::size_t slots = slots_.empty() ? 1024 : slots_.size();
  // For 1000 names, 4000 exceeds 1024 * 3 = 3072, so the table goes to 2048 slots; it never
  // shrinks.
  while (count * 4 > slots * 3) {
    slots *= 2;
  }
  if (slots > slots_.size()) {
    Rehash(slots);
  }
}

void SeenNames::Rehash(std::size_t slots) {
  std::vector<std::uint64_t> old;
  old.swap(slots_);
  slots_.assign(slots, 0);
  const std::size_t mask = slots_.size() - 1;
  for (const std::uint64_t hash : old) {
    if (hash == 0) {
      continue;
    }
    // The stored hashes are distinct, so only a free slot is sought.
    std::size_t at = hash & mask;
    while (slots_[at] != 0) {
      at = (at + 1) & mask;
    }
    slots_[at] = hash;
  }
}

bool SeenNames::Contains(std::string_view name) const {
  if (slots_.empty()) {
    return false;
  }
  const std::uint64_t hash = Hash(name);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask; slots_[at] != 0; at = (at + 1) & mask) {
    if (slots_[at] == hash) {
      return true;
    }
  }
  return false;
}

bool SeenNames::Insert(std::string_view name) {
  // Grows before the slot is sought, as rehashing moves entries; this also makes the first table.
  if ((size_ + 1) * 4 > slots_.size() * 3) {
    Grow();
  }
  const std::uint64_t hash = Hash(name);
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = hash & mask;
  while (slots_[at] != 0) {
    if (slots_[at] == hash) {
      return false;
    }
    at = (at + 1) & mask;
  }
  slots_[at] = hash;
  ++size_;
  return true;
}

}  // namespace tald
