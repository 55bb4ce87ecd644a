// Tables as JSON: {"tables": [...]} with every given table's entries or rows, the form
// --tables reads back.
#include <nlohmann/json.hpp>

#include "cli/formats/Formats.h"

namespace tald::cli {

namespace {

// Keys in the order they are written, not sorted.
using Json = nlohmann::ordered_json;

Json TableJson(const Table& table) {
  Json object;
  object["name"] = table.name;
  object["kind"] = KindName(table.kind);
  object["sides"] = table.Sides();
  if (table.kind == TableKind::Weighted) {
    Json rows = Json::array();
    for (const WeightedRow& row : table.rows) {
      rows.push_back(Json{{"low", row.low}, {"high", row.high}, {"text", row.text}});
    }
    object["rows"] = std::move(rows);
  } else {
    Json entries = Json::array();
    for (std::int32_t face = 1; face <= table.Sides(); ++face) {
      entries.push_back(table.TextOfFace(face));
    }
    object["entries"] = std::move(entries);
  }
  return object;
}

void Write(std::span<const Table* const> tables, bool /*all*/, std::string& out) {
  Json list = Json::array();
  for (const Table* table : tables) {
    list.push_back(TableJson(*table));
  }
  Json document;
  document["tables"] = std::move(list);
  out += document.dump(2);
  out += '\n';
}

}  // namespace

extern const TableFormat kJsonTables{"json", "", Write, nullptr};

}  // namespace tald::cli
