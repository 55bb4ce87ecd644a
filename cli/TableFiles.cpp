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
#include "cli/JsonDocument.h"
#include "cli/JsonFields.h"
#include "names/Unicode.h"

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

std::string TooLarge(const std::string& option, const std::string& path, std::size_t limit) {
  return option + " " + path + ": the file is larger than " + std::to_string(limit >> 20) + " MiB";
}

// Hands each piece of a file to `take` as it is read, and refuses a file that is missing,
// unreadable or larger than `limit`: a regular file by its size before it is read, anything
// else (a pipe, a device) once `limit` bytes have come, so that none is read past it.
template <typename Take>
void ReadPieces(const std::string& option, const std::string& path, std::size_t limit, Take take) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_BINARY);
  if (fd < 0) {
    throw UsageError(option + " " + path + ": " + std::strerror(errno));
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat status {};
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
      static_cast<std::uint64_t>(status.st_size) > limit) {
    throw UsageError(TooLarge(option, path, limit));
  }
  std::vector<char> buffer(std::size_t{1} << 20);
  std::size_t total = 0;
  for (;;) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      throw UsageError(option + " " + path + ": " + std::strerror(errno));
    }
    if (got == 0) {
      return;
    }
    total += static_cast<std::size_t>(got);
    if (total > limit) {
      throw UsageError(TooLarge(option, path, limit));
    }
    take(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
  }
}

// The whole of a file. Read through to the end rather than trusting its size, so that a file
// that grows while it is read cannot pass the limit unseen.
std::string ReadFile(const std::string& option, const std::string& path,
                     std::size_t limit = kMaxFileBytes) {
  std::string text;
  ReadPieces(option, path, limit, [&text, limit](std::string_view piece) {
    if (text.size() + piece.size() > text.capacity()) {
      // Grown by doubling, but never past the limit.
      text.reserve(std::min(std::max(2 * text.capacity(), text.size() + piece.size()), limit));
    }
    text += piece;
  });
  return text;
}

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

// A text as names are compared: in Unicode's composed form, in which the tool's own tables are
// written and keyboards type, so that a text the file holds decomposed ("I" and a combining
// accent) is the name the tool prints.
bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string Composed(std::string_view text) {
  return IsAscii(text) ? std::string(text) : unicode::Composed(text);
}

[[noreturn]] void NoTableNamed(const std::string& where, const std::string& name) {
  const std::string_view nearest = NearestTableName(name);
  throw UsageError(where + ": there is no table named '" + Echo(name) + "'" +
                   (nearest.empty() ? "; 'tald-names tables' lists them"
                                    : "; did you mean " + std::string(nearest) + "?"));
}

const Table& TableNamed(const std::string& where, const std::string& name) {
  const Table* table = FindTable(name);
  if (table == nullptr) {
    NoTableNamed(where, name);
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

LoadedTable TableOfJson(const std::string& file, std::size_t ordinal, const Json& object) {
  std::string where = file + ", table " + std::to_string(ordinal);
  if (object.is_object() && object.contains("name") && object["name"].is_string()) {
    where = file + ", table " + Echo(object["name"].get<std::string>());
  }
  OnlyKeys(where, object, {"name", "kind", "sides", "entries", "rows"});
  if (!object.contains("name")) {
    throw UsageError(where + ": the table has no 'name'");
  }
  const std::string name = Text(where, object["name"], "name");
  where = file + ", table " + Echo(name);
  const std::string numbered = file + ", table " + std::to_string(ordinal);
  if (object.contains("entries") == object.contains("rows")) {
    throw UsageError(where + ": give either 'entries' or 'rows'");
  }
  // A name the catalogue does not have is a table of a race of the user's, of the kind it holds.
  const Table* catalogued = FindTable(name);
  const Table ownKind{name, object.contains("rows") ? TableKind::Weighted : TableKind::Faces};
  const Table& builtIn = catalogued != nullptr ? *catalogued : ownKind;
  if (object.contains("kind")) {
    const std::string kind = Text(where, object["kind"], "kind");
    const bool agrees =
        catalogued != nullptr ? kind == KindName(builtIn.kind)
        : builtIn.kind == TableKind::Weighted
            ? kind == KindName(TableKind::Weighted)
            : kind == KindName(TableKind::List) || kind == KindName(TableKind::Faces);
    if (!agrees) {
      throw UsageError(where + ": the kind is '" + Echo(kind) + "', but " +
                       std::string(builtIn.name) + " is a " + std::string(KindName(builtIn.kind)) +
                       " table");
    }
  }
  CustomTable table;
  if (object.contains("entries")) {
    const Json& entries = object["entries"];
    if (!entries.is_array()) {
      throw UsageError(where + ": 'entries' must be an array of names");
    }
    table.kind = builtIn.kind == TableKind::Weighted ? TableKind::List : builtIn.kind;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      table.texts.push_back(
          Composed(Text(where + ", entry " + std::to_string(i + 1), entries[i], "entry")));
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
                            Composed(Text(at, rows[i]["text"], "text"))});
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
      throw UsageError(where + ": 'sides' is " + std::to_string(sides) +
                       ", but the table's die is 1D" + std::to_string(die));
    }
  }
  return {catalogued, std::move(table), where, name, numbered};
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
CustomRow WeightedLine(std::string_view entry) {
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

// The lines of a file of names, from the pieces it is read in, each checked as it comes:
// UTF-8 without NUL, or refused with its line and column. A leading byte order mark and a
// trailing CR are dropped. A line is held only up to the length of a name; the rest of a longer
// one is checked and passed over, so that no line, however long, is held whole.
template <typename Take>
class NameLines {
 public:
  NameLines(const std::string& where, Take take) : where_(where), take_(std::move(take)) {}

  void Read(std::string_view piece) {
    while (!piece.empty()) {
      const std::size_t end = piece.find('\n');
      if (end == std::string_view::npos) {
        Hold(piece);
        return;
      }
      const std::string_view rest = piece.substr(0, end);
      if (held_.empty() && !long_) {
        Finish(rest);  // the common case: the whole line is in this piece
      } else {
        Hold(rest);
        Finish(held_);
      }
      held_.clear();
      long_ = false;
      column_ = 1;
      ++line_;
      piece.remove_prefix(end + 1);
    }
  }

  void End() {
    if (!held_.empty() || long_) {
      Finish(held_);
    }
  }

 private:
  static constexpr std::size_t kHeld = 4096;

  void Hold(std::string_view part) {
    held_ += part;
    if (held_.size() <= kHeld) {
      return;
    }
    // Too long to be a name: check what has come and keep only a character cut in two.
    std::size_t cut = held_.size();
    for (std::size_t back = 1; back <= 3 && back <= held_.size(); ++back) {
      const auto byte = static_cast<unsigned char>(held_[held_.size() - back]);
      if ((byte & 0xC0U) != 0x80U) {
        if (byte >= 0xC0U) {
          cut = held_.size() - back;
        }
        break;
      }
    }
    Check(std::string_view(held_).substr(0, cut));
    column_ += Characters(std::string_view(held_).substr(0, cut));
    held_.erase(0, cut);
    long_ = true;
  }

  void Finish(std::string_view line) {
    Check(line);
    if (long_) {
      return;
    }
    if (line_ == 1 && line.starts_with(kByteOrderMark)) {
      line.remove_prefix(kByteOrderMark.size());
    }
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    take_(line);
  }

  static std::size_t Characters(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
      return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
  }

  void Check(std::string_view text) const {
    for (std::size_t i = 0; i < text.size();) {
      const auto byte = static_cast<unsigned char>(text[i]);
      if (byte != 0 && byte < 0x80U) {
        ++i;
        continue;
      }
      char32_t c = 0;
      const std::size_t length = byte == 0 ? 0 : DecodeUtf8(text, i, c);
      if (length == 0) {
        throw UsageError(where_ + ": " + (byte == 0 ? "a NUL byte" : "not UTF-8") + " at line " +
                         std::to_string(line_) + ", column " +
                         std::to_string(column_ + Characters(text.substr(0, i))) +
                         "; a file of names holds UTF-8 text, a name a line");
      }
      i += length;
    }
  }

  const std::string& where_;
  Take take_;
  std::string held_;
  bool long_ = false;  // the line being read is longer than kHeld
  std::size_t line_ = 1;
  std::size_t column_ = 1;  // of the first character held
};

}  // namespace

TablesFile ReadTablesJson(const std::string& path) {
  const std::string where = "--tables " + path;
  const std::string text = ReadFile("--tables", path);
  RequireUtf8(where, text);
  TablesFile file;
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

LoadedTable ReadTableText(const std::string& spec) {
  const std::size_t equals = spec.find('=');
  if (equals == std::string::npos || equals == 0 || equals + 1 == spec.size()) {
    throw UsageError("--table: '" + Echo(spec) + "' is not NAME=FILE");
  }
  const std::string name = spec.substr(0, equals);
  const std::string path = spec.substr(equals + 1);
  const std::string where = "--table " + path;
  const Table& builtIn = TableNamed(where, name);
  const std::string file = ReadFile("--table", path);
  const std::string_view text = WithoutMark(file);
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
      table.texts.push_back(Composed(ListEntry(line, entry, i + 1)));
      continue;
    }
    const CustomRow row = WeightedLine(entry);
    if (row.low < 0) {
      throw UsageError(line + ": expected 'LOW-HIGH NAME', such as '1-9 Alaric'");
    }
    table.rows.push_back(row);
    table.rows.back().text = Composed(row.text);
  }
  if (const auto fault = CheckCustomTable(builtIn, table)) {
    throw UsageError(Fault(at, *fault, "line"));
  }
  return {&builtIn, std::move(table), at, std::string(builtIn.name), at};
}

ExcludedNames ReadNameFile(const std::string& path, const MakeableNames& tables) {
  const std::string where = "--exclude " + path;
  ExcludedNames excluded;
  const std::size_t longest = tables.LongestName();
  // A line longer than any name the tables make cannot be one; in a decomposed form a name may
  // take some more bytes than composed.
  const std::size_t longestLine = 4 * longest;
  NameLines lines(where, [&](std::string_view line) {
    if (line.empty() || line.size() > longestLine) {
      return;
    }
    std::string composed;
    std::string_view name = line;
    if (!IsAscii(line)) {
      composed = unicode::Composed(line);
      name = composed;
    }
    // A name listed twice (two runs' output appended to one file) is counted out once, and
    // only names the tables can make are kept: no other is ever rolled.
    if (name.size() <= longest && tables.CanMake(name) && excluded.names.Insert(name)) {
      ++excluded.makeable;
    }
  });
  ReadPieces("--exclude", path, kMaxNameFileBytes,
             [&lines](std::string_view piece) { lines.Read(piece); });
  lines.End();
  return excluded;
}

void ReplaceTables(std::vector<LoadedTable> tables, const std::set<std::string>& raceTables,
                   TableReplacement& replacement) {
  for (LoadedTable& loaded : tables) {
    if (loaded.builtIn == nullptr) {
      const bool rolledOn =
          std::any_of(raceTables.begin(), raceTables.end(),
                      [&](const auto& name) { return EqualsIgnoringCase(name, loaded.name); });
      if (!rolledOn) {
        NoTableNamed(loaded.ordinal, loaded.name);
      }
      if (FindTableInForce(loaded.name) != nullptr) {
        throw UsageError(loaded.source + ": " + loaded.name + " is given more than once");
      }
      replacement.Add(loaded.name, std::move(loaded.table));
      continue;
    }
    if (replacement.Replaces(*loaded.builtIn)) {
      throw UsageError(loaded.source + ": " + std::string(loaded.builtIn->name) +
                       " is given more than once");
    }
    replacement.Replace(*loaded.builtIn, std::move(loaded.table));
  }
}

void LoadTables(const TableSources& sources, TableReplacement& replacement,
                RaceRegistration& races) {
  std::vector<LoadedTable> tables;
  std::vector<LoadedRace> ownRaces;
  for (const std::string& path : sources.jsonFiles) {
    TablesFile file = ReadTablesJson(path);
    for (LoadedTable& table : file.tables) {
      tables.push_back(std::move(table));
    }
    for (LoadedRace& race : file.races) {
      ownRaces.push_back(std::move(race));
    }
  }
  for (const std::string& spec : sources.textTables) {
    tables.push_back(ReadTableText(spec));
  }
  ReplaceTables(std::move(tables), TablesOfRaces(ownRaces), replacement);
  RegisterRaces(ownRaces, races);
}

}  // namespace tald::cli
