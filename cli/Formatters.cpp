/*
 * Writes names and tables as text, CSV or JSON, always appending to the caller's string and never
 * clearing it. A batch of names is streamed: AppendNamesStart once, AppendName for each record
 * with `first` true for the first alone, then AppendNamesEnd. All three need the same request,
 * because its format and race decide the brackets and the columns. Tables are written in one call,
 * and their JSON is built as a document of the library.
 */
#include "cli/Formatters.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace tald::cli {

namespace {

// Keys in the order they are written, not sorted.
using Json = nlohmann::ordered_json;

std::string_view RaceToken(RaceIndex race) { return ChoiceOfCode(kRaces, race).word; }

std::string_view GenderToken(GenderIndex gender) {
  // Every code other than Male is written as female.
  return ChoiceOfCode(kGenders, gender == gender::Male ? gender::Male : gender::Female).word;
}

std::string_view RegionToken(RegionCode region) { return ChoiceOfCode(kRegions, region).word; }

bool HasRegion(const NameRequest& request) { return request.race == race::Human; }
bool HasParents(const NameRequest& request) { return request.race == race::Dwarf; }

void AppendDecimal(std::int64_t value, std::string& out) {
  // The longest 64-bit value takes 20 characters with its sign, so to_chars cannot run out of
  // room. It writes no NUL; the returned pointer marks the end.
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void AppendCsv(const NameRequest& request, const NameRecord& record, std::string& out) {
  // The columns must keep the order of the header in AppendNamesStart.
  AppendCsvField(record.name, out);
  out += ',';
  out += RaceToken(request.race);
  out += ',';
  out += GenderToken(request.gender);
  out += ',';
  // Without a region the field stays empty but its commas remain. A dwarf with rolls 8 and 1 gives
  // "NAME,dwarf,male,,8 1,MOTHER,FATHER".
  if (HasRegion(request)) {
    out += RegionToken(request.region);
  }
  out += ',';
  // The faces alone, as --dice takes them back.
  for (std::size_t i = 0; i < record.rolls.size(); ++i) {
    if (i > 0) {
      out += ' ';
    }
    AppendDecimal(record.rolls[i].face, out);
  }
  if (HasParents(request)) {
    out += ',';
    AppendCsvField(record.mother, out);
    out += ',';
    AppendCsvField(record.father, out);
  }
  out += '\n';
}

// A JSON string as the library writes it: quotes, backslashes and control characters escaped,
// everything else (UTF-8 included) as it stands.
void AppendJsonString(std::string_view text, std::string& out) {
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // char may be signed: without the cast, the bytes of a UTF-8 letter would be negative,
        // count as below 0x20 and be escaped one by one.
        if (static_cast<unsigned char>(c) < 0x20) {
          constexpr char kHex[] = "0123456789abcdef";
          out += "\\u00";
          out += kHex[static_cast<unsigned char>(c) >> 4];
          out += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// One name as a compact JSON object, written here rather than built as a document of the
// library: a batch of millions spends most of its time on this.
void AppendJson(const NameRequest& request, const NameRecord& record, std::string& out) {
  out += "{\"name\":";
  AppendJsonString(record.name, out);
  out += ",\"race\":";
  AppendJsonString(RaceToken(request.race), out);
  out += ",\"gender\":";
  AppendJsonString(GenderToken(request.gender), out);
  out += ",\"region\":";
  // The region key is present for every race, null where it has no meaning; the parents' keys
  // appear only for dwarfs.
  if (HasRegion(request)) {
    AppendJsonString(RegionToken(request.region), out);
  } else {
    out += "null";
  }
  out += ",\"rolls\":[";
  for (std::size_t i = 0; i < record.rolls.size(); ++i) {
    // The comma goes before each roll but the first, so none trails:
    // [{"sides":8,"face":5},{"sides":10,"face":2}].
    out += i == 0 ? "{\"sides\":" : ",{\"sides\":";
    AppendDecimal(record.rolls[i].sides, out);
    out += ",\"face\":";
    AppendDecimal(record.rolls[i].face, out);
    out += '}';
  }
  out += ']';
  if (HasParents(request)) {
    out += ",\"mother\":";
    AppendJsonString(record.mother, out);
    out += ",\"father\":";
    AppendJsonString(record.father, out);
  }
  out += '}';
}

}  // namespace

bool FormatShowsRolls(Format format) { return format != Format::Text; }

void AppendCsvField(std::string_view field, std::string& out) {
  // A spreadsheet takes a cell that starts so for a formula ("=1+1 Yi"), which may do
  // anything when the file is opened: a leading apostrophe keeps it text.
  const bool formula = !field.empty() && std::string_view("=+-@\t\r").find(field.front()) != std::string_view::npos;
  // Only a comma, a quote or a line break makes quoting necessary. The apostrophe goes inside the
  // quotes and inner quotes are doubled: =a"b becomes "'=a""b".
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

void AppendNamesStart(const NameRequest& request, std::string& out) {
  switch (request.format) {
    case Format::Text:
    case Format::Foundry:  // a format of tables, never of names
      break;
    case Format::Csv:
      out += HasParents(request) ? "name,race,gender,region,rolls,mother,father\n"
                                 : "name,race,gender,region,rolls\n";
      break;
    case Format::Json:
      // No line break here: AppendName puts one in front of each element.
      out += '[';
      break;
  }
}

void AppendName(const NameRequest& request, const NameRecord& record, bool first,
                std::string& out) {
  switch (request.format) {
    case Format::Text:
    case Format::Foundry:  // a format of tables, never of names
      out += record.name;
      out += '\n';
      break;
    case Format::Csv:
      AppendCsv(request, record, out);
      break;
    case Format::Json:
      // The array is written one element at a time, so a batch of millions never has to stand
      // in memory as one document.
      out += first ? "\n" : ",\n";
      AppendJson(request, record, out);
      break;
  }
}

// An array with no names comes out as "[", a line break and "]", which is still valid JSON.
void AppendNamesEnd(const NameRequest& request, std::string& out) {
  if (request.format == Format::Json) {
    out += "\n]\n";
  }
}

void AppendTableNames(std::span<const Table> tables, std::string& out) {
  for (const Table& table : tables) {
    out += table.name;
    out += '\n';
  }
}

void AppendTablesText(std::span<const Table* const> tables, std::string& out) {
  bool first = true;
  for (const Table* table : tables) {
    // A blank line separates tables, with none before the first or after the last.
    if (!first) {
      out += '\n';
    }
    first = false;
    out += table->name;
    out += " (";
    out += KindName(table->kind);
    out += ", 1D";
    AppendDecimal(table->Sides(), out);
    out += ")\n";
    switch (table->kind) {
      case TableKind::List:
        // The list counts from 1, as the die does, so the position is both the index and the face.
        for (int position = 1; position <= table->list->Count(); ++position) {
          AppendDecimal(position, out);
          out += '\t';
          out += (*table->list)[position];
          out += '\n';
        }
        break;
      case TableKind::Faces:
        for (std::size_t i = 0; i < table->texts.size(); ++i) {
          // The texts count from 0, so the face is the index plus one.
          AppendDecimal(static_cast<std::int64_t>(i) + 1, out);
          out += '\t';
          out += table->texts[i];
          out += '\n';
        }
        break;
      case TableKind::Weighted:
        for (const WeightedRow& row : table->rows) {
          AppendDecimal(row.low, out);
          // A row for a single face prints as "5", a wider one as "5-8".
          if (row.high != row.low) {
            out += '-';
            AppendDecimal(row.high, out);
          }
          out += '\t';
          out += row.text;
          out += '\n';
        }
        break;
    }
  }
}

void AppendTablesJson(std::span<const Table* const> tables, std::string& out) {
  Json list = Json::array();
  for (const Table* table : tables) {
    Json object;
    object["name"] = table->name;
    object["kind"] = KindName(table->kind);
    object["sides"] = table->Sides();
    switch (table->kind) {
      case TableKind::List: {
        Json entries = Json::array();
        for (int position = 1; position <= table->list->Count(); ++position) {
          entries.push_back((*table->list)[position]);
        }
        object["entries"] = std::move(entries);
        break;
      }
      case TableKind::Faces: {
        Json entries = Json::array();
        for (const std::string_view text : table->texts) {
          entries.push_back(text);
        }
        object["entries"] = std::move(entries);
        break;
      }
      case TableKind::Weighted: {
        Json rows = Json::array();
        for (const WeightedRow& row : table->rows) {
          // A braced list of pairs whose first parts are strings becomes a JSON object, not an
          // array.
          rows.push_back(Json{{"low", row.low}, {"high", row.high}, {"text", row.text}});
        }
        object["rows"] = std::move(rows);
        break;
      }
    }
    list.push_back(std::move(object));
  }
  Json document;
  document["tables"] = std::move(list);
  // dump throws on text that is not valid UTF-8. It finishes before anything is appended, so `out`
  // is then unchanged.
  out += document.dump(2);
  out += '\n';
}

}  // namespace tald::cli
