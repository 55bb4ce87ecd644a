#pragma once

// How names and tables are written: text, CSV (RFC 4180 quoting) and JSON. Everything is
// appended to a caller's buffer, which the caller writes out in large blocks.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Request.h"
#include "names/Catalogue.h"

namespace tald::cli {

struct Roll {
  std::int32_t sides;
  std::int32_t face;
};

// One name as it was rolled, and for a Dwarf the parents it was rolled with.
struct NameRecord {
  std::string name;
  std::vector<Roll> rolls;
  std::string_view mother;
  std::string_view father;
};

// Whether the format shows the rolls of each name, so they must be recorded.
bool FormatShowsRolls(Format format);

// The CSV header or the opening of the JSON array; nothing for text.
void AppendNamesStart(const NameRequest& request, std::string& out);
// One name; `first` is true for the first name of the batch.
void AppendName(const NameRequest& request, const NameRecord& record, bool first, std::string& out);
// The end of the JSON array; nothing for text and CSV.
void AppendNamesEnd(const NameRequest& request, std::string& out);

// A CSV field, quoted when it holds a comma, a double quote or a line break; a double quote
// within is doubled.
void AppendCsvField(std::string_view field, std::string& out);

// Text: the names alone, one a line, or each given table with its rolls and texts.
void AppendTableNames(std::span<const Table* const> tables, std::string& out);
void AppendTablesText(std::span<const Table* const> tables, std::string& out);
// JSON: {"tables": [...]} with every given table's entries or rows.
void AppendTablesJson(std::span<const Table* const> tables, std::string& out);

}  // namespace tald::cli
