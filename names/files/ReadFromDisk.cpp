#include "names/files/ReadFromDisk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <set>
#include <string_view>

#include "names/TextLines.h"
#include "names/Unicode.h"
#include "names/files/JsonDocument.h"
#include "names/files/PutInForce.h"
#include "names/files/UsageError.h"

// Windows has no exec for a descriptor to leak into, and reads text files in text mode unless told
// otherwise, which would turn CR LF into LF and stop at a Ctrl+Z unseen: the bytes must come as
// they are, as on Linux.
#ifndef O_CLOEXEC
#define O_CLOEXEC 0
#endif
#ifndef O_BINARY
#define O_BINARY 0
#endif

namespace tald {

namespace {

#ifdef _WIN32
// Windows opens a file by its narrow name in the ANSI code page, which cannot spell every name
// (a folder "Läufer Ñ" on a machine set for another language): the UTF-8 name is turned into
// Windows' own UTF-16 there. Empty for a name that is no UTF-8, which is then opened narrow.
std::wstring Wide(const std::string& path) {
  const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(),
                                           static_cast<int>(path.size()), nullptr, 0);
  std::wstring wide;
  if (length > 0) {
    wide.assign(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), static_cast<int>(path.size()),
                          wide.data(), length);
  }
  return wide;
}
using FileStatus = struct _stat64;
int StatusOf(const std::string& path, FileStatus& status) {
  const std::wstring wide = Wide(path);
  return wide.empty() ? ::_stat64(path.c_str(), &status) : ::_wstat64(wide.c_str(), &status);
}
int StatusOf(int fd, FileStatus& status) { return ::_fstat64(fd, &status); }
#else
using FileStatus = struct stat;
int StatusOf(const std::string& path, FileStatus& status) { return ::stat(path.c_str(), &status); }
int StatusOf(int fd, FileStatus& status) { return ::fstat(fd, &status); }
#endif

// A file that is no regular file, said in the words a user knows it by, with what to do.
UsageError NotARegularFile(const std::string& where, const FileStatus& status) {
  const auto mode = status.st_mode & S_IFMT;
  if (mode == S_IFDIR) {
    return UsageError(where + ": is a folder, not a file; give the path of a file in it");
  }
  if (mode == S_IFIFO) {
    return UsageError(where +
                      ": is a pipe (FIFO), not a file, and is not read; save what it gives in a "
                      "file and give that file");
  }
  const char* kind = mode == S_IFCHR ? "a device" : "not a regular file";
#ifdef S_IFBLK
  if (mode == S_IFBLK) {
    kind = "a device";
  }
#endif
#ifdef S_IFSOCK
  if (mode == S_IFSOCK) {
    kind = "a socket";
  }
#endif
  return UsageError(where + ": is " + std::string(kind) +
                    ", not a file, and is not read; give the path of a file of text");
}

// A pipe, a device or a socket would have open() or read() wait, perhaps for ever, for whatever
// is on its other side: only a regular file is read, and anything else is refused before it is
// opened. It is opened without waiting and looked at again once open, in case it was swapped
// for something else in between.
int OpenForReading(const std::string& option, const std::string& path) {
  FileStatus status{};
  if (StatusOf(path, status) != 0) {
    throw UsageError(option + " " + path + ": " + std::strerror(errno));
  }
  if ((status.st_mode & S_IFMT) != S_IFREG) {
    throw NotARegularFile(option + " " + path, status);
  }
#ifdef _WIN32
  const std::wstring wide = Wide(path);
  const int fd = wide.empty() ? ::_open(path.c_str(), O_RDONLY | O_BINARY)
                              : ::_wopen(wide.c_str(), O_RDONLY | O_BINARY);
#else
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
#endif
  if (fd < 0) {
    throw UsageError(option + " " + path + ": " + std::strerror(errno));
  }
  if (StatusOf(fd, status) != 0 || (status.st_mode & S_IFMT) != S_IFREG) {
    const int error = errno;
    ::close(fd);
    if ((status.st_mode & S_IFMT) != S_IFREG) {
      throw NotARegularFile(option + " " + path, status);
    }
    throw UsageError(option + " " + path + ": " + std::strerror(error));
  }
  return fd;
}

// Hands each piece of a file to `take` as it is read, and refuses a file that is missing,
// unreadable, no regular file or larger than `limit`: by its size before it is read, and again
// once `limit` bytes have come, for a file that grows while it is read.
template <typename Take>
void ReadPieces(const std::string& option, const std::string& path, std::size_t limit, Take take) {
  const int fd = OpenForReading(option, path);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  FileStatus status{};
  if (StatusOf(fd, status) == 0 && static_cast<std::uint64_t>(status.st_size) > limit) {
    throw UsageError(FileTooLarge(option + " " + path, limit));
  }
  std::vector<char> buffer(std::size_t{1} << 20);
  std::size_t total = 0;
  for (;;) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      throw UsageError(option + " " + path + ": " + std::strerror(errno));
    }
    if (got == 0) {
      return;
    }
    total += static_cast<std::size_t>(got);
    if (total > limit) {
      throw UsageError(FileTooLarge(option + " " + path, limit));
    }
    take(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
  }
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The lines of a file of names, from the pieces it is read in, each checked as it comes:
// UTF-8 text, or refused with its line and column. Lines end as names/TextLines.h says, and a
// leading byte order mark is dropped. A line is held only up to
// `longest` bytes, the longest a name of the tables can be; the rest of a longer one is checked
// and passed over, so that no line, however long, is held whole.
template <typename Take>
class NameLines {
 public:
  NameLines(const std::string& where, std::size_t longest, Take take)
      : where_(where), held_limit_(longest + kByteOrderMark.size()), take_(std::move(take)) {}

  void Read(std::string_view piece) {
    ends_.Read(piece, [this](std::string_view part, bool ends) {
      if (!ends) {
        Hold(part);
        return;
      }
      if (held_.empty() && !long_) {
        Finish(part);  // the common case: the whole line is in this piece
      } else {
        Hold(part);
        Finish(held_);
      }
      held_.clear();
      long_ = false;
      column_ = 1;
      ++line_;
    });
  }

  void End() {
    if (!held_.empty() || long_) {
      Finish(held_);
    }
  }

 private:
  void Hold(std::string_view part) {
    held_ += part;
    if (held_.size() <= held_limit_) {
      return;
    }
    // Too long to be a name: check what has come and keep only a character cut in two.
    std::size_t cut = held_.size();
    for (std::size_t back = 1; back <= 3 && back <= held_.size(); ++back) {
      const auto byte = static_cast<unsigned char>(held_[held_.size() - back]);
      if ((byte & 0xC0U) != 0x80U) {
        if (byte >= 0xC0U) {
          cut = held_.size() - back;
        }
        break;
      }
    }
    Check(std::string_view(held_).substr(0, cut));
    column_ += Characters(std::string_view(held_).substr(0, cut));
    held_.erase(0, cut);
    long_ = true;
  }

  void Finish(std::string_view line) {
    Check(line);
    if (long_) {
      return;
    }
    if (line_ == 1 && line.starts_with(kByteOrderMark)) {
      line.remove_prefix(kByteOrderMark.size());
    }
    take_(line);
  }

  static std::size_t Characters(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
      return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
  }

  void Check(std::string_view text) const {
    for (std::size_t i = 0; i < text.size();) {
      const auto byte = static_cast<unsigned char>(text[i]);
      // Text holds no control byte but a tab and a page's or line's end: a file with others
      // (NUL, ESC) is no list of names, whatever else it holds.
      const bool control = byte < 0x20U && byte != '\t' && byte != '\v' && byte != '\f';
      if (!control && byte < 0x80U) {
        ++i;
        continue;
      }
      char32_t c = 0;
      const std::size_t length = control ? 0 : unicode::DecodeUtf8(text, i, c);
      if (length == 0) {
        throw UsageError(where_ + ": " +
                         (byte == 0 ? "a NUL byte"
                          : control ? ControlByte(byte)
                                    : "not UTF-8") +
                         " at line " + std::to_string(line_) + ", column " +
                         std::to_string(column_ + Characters(text.substr(0, i))) +
                         "; a file of names holds UTF-8 text, a name a line");
      }
      i += length;
    }
  }

  static std::string ControlByte(unsigned char byte) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    return std::string("a control byte 0x") + kDigits[byte >> 4U] + kDigits[byte & 0xFU];
  }

  const std::string& where_;
  const std::size_t held_limit_;
  Take take_;
  LineEnds ends_;
  std::string held_;
  bool long_ = false;  // the line being read is longer than kHeld
  std::size_t line_ = 1;
  std::size_t column_ = 1;  // of the first character held
};

}  // namespace

// Read through to the end rather than trusting its size, so that a file that grows while it is
// read cannot pass the limit unseen.
std::string ReadWholeFile(const std::string& option, const std::string& path, std::size_t limit) {
  std::string text;
  ReadPieces(option, path, limit, [&text, limit](std::string_view piece) {
    if (text.size() + piece.size() > text.capacity()) {
      // Grown by doubling, but never past the limit.
      text.reserve(std::min(std::max(2 * text.capacity(), text.size() + piece.size()), limit));
    }
    text += piece;
  });
  return text;
}

OwnTablesFile ReadOwnFile(const OwnFile& file) {
  if (!file.table.empty()) {
    TableOfFile(file);  // a misspelt name is said before the file is read
  }
  return ReadOwnFile(file, ReadWholeFile(std::string(OptionOf(file)), file.path));
}

void ExcludeName(std::string_view line, const MakeableNames& tables, ExcludedNames& excluded) {
  std::string composed;
  std::string_view name = line;
  if (!unicode::IsAscii(line)) {
    composed = unicode::Composed(line);
    name = composed;
  }
  // A name listed twice (two runs' output appended to one file) is counted out once, and
  // only names the tables can make are kept: no other is ever rolled.
  if (tables.CanMake(name) && excluded.names.Insert(name)) {
    ++excluded.makeable;
  }
}

namespace {

// The names of a file of names, handed to `read` a piece at a time.
template <typename Read>
ExcludedNames NamesOf(const std::string& where, const MakeableNames& tables, Read read) {
  ExcludedNames excluded;
  const std::size_t longest = tables.LongestName();
  // A line longer than any name the tables make cannot be one. The longest is measured
  // decomposed, which a name written otherwise rarely passes; four times it leaves room.
  const std::size_t longestLine = 4 * longest;
  NameLines lines(where, longestLine, [&](std::string_view line) {
    if (line.empty() || line.size() > longestLine) {
      return;
    }
    ExcludeName(line, tables, excluded);
  });
  read([&lines](std::string_view piece) { lines.Read(piece); });
  lines.End();
  return excluded;
}

}  // namespace

bool ReadsBackAsName(std::string_view name) {
  if (name.empty()) {
    return false;
  }
  // Read as the first line of a file, the hardest place: a byte order mark there is dropped.
  std::vector<std::string> read;
  const std::string where;
  NameLines lines(where, name.size(), [&read](std::string_view line) { read.emplace_back(line); });
  try {
    lines.Read(name);
    lines.Read("\n");
    lines.End();
  } catch (const UsageError&) {
    return false;
  }
  return read.size() == 1 && read.front() == name;
}

ExcludedNames ReadNameFile(const std::string& path, const MakeableNames& tables) {
  return NamesOf("--exclude " + path, tables,
                 [&path](auto take) { ReadPieces("--exclude", path, kMaxNameFileBytes, take); });
}

ExcludedNames ReadNames(const std::string& where, std::string_view text,
                        const MakeableNames& tables) {
  return NamesOf(where, tables, [text](auto take) { take(text); });
}

void LoadTables(const TableSources& sources, OwnTablesInForce& tables, OwnRacesInForce& races) {
  OwnTablesFile all;
  const auto take = [&all](OwnTablesFile read) {
    std::move(read.tables.begin(), read.tables.end(), std::back_inserter(all.tables));
    std::move(read.races.begin(), read.races.end(), std::back_inserter(all.races));
  };
  for (const std::string& path : sources.jsonFiles) {
    take(ReadOwnFile({path, {}}));
  }
  for (const std::string& spec : sources.textTables) {
    take(ReadOwnFile(OwnFileOfSpec(spec)));
  }
  PutInForce(std::move(all), tables, races);
}

}  // namespace tald
