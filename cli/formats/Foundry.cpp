// Tables as roll tables of a virtual tabletop: the JSON document its "Import Data" takes for a
// roll table, with a formula such as 1d1000 and one result per row or entry; one document for
// one table, a JSON array of documents for any other number.
#include <nlohmann/json.hpp>

#include "cli/formats/Formats.h"

namespace tald::cli {

namespace {

using Json = nlohmann::json;

Json Result(std::string_view text, std::int64_t low, std::int64_t high) {
  return Json{{"type", "text"},
              {"text", text},
              {"range", Json::array({low, high})},
              {"weight", high - low + 1},
              {"drawn", false}};
}

Json RollTable(const Table& table) {
  Json results = Json::array();
  if (table.kind == TableKind::Weighted) {
    for (const WeightedRow& row : table.rows) {
      results.push_back(Result(row.text, row.low, row.high));
    }
  } else {
    // Face n for entry n, read through the table as the generators roll on it.
    for (std::int32_t face = 1; face <= table.Sides(); ++face) {
      results.push_back(Result(table.TextOfFace(face), face, face));
    }
  }
  return Json{{"name", table.name},
              {"description", ""},
              {"formula", "1d" + std::to_string(table.Sides())},
              {"replacement", true},
              {"displayRoll", true},
              {"results", std::move(results)}};
}

void AppendFoundryTables(std::span<const Table* const> tables, std::string& out) {
  Json document;
  if (tables.size() == 1) {
    document = RollTable(*tables.front());
  } else {
    document = Json::array();
    for (const Table* table : tables) {
      document.push_back(RollTable(*table));
    }
  }
  out += document.dump(2);
  out += '\n';
}

void Write(std::span<const Table* const> tables, bool /*all*/, std::string& out) {
  AppendFoundryTables(tables, out);
}

}  // namespace

extern const TableFormat kFoundryTables{"foundry",
                                        "roll tables for a virtual tabletop's Import Data", Write};

}  // namespace tald::cli
