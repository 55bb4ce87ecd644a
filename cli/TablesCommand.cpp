/*
 * Resolves the requested table names to tables in force and hands them to the chosen format.
 */
#include "cli/TablesCommand.h"

#include <string>
#include <vector>

#include "cli/formats/Formats.h"
#include "names/HumanLists.h"
#include "names/TablesInForce.h"
#include "names/files/JsonDocument.h"
#include "names/files/UsageError.h"

namespace tald::cli {

void WriteTables(const TablesRequest& request, Output& out) {
  // Has to come before any table is looked up or written, as the human lists are empty until then.
  FillNameLists();
  std::vector<const Table*> chosen;
  for (const std::string& name : request.names) {
    const Table* table = FindTableInForce(name);
    if (table == nullptr) {
      throw UsageError("tables: there is no table or list named '" + Echo(name) +
                       "'; 'tald-names tables' lists them");
    }
    chosen.push_back(table);
  }
  if (request.names.empty()) {
    chosen = TablesInForce();
  }
  // The format must have a writeFiles of its own here, since the pointer is called unchecked;
  // nothing goes to `out` on this path.
  if (request.outputDir) {
    request.format->writeFiles(chosen, *request.outputDir);
    return;
  }
  std::string text;
  request.format->write(chosen, request.names.empty(), text);
  out.Write(text);
  out.Flush();
}

}  // namespace tald::cli
