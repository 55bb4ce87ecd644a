/*
 * Keeps the two lists of output formats, finds a format by its word, and holds the helpers that
 * the formats share for numbers, CSV fields and the words of a request. The formats are defined in
 * their own files and only their addresses are taken here. The helpers append to the caller's
 * buffer and never clear it.
 */
#include "cli/formats/Formats.h"

#include <charconv>

#include "names/Catalogue.h"
#include "names/Race.h"

namespace tald::cli {

// Each format's own file defines it.
extern const NameFormat kTextNames;
// A const at namespace scope is private to its file by default, so the definition needs `extern`
// as well for the linker to find it.
extern const NameFormat kCsvNames;
extern const NameFormat kJsonNames;
extern const TableFormat kTextTables;
extern const TableFormat kJsonTables;
extern const TableFormat kFoundryTables;

namespace {

// Holding addresses alone, the array is a constant and does not depend on the order in which the
// files' objects are initialised.
constexpr const NameFormat* kNameFormats[] = {&kTextNames, &kCsvNames, &kJsonNames};
constexpr const TableFormat* kTableFormats[] = {&kTextTables, &kJsonTables, &kFoundryTables};

template <typename Format>
std::vector<Choice> ChoicesOf(std::span<const Format* const> formats) {
  std::vector<Choice> choices;
  for (std::size_t i = 0; i < formats.size(); ++i) {
    // The code is the place in the list, so csv, second of the name formats, gets 1; it must fit
    // in eight bits.
    choices.push_back({static_cast<std::uint8_t>(i), formats[i]->word, formats[i]->word});
  }
  return choices;
}

template <typename Format>
const Format* FindFormat(std::span<const Format* const> formats, std::string_view word) {
  for (const Format* format : formats) {
    if (EqualsIgnoringCase(format->word, word)) {
      return format;
    }
  }
  return nullptr;
}

}  // namespace

const NameFormat* FindNameFormat(std::string_view word) { return FindFormat(NameFormats(), word); }

const TableFormat* FindTableFormat(std::string_view word) {
  return FindFormat(TableFormats(), word);
}

std::span<const NameFormat* const> NameFormats() { return kNameFormats; }
std::span<const TableFormat* const> TableFormats() { return kTableFormats; }

std::span<const Choice> NameFormatChoices() {
  // Built once, at the first call, and static because the returned span views it.
  static const std::vector<Choice> choices = ChoicesOf(NameFormats());
  return choices;
}

std::span<const Choice> TableFormatChoices() {
  static const std::vector<Choice> choices = ChoicesOf(TableFormats());
  return choices;
}

// The longest 64-bit value takes 20 characters with its sign, so 24 always suffice and the
// result's error code needs no check.
void AppendDecimal(std::int64_t value, std::string& out) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// The two protections are independent: =1+1 becomes '=1+1 without quotes, while =1,"a" becomes
// "'=1,""a""".
void AppendCsvField(std::string_view field, std::string& out) {
  // A spreadsheet takes a cell that starts so for a formula ("=1+1 Yi"), which may do
  // anything when the file is opened: a leading apostrophe keeps it text.
  const bool formula =
      !field.empty() && std::string_view("=+-@\t\r").find(field.front()) != std::string_view::npos;
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    if (formula) {
      out += '\'';
    }
    out += field;
    return;
  }
  out += '"';
  // Goes inside the quotes, so that it is still the cell's first character once a reader has
  // stripped them.
  if (formula) {
    out += '\'';
  }
  for (const char c : field) {
    if (c == '"') {
      out += '"';
    }
    out += c;
  }
  out += '"';
}

// The race must be a known one, as the result of RaceOf is dereferenced unchecked here and in the
// functions below.
std::string_view RaceWord(const NameRequest& request) { return RaceOf(request.race)->choice.word; }

std::string_view GenderWord(const NameRequest& request) {
  const Race& race = *RaceOf(request.race);
  if (!race.hasMale && !race.hasFemale) {
    return {};
  }
  // Any value other than Male counts as Female.
  const GenderIndex gender = request.gender == gender::Male ? gender::Male : gender::Female;
  return ChoiceOfCode(Genders(), gender).word;
}

std::string_view RegionWord(const NameRequest& request) {
  return RaceOf(request.race)->hasRegions ? RegionOf(request.region).choice.word
                                          : std::string_view();
}

// The CSV header and its rows both ask this, which keeps them at the same number of columns, seven
// with parents and five without.
bool HasParents(const NameRequest& request) { return RaceOf(request.race)->HasParents(); }

}  // namespace tald::cli
