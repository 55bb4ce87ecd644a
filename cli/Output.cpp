#include "cli/Output.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <system_error>
#else
#include <poll.h>
#include <unistd.h>
#endif

namespace tald::cli {

namespace {

[[noreturn]] void Fail(int error) {
  if (error == EPIPE) {
    throw OutputClosed();
  }
  throw OutputFailed(std::string("cannot write the output: ") + std::strerror(error));
}

}  // namespace

#ifdef _WIN32

namespace {

// How much of `text` is whole characters: a block may end inside one.
std::size_t WholeCharacters(std::string_view text) {
  const std::size_t size = text.size();
  for (std::size_t back = 1; back <= 4 && back <= size; ++back) {
    const auto byte = static_cast<unsigned char>(text[size - back]);
    if ((byte & 0xC0) == 0x80) {
      continue;  // a continuation byte: the character starts further back
    }
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return length > back ? size - back : size;
  }
  return size;
}

[[noreturn]] void FailConsole() {
  throw OutputFailed("cannot write the output: " +
                     std::system_category().message(static_cast<int>(::GetLastError())));
}

// Bytes that are not UTF-8 become U+FFFD, as a UTF-8 terminal shows them.
void WriteConsoleText(void* console, std::string_view text) {
  if (text.empty()) {
    return;
  }
  const int units =
      ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  if (units <= 0) {
    FailConsole();
  }
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), units);
  std::size_t done = 0;
  while (done < wide.size()) {
    DWORD wrote = 0;
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(wide.size() - done, 8192));
    if (::WriteConsoleW(console, wide.data() + done, chunk, &wrote, nullptr) == 0 || wrote == 0) {
      FailConsole();
    }
    done += wrote;
  }
}

}  // namespace

FileOutput::FileOutput(std::FILE* file) : file_(file) {
  std::setvbuf(file_, nullptr, _IONBF, 0);
  const std::intptr_t handle = ::_get_osfhandle(::_fileno(file_));
  DWORD mode = 0;
  if (handle != -1 && ::GetConsoleMode(reinterpret_cast<HANDLE>(handle), &mode) != 0) {
    console_ = reinterpret_cast<HANDLE>(handle);
  }
}

void FileOutput::Write(std::string_view text) {
  if (text.empty()) {
    return;
  }
  if (console_ != nullptr) {
    WriteToConsole(text);
    return;
  }
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
    Fail(errno);
  }
}

void FileOutput::WriteToConsole(std::string_view text) {
  std::string joined;
  if (!partial_.empty()) {
    joined = partial_ + std::string(text);
    text = joined;
    partial_.clear();
  }
  const std::size_t whole = WholeCharacters(text);
  partial_ = text.substr(whole);
  WriteConsoleText(console_, text.substr(0, whole));
}

#else

FileOutput::FileOutput(std::FILE* file) : file_(file) { std::setvbuf(file_, nullptr, _IONBF, 0); }

void FileOutput::Write(std::string_view text) {
  // Straight to the descriptor: the stream is unbuffered, and a descriptor that the parent left
  // non-blocking answers a full pipe with EAGAIN, which only means to wait for the reader.
  const int fd = ::fileno(file_);
  while (!text.empty()) {
    const ssize_t wrote = ::write(fd, text.data(), text.size());
    if (wrote >= 0) {
      text.remove_prefix(static_cast<std::size_t>(wrote));
      continue;
    }
    if (errno == EINTR) {
      continue;
    }
    if (errno != EAGAIN && errno != EWOULDBLOCK) {
      Fail(errno);
    }
    pollfd ready{fd, POLLOUT, 0};
    if (::poll(&ready, 1, -1) < 0 && errno != EINTR) {
      Fail(errno);
    }
  }
}

#endif

void FileOutput::Flush() {
#ifdef _WIN32
  if (console_ != nullptr) {
    // A character left cut short for good is shown as U+FFFD.
    const std::string rest = std::move(partial_);
    partial_.clear();
    WriteConsoleText(console_, rest);
    return;
  }
#endif
  errno = 0;
  if (std::fflush(file_) != 0) {
    Fail(errno);
  }
}

namespace {

// Beyond this the batch goes to a file.
constexpr std::size_t kHeldInMemory = std::size_t{4} << 20;

[[noreturn]] void FailHolding(int error) {
  throw OutputFailed(std::string("cannot hold the batch back in a temporary file: ") +
                     std::strerror(error));
}

std::FILE* OpenTemporaryFile() {
#ifdef _WIN32
  // Not tmpfile(): Windows' C library makes that file in the root of the current drive, where
  // an ordinary user may not write. The user's temporary folder instead, and a file that the
  // system deletes when it is closed, however the program ends.
  const auto fail = [] {
    throw OutputFailed("cannot hold the batch back in a temporary file: " +
                       std::system_category().message(static_cast<int>(::GetLastError())));
  };
  wchar_t dir[MAX_PATH + 1];
  wchar_t path[MAX_PATH + 1];
  const DWORD length = ::GetTempPathW(MAX_PATH + 1, dir);
  if (length == 0 || length > MAX_PATH || ::GetTempFileNameW(dir, L"tld", 0, path) == 0) {
    fail();
  }
  const HANDLE handle =
      ::CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = ::GetLastError();
    ::DeleteFileW(path);  // GetTempFileNameW made it
    ::SetLastError(error);
    fail();
  }
  const int fd = ::_open_osfhandle(reinterpret_cast<std::intptr_t>(handle), _O_RDWR | _O_BINARY);
  if (fd < 0) {
    ::CloseHandle(handle);
    FailHolding(errno);
  }
  std::FILE* file = ::_fdopen(fd, "w+b");
  if (file == nullptr) {
    const int error = errno;
    ::_close(fd);
    FailHolding(error);
  }
#else
  const char* dir = std::getenv("TMPDIR");
  std::string path = dir != nullptr && *dir != '\0' ? dir : "/tmp";
  path += "/tald-names.XXXXXX";
  const int fd = ::mkstemp(path.data());
  if (fd < 0) {
    FailHolding(errno);
  }
  // Unnamed from the start, so that it goes away however the program ends.
  ::unlink(path.c_str());
  std::FILE* file = ::fdopen(fd, "w+b");
  if (file == nullptr) {
    const int error = errno;
    ::close(fd);
    FailHolding(error);
  }
#endif
  if (file == nullptr) {
    FailHolding(errno);
  }
  return file;
}

void AppendToFile(std::FILE* file, std::string_view text) {
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), file) != text.size()) {
    FailHolding(errno);
  }
}

}  // namespace

HeldOutput::~HeldOutput() {
  if (file_ != nullptr) {
    std::fclose(file_);
  }
}

void HeldOutput::Write(std::string_view text) {
  if (file_ == nullptr) {
    if (memory_.size() + text.size() <= kHeldInMemory) {
      memory_ += text;
      return;
    }
    file_ = OpenTemporaryFile();
    AppendToFile(file_, memory_);
    std::string().swap(memory_);
  }
  AppendToFile(file_, text);
}

void HeldOutput::SendTo(Output& out) {
  if (file_ == nullptr) {
    out.Write(memory_);
    memory_.clear();
    return;
  }
  errno = 0;
  if (std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0) {
    FailHolding(errno);
  }
  std::string block(kBlockSize, '\0');
  while (true) {
    const std::size_t got = std::fread(block.data(), 1, block.size(), file_);
    if (got > 0) {
      out.Write(std::string_view(block).substr(0, got));
    }
    if (got < block.size()) {
      if (std::ferror(file_) != 0) {
        FailHolding(errno);
      }
      break;
    }
  }
  std::fclose(file_);
  file_ = nullptr;
}

}  // namespace tald::cli
