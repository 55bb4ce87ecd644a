// Tables as JSON: {"tables": [...]} with every given table's entries or rows, the form
// --tables reads back; with every table, the races of the user's in force too, so that the
// file of a run reads back whole.
#include "cli/formats/Formats.h"
#include "names/files/ExportTables.h"

namespace tald::cli {

namespace {

void Write(std::span<const Table* const> tables, bool all, std::string& out) {
  AppendTablesJson(tables, all ? RacesInForce() : std::vector<OwnRace>(), out);
}

}  // namespace

extern const TableFormat kJsonTables{"json", "", Write, nullptr};

}  // namespace tald::cli
