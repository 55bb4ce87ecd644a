#include "names/JoinedTexts.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace tald {

namespace {

// Hashes modulo the prime 2^61 - 1: a piece's hash comes from two prefixes' in one step, and two
// different pieces share one with a chance of about their length in 2^61. Only a filter: a
// piece whose hash is there is compared byte for byte.
constexpr std::uint64_t kPrime = (std::uint64_t{1} << 61) - 1;
constexpr std::uint64_t kBase = 0x1F3A5C7B9D2E4F61ULL % kPrime;

std::uint64_t MulMod(std::uint64_t a, std::uint64_t b) {
  const NameTotal product = static_cast<NameTotal>(a) * b;
  const std::uint64_t folded =
      static_cast<std::uint64_t>(product & kPrime) + static_cast<std::uint64_t>(product >> 61);
  return folded >= kPrime ? folded - kPrime : folded;
}

std::uint64_t Step(std::uint64_t hash, char c) {
  const std::uint64_t next = MulMod(hash, kBase) + static_cast<unsigned char>(c) + 1;
  return next >= kPrime ? next - kPrime : next;
}

std::uint64_t HashOf(std::string_view text) {
  std::uint64_t hash = 0;
  for (const char c : text) {
    hash = Step(hash, c);
  }
  return hash;
}

// The most steps a count may take (looks into sets and members of unions): some seconds.
constexpr std::uint64_t kMaxSteps = 150'000'000;

class Steps {
 public:
  void Take(std::uint64_t steps) {
    taken_ += steps;
    if (taken_ > kMaxSteps) {
      throw CountTooLarge(
          "their texts hold so many proper prefixes of each other, joined so many ways, that the "
          "count would take too long");
    }
  }

 private:
  std::uint64_t taken_ = 0;
};

// Texts, each once, numbered in the order first seen.
class Numbering {
 public:
  std::uint32_t Of(std::string_view text) {
    const auto [at, added] = ids_.try_emplace(text, static_cast<std::uint32_t>(ids_.size()));
    return at->second;
  }
  const std::uint32_t* Find(std::string_view text) const {
    const auto at = ids_.find(text);
    return at == ids_.end() ? nullptr : &at->second;
  }
  std::size_t Size() const { return ids_.size(); }

 private:
  std::unordered_map<std::string_view, std::uint32_t> ids_;
};

}  // namespace

std::string ToDecimal(NameTotal n) {
  std::string digits;
  do {
    digits += static_cast<char>('0' + static_cast<int>(n % 10));
    n /= 10;
  } while (n != 0);
  std::reverse(digits.begin(), digits.end());
  return digits;
}

NameTotal TimesOrMost(NameTotal a, NameTotal b) {
  if (a != 0 && b > kMostNames / a) {
    return kMostNames;
  }
  return a * b;
}

std::string CountInWords(NameTotal n) {
  return n > kLargestSaidCount ? "more than " + ToDecimal(kLargestSaidCount) : ToDecimal(n);
}

HashedText::HashedText(std::string_view text) { Assign(text); }

void HashedText::Assign(std::string_view text) {
  text_ = text;
  prefix_.resize(text.size() + 1);
  prefix_[0] = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    prefix_[i + 1] = Step(prefix_[i], text[i]);
  }
}

// kBase to the power `e`: from a table for the lengths of names and lines, else by squaring.
static std::uint64_t Power(std::size_t e) {
  static const std::vector<std::uint64_t> kPowers = [] {
    std::vector<std::uint64_t> powers(2048, 1);
    for (std::size_t i = 1; i < powers.size(); ++i) {
      powers[i] = MulMod(powers[i - 1], kBase);
    }
    return powers;
  }();
  if (e < kPowers.size()) {
    return kPowers[e];
  }
  std::uint64_t power = 1;
  std::uint64_t base = kBase;
  for (; e != 0; e >>= 1U) {
    if ((e & 1U) != 0) {
      power = MulMod(power, base);
    }
    base = MulMod(base, base);
  }
  return power;
}

std::uint64_t HashedText::Of(std::size_t from, std::size_t to) const {
  const std::uint64_t shifted = MulMod(prefix_[from], Power(to - from));
  return prefix_[to] >= shifted ? prefix_[to] - shifted : prefix_[to] + kPrime - shifted;
}

TextSet::TextSet(std::span<const std::string_view> texts) : texts_(texts.begin(), texts.end()) {
  Build();
}

TextSet::TextSet(std::span<const std::string> texts) : texts_(texts.begin(), texts.end()) {
  Build();
}

void TextSet::Build() {
  std::vector<std::string_view> given;
  given.swap(texts_);
  std::size_t slots = 16;
  while (slots < 2 * given.size()) {
    slots *= 2;
  }
  slots_.assign(slots, 0);
  for (const std::string_view text : given) {
    const std::uint64_t hash = HashOf(text);
    if (Find(text, hash) >= 0) {
      continue;
    }
    std::size_t at = hash & (slots_.size() - 1);
    while (slots_[at] != 0) {
      at = (at + 1) & (slots_.size() - 1);
    }
    texts_.push_back(text);
    hashes_.push_back(hash);
    slots_[at] = static_cast<std::uint32_t>(texts_.size());
    lengths_.push_back(text.size());
    if (!text.empty()) {
      starts_[static_cast<unsigned char>(text.front())] = true;
      ends_[static_cast<unsigned char>(text.back())] = true;
    }
  }
  std::sort(lengths_.begin(), lengths_.end());
  lengths_.erase(std::unique(lengths_.begin(), lengths_.end()), lengths_.end());
}

std::ptrdiff_t TextSet::Find(std::string_view piece, std::uint64_t hash) const {
  if (slots_.empty()) {
    return -1;
  }
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask; slots_[at] != 0; at = (at + 1) & mask) {
    const std::size_t index = slots_[at] - 1;
    if (hashes_[index] == hash && texts_[index] == piece) {
      return static_cast<std::ptrdiff_t>(index);
    }
  }
  return -1;
}

bool TextSet::HasByte(char c) const {
  return std::any_of(texts_.begin(), texts_.end(),
                     [c](std::string_view text) { return text.find(c) != std::string_view::npos; });
}

bool TextSet::Contains(std::string_view text) const { return Find(text, HashOf(text)) >= 0; }

bool TextSet::Contains(const HashedText& text, std::size_t from, std::size_t to) const {
  const std::string_view piece = text.Text().substr(from, to - from);
  if (!piece.empty() && (!starts_[static_cast<unsigned char>(piece.front())] ||
                         !ends_[static_cast<unsigned char>(piece.back())])) {
    return false;
  }
  return Find(piece, text.Of(from, to)) >= 0;
}

bool CanSplit(std::string_view text, std::span<const TextSet* const> parts) {
  // Kept from call to call: a file of names asks of every line.
  thread_local HashedText hashed({});
  thread_local std::vector<std::size_t> ends;
  thread_local std::vector<std::size_t> next;
  thread_local std::vector<std::uint32_t> reached;  // the round a place was reached in
  thread_local std::uint32_t round = 0;
  hashed.Assign(text);
  if (reached.size() < text.size() + 1) {
    reached.assign(text.size() + 1, 0);
    round = 0;
  }
  ends.assign(1, 0);
  for (const TextSet* part : parts) {
    next.clear();
    if (++round == 0) {
      std::fill(reached.begin(), reached.end(), 0);
      round = 1;
    }
    for (const std::size_t from : ends) {
      for (const std::size_t length : part->Lengths()) {
        const std::size_t to = from + length;
        if (to > text.size()) {
          break;
        }
        if (reached[to] != round && part->Contains(hashed, from, to)) {
          reached[to] = round;
          next.push_back(to);
        }
      }
    }
    if (next.empty()) {
      return false;
    }
    ends.swap(next);
  }
  return std::find(ends.begin(), ends.end(), text.size()) != ends.end();
}

namespace {

// The pieces x with which a first part a = a' + x has a proper prefix a' of its own side:
// (a, b) and (a', x + b) make one text, where x + b is of the second side.
struct PiecesOfFirsts {
  Numbering pieces;
  std::vector<std::vector<std::uint32_t>> ofFirst;  // by the first part's candidate
  std::vector<std::size_t> lengths;                 // of every piece, each once, shortest first
};

PiecesOfFirsts PiecesOf(const JoinSide& first, Steps& steps) {
  PiecesOfFirsts found;
  found.ofFirst.resize(first.collisionCandidates.size());
  for (std::size_t i = 0; i < first.collisionCandidates.size(); ++i) {
    const std::string_view a = first.collisionCandidates[i];
    const HashedText hashed(a);
    steps.Take(a.size() + 1);
    for (std::size_t cut = 0; cut < a.size(); ++cut) {
      if (first.holds(hashed, 0, cut)) {
        found.ofFirst[i].push_back(found.pieces.Of(a.substr(cut)));
        found.lengths.push_back(a.size() - cut);
      }
    }
  }
  std::sort(found.lengths.begin(), found.lengths.end());
  found.lengths.erase(std::unique(found.lengths.begin(), found.lengths.end()), found.lengths.end());
  return found;
}

// For each piece x, the second parts b with x + b of the second side, numbered.
struct SecondsAfterPieces {
  Numbering seconds;
  std::vector<std::vector<std::uint32_t>> afterPiece;
};

SecondsAfterPieces SecondsAfter(const PiecesOfFirsts& pieces, const JoinSide& second,
                                Steps& steps) {
  SecondsAfterPieces found;
  found.afterPiece.resize(pieces.pieces.Size());
  for (const std::string& c : second.collisionCandidates) {
    const HashedText hashed(c);
    for (const std::size_t length : pieces.lengths) {
      if (length > c.size()) {
        break;
      }
      steps.Take(1);
      const std::uint32_t* piece = pieces.pieces.Find(std::string_view(c).substr(0, length));
      if (piece != nullptr && second.holds(hashed, length, c.size())) {
        found.afterPiece[*piece].push_back(found.seconds.Of(std::string_view(c).substr(length)));
      }
    }
  }
  return found;
}

// A pair (a, b) is made again by a shorter first part when b follows any piece of a. Where a
// has several pieces, the b's are counted once, and first parts of the same pieces share the
// count.
NameTotal PairsMadeAgain(PiecesOfFirsts& pieces, const SecondsAfterPieces& seconds, Steps& steps) {
  const auto& after = seconds.afterPiece;
  NameTotal again = 0;
  std::vector<std::uint32_t> seen(seconds.seconds.Size(), 0);
  std::uint32_t round = 0;
  std::map<std::vector<std::uint32_t>, std::size_t> unions;
  for (std::vector<std::uint32_t>& own : pieces.ofFirst) {
    std::erase_if(own, [&after](std::uint32_t piece) { return after[piece].empty(); });
    if (own.empty()) {
      continue;
    }
    if (own.size() == 1) {
      again += after[own[0]].size();
      continue;
    }
    std::sort(own.begin(), own.end());
    own.erase(std::unique(own.begin(), own.end()), own.end());
    const auto [at, added] = unions.try_emplace(own, 0);
    if (added) {
      ++round;
      for (const std::uint32_t piece : own) {
        steps.Take(after[piece].size());
        for (const std::uint32_t b : after[piece]) {
          if (seen[b] != round) {
            seen[b] = round;
            ++at->second;
          }
        }
      }
    }
    again += at->second;
  }
  return again;
}

}  // namespace

NameTotal CountJoined(const JoinSide& first, const JoinSide& second) {
  const NameTotal pairs = TimesOrMost(first.size, second.size);
  Steps steps;
  PiecesOfFirsts pieces = PiecesOf(first, steps);
  if (pieces.pieces.Size() == 0) {
    return pairs;
  }
  const SecondsAfterPieces seconds = SecondsAfter(pieces, second, steps);
  const NameTotal again = PairsMadeAgain(pieces, seconds, steps);
  // Past what can be held, the pairs made twice (some millions at most) leave more than that.
  return pairs == kMostNames ? pairs : pairs - again;
}

NameTotal CountJoined(std::span<const std::string_view> firsts,
                      std::span<const std::string_view> seconds, std::string_view joiner) {
  const TextSet a(firsts);
  const TextSet b(seconds);
  const NameTotal pairs = NameTotal{a.Size()} * b.Size();
  // With a one-byte joiner, two pairs make one text only where both sides hold that byte: the
  // longer first part holds it after the shorter, and the longer second part before the shorter.
  if (joiner.size() == 1 && (!a.HasByte(joiner[0]) || !b.HasByte(joiner[0]))) {
    return pairs;
  }
  JoinSide first{
      a.Size(), {}, [&a, joiner](const HashedText& text, std::size_t from, std::size_t to) {
        return to - from >= joiner.size() &&
               text.Text().substr(to - joiner.size(), joiner.size()) == joiner &&
               a.Contains(text, from, to - joiner.size());
      }};
  for (const std::string_view text : a.Texts()) {
    first.collisionCandidates.push_back(std::string(text) + std::string(joiner));
  }
  JoinSide second{b.Size(), {}, [&b](const HashedText& text, std::size_t from, std::size_t to) {
                    return b.Contains(text, from, to);
                  }};
  second.collisionCandidates.assign(b.Texts().begin(), b.Texts().end());
  return CountJoined(first, second);
}

}  // namespace tald
