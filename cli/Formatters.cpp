#include "cli/Formatters.h"

#include <nlohmann/json.hpp>

namespace tald::cli {

namespace {

// Keys in the order they are written, not sorted.
using Json = nlohmann::ordered_json;

std::string_view RaceToken(RaceIndex race) { return ChoiceOfCode(kRaces, race).word; }

std::string_view GenderToken(GenderIndex gender) {
  return ChoiceOfCode(kGenders, gender == gender::Male ? gender::Male : gender::Female).word;
}

std::string_view RegionToken(RegionCode region) { return ChoiceOfCode(kRegions, region).word; }

bool HasRegion(const NameRequest& request) { return request.race == race::Human; }
bool HasParents(const NameRequest& request) { return request.race == race::Dwarf; }

void AppendDecimal(std::int64_t value, std::string& out) { out += std::to_string(value); }

void AppendCsv(const NameRequest& request, const NameRecord& record, std::string& out) {
  AppendCsvField(record.name, out);
  out += ',';
  out += RaceToken(request.race);
  out += ',';
  out += GenderToken(request.gender);
  out += ',';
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

void AppendJson(const NameRequest& request, const NameRecord& record, std::string& out) {
  Json object;
  object["name"] = record.name;
  object["race"] = RaceToken(request.race);
  object["gender"] = GenderToken(request.gender);
  object["region"] = HasRegion(request) ? Json(RegionToken(request.region)) : Json(nullptr);
  Json rolls = Json::array();
  for (const Roll& roll : record.rolls) {
    rolls.push_back(Json{{"sides", roll.sides}, {"face", roll.face}});
  }
  object["rolls"] = std::move(rolls);
  if (HasParents(request)) {
    object["mother"] = record.mother;
    object["father"] = record.father;
  }
  out += object.dump();
}

}  // namespace

bool FormatShowsRolls(Format format) { return format != Format::Text; }

void AppendCsvField(std::string_view field, std::string& out) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += field;
    return;
  }
  out += '"';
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
      break;
    case Format::Csv:
      out += HasParents(request) ? "name,race,gender,region,rolls,mother,father\n"
                                 : "name,race,gender,region,rolls\n";
      break;
    case Format::Json:
      out += '[';
      break;
  }
}

void AppendName(const NameRequest& request, const NameRecord& record, bool first,
                std::string& out) {
  switch (request.format) {
    case Format::Text:
      out += record.name;
      out += '\n';
      break;
    case Format::Csv:
      AppendCsv(request, record, out);
      break;
    case Format::Json:
      // The array is written one element at a time, each element by the library, so a batch
      // of millions never has to stand in memory as one document.
      out += first ? "\n" : ",\n";
      AppendJson(request, record, out);
      break;
  }
}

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
        for (int position = 1; position <= table->list->Count(); ++position) {
          AppendDecimal(position, out);
          out += '\t';
          out += (*table->list)[position];
          out += '\n';
        }
        break;
      case TableKind::Faces:
        for (std::size_t i = 0; i < table->texts.size(); ++i) {
          AppendDecimal(static_cast<std::int64_t>(i) + 1, out);
          out += '\t';
          out += table->texts[i];
          out += '\n';
        }
        break;
      case TableKind::Weighted:
        for (const WeightedRow& row : table->rows) {
          AppendDecimal(row.low, out);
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
  out += document.dump(2);
  out += '\n';
}

}  // namespace tald::cli
