#include "names/NameCount.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "names/Catalogue.h"
#include "names/WeightedRow.h"

namespace tald {

namespace {

// Texts, each once. The views point into the tables, the lists or `store`.
using Texts = std::vector<std::string_view>;

Texts Distinct(Texts texts) {
  std::sort(texts.begin(), texts.end());
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  return texts;
}

// The texts of a table in force: the ones the generators roll on.
Texts TextsOf(const Table& table) {
  Texts texts;
  if (table.kind == TableKind::Weighted) {
    for (const WeightedRow& row : table.rows) {
      texts.push_back(row.text);
    }
  } else {
    texts.assign(table.texts.begin(), table.texts.end());
  }
  return Distinct(std::move(texts));
}

Texts TextsOf(std::span<const std::string_view> texts) {
  return Distinct(Texts(texts.begin(), texts.end()));
}

Texts TextsNamed(std::string_view name) { return TextsOf(*FindTable(name)); }

// Every text of `heads` followed by one of `tails`, kept in `store`.
Texts Concatenations(const Texts& heads, const Texts& tails, std::vector<std::string>& store) {
  store.clear();
  for (const std::string_view head : heads) {
    for (const std::string_view tail : tails) {
      store.push_back(std::string(head) + std::string(tail));
    }
  }
  return Distinct(Texts(store.begin(), store.end()));
}

Texts Union(const Texts& a, const Texts& b) {
  Texts both(a);
  both.insert(both.end(), b.begin(), b.end());
  return Distinct(std::move(both));
}

bool HasBlank(const Texts& texts) {
  return std::any_of(texts.begin(), texts.end(),
                     [](std::string_view text) { return text.find(' ') != std::string_view::npos; });
}

}  // namespace

std::uint64_t CountJoinedNames(std::span<const std::string_view> firsts,
                               std::span<const std::string_view> seconds) {
  const Texts a = TextsOf(firsts);
  const Texts b = TextsOf(seconds);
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

std::uint64_t CountHumanNames(GenderIndex gender, RegionCode region) {
  const Region& lists = RegionOf(region);
  return CountJoinedNames(TextsOf(lists.RandomForenames(gender)), TextsOf(*lists.surnames));
}

std::uint64_t CountWoodElfNames() {
  // Each word is a prefix followed by its suffix; the name is two such words.
  std::vector<std::string> store;
  const Texts words = Concatenations(TextsNamed("WoodElfPrefixTable"), TextsNamed("WoodElfSuffixTable"), store);
  return CountJoinedNames(words, words);
}

std::uint64_t CountDwarfNames(GenderIndex gender) {
  // The surname is a parent's forename (the father's for a son, the mother's for a daughter),
  // or now and then a fresh forename of the same table, with the suffix that tells which.
  const bool male = gender == gender::Male;
  const Texts forenames =
      male ? TextsNamed("DwarfMaleForenameTable") : TextsNamed("DwarfFemaleForenameTable");
  std::vector<std::string> fromParent;
  std::vector<std::string> fresh;
  const Texts surnames =
      Union(Concatenations(forenames, {male ? "sson" : "sdottir"}, fromParent),
            Concatenations(forenames, {male ? "snev" : "sniz"}, fresh));
  return CountJoinedNames(forenames, surnames);
}

std::uint64_t CountHalflingNames(GenderIndex gender) {
  // The rare nickname stands between forename and surname, with a blank of its own.
  const Texts forenames = gender == gender::Male ? TextsNamed("HalflingMaleForenameTable")
                                                 : TextsNamed("HalflingFemaleForenameTable");
  const Texts surnames = TextsNamed("HalflingSurnameTable");
  std::vector<std::string> nicknamed;
  return CountJoinedNames(forenames,
                          Union(surnames, Concatenations({"\"Scrumper\" "}, surnames, nicknamed)));
}

namespace {

// The suffixes a Dwarf's surname takes, from a parent's forename or from a fresh one.
constexpr std::string_view kSonSuffixes[] = {"sson", "snev"};
constexpr std::string_view kDaughterSuffixes[] = {"sdottir", "sniz"};
constexpr std::string_view kNicknamePart = "\"Scrumper\" ";

std::unordered_set<std::string_view> SetOf(const Table& table) {
  const Texts texts = TextsOf(table);
  return {texts.begin(), texts.end()};
}

std::size_t Longest(const std::unordered_set<std::string_view>& texts) {
  std::size_t longest = 0;
  for (const std::string_view text : texts) {
    longest = std::max(longest, text.size());
  }
  return longest;
}

}  // namespace

MakeableNames::MakeableNames(RaceIndex race, GenderIndex gender, RegionCode region)
    : race_(race), gender_(gender) {
  const bool male = gender == gender::Male;
  switch (race) {
    case race::Human:
      firsts_ = SetOf(RegionOf(region).RandomForenames(gender));
      seconds_ = SetOf(*RegionOf(region).surnames);
      break;
    case race::WoodElf:
      firsts_ = SetOf(*FindTable("WoodElfPrefixTable"));
      seconds_ = SetOf(*FindTable("WoodElfSuffixTable"));
      for (const std::string_view prefix : firsts_) {
        firstLengths_.push_back(prefix.size());
      }
      std::sort(firstLengths_.begin(), firstLengths_.end());
      firstLengths_.erase(std::unique(firstLengths_.begin(), firstLengths_.end()),
                          firstLengths_.end());
      break;
    case race::Dwarf:
      // The surname is made of a forename of the same table.
      firsts_ = SetOf(*FindTable(male ? "DwarfMaleForenameTable" : "DwarfFemaleForenameTable"));
      break;
    case race::Halfling:
      firsts_ = SetOf(*FindTable(male ? "HalflingMaleForenameTable" : "HalflingFemaleForenameTable"));
      seconds_ = SetOf(*FindTable("HalflingSurnameTable"));
      break;
    default:
      break;
  }
  // The longest of each part, joined as the generators join them.
  switch (race) {
    case race::Human:
      longest_ = Longest(firsts_) + 1 + Longest(seconds_);
      break;
    case race::WoodElf:
      longest_ = 2 * (Longest(firsts_) + Longest(seconds_)) + 1;
      break;
    case race::Dwarf:
      longest_ = 2 * Longest(firsts_) + 1 + kDaughterSuffixes[0].size();
      break;
    case race::Halfling:
      longest_ = Longest(firsts_) + 1 + kNicknamePart.size() + Longest(seconds_);
      break;
    default:
      break;
  }
}

bool MakeableNames::IsWord(std::string_view word) const {
  for (const std::size_t length : firstLengths_) {
    if (length >= word.size()) {
      break;
    }
    if (firsts_.contains(word.substr(0, length)) && seconds_.contains(word.substr(length))) {
      return true;
    }
  }
  return false;
}

bool MakeableNames::IsSurname(std::string_view surname) const {
  switch (race_) {
    case race::Human:
      return seconds_.contains(surname);
    case race::Dwarf:
      for (const std::string_view suffix :
           gender_ == gender::Male ? std::span(kSonSuffixes) : std::span(kDaughterSuffixes)) {
        if (surname.size() > suffix.size() && surname.ends_with(suffix) &&
            firsts_.contains(surname.substr(0, surname.size() - suffix.size()))) {
          return true;
        }
      }
      return false;
    case race::Halfling:
      return seconds_.contains(surname) ||
             (surname.starts_with(kNicknamePart) &&
              seconds_.contains(surname.substr(kNicknamePart.size())));
    default:
      return false;
  }
}

bool MakeableNames::CanMake(std::string_view name) const {
  // A part may hold blanks of its own, so every blank is tried as the one that joins them.
  for (std::size_t blank = name.find(' '); blank != std::string_view::npos;
       blank = name.find(' ', blank + 1)) {
    const std::string_view head = name.substr(0, blank);
    const std::string_view tail = name.substr(blank + 1);
    if (race_ == race::WoodElf ? IsWord(head) && IsWord(tail)
                               : firsts_.contains(head) && IsSurname(tail)) {
      return true;
    }
  }
  return false;
}

std::uint64_t CountRandomNames(RaceIndex race, GenderIndex gender, RegionCode region) {
  switch (race) {
    case race::Human:
      return CountHumanNames(gender, region);
    case race::WoodElf:
      return CountWoodElfNames();
    case race::Dwarf:
      return CountDwarfNames(gender);
    case race::Halfling:
      return CountHalflingNames(gender);
    default:
      return 0;
  }
}

}  // namespace tald
