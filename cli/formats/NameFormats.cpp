// The formats of names and what they share. The name formats are linked by tald-names and by
// the page, whose exports are tald-names's own output.
#include <charconv>

#include "cli/formats/FormatList.h"
#include "cli/formats/Formats.h"
#include "names/Catalogue.h"
#include "names/Race.h"

namespace tald::cli {

// Each format's own file defines it.
extern const NameFormat kTextNames;
extern const NameFormat kCsvNames;
extern const NameFormat kJsonNames;

namespace {

constexpr const NameFormat* kNameFormats[] = {&kTextNames, &kCsvNames, &kJsonNames};

}  // namespace

const NameFormat* FindNameFormat(std::string_view word) {
  return formats::FindFormat(NameFormats(), word);
}

std::span<const NameFormat* const> NameFormats() { return kNameFormats; }

std::span<const Choice> NameFormatChoices() {
  static const std::vector<Choice> choices = formats::ChoicesOf(NameFormats());
  return choices;
}

void AppendDecimal(std::int64_t value, std::string& out) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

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

std::string_view RaceWord(const NameRequest& request) { return RaceOf(request.race)->choice.word; }

std::string_view GenderWord(const NameRequest& request) {
  const Race& race = *RaceOf(request.race);
  if (!race.hasMale && !race.hasFemale) {
    return {};
  }
  const GenderIndex gender = request.gender == gender::Male ? gender::Male : gender::Female;
  return ChoiceOfCode(Genders(), gender).word;
}

std::string_view RegionWord(const NameRequest& request) {
  return RaceOf(request.race)->hasRegions ? RegionOf(request.region).choice.word
                                          : std::string_view();
}

bool HasParents(const NameRequest& request) { return RaceOf(request.race)->HasParents(); }

}  // namespace tald::cli
