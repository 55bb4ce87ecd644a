#include "names/NameCount.h"

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "names/Unicode.h"

namespace tald {

namespace {

// Texts of a piece of a pattern; the views point into the tables, the lists or the pattern.
using Texts = std::vector<std::string_view>;
using Holds = std::function<bool(const HashedText&, std::size_t, std::size_t)>;

// The most texts a count lists, of words that hold a blank or of names made whole: some
// hundred megabytes.
constexpr std::size_t kMaxListedTexts = 4'000'000;

bool HoldsBlank(std::string_view text) { return text.find(' ') != std::string_view::npos; }

bool IsJoiningBlank(const Texts& piece) { return piece.size() == 1 && piece.front() == " "; }

std::vector<std::string> Distinct(std::vector<std::string> texts) {
  std::sort(texts.begin(), texts.end());
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  return texts;
}

[[noreturn]] void TooManyToList(NameTotal count, const std::string& what) {
  throw CountTooLarge(CountInWords(count) + " " + what + ", more than the " +
                      std::to_string(kMaxListedTexts) + " that can be compared");
}

// A word of a name: a text of each of its slots, one after the other with nothing between them
// (a Wood Elf's prefix and suffix, a Dwarf's forename and its ending). The pattern's joining
// blanks part the words.
class Word {
 public:
  explicit Word(std::vector<Texts> slots) : slots_(std::move(slots)) {
    if (slots_.empty()) {
      slots_.push_back(Texts{std::string_view()});
    }
    for (const Texts& slot : slots_) {
      sets_.emplace_back(slot);
      parts_.push_back(&sets_.back());
    }
  }
  Word(const Word&) = delete;
  Word& operator=(const Word&) = delete;

  // Its different texts, exactly: all slots but the last listed, and the last joined to them
  // from its parts, so that a word of two slots (as large as their product) is never listed.
  NameTotal Size() const {
    if (slots_.size() == 1) {
      return sets_.front().Size();
    }
    const std::vector<std::string> heads = Listed(slots_.size() - 1, "texts of a word's parts");
    const Texts views(heads.begin(), heads.end());
    return CountJoined(views, slots_.back(), "");
  }

  // Every different text of the first `slots` slots.
  std::vector<std::string> Listed(std::size_t slots, const std::string& what) const {
    NameTotal product = 1;
    for (std::size_t i = 0; i < slots; ++i) {
      product = TimesOrMost(product, slots_[i].size());
    }
    if (product > kMaxListedTexts) {
      TooManyToList(product, what);
    }
    std::vector<std::string> texts{std::string()};
    for (std::size_t i = 0; i < slots; ++i) {
      std::vector<std::string> longer;
      longer.reserve(texts.size() * slots_[i].size());
      for (const std::string& head : texts) {
        for (const std::string_view tail : slots_[i]) {
          longer.push_back(head + std::string(tail));
        }
      }
      texts = Distinct(std::move(longer));
    }
    return texts;
  }

  std::vector<std::string> All(const std::string& what) const {
    return Listed(slots_.size(), what);
  }

  bool HasBlank() const {
    return std::any_of(slots_.begin(), slots_.end(), [](const Texts& slot) {
      return std::any_of(slot.begin(), slot.end(), HoldsBlank);
    });
  }

  // Its different texts that hold a blank: only they can make, with the next word, a name that
  // another pair of words makes too. Listed without going through the texts that hold none.
  std::vector<std::string> BlankTexts(std::string_view race) const {
    std::vector<Texts> blank(slots_.size());
    NameTotal all = 1;
    NameTotal clear = 1;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      std::copy_if(slots_[i].begin(), slots_[i].end(), std::back_inserter(blank[i]), HoldsBlank);
      all = TimesOrMost(all, slots_[i].size());
      clear = TimesOrMost(clear, slots_[i].size() - blank[i].size());
    }
    const NameTotal withBlank = all == kMostNames ? all : all - clear;
    if (withBlank > kMaxListedTexts) {
      TooManyToList(withBlank, "of the " +
                                   (race.empty() ? std::string() : std::string(race) + " ") +
                                   "words hold a blank");
    }
    // Whether a slot from here on has a text with a blank: once none has, a text without one
    // may not be taken.
    std::vector<bool> later(slots_.size() + 1, false);
    for (std::size_t i = slots_.size(); i-- > 0;) {
      later[i] = later[i + 1] || !blank[i].empty();
    }
    std::vector<std::string> texts;
    std::string text;
    const auto walk = [&](const auto& self, std::size_t i, bool seen) -> void {
      if (i == slots_.size()) {
        if (seen) {
          texts.push_back(text);
        }
        return;
      }
      for (const std::string_view part : seen || later[i + 1] ? slots_[i] : blank[i]) {
        const std::size_t at = text.size();
        text += part;
        self(self, i + 1, seen || HoldsBlank(part));
        text.resize(at);
      }
    };
    walk(walk, 0, false);
    return Distinct(std::move(texts));
  }

  bool Holds(const HashedText& text, std::size_t from, std::size_t to) const {
    return CanSplit(text.Text().substr(from, to - from), parts_);
  }

 private:
  std::vector<Texts> slots_;
  std::deque<TextSet> sets_;
  std::vector<const TextSet*> parts_;
};

// One side of two joined by a blank: its number of texts, those that hold a blank (the only
// ones that can make a text of another pair), and whether a piece of a text is one of its own.
struct BlankSide {
  NameTotal size = 0;
  std::vector<std::string> blankTexts;
  Holds holds;
};

NameTotal JoinByBlank(BlankSide first, BlankSide second) {
  if (first.blankTexts.empty() || second.blankTexts.empty()) {
    return TimesOrMost(first.size, second.size);
  }
  JoinSide left{first.size, {}, [&first](const HashedText& text, std::size_t from, std::size_t to) {
                  return to > from && text.Text()[to - 1] == ' ' && first.holds(text, from, to - 1);
                }};
  for (std::string& text : first.blankTexts) {
    left.collisionCandidates.push_back(std::move(text) + " ");
  }
  const JoinSide right{second.size, std::move(second.blankTexts), std::move(second.holds)};
  return CountJoined(left, right);
}

// The pieces of a name parted into its words at the blanks that join them.
std::deque<Word> WordsOf(std::span<const Texts> pieces) {
  std::deque<Word> words;
  std::vector<Texts> slots;
  for (const Texts& piece : pieces) {
    if (IsJoiningBlank(piece)) {
      words.emplace_back(std::move(slots));
      slots.clear();
    } else {
      slots.push_back(piece);
    }
  }
  words.emplace_back(std::move(slots));
  return words;
}

// Every text the words before the last make, each once, with the blanks that join them.
std::vector<std::string> HeadsBeforeTheLast(const std::deque<Word>& words) {
  const std::string what = "names of the first words";
  std::vector<std::string> heads = words.front().All(what);
  for (std::size_t i = 1; i + 1 < words.size(); ++i) {
    const std::vector<std::string> tails = words[i].All(what);
    if (NameTotal{heads.size()} * tails.size() > kMaxListedTexts) {
      TooManyToList(NameTotal{heads.size()} * tails.size(), what);
    }
    std::vector<std::string> joined;
    joined.reserve(heads.size() * tails.size());
    for (const std::string& head : heads) {
      for (const std::string& tail : tails) {
        joined.push_back(head + " " + tail);
      }
    }
    heads = Distinct(std::move(joined));
  }
  return heads;
}

// The words of pieces that two choices of texts may join into one name, counted through the
// texts that can make a collision.
NameTotal CountOverlapping(std::span<const Texts> pieces, std::string_view race) {
  const std::deque<Word> words = WordsOf(pieces);
  if (words.size() == 1) {
    return words.front().Size();
  }
  if (std::none_of(words.begin(), words.end(), [](const Word& word) { return word.HasBlank(); })) {
    // The joining blanks are then the only ones, and tell the words apart.
    NameTotal count = 1;
    for (const Word& word : words) {
      count = TimesOrMost(count, word.Size());
    }
    return count;
  }
  // The words before the last as one side: the first alone, or the names of more listed whole.
  const Word& first = words.front();
  std::vector<std::string> heads;
  TextSet headSet;
  BlankSide before;
  if (words.size() == 2) {
    before = {first.Size(), first.HasBlank() ? first.BlankTexts(race) : std::vector<std::string>{},
              [&first](const HashedText& text, std::size_t from, std::size_t to) {
                return first.Holds(text, from, to);
              }};
  } else {
    heads = HeadsBeforeTheLast(words);
    headSet = TextSet(std::span<const std::string>(heads));
    // Each holds a joining blank.
    before = {heads.size(), heads,
              [&headSet](const HashedText& text, std::size_t from, std::size_t to) {
                return headSet.Contains(text, from, to);
              }};
  }
  const Word& last = words.back();
  if (before.blankTexts.empty() || !last.HasBlank()) {
    return TimesOrMost(before.size, last.Size());
  }
  return JoinByBlank(std::move(before),
                     {last.Size(), last.BlankTexts(race),
                      [&last](const HashedText& text, std::size_t from, std::size_t to) {
                        return last.Holds(text, from, to);
                      }});
}

// The number of different texts, when no text is a proper prefix of another, each taken as
// `head` + text + `tail` (from its end, `reversed`: no proper suffix); 0 when one is. Sorted, a
// text that starts another starts the one right after it. Tables come sorted.
template <typename Text>
std::size_t DistinctIfNoneStarts(std::vector<Text>& texts) {
  if (!std::is_sorted(texts.begin(), texts.end())) {
    std::sort(texts.begin(), texts.end());
  }
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
    if (std::string_view(texts[i + 1]).starts_with(texts[i])) {
      return 0;
    }
  }
  return texts.size();
}

std::size_t DistinctIfNoneStartsAnother(const Texts& texts, std::string_view head,
                                        std::string_view tail, bool reversed) {
  if (head.empty() && tail.empty() && !reversed) {
    Texts views = texts;
    return DistinctIfNoneStarts(views);
  }
  std::vector<std::string> whole;
  whole.reserve(texts.size());
  for (const std::string_view text : texts) {
    std::string joined;
    joined.reserve(head.size() + text.size() + tail.size());
    joined.append(head).append(text).append(tail);
    if (reversed) {
      std::reverse(joined.begin(), joined.end());
    }
    whole.push_back(std::move(joined));
  }
  return DistinctIfNoneStarts(whole);
}

// The texts of pieces [from, to), which must all be of one text, one after the other.
std::string Joined(std::span<const Texts> pieces, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = from; i < to; ++i) {
    text += pieces[i].front();
  }
  return text;
}

// What the user calls the pieces [from, to) that overlap, for a count that cannot be made.
std::string OverlappingParts(const NamePattern& pattern, std::size_t from, std::size_t to) {
  std::vector<std::string_view> names;
  for (std::size_t i = from; i < to && i < pattern.labels.size(); ++i) {
    if (!pattern.labels[i].empty() &&
        std::find(names.begin(), names.end(), pattern.labels[i]) == names.end()) {
      names.push_back(pattern.labels[i]);
    }
  }
  if (names.empty()) {
    return {};
  }
  std::string text = names.size() == 1 ? "the parts of " : "the parts ";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) {
      text += i + 1 == names.size() ? " and " : ", ";
    }
    text += names[i];
  }
  return text + " can join into one name from different texts; ";
}

// A name whose first piece's texts start no other (each with the texts of one that follow it,
// a joining blank) is that text and the rest of the name, one way only: the count is their
// product. So too from the end, where no text of the last piece ends another. Forenames and
// clans without blanks, each followed by a blank, make as many names as their product with
// epithets that have blanks of their own. Only the pieces left between are counted through
// their collisions.
NameTotal CountNamesOf(const NamePattern& pattern, std::string_view race) {
  const std::span<const Texts> pieces = pattern.pieces;
  if (pieces.empty()) {
    return 0;
  }
  if (std::any_of(pieces.begin(), pieces.end(), [](const Texts& piece) { return piece.empty(); })) {
    return 0;
  }
  NameTotal count = 1;
  std::size_t from = 0;
  std::size_t to = pieces.size();
  while (from < to) {
    std::size_t end = from + 1;
    while (end < to && pieces[end].size() == 1) {
      ++end;
    }
    const std::size_t distinct =
        pieces[from].size() == 1
            ? 1
            : DistinctIfNoneStartsAnother(pieces[from], {}, Joined(pieces, from + 1, end), false);
    if (distinct == 0) {
      break;
    }
    count = TimesOrMost(count, distinct);
    from = end;
  }
  while (from < to) {
    std::size_t start = to - 1;
    while (start > from && pieces[start - 1].size() == 1) {
      --start;
    }
    const std::size_t distinct =
        pieces[to - 1].size() == 1
            ? 1
            : DistinctIfNoneStartsAnother(pieces[to - 1], Joined(pieces, start, to - 1), {}, true);
    if (distinct == 0) {
      break;
    }
    count = TimesOrMost(count, distinct);
    to = start;
  }
  if (from >= to) {
    return count;
  }
  try {
    return TimesOrMost(count, CountOverlapping(pieces.subspan(from, to - from), race));
  } catch (const CountTooLarge& tooLarge) {
    throw CountTooLarge(OverlappingParts(pattern, from, to) + tooLarge.what());
  }
}

}  // namespace

NameTotal CountJoinedNames(std::span<const std::string_view> firsts,
                           std::span<const std::string_view> seconds) {
  return CountJoined(firsts, seconds, " ");
}

NameTotal CountPatternNames(const NamePattern& pattern) { return CountNamesOf(pattern, {}); }

NameTotal CountRandomNames(RaceIndex code, GenderIndex gender, RegionCode region) {
  const Race* race = RaceOf(code);
  return race == nullptr ? 0
                         : CountNamesOf(race->pattern(*race, gender, region), race->choice.caption);
}

std::size_t ShortestRandomName(RaceIndex code, GenderIndex gender, RegionCode region) {
  const Race* race = RaceOf(code);
  if (race == nullptr) {
    return 0;
  }
  std::size_t shortest = 0;
  for (const Texts& piece : race->pattern(*race, gender, region).pieces) {
    std::size_t least = piece.empty() ? 0 : piece.front().size();
    for (const std::string_view text : piece) {
      least = std::min(least, text.size());
    }
    shortest += least;
  }
  return shortest;
}

MakeableNames::MakeableNames(RaceIndex code, GenderIndex gender, RegionCode region) {
  const Race* race = RaceOf(code);
  if (race == nullptr) {
    return;
  }
  pattern_ = race->pattern(*race, gender, region);
  pieces_.reserve(pattern_.pieces.size());
  for (const Texts& piece : pattern_.pieces) {
    Texts& texts = pieces_.emplace_back();
    texts.reserve(piece.size());
    for (const std::string_view text : piece) {
      if (unicode::IsAscii(text)) {
        texts.push_back(text);
      } else {
        texts.push_back(decomposed_.emplace_back(unicode::Decomposed(text)));
      }
    }
    sets_.emplace_back(texts);
    parts_.push_back(&sets_.back());
    longest_ += sets_.back().Longest();
  }
}

bool MakeableNames::CanMake(std::string_view name) const {
  if (parts_.empty() || name.size() > 4 * longest_) {
    return false;
  }
  if (unicode::IsAscii(name)) {
    return name.size() <= longest_ && CanSplit(name, parts_);
  }
  const std::string decomposed = unicode::Decomposed(name);
  return decomposed.size() <= longest_ && CanSplit(decomposed, parts_);
}

}  // namespace tald
