#pragma once

// A file in memory, reached by a path through /proc/self/fd, so that a reader of files runs its
// real stat/open/read path on every input. Opened once and rewritten for each.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tald::fuzz {

class MemoryFile {
 public:
  static const MemoryFile& Written(const std::uint8_t* data, std::size_t size) {
    static const MemoryFile file;
    file.Write(data, size);
    return file;
  }
  const std::string& Path() const { return path_; }

 private:
  MemoryFile() : fd_(::memfd_create("tald-fuzz", MFD_CLOEXEC)) {
    if (fd_ < 0) {
      std::perror("memfd_create");
      std::exit(1);
    }
    path_ = "/proc/self/fd/" + std::to_string(fd_);
  }

  void Write(const std::uint8_t* data, std::size_t size) const {
    if (::ftruncate(fd_, 0) != 0) {
      std::perror("ftruncate");
      std::exit(1);
    }
    std::size_t done = 0;
    while (done < size) {
      const ssize_t wrote = ::pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
      if (wrote <= 0) {
        std::perror("pwrite");
        std::exit(1);
      }
      done += static_cast<std::size_t>(wrote);
    }
  }

  int fd_;
  std::string path_;
};

}  // namespace tald::fuzz
