#include "cli/App.h"

#include "cli/Batch.h"
#include "cli/CommandLine.h"

namespace tald::cli {

namespace {

constexpr int kUsageStatus = 2;
constexpr int kOutputStatus = 1;

void Report(Output& err, const std::string& message) {
  try {
    err.Write("tald-names: " + message + "\n");
    err.Flush();
  } catch (const std::exception&) {
    // With standard error gone as well there is nowhere left to say it.
  }
}

}  // namespace

int RunTool(int argc, const char* const* argv, Output& out, Output& err) {
  try {
    const Command command = ParseCommandLine(argc, argv);
    if (const auto* request = std::get_if<NameRequest>(&command)) {
      WriteNames(*request, out, err);
    } else if (const auto* tables = std::get_if<TablesRequest>(&command)) {
      WriteTables(*tables, out);
    } else {
      out.Write(std::get<Message>(command).text);
      out.Flush();
    }
    return 0;
  } catch (const OutputClosed&) {
    return 0;
  } catch (const UsageError& error) {
    Report(err, error.what());
    return kUsageStatus;
  } catch (const OutputFailed& error) {
    Report(err, error.what());
    return kOutputStatus;
  }
}

}  // namespace tald::cli
