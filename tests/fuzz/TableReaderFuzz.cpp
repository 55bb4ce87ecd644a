// Fuzzes the reader of a user's tables: arbitrary bytes as a file of tables (JSON) and as one
// table's text, read from disk as tald-names and the window read them. What is read must be put
// in force, and what is in force written back as a file that reads again as the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "MemoryFile.h"
#include "names/Catalogue.h"
#include "names/HumanLists.h"
#include "names/files/OwnTables.h"
#include "names/files/ReadFromDisk.h"
#include "names/files/UsageError.h"

namespace {

[[noreturn]] void Broken(const char* rule, const std::string& detail) {
  std::fprintf(stderr, "table reader: %s\n%s\n", rule, detail.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool filled = [] {
    tald::FillNameLists();
    return true;
  }();
  (void)filled;
  const std::string& path = tald::fuzz::MemoryFile::Written(data, size).Path();
  std::string text;
  try {
    text = tald::ReadWholeFile("--tables", path);
  } catch (const tald::UsageError&) {
    return 0;
  }
  if (text != std::string_view(reinterpret_cast<const char*>(data), size)) {
    Broken("the file was not read as its bytes", path);
  }
  // Tables in force are the program's: one set at a time.
  std::string written;
  {
    tald::OwnTables set;
    try {
      set.Load({path, {}}, text);
      written = set.Empty() ? std::string() : set.Json();
    } catch (const tald::UsageError&) {
    }
  }
  if (!written.empty()) {
    tald::OwnTables again;
    try {
      again.Load({"written", {}}, written);
    } catch (const tald::UsageError& error) {
      Broken("what was in force did not read back", error.Message() + "\n" + written);
    }
    if (again.Json() != written) {
      Broken("what was in force read back as something else", written);
    }
  }
  // The same bytes as one table's entries, in place of a table chosen by the first byte.
  const auto tables = tald::Tables();
  if (size > 0 && !tables.empty()) {
    const auto& table = tables[data[0] % tables.size()];
    tald::OwnTables set;
    try {
      set.Load({path, std::string(table.name)}, text);
    } catch (const tald::UsageError&) {
    }
  }
  return 0;
}
