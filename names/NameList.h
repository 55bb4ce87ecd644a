#pragma once

// The list a human name list's entries are filled into, which the catalogue's tables of kind
// list point to.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tald {

// A human name list as the rest of the program sees it: a fixed number of
// positions, counted from 1, so a roll of 1..Count() indexes it directly.
// It holds empty strings until it is filled and after it is released.
class NameList {
 public:
  explicit NameList(std::size_t count) : entries_(count) {}

  int Count() const { return static_cast<int>(entries_.size()); }
  const std::string& operator[](int position) const {
    return entries_[static_cast<std::size_t>(position - 1)];
  }

  // Copies every entry in order. The program's own constants hold exactly Count() texts; a
  // list a user brought for a run of the command line may be longer or shorter.
  void Fill(std::span<const std::string_view> source) {
    entries_.resize(source.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      entries_[i].assign(source[i]);
    }
  }
  // Gives back every entry's memory; the positions stay, empty.
  void Release() {
    for (std::string& entry : entries_) {
      std::string().swap(entry);
    }
  }

 private:
  std::vector<std::string> entries_;
};

}  // namespace tald
