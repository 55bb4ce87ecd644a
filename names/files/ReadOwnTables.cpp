#include "names/files/ReadOwnTables.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "names/NearestName.h"
#include "names/Numbers.h"
#include "names/TablesInForce.h"
#include "names/TextLines.h"
#include "names/TextRule.h"
#include "names/Unicode.h"
#include "names/files/JsonDocument.h"
#include "names/files/JsonFields.h"
#include "names/files/UsageError.h"

namespace tald {

namespace {

using Json = nlohmann::json;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A file's text without the byte order mark that some editors put first.
std::string_view WithoutMark(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) {
    text.remove_prefix(kByteOrderMark.size());
  }
  return text;
}

// The first byte that is not part of well-formed UTF-8, or npos.
std::size_t FirstBadUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0;
    const std::size_t length = unicode::DecodeUtf8(text, i, c);
    if (length == 0) {
      return i;
    }
    i += length;
  }
  return std::string_view::npos;
}

void RequireUtf8(const std::string& where, std::string_view text) {
  if (const std::size_t bad = FirstBadUtf8(text); bad != std::string_view::npos) {
    throw UsageError(where + ": not UTF-8 at " + LineAndColumn(text, bad));
  }
}

std::string Fault(const std::string& where, const TableFault& fault, std::string_view entry) {
  std::string message = where;
  if (fault.entry) {
    message += ", " + std::string(entry) + " " + std::to_string(*fault.entry + 1);
  }
  return message + ": " + fault.what;
}

// The table's name from its "name", composed, or the mistake in it. A name that breaks the rule
// is not echoed: it may hold what a terminal takes for a command.
std::string TableName(const std::string& where, const Json& object) {
  if (!object.contains("name")) {
    throw UsageError(where + ": the table has no 'name'");
  }
  const std::string name = unicode::Composed(Text(where, object["name"], "name"));
  if (const std::string fault = TextFault(name, "the table's name"); !fault.empty()) {
    throw UsageError(where + ": " + fault);
  }
  return name;
}

// Where a table is, for the messages about it: by its name once the name is known to be sound,
// by its place in the file before.
std::string WhereTableIs(const std::string& file, const std::string& numbered, const Json& object) {
  if (object.is_object() && object.contains("name") && object["name"].is_string()) {
    const std::string named = unicode::Composed(object["name"].get<std::string>());
    if (TextFault(named, "").empty()) {
      return file + ", table " + named;
    }
  }
  return numbered;
}

// A "kind" given must be the kind of the table it takes the place of; a table of a race's own
// may call its texts a list or faces.
void RequireKindAgrees(const std::string& where, const Json& object, const Table& builtIn,
                       bool catalogued) {
  if (!object.contains("kind")) {
    return;
  }
  const std::string kind = Text(where, object["kind"], "kind");
  const bool agrees = catalogued ? kind == KindName(builtIn.kind)
                      : builtIn.kind == TableKind::Weighted
                          ? kind == KindName(TableKind::Weighted)
                          : kind == KindName(TableKind::List) || kind == KindName(TableKind::Faces);
  if (!agrees) {
    throw UsageError(where + ": the kind is '" + Echo(kind) + "', but " +
                     std::string(builtIn.name) + " is a " + std::string(KindName(builtIn.kind)) +
                     " table");
  }
}

OwnEntries TableOfEntries(const std::string& where, const Json& entries, const Table& builtIn) {
  if (!entries.is_array()) {
    throw UsageError(where + ": 'entries' must be an array of names");
  }
  OwnEntries table;
  table.kind = builtIn.kind == TableKind::Weighted ? TableKind::List : builtIn.kind;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    table.texts.push_back(
        unicode::Composed(Text(where + ", entry " + std::to_string(i + 1), entries[i], "entry")));
  }
  return table;
}

OwnEntries TableOfRows(const std::string& where, const Json& rows) {
  if (!rows.is_array()) {
    throw UsageError(where + ": 'rows' must be an array of rows");
  }
  OwnEntries table;
  table.kind = TableKind::Weighted;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string at = where + ", row " + std::to_string(i + 1);
    OnlyKeys(at, rows[i], {"low", "high", "text"});
    for (const char* field : {"low", "high", "text"}) {
      if (!rows[i].contains(field)) {
        throw UsageError(at + ": the row has no '" + field + "'");
      }
    }
    table.rows.push_back({WholeNumber(at, rows[i]["low"], "low"),
                          WholeNumber(at, rows[i]["high"], "high"),
                          unicode::Composed(Text(at, rows[i]["text"], "text"))});
  }
  return table;
}

// "sides", which a file need not give, must be the die the table's entries or rows make.
void RequireSidesAgree(const std::string& where, const Json& object, const OwnEntries& table) {
  if (!object.contains("sides")) {
    return;
  }
  const std::int64_t sides = WholeNumber(where, object["sides"], "sides");
  const std::int64_t die = table.kind == TableKind::Weighted
                               ? table.rows.back().high
                               : static_cast<std::int64_t>(table.texts.size());
  if (sides != die) {
    throw UsageError(where + ": 'sides' is " + std::to_string(sides) +
                     ", but the table's die is 1D" + std::to_string(die));
  }
}

OwnTable TableOfJson(const std::string& file, std::size_t ordinal, const Json& object) {
  const std::string numbered = file + ", table " + std::to_string(ordinal);
  OnlyKeys(WhereTableIs(file, numbered, object), object,
           {"name", "kind", "sides", "entries", "rows"});
  const std::string name = TableName(numbered, object);
  const std::string where = file + ", table " + name;
  if (object.contains("entries") == object.contains("rows")) {
    throw UsageError(where + ": give either 'entries' or 'rows'");
  }
  // A name the catalogue does not have is a table of a race of the user's, of the kind it holds.
  const Table* catalogued = FindTable(name);
  const Table ownKind{name, object.contains("rows") ? TableKind::Weighted : TableKind::Faces};
  const Table& builtIn = catalogued != nullptr ? *catalogued : ownKind;
  RequireKindAgrees(where, object, builtIn, catalogued != nullptr);
  OwnEntries table = object.contains("entries") ? TableOfEntries(where, object["entries"], builtIn)
                                                : TableOfRows(where, object["rows"]);
  if (const auto fault = CheckOwnTable(builtIn, table)) {
    throw UsageError(Fault(where, *fault, table.kind == TableKind::Weighted ? "row" : "entry"));
  }
  RequireSidesAgree(where, object, table);
  return {catalogued, std::move(table), where, name, numbered};
}

// "12" as a whole number of at most nine decimal digits (more than any die has), or nothing.
std::optional<std::int64_t> Decimal(std::string_view digits) {
  if (digits.size() > 9) {
    return std::nullopt;
  }
  const std::optional<std::uint64_t> n = ParseDecimal(digits);
  return n ? std::optional<std::int64_t>(static_cast<std::int64_t>(*n)) : std::nullopt;
}

std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  ForEachLine(text, [&lines](std::string_view line) { lines.push_back(line); });
  return lines;
}

// The entry of a list's line `number`: the line, or "N<TAB>NAME" as `tald-names tables NAME`
// prints the entry of face N. A tab is no part of a name, so a line that holds one is of that
// form, and N must be the line's own number.
std::string_view ListEntry(const std::string& line, std::string_view entry, std::size_t number) {
  const std::size_t tab = entry.find('\t');
  if (tab == std::string_view::npos) {
    return entry;
  }
  const auto face = Decimal(entry.substr(0, tab));
  if (!face || static_cast<std::size_t>(*face) != number) {
    throw UsageError(line + ": expected a name, or '" + std::to_string(number) +
                     "<TAB>NAME' as 'tald-names tables' prints the entry of face " +
                     std::to_string(number));
  }
  return entry.substr(tab + 1);
}

// "LOW-HIGH NAME" or "FACE NAME", with blanks or tabs before the name and, as people write
// ranges, around the dash ("1 - 9 Alaric"); so rows that `tald-names tables NAME` prints read
// back too. A low roll of -1 when the line is of neither form.
OwnRow WeightedLine(std::string_view entry) {
  constexpr std::string_view kBlanks = " \t";
  const auto number = [&entry](std::size_t& at) {
    const std::size_t start = at;
    while (at < entry.size() && entry[at] >= '0' && entry[at] <= '9') {
      ++at;
    }
    return Decimal(entry.substr(start, at - start));
  };
  const auto skipBlanks = [&entry, kBlanks](std::size_t at) {
    const std::size_t next = entry.find_first_not_of(kBlanks, at);
    return next == std::string_view::npos ? entry.size() : next;
  };
  std::size_t at = 0;
  const auto low = number(at);
  std::size_t next = skipBlanks(at);
  auto high = low;
  if (low && next < entry.size() && entry[next] == '-') {
    at = skipBlanks(next + 1);
    high = number(at);
    next = skipBlanks(at);
  }
  // The name is parted from the range by at least one blank or tab.
  if (!low || !high || next == at || next == entry.size()) {
    return {-1, -1, {}};
  }
  return {*low, *high, std::string(entry.substr(next))};
}

OwnTablesFile ReadJsonFile(const std::string& where, std::string_view text) {
  if (text.size() > kMaxFileBytes) {
    throw UsageError(FileTooLarge(where, kMaxFileBytes));
  }
  RequireUtf8(where, text);
  OwnTablesFile file;
  std::vector<bool> taken;
  const Json document = ReadJsonDocument(where, text, [&](std::size_t ordinal, Json& table) {
    file.tables.push_back(TableOfJson(where, ordinal, table));
    taken.resize(ordinal, false);
    taken[ordinal - 1] = true;
  });
  OnlyKeys(where, document, {"tables", "races"});
  if (!document.contains("tables") || !document["tables"].is_array()) {
    throw UsageError(where +
                     ": expected {\"tables\": [...]}, as 'tald-names tables --format json' writes");
  }
  // Every member that is an object has been taken; any other is no table.
  const Json& list = document["tables"];
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i >= taken.size() || !taken[i]) {
      TableOfJson(where, i + 1, list[i]);
    }
  }
  if (document.contains("races")) {
    file.races = RacesOfJson(where, document["races"]);
  }
  return file;
}

OwnTable ReadTextFile(const std::string& where, const Table& builtIn, std::string_view file) {
  if (file.size() > kMaxFileBytes) {
    throw UsageError(FileTooLarge(where, kMaxFileBytes));
  }
  const std::string_view text = WithoutMark(file);
  RequireUtf8(where, text);
  const std::string at = where + ", table " + std::string(builtIn.name);
  OwnEntries table;
  table.kind = builtIn.kind == TableKind::Weighted ? TableKind::Weighted : builtIn.kind;
  const std::vector<std::string_view> lines = LinesOf(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = at + ", line " + std::to_string(i + 1);
    const std::string_view entry = lines[i];
    if (entry.find_first_not_of(" \t") == std::string_view::npos) {
      throw UsageError(line + ": the line is blank");
    }
    if (table.kind != TableKind::Weighted) {
      table.texts.push_back(unicode::Composed(ListEntry(line, entry, i + 1)));
      continue;
    }
    const OwnRow row = WeightedLine(entry);
    if (row.low < 0) {
      // A range of more digits than any die has is past it, and said so as written.
      const std::string_view range = entry.substr(0, entry.find_first_of(" \t"));
      if (range.size() > 9 && range.find_first_of("0123456789") == 0 &&
          range.find_first_not_of("0123456789-") == std::string_view::npos) {
        throw UsageError(line + ": the row " + Echo(range) + " goes past the largest die, 1D" +
                         GroupedNumber(kMaxOwnDie));
      }
      throw UsageError(line + ": expected 'LOW-HIGH NAME', such as '1-9 Alaric'");
    }
    table.rows.push_back(row);
    table.rows.back().text = unicode::Composed(row.text);
  }
  if (const auto fault = CheckOwnTable(builtIn, table)) {
    throw UsageError(Fault(at, *fault, "line"));
  }
  // A table of a race of the user's is in force, but is not the catalogue's.
  return {FindTable(builtIn.name), std::move(table), at, std::string(builtIn.name), at};
}

}  // namespace

void NoTableNamed(const std::string& where, const std::string& name) {
  const std::string_view nearest = NearestTableName(name);
  throw UsageError(where + ": there is no table named '" + Echo(name) + "'" +
                   (nearest.empty() ? "; 'tald-names tables' lists them"
                                    : "; did you mean " + std::string(nearest) + "?"));
}

std::string FileTooLarge(const std::string& where, std::size_t limit) {
  return where + ": the file is larger than " + std::to_string(limit >> 20) + " MiB";
}

std::string_view OptionOf(const OwnFile& file) {
  return file.table.empty() ? "--tables" : "--table";
}

OwnFile OwnFileOfSpec(const std::string& spec) {
  const std::size_t equals = spec.find('=');
  if (equals == std::string::npos || equals == 0 || equals + 1 == spec.size()) {
    throw UsageError("--table: '" + Echo(spec) + "' is not NAME=FILE");
  }
  return {spec.substr(equals + 1), spec.substr(0, equals)};
}

const Table& TableOfFile(const OwnFile& file) {
  const Table* table = FindTableInForce(file.table);
  if (table == nullptr) {
    NoTableNamed(std::string(OptionOf(file)) + " " + file.path, file.table);
  }
  return *table;
}

OwnTablesFile ReadOwnFile(const OwnFile& file, std::string_view text) {
  const std::string where = std::string(OptionOf(file)) + " " + file.path;
  if (file.table.empty()) {
    return ReadJsonFile(where, text);
  }
  OwnTablesFile read;
  read.tables.push_back(ReadTextFile(where, TableOfFile(file), text));
  return read;
}

}  // namespace tald
