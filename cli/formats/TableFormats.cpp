// The formats of tables, in the order --help lists them.
#include "cli/formats/FormatList.h"
#include "cli/formats/Formats.h"

namespace tald::cli {

// Each format's own file defines it.
extern const TableFormat kTextTables;
extern const TableFormat kJsonTables;
extern const TableFormat kFoundryTables;

namespace {

constexpr const TableFormat* kTableFormats[] = {&kTextTables, &kJsonTables, &kFoundryTables};

}  // namespace

const TableFormat* FindTableFormat(std::string_view word) {
  return formats::FindFormat(TableFormats(), word);
}

std::span<const TableFormat* const> TableFormats() { return kTableFormats; }

std::span<const Choice> TableFormatChoices() {
  static const std::vector<Choice> choices = formats::ChoicesOf(TableFormats());
  return choices;
}

}  // namespace tald::cli
