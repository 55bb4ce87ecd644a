#include "cli/DiceList.h"

#include <optional>

#include "names/Numbers.h"
#include "names/files/JsonDocument.h"
#include "names/files/UsageError.h"

namespace tald::cli {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

std::int64_t ParseFace(std::string_view word) {
  // A face written "+5" is still a 5, and "-3" is read so that it is refused as no face of the
  // die it is rolled for.
  const std::optional<std::int64_t> face = ParseSignedDecimal(word);
  if (!face) {
    throw UsageError("--dice: '" + Echo(word) +
                     "' is not a roll; give whole numbers separated by commas or blanks");
  }
  return *face;
}

}  // namespace

std::vector<std::int64_t> ParseDiceList(std::span<const std::string> arguments) {
  // The arguments are one list: "--dice 8, 1" as the shell splits it is still 8 and 1.
  std::string list;
  for (const std::string& argument : arguments) {
    list += list.empty() ? "" : " ";
    list += argument;
  }
  std::vector<std::int64_t> faces;
  bool empty_item = false;
  std::size_t item_start = 0;
  while (item_start <= list.size()) {
    std::size_t item_end = list.find(',', item_start);
    if (item_end == std::string::npos) {
      item_end = list.size();
    }
    const std::size_t before = faces.size();
    std::size_t at = item_start;
    while (at < item_end) {
      if (IsBlank(list[at])) {
        ++at;
        continue;
      }
      std::size_t end = at;
      while (end < item_end && !IsBlank(list[end])) {
        ++end;
      }
      faces.push_back(ParseFace(std::string_view(list).substr(at, end - at)));
      at = end;
    }
    empty_item = empty_item || faces.size() == before;
    item_start = item_end + 1;
  }
  if (faces.empty()) {
    throw UsageError("--dice: no rolls given; give whole numbers separated by commas or blanks");
  }
  // A slip such as "8,,1" may have lost a roll: better to ask than to read the rest shifted.
  if (empty_item) {
    throw UsageError("--dice: '" + Echo(list) +
                     "' has an empty place between commas; give one whole "
                     "number between each two");
  }
  return faces;
}

}  // namespace tald::cli
