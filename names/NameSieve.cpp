#include "names/NameSieve.h"

#include "names/Unicode.h"

namespace tald {

namespace {

// Tries without a new name before a batch without repeats gives up: enough that the tables'
// last unseen names still turn up, short of the full budget when the tables have run dry.
std::uint64_t StallLimit(std::size_t distinct) { return 10'000 + 20 * std::uint64_t{distinct}; }

}  // namespace

// The names of a file are held composed, as an editor keeps them; a name made of texts joined
// one after the other may not be, and is compared composed.
bool NameSieve::Excluded(std::string_view name) const {
  if (excluded_ == nullptr) {
    return false;
  }
  return unicode::IsAscii(name) ? excluded_->Contains(name)
                                : excluded_->Contains(unicode::Composed(name));
}

NameSieve::Verdict NameSieve::Judge(std::string_view name) {
  if (!unique_ && excluded_ == nullptr) {
    return Verdict::Kept;
  }
  if (tries_ >= kMaxTries) {
    return Verdict::GaveUp;
  }
  if (patience_ == Patience::UntilStalled &&
      triesSinceNew_ >= StallLimit(unique_ ? seen_.Size() : 0)) {
    return Verdict::GaveUp;
  }
  ++tries_;
  if (Excluded(name) || (unique_ && !seen_.Insert(name))) {
    ++triesSinceNew_;
    return Verdict::TurnedDown;
  }
  triesSinceNew_ = 0;
  return Verdict::Kept;
}

bool NameSieve::Taken(std::string_view name) const {
  return Excluded(name) || (unique_ && seen_.Contains(name));
}

void NameSieve::Take(std::string_view name) {
  if (unique_) {
    seen_.Insert(name);
  }
}

}  // namespace tald
