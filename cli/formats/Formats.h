#pragma once

// The output formats of tald-names, one file each in this folder, looked up by the word
// --format takes: formats of names (text, csv, json) and formats of tables (text, json,
// foundry). Each writes into a caller's buffer, which the caller sends out in large blocks.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Request.h"
#include "dice/Dice.h"
#include "names/Catalogue.h"

namespace tald::cli {

// One name as it was rolled, and for a race with parents the parents it was rolled with.
struct NameRecord {
  std::string name;
  std::vector<DieRoll> rolls;
  std::string_view mother;
  std::string_view father;
};

struct NameFormat {
  std::string_view word;
  bool showsRolls;  // whether each name's rolls must be recorded for it
  // Before the first name (a header, an opening bracket), each name (`first` for the first of
  // the batch), and after the last.
  void (*start)(const NameRequest& request, std::string& out);
  void (*name)(const NameRequest& request, const NameRecord& record, bool first, std::string& out);
  void (*end)(const NameRequest& request, std::string& out);
  // What a file of it is called and holds, for the page's export of it: its caption ("Export
  // CSV"), its file name's extension and its media type.
  std::string_view caption;
  std::string_view extension;
  std::string_view mediaType;
};

struct TableFormat {
  std::string_view word;
  std::string_view help;  // said of it in --help, after its word; may be empty
  // `all` is true when the user named no table: every table in force is given.
  void (*write)(std::span<const Table* const> tables, bool all, std::string& out);
  // A file for each table in the folder `dir` (--output-dir); null for a format that has no
  // files of its own. A format that has them prints one table alone.
  void (*writeFiles)(std::span<const Table* const> tables, const std::string& dir);
};

// In the order --help lists them; the first is the default.
std::span<const NameFormat* const> NameFormats();
std::span<const TableFormat* const> TableFormats();

// The format of that word, in any letter case; null if none has it.
const NameFormat* FindNameFormat(std::string_view word);
const TableFormat* FindTableFormat(std::string_view word);

// Their words as choices of --format, the code of each its place in the list.
std::span<const Choice> NameFormatChoices();
std::span<const Choice> TableFormatChoices();

// What the formats share.
void AppendDecimal(std::int64_t value, std::string& out);
// A CSV field, quoted when it holds a comma, a double quote or a line break; a double quote
// within is doubled (RFC 4180). A field that a spreadsheet would take for a formula starts
// with an apostrophe.
void AppendCsvField(std::string_view field, std::string& out);
// The words of a name's race, gender and region as --race, --gender and --region take them;
// empty where the race has no such choice.
std::string_view RaceWord(const NameRequest& request);
std::string_view GenderWord(const NameRequest& request);
std::string_view RegionWord(const NameRequest& request);
// Whether the race's names are made from parents, whose forenames a record carries.
bool HasParents(const NameRequest& request);

}  // namespace tald::cli
