#include "names/NameCount.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "names/NameList.h"
#include "names/NameLists.h"
#include "names/WeightedRow.h"
#include "names/tables/DwarfFemaleForenameTable.h"
#include "names/tables/DwarfMaleForenameTable.h"
#include "names/tables/EmpireFemaleForenameTable.h"
#include "names/tables/EmpireMaleForenameTable.h"
#include "names/tables/HalflingFemaleForenameTable.h"
#include "names/tables/HalflingMaleForenameTable.h"
#include "names/tables/HalflingSurnameTable.h"
#include "names/tables/NorscaFemaleForenameTable.h"
#include "names/tables/NorscaMaleForenameTable.h"
#include "names/tables/WoodElfPrefixTable.h"
#include "names/tables/WoodElfSuffixTable.h"

namespace tald {

namespace {

// Texts, each once. The views point into the tables, the lists or `store`.
using Texts = std::vector<std::string_view>;

Texts Distinct(Texts texts) {
  std::sort(texts.begin(), texts.end());
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  return texts;
}

Texts TextsOf(std::span<const WeightedRow> rows) {
  Texts texts;
  for (const WeightedRow& row : rows) {
    texts.push_back(row.text);
  }
  return Distinct(std::move(texts));
}

Texts TextsOf(std::span<const std::string_view> faces) {
  return Distinct(Texts(faces.begin(), faces.end()));
}

Texts TextsOf(const NameList& list) {
  Texts texts;
  for (int position = 1; position <= list.Count(); ++position) {
    texts.push_back(list[position]);
  }
  return Distinct(std::move(texts));
}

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

// Where a human forename of this region comes from, as the human generator rolls it.
Texts HumanForenames(GenderIndex gender, RegionCode region) {
  const bool male = gender == gender::Male;
  switch (region) {
    case region::Norsca:
      return male ? TextsOf(NorscaMaleForenameTable) : TextsOf(NorscaFemaleForenameTable);
    case region::Wasteland:
    case region::Bretonnia:
    case region::Kislev:
    case region::Tilea:
    case region::Estalia:
      return TextsOf(ListsOfRegion(region).Forenames(gender));
    default:
      return male ? TextsOf(EmpireMaleForenameTable) : TextsOf(EmpireFemaleForenameTable);
  }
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
  return CountJoinedNames(HumanForenames(gender, region), TextsOf(ListsOfRegion(region).surnames));
}

std::uint64_t CountWoodElfNames() {
  // Each word is a prefix followed by its suffix; the name is two such words.
  std::vector<std::string> store;
  const Texts words = Concatenations(TextsOf(WoodElfPrefixTable), TextsOf(WoodElfSuffixTable), store);
  return CountJoinedNames(words, words);
}

std::uint64_t CountDwarfNames(GenderIndex gender) {
  // The surname is a parent's forename (the father's for a son, the mother's for a daughter),
  // or now and then a fresh forename of the same table, with the suffix that tells which.
  const bool male = gender == gender::Male;
  const Texts forenames =
      male ? TextsOf(DwarfMaleForenameTable) : TextsOf(DwarfFemaleForenameTable);
  std::vector<std::string> fromParent;
  std::vector<std::string> fresh;
  const Texts surnames =
      Union(Concatenations(forenames, {male ? "sson" : "sdottir"}, fromParent),
            Concatenations(forenames, {male ? "snev" : "sniz"}, fresh));
  return CountJoinedNames(forenames, surnames);
}

std::uint64_t CountHalflingNames(GenderIndex gender) {
  // The rare nickname stands between forename and surname, with a blank of its own.
  const Texts forenames = gender == gender::Male ? TextsOf(HalflingMaleForenameTable)
                                                 : TextsOf(HalflingFemaleForenameTable);
  const Texts surnames = TextsOf(HalflingSurnameTable);
  std::vector<std::string> nicknamed;
  return CountJoinedNames(forenames,
                          Union(surnames, Concatenations({"\"Scrumper\" "}, surnames, nicknamed)));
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
