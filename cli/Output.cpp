#include "cli/Output.h"

#include <cerrno>
#include <cstring>

namespace tald::cli {

namespace {

[[noreturn]] void Fail(int error) {
  if (error == EPIPE) {
    throw OutputClosed();
  }
  throw OutputFailed(std::string("cannot write the output: ") + std::strerror(error));
}

}  // namespace

FileOutput::FileOutput(std::FILE* file) : file_(file) { std::setvbuf(file_, nullptr, _IONBF, 0); }

void FileOutput::Write(std::string_view text) {
  if (text.empty()) {
    return;
  }
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
    Fail(errno);
  }
}

void FileOutput::Flush() {
  errno = 0;
  if (std::fflush(file_) != 0) {
    Fail(errno);
  }
}

}  // namespace tald::cli
