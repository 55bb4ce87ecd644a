#include "cli/App.h"

#include <new>
#include <string>
#include <string_view>

#include "cli/Batch.h"
#include "cli/CommandLine.h"
#include "cli/TablesCommand.h"
#include "cli/WordsCommand.h"
#include "names/files/ReadFromDisk.h"
#include "names/files/UsageError.h"

namespace tald::cli {

namespace {

constexpr int kUsageStatus = 2;
// The output could not be written, or the tool itself failed.
constexpr int kFailureStatus = 1;

// Control characters of a value echoed back are shown escaped, so that every message is one
// line that says what it says ("x\nStatus: ok" is no second line).
std::string OneLine(std::string_view message) {
  std::string line;
  for (const char c : message) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      line += "\\n";
    } else if (c == '\t') {
      line += "\\t";
    } else if (c == '\r') {
      line += "\\r";
    } else if (byte < 0x20 || byte == 0x7F) {  // NUL among them
      constexpr char kHex[] = "0123456789abcdef";
      line += "\\x";
      line += kHex[byte >> 4];
      line += kHex[byte & 0xF];
    } else {
      line += c;
    }
  }
  return line;
}

void Report(Output& err, std::string_view message) {
  try {
    err.Write("tald-names: " + OneLine(message) + "\n");
    err.Flush();
  } catch (const std::exception&) {
    // With standard error gone as well there is nowhere left to say it.
  }
}

}  // namespace

int RunTaldNames(int argc, const char* const* argv, Output& out, Output& err) {
  try {
    const Command command = ParseCommandLine(argc, argv);
    // The user's tables are in force for the whole run, and the catalogue's come back after.
    OwnTablesInForce replacement;
    OwnRacesInForce races;  // rolls on tables in force, so it ends first
    if (const auto* parsed = std::get_if<NameRequest>(&command)) {
      NameRequest request = *parsed;
      LoadTables(request.tables, replacement, races);
      SettleRace(request);
      WriteNames(request, out, err);
    } else if (const auto* tables = std::get_if<TablesRequest>(&command)) {
      LoadTables(tables->tables, replacement, races);
      WriteTables(*tables, out);
    } else if (const auto* words = std::get_if<WordsRequest>(&command)) {
      LoadTables(words->tables, replacement, races);
      WriteWords(*words, out);
    } else {
      out.Write(std::get<Message>(command).text);
      out.Flush();
    }
    return 0;
  } catch (const OutputClosed&) {
    return 0;
  } catch (const UsageError& error) {
    Report(err, error.Message());
    return kUsageStatus;
  } catch (const OutputFailed& error) {
    Report(err, error.what());
    return kFailureStatus;
  } catch (const std::bad_alloc&) {
    Report(err, "not enough memory");
    return kFailureStatus;
  } catch (const std::exception& error) {
    // A failure of the tool or of a library under it, not a mistake of the user's.
    Report(err, error.what());
    return kFailureStatus;
  } catch (...) {
    Report(err, "an unexpected failure");
    return kFailureStatus;
  }
}

}  // namespace tald::cli
