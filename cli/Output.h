#pragma once

// Where the tool's output goes. Writes come in large blocks; the formatters fill the blocks.

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tald::cli {

// The reader has gone (`tald-names -n 1000000 | head -1`): not a failure, just the end.
class OutputClosed : public std::exception {
 public:
  const char* what() const noexcept override { return "the output was closed"; }
};

// Writing failed for another reason (a full disk, a closed descriptor).
class OutputFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Output {
 public:
  Output() = default;
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  virtual ~Output() = default;

  virtual void Write(std::string_view text) = 0;
  virtual void Flush() {}
};

// A C stream, made unbuffered so that each block goes out in one write; one that does not take
// it all at once (a non-blocking pipe that is full) is waited for. SIGPIPE must be ignored for
// a closed pipe to show up here as OutputClosed. On Windows, a stream that is a console window
// gets its text as UTF-16 (WriteConsoleW), which the console shows in any code page; files and
// pipes get the UTF-8 bytes as they are.
class FileOutput final : public Output {
 public:
  explicit FileOutput(std::FILE* file);
  void Write(std::string_view text) override;
  void Flush() override;

 private:
  std::FILE* file_;
#ifdef _WIN32
  void WriteToConsole(std::string_view text);
  void* console_ = nullptr;  // the console's handle, or null for a file or pipe
  std::string partial_;      // a character whose bytes the next write completes
#endif
};

class StringOutput final : public Output {
 public:
  void Write(std::string_view text) override { text_ += text; }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// The size of the blocks that go out at a time.
inline constexpr std::size_t kBlockSize = std::size_t{1} << 16;

// What is written here is held back until SendTo passes it on: a batch that may still fail is
// written only once it is complete. It stays in memory while it is small and moves to a
// temporary file (in TMPDIR, gone when the program ends) once it grows, so that a batch of
// millions of names costs next to no memory.
class HeldOutput final : public Output {
 public:
  HeldOutput() = default;
  ~HeldOutput() override;

  void Write(std::string_view text) override;
  // Writes everything held to `out`, in blocks, and holds nothing after.
  void SendTo(Output& out);

 private:
  std::string memory_;
  std::FILE* file_ = nullptr;
};

}  // namespace tald::cli
