// Fuzzes the count of different names: arbitrary pieces of texts (a name is a text of each piece
// one after another, as a race's pattern has them), counted from the parts and, where there are
// few enough, by making every name. The texts are of a few letters and a blank, so that one
// text is often the start of another, where names of two pairs of texts come out the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "names/JoinedTexts.h"
#include "names/NameCount.h"
#include "names/Race.h"

namespace {

constexpr std::size_t kMostPieces = 6;
constexpr std::size_t kMostTexts = 40;
constexpr std::size_t kMostMade = 200'000;

// Bytes as pieces: 0xFF starts a new piece, 0xFE a new text of it, any other byte is a letter.
tald::NamePattern PatternOf(const std::uint8_t* data, std::size_t size) {
  constexpr std::string_view kLetters = "ab c";
  std::vector<std::vector<std::string>> pieces(1, std::vector<std::string>(1));
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0xFF) {
      if (pieces.size() == kMostPieces) {
        break;
      }
      pieces.emplace_back(1);
    } else if (data[i] == 0xFE) {
      if (pieces.back().size() < kMostTexts) {
        pieces.back().emplace_back();
      }
    } else if (pieces.back().back().size() < 8) {
      pieces.back().back() += kLetters[data[i] % kLetters.size()];
    }
  }
  tald::NamePattern pattern;
  std::size_t count = 0;
  for (const auto& texts : pieces) {
    for (const std::string& text : texts) {
      count += text.empty() ? 0U : 1U;
    }
  }
  pattern.store.reserve(count);
  for (const auto& texts : pieces) {
    std::vector<std::string_view> piece;
    for (const std::string& text : texts) {
      if (!text.empty()) {
        pattern.store.push_back(text);
        piece.emplace_back(pattern.store.back());
      }
    }
    if (!piece.empty()) {
      pattern.pieces.push_back(std::move(piece));
      pattern.labels.emplace_back();
    }
  }
  return pattern;
}

void MakeAll(const tald::NamePattern& pattern, std::size_t at, std::string& name,
             std::unordered_set<std::string>& made) {
  if (at == pattern.pieces.size()) {
    made.insert(name);
    return;
  }
  for (const std::string_view text : pattern.pieces[at]) {
    const std::size_t length = name.size();
    name += text;
    MakeAll(pattern, at + 1, name, made);
    name.resize(length);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const tald::NamePattern pattern = PatternOf(data, size);
  if (pattern.pieces.empty()) {
    return 0;
  }
  tald::NameTotal counted = 0;
  try {
    counted = tald::CountPatternNames(pattern);
  } catch (const tald::CountTooLarge&) {
    return 0;
  }
  std::size_t product = 1;
  for (const auto& piece : pattern.pieces) {
    product *= piece.size();
    if (product > kMostMade) {
      return 0;
    }
  }
  std::unordered_set<std::string> made;
  std::string name;
  MakeAll(pattern, 0, name, made);
  if (counted != made.size()) {
    std::fprintf(stderr, "count: %s counted, %zu made\n", tald::ToDecimal(counted).c_str(),
                 made.size());
    std::abort();
  }
  return 0;
}
