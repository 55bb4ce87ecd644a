#include "names/NameCount.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

namespace tald {

namespace {

// Texts, each once. The views point into the tables, the lists or a store of made texts.
using Texts = std::vector<std::string_view>;

Texts Distinct(Texts texts) {
  std::sort(texts.begin(), texts.end());
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  return texts;
}

bool HasBlank(const Texts& texts) {
  return std::any_of(texts.begin(), texts.end(), [](std::string_view text) {
    return text.find(' ') != std::string_view::npos;
  });
}

bool IsJoiningBlank(const Texts& slot) { return slot.size() == 1 && slot.front() == " "; }

// Every text of `heads` followed by one of `tails`, each once, kept in `store`.
Texts Concatenations(const Texts& heads, const Texts& tails, std::vector<std::string>& store,
                     std::string_view between = {}) {
  store.clear();
  store.reserve(heads.size() * tails.size());
  for (const std::string_view head : heads) {
    for (const std::string_view tail : tails) {
      std::string text(head);
      text += between;
      text += tail;
      store.push_back(std::move(text));
    }
  }
  return Distinct(Texts(store.begin(), store.end()));
}

}  // namespace

std::uint64_t CountJoinedNames(std::span<const std::string_view> firsts,
                               std::span<const std::string_view> seconds) {
  const Texts a = Distinct(Texts(firsts.begin(), firsts.end()));
  const Texts b = Distinct(Texts(seconds.begin(), seconds.end()));
  // Without a blank inside either part, the joining blank is the only one in the name, so the
  // name tells its two parts apart and every pair is a name of its own.
  if (!HasBlank(a) && !HasBlank(b)) {
    return std::uint64_t{a.size()} * b.size();
  }
  std::unordered_set<std::string> names;
  names.reserve(a.size() * b.size());
  for (const std::string_view first : a) {
    for (const std::string_view second : b) {
      std::string name(first);
      name += ' ';
      name += second;
      names.insert(std::move(name));
    }
  }
  return names.size();
}

std::uint64_t CountPatternNames(const NamePattern& pattern) {
  // The joining blanks cut the name into words; each word's different texts are made in full
  // (a Wood Elf word is a prefix and a suffix), and the words are then joined as above.
  std::vector<Texts> words(1);
  std::vector<std::vector<std::string>> stores;
  std::vector<Texts> slotsOfWord;
  const auto closeWord = [&] {
    Texts texts{std::string_view()};
    for (const Texts& slot : slotsOfWord) {
      stores.emplace_back();
      texts = Concatenations(texts, Distinct(slot), stores.back());
    }
    words.back() = slotsOfWord.size() == 1 ? Distinct(slotsOfWord.front()) : std::move(texts);
    slotsOfWord.clear();
  };
  for (const Texts& slot : pattern.pieces) {
    if (IsJoiningBlank(slot)) {
      closeWord();
      words.emplace_back();
    } else {
      slotsOfWord.push_back(slot);
    }
  }
  closeWord();
  if (std::none_of(words.begin(), words.end(), HasBlank)) {
    std::uint64_t count = 1;
    for (const Texts& word : words) {
      count *= word.size();
    }
    return count;
  }
  if (words.size() == 2) {
    return CountJoinedNames(words[0], words[1]);
  }
  // Blanks inside words and more than two words: the names themselves, joined word by word.
  Texts joined = words.front();
  for (std::size_t i = 1; i < words.size(); ++i) {
    stores.emplace_back();
    joined = Concatenations(joined, words[i], stores.back(), " ");
  }
  return joined.size();
}

std::uint64_t CountRandomNames(RaceIndex code, GenderIndex gender, RegionCode region) {
  const Race* race = RaceOf(code);
  return race == nullptr ? 0 : CountPatternNames(race->pattern(*race, gender, region));
}

MakeableNames::MakeableNames(RaceIndex code, GenderIndex gender, RegionCode region) {
  const Race* race = RaceOf(code);
  if (race == nullptr) {
    return;
  }
  pattern_ = race->pattern(*race, gender, region);
  for (const Texts& texts : pattern_.pieces) {
    Slot slot;
    slot.texts.insert(texts.begin(), texts.end());
    for (const std::string_view text : texts) {
      slot.lengths.push_back(text.size());
    }
    std::sort(slot.lengths.begin(), slot.lengths.end());
    slot.lengths.erase(std::unique(slot.lengths.begin(), slot.lengths.end()), slot.lengths.end());
    slot.literal = slot.texts.size() == 1;
    slot.only = slot.literal ? *slot.texts.begin() : std::string_view();
    slots_.push_back(std::move(slot));
  }
  for (std::size_t s = 0; s + 1 < slots_.size(); ++s) {
    slots_[s].after = slots_[s + 1].only;
  }
}

bool MakeableNames::Rest(std::string_view name, std::size_t s, std::size_t start) const {
  const Slot& slot = slots_[s];
  if (s + 1 == slots_.size()) {
    // The last slot takes whatever is left.
    return slot.texts.contains(name.substr(start));
  }
  // A text of a slot may hold a blank of its own, so every length that fits is tried, until
  // one leads to a name.
  for (const std::size_t length : slot.lengths) {
    const std::size_t end = start + length;
    if (end > name.size()) {
      return false;
    }
    // A literal after the slot (the joining blank) must follow it: a cheap test that spares
    // most lookups.
    if (!slot.after.empty() && name.compare(end, slot.after.size(), slot.after) != 0) {
      continue;
    }
    const std::string_view text = name.substr(start, length);
    if ((slot.literal ? text == slot.only : slot.texts.contains(text)) && Rest(name, s + 1, end)) {
      return true;
    }
  }
  return false;
}

bool MakeableNames::CanMake(std::string_view name) const {
  return !slots_.empty() && Rest(name, 0, 0);
}

}  // namespace tald
