#pragma once

// Texts made by joining texts of sets, counted and recognised without making every one.
//
// Two pairs of parts give the same text only where the first part of one pair is a proper
// prefix of the first part of the other ("A" + " B C" and "A B" + " C"; "Yav" + "amir" and
// "Ya" + "vamir"). So the count is the number of pairs less the pairs whose text some pair with
// a shorter first part makes too, and those are found from the parts that have a proper prefix
// in their own set: in one pass over the parts, never over their product.
//
// Nothing here knows of races or tables: parts are sets of texts.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tald {

// A number of names. Tables at their limits make 2^64 and more, so 128 bits (a GNU extension
// of gcc and clang alike).
__extension__ typedef unsigned __int128 NameTotal;

std::string ToDecimal(NameTotal n);

// Counts are multiplied and added up to the largest NameTotal and stop there rather than wrap
// (129 parts of two texts make 2^129 names): a count that reaches it is only known to be
// larger than any that can be held.
inline constexpr NameTotal kMostNames = ~NameTotal{0};
NameTotal TimesOrMost(NameTotal a, NameTotal b);

// Past this a count is said as "more than" it: 10^38, a round number short of kMostNames.
inline constexpr NameTotal kLargestSaidCount = [] {
  NameTotal n = 1;
  for (int i = 0; i < 38; ++i) {
    n *= 10;
  }
  return n;
}();

// A count for a message: its digits, or "more than 1000...0" past kLargestSaidCount.
std::string CountInWords(NameTotal n);

// An exact count would take more work or memory than a run may spend on it. Says why.
class CountTooLarge : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The hashes of every prefix of a text, so that the hash of any piece of it comes in one step.
class HashedText {
 public:
  explicit HashedText(std::string_view text);
  // The same for another text, in the memory of the last.
  void Assign(std::string_view text);

  std::string_view Text() const { return text_; }
  // The hash of text.substr(from, to - from).
  std::uint64_t Of(std::size_t from, std::size_t to) const;

 private:
  std::string_view text_;
  std::vector<std::uint64_t> prefix_;
};

// A set of texts, each once, that tells whether a piece of a text is one of them from the
// piece's hash: one look into memory, and one comparison of bytes when the hash is there.
// The texts' memory must outlive the set.
class TextSet {
 public:
  TextSet() = default;
  explicit TextSet(std::span<const std::string_view> texts);
  explicit TextSet(std::span<const std::string> texts);

  std::size_t Size() const { return texts_.size(); }
  std::span<const std::string_view> Texts() const { return texts_; }
  // Every length a text of the set has, shortest first, each once.
  std::span<const std::size_t> Lengths() const { return lengths_; }
  std::size_t Longest() const { return lengths_.empty() ? 0 : lengths_.back(); }
  bool HasByte(char c) const;

  bool Contains(std::string_view text) const;
  bool Contains(const HashedText& text, std::size_t from, std::size_t to) const;

 private:
  void Build();
  std::ptrdiff_t Find(std::string_view piece, std::uint64_t hash) const;

  std::vector<std::string_view> texts_;
  std::vector<std::uint64_t> hashes_;
  std::vector<std::uint32_t> slots_;  // index + 1 into texts_, 0 for an empty slot
  std::vector<std::size_t> lengths_;
  // Which bytes a text of the set starts and ends with: most pieces of a name are turned
  // down by these, before their hash is worked out.
  std::array<bool, 256> starts_{};
  std::array<bool, 256> ends_{};
};

// Whether `text` is a text of the first set followed by one of the second and so on, each
// part taken whole ("Yav" "amir" " " "Ya" "vamir"). One pass over the text: the places a part
// may end are carried from one part to the next, with a look into the next part's set for
// each length it has.
bool CanSplit(std::string_view text, std::span<const TextSet* const> parts);

// The number of different texts first + joiner + second, for first of `firsts` and second of
// `seconds` (texts given twice count once). Exact; throws CountTooLarge when the parts hold so
// many proper prefixes of each other that the count would take too long.
NameTotal CountJoined(std::span<const std::string_view> firsts,
                      std::span<const std::string_view> seconds, std::string_view joiner);

// One side of a join that is too large to list: its number of different texts, those of them
// that can take part in a collision (on the first side, those that may have a proper prefix in
// the side; on the second, those that may be another text of the side with something before
// it), and whether a piece of a text is one of the side's.
struct JoinSide {
  NameTotal size = 0;
  std::vector<std::string> collisionCandidates;
  std::function<bool(const HashedText&, std::size_t, std::size_t)> holds;
};

// The number of different texts first + second, for the sides described so.
NameTotal CountJoined(const JoinSide& first, const JoinSide& second);

}  // namespace tald
