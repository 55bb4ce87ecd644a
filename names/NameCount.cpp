#include "names/NameCount.h"

#include <algorithm>
#include <string>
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

Texts TextsNamed(std::string_view name) { return TextsOf(*FindTable(name)); }

// Every text of `heads` followed by one of `tails`, kept in `store`: for sets the size of a
// table, not of their product.
Texts Concatenations(const Texts& heads, const Texts& tails, std::vector<std::string>& store) {
  store.clear();
  store.reserve(heads.size() * tails.size());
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

// The suffixes a Dwarf's surname takes, from a parent's forename or from a fresh one.
constexpr std::string_view kSonSuffixes[] = {"sson", "snev"};
constexpr std::string_view kDaughterSuffixes[] = {"sdottir", "sniz"};
// The Halfling nickname, with its trailing blank, or none.
constexpr std::string_view kNicknames[] = {"", "\"Scrumper\" "};
constexpr std::string_view kBlank[] = {" "};

// The most Wood Elf words holding a blank that a count lists: some hundred megabytes.
constexpr std::size_t kMaxListedWords = 4'000'000;

}  // namespace

NameTotal CountJoinedNames(std::span<const std::string_view> firsts,
                           std::span<const std::string_view> seconds) {
  return CountJoined(firsts, seconds, " ");
}

NameTotal CountHumanNames(GenderIndex gender, RegionCode region) {
  const Region& lists = RegionOf(region);
  return CountJoinedNames(TextsOf(lists.RandomForenames(gender)), TextsOf(*lists.surnames));
}

NameTotal CountWoodElfNames() {
  // Each word is a prefix followed by a suffix; the name is two such words. The words are as
  // many as the tables' product (2^32 at their largest), so they are counted, not listed.
  const Texts prefixTexts = TextsNamed("WoodElfPrefixTable");
  const Texts suffixTexts = TextsNamed("WoodElfSuffixTable");
  const TextSet prefixes(prefixTexts);
  const TextSet suffixes(suffixTexts);
  const NameTotal words = CountJoined(prefixTexts, suffixTexts, "");
  if (!prefixes.HasByte(' ') && !suffixes.HasByte(' ')) {
    // The blank between the words is then the only one, and tells them apart.
    return words * words;
  }
  // Two names are one text only through words that hold a blank: those are listed.
  const auto holdsBlank = [](std::string_view text) {
    return text.find(' ') != std::string_view::npos;
  };
  std::size_t listed = 0;
  for (const std::string_view prefix : prefixTexts) {
    listed += holdsBlank(prefix) ? suffixTexts.size()
                                 : static_cast<std::size_t>(std::count_if(
                                       suffixTexts.begin(), suffixTexts.end(), holdsBlank));
  }
  if (listed > kMaxListedWords) {
    throw CountTooLarge(std::to_string(listed) +
                        " of the Wood Elf words hold a blank, more than the " +
                        std::to_string(kMaxListedWords) + " that can be compared");
  }
  std::vector<std::string> blankWords;
  blankWords.reserve(listed);
  for (const std::string_view prefix : prefixTexts) {
    for (const std::string_view suffix : suffixTexts) {
      if (holdsBlank(prefix) || holdsBlank(suffix)) {
        blankWords.push_back(std::string(prefix) + std::string(suffix));
      }
    }
  }
  std::sort(blankWords.begin(), blankWords.end());
  blankWords.erase(std::unique(blankWords.begin(), blankWords.end()), blankWords.end());
  const auto isWord = [&prefixes, &suffixes](const HashedText& text, std::size_t from,
                                             std::size_t to) {
    for (const std::size_t length : prefixes.Lengths()) {
      if (from + length >= to) {
        break;
      }
      if (prefixes.Contains(text, from, from + length) &&
          suffixes.Contains(text, from + length, to)) {
        return true;
      }
    }
    return false;
  };
  JoinSide first{words, {}, [&isWord](const HashedText& text, std::size_t from, std::size_t to) {
                   return to > from && text.Text()[to - 1] == ' ' && isWord(text, from, to - 1);
                 }};
  for (const std::string& word : blankWords) {
    first.collisionCandidates.push_back(word + " ");
  }
  const JoinSide second{words, std::move(blankWords), isWord};
  return CountJoined(first, second);
}

NameTotal CountDwarfNames(GenderIndex gender) {
  // The surname is a parent's forename (the father's for a son, the mother's for a daughter),
  // or now and then a fresh forename of the same table, with the suffix that tells which.
  const bool male = gender == gender::Male;
  const Texts forenames =
      male ? TextsNamed("DwarfMaleForenameTable") : TextsNamed("DwarfFemaleForenameTable");
  std::vector<std::string> store;
  const Texts surnames = Concatenations(forenames,
                                        Texts(std::begin(male ? kSonSuffixes : kDaughterSuffixes),
                                              std::end(male ? kSonSuffixes : kDaughterSuffixes)),
                                        store);
  return CountJoinedNames(forenames, surnames);
}

NameTotal CountHalflingNames(GenderIndex gender) {
  // The rare nickname stands between forename and surname, with a blank of its own.
  const Texts forenames = gender == gender::Male ? TextsNamed("HalflingMaleForenameTable")
                                                 : TextsNamed("HalflingFemaleForenameTable");
  const Texts surnames = TextsNamed("HalflingSurnameTable");
  std::vector<std::string> nicknamed;
  return CountJoinedNames(forenames,
                          Union(surnames, Concatenations({kNicknames[1]}, surnames, nicknamed)));
}

const TextSet* MakeableNames::Add(TextSet set) {
  sets_.push_back(std::move(set));
  return &sets_.back();
}

MakeableNames::MakeableNames(RaceIndex race, GenderIndex gender, RegionCode region) {
  const bool male = gender == gender::Male;
  const auto table = [](std::string_view name) { return TextSet(TextsNamed(name)); };
  const TextSet* blank = Add(TextSet(std::span(kBlank)));
  switch (race) {
    case race::Human:
      parts_ = {Add(TextSet(TextsOf(RegionOf(region).RandomForenames(gender)))), blank,
                Add(TextSet(TextsOf(*RegionOf(region).surnames)))};
      break;
    case race::WoodElf: {
      const TextSet* prefixes = Add(table("WoodElfPrefixTable"));
      const TextSet* suffixes = Add(table("WoodElfSuffixTable"));
      parts_ = {prefixes, suffixes, blank, prefixes, suffixes};
      break;
    }
    case race::Dwarf: {
      // The surname is made of a forename of the same table.
      const TextSet* forenames =
          Add(table(male ? "DwarfMaleForenameTable" : "DwarfFemaleForenameTable"));
      parts_ = {forenames, blank, forenames,
                Add(TextSet(std::span(male ? kSonSuffixes : kDaughterSuffixes)))};
      break;
    }
    case race::Halfling:
      parts_ = {Add(table(male ? "HalflingMaleForenameTable" : "HalflingFemaleForenameTable")),
                blank, Add(TextSet(std::span(kNicknames))), Add(table("HalflingSurnameTable"))};
      break;
    default:
      break;
  }
  for (const TextSet* part : parts_) {
    longest_ += part->Longest();
  }
}

bool MakeableNames::CanMake(std::string_view name) const {
  return !parts_.empty() && name.size() <= longest_ && CanSplit(name, parts_);
}

NameTotal CountRandomNames(RaceIndex race, GenderIndex gender, RegionCode region) {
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
