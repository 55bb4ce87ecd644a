#pragma once

// How many different names tables can make, counted the slow way: every join of their texts
// made and the different ones counted. The tests hold the command line's counts to these,
// neither written by hand nor the program's own count (names/NameCount.h) read back.

#include <set>
#include <string>
#include <string_view>

#include "names/Catalogue.h"

namespace tald::testing {

using Texts = std::set<std::string>;

// The different texts of the table of that name: a list's entries, a table's faces or rows.
inline Texts TextsOf(std::string_view name) {
  Texts texts;
  const Table* table = FindTable(name);
  if (table == nullptr) {
    return texts;
  }
  if (table->kind == TableKind::Weighted) {
    for (const WeightedRow& row : table->rows) {
      texts.emplace(row.text);
    }
  } else {
    for (const std::string_view text : table->texts) {
      texts.emplace(text);
    }
  }
  return texts;
}

// Every text of `first` followed by `between` and every text of `second`.
inline Texts Joins(const Texts& first, std::string_view between, const Texts& second) {
  Texts joins;
  for (const std::string& a : first) {
    for (const std::string& b : second) {
      joins.insert(a + std::string(between) + b);
    }
  }
  return joins;
}

// Every name a Norscan man can have: his forenames, each with each of the Empire's surnames.
// The fewest of any selection, which tests use up whole.
inline std::size_t NorscanMen() {
  return Joins(TextsOf("NorscaMaleForenameTable"), " ", TextsOf("EmpireSurnames")).size();
}

}  // namespace tald::testing
