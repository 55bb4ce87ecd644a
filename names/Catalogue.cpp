/*
 * Finds tables, choices and regions by name, code or item in the catalogue's data. Lookups by name
 * walk their entries in order and give the first match, ignoring letter case. What they return
 * points at the entry itself and is not a copy.
 */
#include "names/Catalogue.h"

#include "names/Unicode.h"
#include "names/internal/CatalogueData.h"

namespace tald {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

namespace {

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

// Two ASCII texts are compared byte by byte. If either has another character both are folded
// first, since folding can change a text's length and a test of sizes would then mislead.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (!unicode::IsAscii(a) || !unicode::IsAscii(b)) {
    return unicode::Folded(a) == unicode::Folded(b);
  }
  return EqualsIgnoringAsciiCase(a, b);
}

std::span<const Table> Tables() { return catalogue::gTablesInForce; }

const Table* FindTable(std::string_view name) {
  // The catalogue's names are ASCII: another name is one of them only if its key is.
  std::string key;
  // A name that is not ASCII may still fold to an ASCII key and is then looked up by it. The key
  // is declared outside this block because name views it in the loop below.
  if (!unicode::IsAscii(name)) {
    key = unicode::Folded(name);
    if (!unicode::IsAscii(key)) {
      return nullptr;
    }
    name = key;
  }
  for (const Table& table : Tables()) {
    if (EqualsIgnoringAsciiCase(table.name, name)) {
      return &table;
    }
  }
  return nullptr;
}

const Choice* FindChoice(std::span<const Choice> choices, std::string_view text) {
  for (const Choice& choice : choices) {
    if (EqualsIgnoringCase(text, choice.word) || EqualsIgnoringCase(text, choice.caption)) {
      return &choice;
    }
  }
  return nullptr;
}

const Choice& ChoiceOfCode(std::span<const Choice> choices, std::uint8_t code) {
  for (const Choice& choice : choices) {
    if (choice.code == code) {
      return choice;
    }
  }
  // Needs a list of at least one choice: the front of an empty span is undefined.
  return choices.front();
}

std::string AllowedTokens(std::span<const Choice> choices) {
  std::string list;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (i > 0) {
      // Of three words, the second gets a comma before it and the third " or "; a single word
      // stands alone.
      list += i + 1 == choices.size() ? " or " : ", ";
    }
    list += choices[i].word;
  }
  return list;
}

std::string_view KindName(TableKind kind) {
  switch (kind) {
    case TableKind::List:
      return "list";
    case TableKind::Faces:
      return "faces";
    case TableKind::Weighted:
      return "weighted";
  }
  return "";
}

std::span<const Choice> Genders() { return catalogue::kGenders; }
std::span<const Region> Regions() { return catalogue::kRegions; }
std::span<const Choice> RegionChoices() { return catalogue::kRegionChoices; }

const Region& RegionOf(RegionCode code) {
  return catalogue::kRegions[catalogue::kRegionSlotOfCode[code]];
}

const Region* RegionOfItem(int item) {
  // A negative item is turned away before the cast below, which would make it a huge index.
  if (item < 0 || item >= static_cast<int>(catalogue::kRegions.size())) {
    return nullptr;
  }
  return &catalogue::kRegions[static_cast<std::size_t>(item)];
}

}  // namespace tald
