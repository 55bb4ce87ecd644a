#include "cli/TableFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>

#include "cli/Choices.h"

// Windows has no exec for a descriptor to leak into, and reads text files in text mode unless told
// otherwise, which would turn CR LF into LF and stop at a Ctrl+Z unseen: the bytes must come as
// they are, as on Linux.
#ifndef O_CLOEXEC
#define O_CLOEXEC 0
#endif
#ifndef O_BINARY
#define O_BINARY 0
#endif

namespace tald::cli {

namespace {

using Json = nlohmann::json;

// The whole of a file, refused when it is missing, unreadable or too large. Read through to the
// end rather than trusting its size, so a device or a pipe cannot make it larger unseen.
std::string ReadFile(const std::string& option, const std::string& path,
                     std::size_t limit = kMaxFileBytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_BINARY);
  if (fd < 0) {
    throw UsageError(option + " " + path + ": " + std::strerror(errno));
  }
  std::string text;
  // The size is only a hint, to read into place at once; the reads below are what count.
  struct stat status {};
  if (::fstat(fd, &status) == 0 && status.st_size > 0) {
    text.reserve(std::min(static_cast<std::size_t>(status.st_size), limit) + 1);
  }
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      const int error = errno;
      ::close(fd);
      throw UsageError(option + " " + path + ": " + std::strerror(error));
    }
    if (got == 0) {
      break;
    }
    text.append(buffer, static_cast<std::size_t>(got));
    if (text.size() > limit) {
      ::close(fd);
      throw UsageError(option + " " + path + ": the file is larger than " +
                       std::to_string(limit >> 20) + " MiB");
    }
  }
  ::close(fd);
  return text;
}

// The line and column (from 1) of a byte of `text`.
std::string LineAndColumn(std::string_view text, std::size_t byte) {
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U) {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The first byte that is not part of well-formed UTF-8, or npos.
std::size_t FirstBadUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0;
    const std::size_t length = DecodeUtf8(text, i, c);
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

const Table& TableNamed(const std::string& where, const std::string& name) {
  const Table* table = FindTable(name);
  if (table == nullptr) {
    throw UsageError(where + ": there is no table named '" + name + "'; did you mean " +
                     std::string(NearestTableName(name)) + "?");
  }
  return *table;
}

std::string Fault(const std::string& where, const TableFault& fault, std::string_view entry) {
  std::string message = where;
  if (fault.entry) {
    message += ", " + std::string(entry) + " " + std::to_string(*fault.entry + 1);
  }
  return message + ": " + fault.what;
}

// The parser's own message without its prefix and position, which are given our way.
std::string ParseMessage(const Json::parse_error& error) {
  std::string what = error.what();
  if (const std::size_t at = what.find(": ", what.find("column")); at != std::string::npos) {
    what = what.substr(at + 2);
  }
  return what;
}

// Refuses a key that an object holds twice: the parser would quietly keep the last.
class DuplicateKeys {
 public:
  explicit DuplicateKeys(std::string where) : where_(std::move(where)) {}

  bool operator()(int depth, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
        keys_.emplace_back();
        if (depth == 2) {
          ++table_;
          row_ = 0;
        } else if (depth == 4) {
          ++row_;
        }
        break;
      case Json::parse_event_t::object_end:
        keys_.pop_back();
        break;
      case Json::parse_event_t::key:
        if (!keys_.back().insert(parsed.get<std::string>()).second) {
          std::string place = where_;
          if (table_ > 0 && depth >= 3) {
            place += ", table " + std::to_string(table_);
          }
          if (row_ > 0 && depth >= 5) {
            place += ", row " + std::to_string(row_);
          }
          throw UsageError(place + ": the key '" + parsed.get<std::string>() + "' is given twice");
        }
        break;
      default:
        break;
    }
    return true;
  }

 private:
  std::string where_;
  std::vector<std::set<std::string>> keys_;
  int table_ = 0;
  int row_ = 0;
};

void OnlyKeys(const std::string& where, const Json& object, std::initializer_list<std::string_view> keys) {
  if (!object.is_object()) {
    throw UsageError(where + ": expected an object");
  }
  for (const auto& [key, value] : object.items()) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      throw UsageError(where + ": unknown field '" + key + "'");
    }
  }
}

std::int64_t WholeNumber(const std::string& where, const Json& value, std::string_view field) {
  if (!value.is_number_integer()) {
    throw UsageError(where + ": '" + std::string(field) + "' must be a whole number");
  }
  return value.get<std::int64_t>();
}

std::string Text(const std::string& where, const Json& value, std::string_view field) {
  if (!value.is_string()) {
    throw UsageError(where + ": '" + std::string(field) + "' must be a string");
  }
  return value.get<std::string>();
}

LoadedTable TableOfJson(const std::string& file, std::size_t ordinal, const Json& object) {
  std::string where = file + ", table " + std::to_string(ordinal);
  if (object.is_object() && object.contains("name") && object["name"].is_string()) {
    where = file + ", table " + object["name"].get<std::string>();
  }
  OnlyKeys(where, object, {"name", "kind", "sides", "entries", "rows"});
  if (!object.contains("name")) {
    throw UsageError(where + ": the table has no 'name'");
  }
  const std::string name = Text(where, object["name"], "name");
  where = file + ", table " + name;
  const Table& builtIn = TableNamed(file + ", table " + std::to_string(ordinal), name);
  if (object.contains("kind")) {
    const std::string kind = Text(where, object["kind"], "kind");
    if (kind != KindName(builtIn.kind)) {
      throw UsageError(where + ": the kind is '" + kind + "', but " + std::string(builtIn.name) +
                       " is a " + std::string(KindName(builtIn.kind)) + " table");
    }
  }
  if (object.contains("entries") == object.contains("rows")) {
    throw UsageError(where + ": give either 'entries' or 'rows'");
  }
  CustomTable table;
  if (object.contains("entries")) {
    const Json& entries = object["entries"];
    if (!entries.is_array()) {
      throw UsageError(where + ": 'entries' must be an array of names");
    }
    table.kind = builtIn.kind == TableKind::Weighted ? TableKind::List : builtIn.kind;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      table.texts.push_back(Text(where + ", entry " + std::to_string(i + 1), entries[i], "entry"));
    }
  } else {
    const Json& rows = object["rows"];
    if (!rows.is_array()) {
      throw UsageError(where + ": 'rows' must be an array of rows");
    }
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
                            Text(at, rows[i]["text"], "text")});
    }
  }
  if (const auto fault = CheckCustomTable(builtIn, table)) {
    throw UsageError(Fault(where, *fault, table.kind == TableKind::Weighted ? "row" : "entry"));
  }
  if (object.contains("sides")) {
    const std::int64_t sides = WholeNumber(where, object["sides"], "sides");
    const std::int64_t die = table.kind == TableKind::Weighted
                                 ? table.rows.back().high
                                 : static_cast<std::int64_t>(table.texts.size());
    if (sides != die) {
      throw UsageError(where + ": 'sides' is " + std::to_string(sides) + ", but the table's die is 1D" +
                       std::to_string(die));
    }
  }
  return {&builtIn, std::move(table), where};
}

// "12" as a whole number of decimal digits, or nothing.
std::optional<std::int64_t> Decimal(std::string_view digits) {
  if (digits.empty() || digits.size() > 9) {
    return std::nullopt;
  }
  std::int64_t n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    n = n * 10 + (c - '0');
  }
  return n;
}

// Calls `take` with each line of a text file: a trailing CR is dropped, and a last line break
// ends the last line rather than starting an empty one.
template <typename Take>
void ForEachLine(std::string_view text, Take take) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    take(line);
    start = end + 1;
  }
}

std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  ForEachLine(text, [&lines](std::string_view line) { lines.push_back(line); });
  return lines;
}

}  // namespace

std::vector<LoadedTable> ReadTablesJson(const std::string& path) {
  const std::string where = "--tables " + path;
  const std::string text = ReadFile("--tables", path);
  RequireUtf8(where, text);
  Json document;
  try {
    document = Json::parse(text, DuplicateKeys(where));
  } catch (const Json::parse_error& error) {
    throw UsageError(where + ": not JSON at " + LineAndColumn(text, error.byte == 0 ? 0 : error.byte - 1) +
                     ": " + ParseMessage(error));
  }
  OnlyKeys(where, document, {"tables"});
  if (!document.contains("tables") || !document["tables"].is_array()) {
    throw UsageError(where + ": expected {\"tables\": [...]}, as 'tald-names tables --format json' writes");
  }
  std::vector<LoadedTable> tables;
  const Json& list = document["tables"];
  for (std::size_t i = 0; i < list.size(); ++i) {
    tables.push_back(TableOfJson(where, i + 1, list[i]));
  }
  return tables;
}

LoadedTable ReadTableText(const std::string& spec) {
  const std::size_t equals = spec.find('=');
  if (equals == std::string::npos || equals == 0 || equals + 1 == spec.size()) {
    throw UsageError("--table: '" + spec + "' is not NAME=FILE");
  }
  const std::string name = spec.substr(0, equals);
  const std::string path = spec.substr(equals + 1);
  const std::string where = "--table " + path;
  const Table& builtIn = TableNamed(where, name);
  const std::string text = ReadFile("--table", path);
  RequireUtf8(where, text);
  const std::string at = where + ", table " + std::string(builtIn.name);
  CustomTable table;
  table.kind = builtIn.kind == TableKind::Weighted ? TableKind::Weighted : builtIn.kind;
  const std::vector<std::string_view> lines = LinesOf(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = at + ", line " + std::to_string(i + 1);
    const std::string_view entry = lines[i];
    if (entry.find_first_not_of(" \t") == std::string_view::npos) {
      throw UsageError(line + ": the line is blank");
    }
    if (table.kind != TableKind::Weighted) {
      table.texts.emplace_back(entry);
      continue;
    }
    // "LOW-HIGH NAME" or "FACE NAME": the name is everything after the first blank or tab, so
    // that rows copied from what `tald-names tables NAME` prints read back too.
    const std::size_t blank = entry.find_first_of(" \t");
    const std::string_view range = entry.substr(0, blank);
    const std::size_t dash = range.find('-');
    const auto low = Decimal(range.substr(0, dash));
    const auto high = dash == std::string_view::npos ? low : Decimal(range.substr(dash + 1));
    if (blank == std::string_view::npos || !low || !high) {
      throw UsageError(line + ": expected 'LOW-HIGH NAME', such as '1-9 Alaric'");
    }
    const std::size_t nameStart = entry.find_first_not_of(" \t", blank);
    table.rows.push_back({*low, *high, std::string(entry.substr(nameStart == std::string_view::npos ? entry.size() : nameStart))});
  }
  if (const auto fault = CheckCustomTable(builtIn, table)) {
    throw UsageError(Fault(at, *fault, "line"));
  }
  return {&builtIn, std::move(table), at};
}

ExcludedNames ReadNameFile(const std::string& path, const MakeableNames& tables) {
  const std::string text = ReadFile("--exclude", path, kMaxNameFileBytes);
  ExcludedNames excluded;
  excluded.names.Reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  ForEachLine(text, [&](std::string_view line) {
    // A name listed twice (two runs' output appended to one file) is counted out once.
    if (!line.empty() && excluded.names.Insert(line) && tables.CanMake(line)) {
      ++excluded.makeable;
    }
  });
  return excluded;
}

void ReplaceTables(std::vector<LoadedTable> tables, TableReplacement& replacement) {
  for (LoadedTable& loaded : tables) {
    if (replacement.Replaces(*loaded.builtIn)) {
      throw UsageError(loaded.source + ": " + std::string(loaded.builtIn->name) +
                       " is given more than once");
    }
    replacement.Replace(*loaded.builtIn, std::move(loaded.table));
  }
}

void LoadTables(const TableSources& sources, TableReplacement& replacement) {
  std::vector<LoadedTable> tables;
  for (const std::string& path : sources.jsonFiles) {
    for (LoadedTable& table : ReadTablesJson(path)) {
      tables.push_back(std::move(table));
    }
  }
  for (const std::string& spec : sources.textTables) {
    tables.push_back(ReadTableText(spec));
  }
  ReplaceTables(std::move(tables), replacement);
}

}  // namespace tald::cli
