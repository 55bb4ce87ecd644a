#pragma once

// The names a batch without repeats has made so far (tald-names --unique, the page's no
// repeats), kept as 64-bit hashes in an open-addressed table: 8 bytes a slot, at most three
// quarters full, and one look into memory a try. A set of the strings themselves would cost
// some sixty bytes a name, and a second look into memory on every try that draws a name
// already seen, which is most of them once the tables run low.
//
// Two different names share a hash with a chance of about n² / 2^65 in a batch of n names (one
// in two million for every Wood Elf name there is); the second of them is then taken for one
// already made and tried again. No name is ever written twice.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tald {

class SeenNames {
 public:
  // Adds the name; false when it was there already.
  bool Insert(std::string_view name);
  bool Contains(std::string_view name) const;
  // Room for `count` names, so that a set filled at once is not grown step by step.
  void Reserve(std::size_t count);
  std::size_t Size() const { return size_; }

  // Never 0, which marks an empty slot.
  static std::uint64_t Hash(std::string_view name);

 private:
  void Grow();
  void Rehash(std::size_t slots);

  std::vector<std::uint64_t> slots_;
  std::size_t size_ = 0;
};

}  // namespace tald
