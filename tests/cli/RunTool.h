#pragma once

// Runs the tald-names binary as a user's shell would, and collects what it says.

#include <string>
#include <vector>

namespace tald::testing {

struct ToolRun {
  int status = -1;  // the exit status; -1 when the process did not exit normally
  std::string out;
  std::string err;
};

// Files that take the place of the pipes, such as /dev/full, whose every write fails; empty
// for the pipe.
struct ToolStreams {
  std::string out;
  std::string err;
};

// How the binary is started and read, for the runs that test its edges.
struct RunOptions {
  ToolStreams streams{};
  // Close that stream's pipe once its first line has come, as `| head -1` does.
  enum class Stop { Never, AfterFirstOutLine, AfterFirstErrLine } stop = Stop::Never;
  // Hand standard output over as a pipe left non-blocking, as some parents do.
  bool nonBlockingOut = false;
  // Wait this long before reading anything, as a slow reader would.
  int readDelayMs = 0;
  // Start it under `ulimit -v` of this many KiB; 0 for no limit.
  long addressSpaceKiB = 0;
};

// Runs the binary with these arguments (not counting the program name) and no input.
ToolRun RunTool(const std::vector<std::string>& arguments, const RunOptions& options = {});
ToolRun RunTool(const std::vector<std::string>& arguments, const ToolStreams& streams);

// The lines of a text, without their line breaks.
std::vector<std::string> Lines(const std::string& text);

// The arguments as one line, for a test's trace.
std::string Joined(const std::vector<std::string>& arguments);

// Runs it with standard output going into a pipe whose reader closes it after the first line,
// as `tald-names ... | head -1` does. `out` holds what was read up to that point.
ToolRun RunToolUntilFirstLine(const std::vector<std::string>& arguments);

}  // namespace tald::testing
