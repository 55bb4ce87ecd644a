#pragma once

// The names a --unique batch has made so far. Millions of short names are kept as their bytes
// one after another in large blocks, with an open-addressed table of where each starts: a few
// bytes a name beyond its text, where a set of strings spends some sixty.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace tald::cli {

class SeenNames {
 public:
  // Adds the name; false when it was there already.
  bool Insert(std::string_view name);
  std::size_t Size() const { return size_; }

 private:
  static std::uint64_t Hash(std::string_view name);
  bool Holds(std::uint64_t slot, std::string_view name) const;
  std::uint64_t Store(std::string_view name);
  void Grow();

  // A slot holds the top bits of the name's hash above where the name starts, plus one; 0 is
  // an empty slot.
  std::vector<std::uint64_t> slots_;
  std::size_t size_ = 0;
  std::vector<std::unique_ptr<char[]>> blocks_;
  std::size_t blockUsed_ = 0;
  std::size_t blockSize_ = 0;
};

}  // namespace tald::cli
