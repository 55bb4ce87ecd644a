// Tables as text: with no table named, their names alone, one a line, for a script or a
// completion; each named table with its die and then a roll (or range) and its text a line,
// in the form --table reads back.
#include "cli/formats/Formats.h"

namespace tald::cli {

namespace {

void AppendTable(const Table& table, std::string& out) {
  out += table.name;
  out += " (";
  out += KindName(table.kind);
  out += ", 1D";
  AppendDecimal(table.Sides(), out);
  out += ")\n";
  if (table.kind == TableKind::Weighted) {
    for (const WeightedRow& row : table.rows) {
      AppendDecimal(row.low, out);
      if (row.high != row.low) {
        out += '-';
        AppendDecimal(row.high, out);
      }
      out += '\t';
      out += row.text;
      out += '\n';
    }
    return;
  }
  // Read through the table as the generators roll on it: a list as it was filled.
  for (std::int32_t face = 1; face <= table.Sides(); ++face) {
    AppendDecimal(face, out);
    out += '\t';
    out += table.TextOfFace(face);
    out += '\n';
  }
}

void Write(std::span<const Table* const> tables, bool all, std::string& out) {
  for (std::size_t i = 0; i < tables.size(); ++i) {
    if (all) {
      out += tables[i]->name;
      out += '\n';
      continue;
    }
    if (i > 0) {
      out += '\n';
    }
    AppendTable(*tables[i], out);
  }
}

}  // namespace

extern const TableFormat kTextTables{"text", "", Write, nullptr};

}  // namespace tald::cli
