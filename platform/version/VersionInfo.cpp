#include "platform/version/VersionInfo.h"

#ifdef _WIN32

namespace tald::platform {

DWORD GetModuleFileNameA(void* module, char* filename, DWORD size) {
  return ::GetModuleFileNameA(static_cast<HMODULE>(module), filename, size);
}

DWORD GetFileVersionInfoSizeA(const char* filename, DWORD* handle) {
  return ::GetFileVersionInfoSizeA(filename, handle);
}

BOOL GetFileVersionInfoA(const char* filename, DWORD handle, DWORD len, LPVOID data) {
  return ::GetFileVersionInfoA(filename, handle, len, data);
}

BOOL VerQueryValueA(const void* block, const char* subBlock, LPVOID* buffer, UINT* len) {
  return ::VerQueryValueA(block, subBlock, buffer, len);
}

}  // namespace tald::platform

#else

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string_view>

namespace tald::platform {
namespace {

// The version block is read from a file that may be anything, so every offset, size and index
// taken from it is checked against what is actually there before it is used.

constexpr BOOL kFalse = 0;
constexpr BOOL kTrue = 1;

constexpr char kSectionName[] = ".tald_version";  // compared with its NUL
constexpr std::size_t kMaxBlock = 0x10000;        // a root wLength is a WORD
constexpr std::size_t kNodeHeader = 6;            // wLength, wValueLength, wType
constexpr std::uint32_t kFixedSignature = 0xFEEF04BDu;
constexpr std::uint16_t kTextType = 1;

std::uint16_t Le16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t Le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(Le16(p)) | (static_cast<std::uint32_t>(Le16(p + 2)) << 16);
}

std::uint64_t Le64(const unsigned char* p) {
  return static_cast<std::uint64_t>(Le32(p)) | (static_cast<std::uint64_t>(Le32(p + 4)) << 32);
}

std::size_t Align4(std::size_t offset) { return (offset + 3) & ~std::size_t{3}; }

// A regular file opened for reading, with reads that fail rather than run past its end.
class File {
 public:
  explicit File(const char* path) {
    if (path == nullptr) {
      return;
    }
    // O_NONBLOCK: a path naming a FIFO must not hang the caller before the check below.
    fd_ = ::open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    struct stat info {};
    if (fd_ >= 0 && ::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0) {
      size_ = static_cast<std::uint64_t>(info.st_size);
      ok_ = true;
    }
  }
  ~File() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  bool Ok() const { return ok_; }
  std::uint64_t Size() const { return size_; }

  bool Contains(std::uint64_t offset, std::uint64_t count) const {
    return ok_ && offset <= size_ && count <= size_ - offset;
  }

  bool Read(std::uint64_t offset, void* out, std::size_t count) const {
    if (!Contains(offset, count)) {
      return false;
    }
    auto* to = static_cast<unsigned char*>(out);
    while (count > 0) {
      const ssize_t got = ::pread(fd_, to, count, static_cast<off_t>(offset));
      if (got < 0 && errno == EINTR) {
        continue;
      }
      if (got <= 0) {
        return false;
      }
      to += got;
      count -= static_cast<std::size_t>(got);
      offset += static_cast<std::uint64_t>(got);
    }
    return true;
  }

 private:
  int fd_ = -1;
  std::uint64_t size_ = 0;
  bool ok_ = false;
};

// --- ELF ---

constexpr std::uint32_t kShtProgbits = 1;
constexpr std::uint32_t kShtStrtab = 3;
constexpr std::uint32_t kShnXindex = 0xFFFF;

struct SectionHeader {
  std::uint32_t name = 0;
  std::uint32_t type = 0;
  std::uint64_t offset = 0;
  std::uint64_t size = 0;
  std::uint32_t link = 0;
};

class ElfReader {
 public:
  explicit ElfReader(const File& file) : file_(file) {}

  // Where the version section lies in the file; nothing when the file is not a well-formed
  // little-endian ELF file or has no such section.
  std::optional<SectionHeader> FindVersionSection() {
    if (!ReadHeader()) {
      return std::nullopt;
    }
    SectionHeader names;
    if (!Header(string_index_, names) || names.type != kShtStrtab ||
        !file_.Contains(names.offset, names.size)) {
      return std::nullopt;
    }
    std::optional<SectionHeader> found;
    for (std::uint64_t i = 0; i < count_; ++i) {
      SectionHeader section;
      if (!Header(i, section) || section.name >= names.size) {
        return std::nullopt;
      }
      char name[sizeof kSectionName] = {};
      const std::uint64_t room = names.size - section.name;
      if (room < sizeof name || found) {
        continue;
      }
      if (!file_.Read(names.offset + section.name, name, sizeof name)) {
        return std::nullopt;
      }
      if (std::memcmp(name, kSectionName, sizeof name) != 0) {
        continue;
      }
      if (section.type != kShtProgbits || !file_.Contains(section.offset, section.size)) {
        return std::nullopt;
      }
      found = section;
    }
    return found;
  }

 private:
  bool ReadHeader() {
    unsigned char ident[16];
    if (!file_.Read(0, ident, sizeof ident) || std::memcmp(ident,
                                                           "\x7F"
                                                           "ELF",
                                                           4) != 0) {
      return false;
    }
    constexpr unsigned char kClass32 = 1, kClass64 = 2, kLittleEndian = 1, kCurrent = 1;
    if ((ident[4] != kClass32 && ident[4] != kClass64) || ident[5] != kLittleEndian ||
        ident[6] != kCurrent) {
      return false;
    }
    is64_ = ident[4] == kClass64;
    unsigned char header[64];
    if (!file_.Read(0, header, is64_ ? 64 : 52)) {
      return false;
    }
    table_ = is64_ ? Le64(header + 0x28) : Le32(header + 0x20);
    entry_size_ = Le16(header + (is64_ ? 0x3A : 0x2E));
    count_ = Le16(header + (is64_ ? 0x3C : 0x30));
    string_index_ = Le16(header + (is64_ ? 0x3E : 0x32));
    if (table_ == 0 || entry_size_ < (is64_ ? 64u : 40u)) {
      return false;
    }
    // With many sections the real count and name-table index live in section 0.
    SectionHeader first;
    if (!Header(0, first)) {
      return false;
    }
    if (count_ == 0) {
      count_ = first.size;
    }
    if (string_index_ == kShnXindex) {
      string_index_ = first.link;
    }
    if (count_ == 0 || string_index_ == 0 || string_index_ >= count_) {
      return false;
    }
    // The whole table must lie in the file (reading section 0 has shown that it starts there).
    return count_ <= (file_.Size() - table_) / entry_size_;
  }

  bool Header(std::uint64_t index, SectionHeader& out) const {
    if (index > (UINT64_MAX - table_) / entry_size_) {
      return false;
    }
    unsigned char raw[64];
    if (!file_.Read(table_ + index * entry_size_, raw, is64_ ? 64 : 40)) {
      return false;
    }
    out.name = Le32(raw);
    out.type = Le32(raw + 4);
    out.offset = is64_ ? Le64(raw + 24) : Le32(raw + 16);
    out.size = is64_ ? Le64(raw + 32) : Le32(raw + 20);
    out.link = is64_ ? Le32(raw + 40) : Le32(raw + 24);
    return true;
  }

  const File& file_;
  bool is64_ = false;
  std::uint64_t table_ = 0;
  std::uint64_t entry_size_ = 0;
  std::uint64_t count_ = 0;
  std::uint64_t string_index_ = 0;
};

// --- VS_VERSIONINFO ---

// One node of a version block: wLength, wValueLength, wType, a NUL-terminated UTF-16 key,
// padding to 32 bits, the value, padding, the children. Offsets are from the block's start.
struct Node {
  std::size_t end = 0;
  std::uint16_t type = 0;
  std::size_t key = 0;
  std::size_t key_units = 0;  // without the NUL
  std::size_t value = 0;
  std::size_t value_bytes = 0;
  std::size_t children = 0;
};

// Reads the node at `at`, which must end by `limit`; false when any of its parts would not.
bool ParseNode(const unsigned char* block, std::size_t at, std::size_t limit, Node& node) {
  if (at > limit || limit - at < kNodeHeader) {
    return false;
  }
  const std::size_t length = Le16(block + at);
  if (length < kNodeHeader || length > limit - at) {
    return false;
  }
  node.end = at + length;
  const std::uint16_t value_length = Le16(block + at + 2);
  node.type = Le16(block + at + 4);
  node.key = at + kNodeHeader;
  std::size_t unit = node.key;
  while (true) {
    if (node.end - unit < 2) {
      return false;  // the key runs to the node's end without its NUL
    }
    if (Le16(block + unit) == 0) {
      break;
    }
    unit += 2;
  }
  node.key_units = (unit - node.key) / 2;
  node.value = Align4(unit + 2);
  node.value_bytes = node.type == kTextType ? std::size_t{value_length} * 2 : value_length;
  if (node.value_bytes == 0) {
    node.value = node.value > node.end ? node.end : node.value;
  } else if (node.value > node.end || node.value_bytes > node.end - node.value) {
    return false;
  }
  node.children = Align4(node.value + node.value_bytes);
  return true;
}

bool KeyIs(const unsigned char* block, const Node& node, std::string_view name) {
  if (node.key_units != name.size()) {
    return false;
  }
  for (std::size_t i = 0; i < name.size(); ++i) {
    auto fold = [](unsigned c) { return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c; };
    const unsigned unit = Le16(block + node.key + 2 * i);
    if (unit >= 0x80 || fold(unit) != fold(static_cast<unsigned char>(name[i]))) {
      return false;
    }
  }
  return true;
}

bool FindChild(const unsigned char* block, const Node& parent, std::string_view name, Node& child) {
  std::size_t at = parent.children;
  // What is left after the last child is padding, too short for a node.
  while (at < parent.end && parent.end - at >= kNodeHeader) {
    if (!ParseNode(block, at, parent.end, child)) {
      return false;
    }
    if (KeyIs(block, child, name)) {
      return true;
    }
    at = Align4(child.end);
  }
  return false;
}

constexpr std::size_t kFixedSize = sizeof(VS_FIXEDFILEINFO);

// The root of a block that holds `available` bytes: its wLength must fit them, its key must be
// VS_VERSION_INFO and a fixed part, when it has one, must be a whole VS_FIXEDFILEINFO with its
// signature.
bool ParseRoot(const unsigned char* block, std::size_t available, Node& root) {
  if (available < 2) {
    return false;
  }
  const std::size_t length = Le16(block);
  if (length > available || !ParseNode(block, 0, length, root) ||
      !KeyIs(block, root, "VS_VERSION_INFO")) {
    return false;
  }
  if (root.value_bytes == 0) {
    return true;
  }
  return root.type != kTextType && root.value_bytes == kFixedSize &&
         Le32(block + root.value) == kFixedSignature;
}

// Whether `filename` is what GetModuleFileNameA gives for the running program. Its file is then
// read through /proc/self/exe, which is the file that is running whatever has become of its
// name: once it has been deleted or replaced while it runs (an upgrade by rename does that),
// the name reads "<path> (deleted)", and a file that has that name, or the path, is another.
bool IsRunningProgramsName(const char* filename) {
  const std::size_t length = std::strlen(filename);
  // One byte more than the name, to tell a longer link from an equal one.
  const std::unique_ptr<char[]> link(new (std::nothrow) char[length + 1]);
  if (link == nullptr) {
    return false;
  }
  const ssize_t got = ::readlink("/proc/self/exe", link.get(), length + 1);
  return got >= 0 && static_cast<std::size_t>(got) == length &&
         std::memcmp(link.get(), filename, length) == 0;
}

// Reads the version section of a file into `out` (which holds `capacity` bytes) or, with a null
// `out`, only checks it. Returns its size, 0 when there is none or it is not a sound block.
DWORD LoadVersionSection(const char* filename, unsigned char* out, std::size_t capacity) {
  const File file(filename != nullptr && IsRunningProgramsName(filename) ? "/proc/self/exe"
                                                                         : filename);
  if (!file.Ok()) {
    return 0;
  }
  ElfReader elf(file);
  const std::optional<SectionHeader> section = elf.FindVersionSection();
  if (!section || section->size < kNodeHeader || section->size > kMaxBlock) {
    return 0;
  }
  const auto size = static_cast<std::size_t>(section->size);
  std::unique_ptr<unsigned char[]> scratch;
  if (out == nullptr) {
    scratch.reset(new (std::nothrow) unsigned char[size]);
    out = scratch.get();
    capacity = size;
  }
  Node root;
  if (out == nullptr || capacity < size || !file.Read(section->offset, out, size) ||
      !ParseRoot(out, size, root)) {
    return 0;
  }
  return static_cast<DWORD>(size);
}

}  // namespace

DWORD GetModuleFileNameA(void* module, char* filename, DWORD size) {
  if (module != nullptr || filename == nullptr || size == 0) {
    return 0;
  }
  const ssize_t length = ::readlink("/proc/self/exe", filename, size);
  if (length <= 0) {
    return 0;
  }
  const auto copied = static_cast<DWORD>(length);
  if (copied >= size) {
    filename[size - 1] = '\0';  // cut, as Windows does when the buffer is too small
    return size;
  }
  filename[copied] = '\0';
  return copied;
}

DWORD GetFileVersionInfoSizeA(const char* filename, DWORD* handle) {
  if (handle != nullptr) {
    *handle = 0;
  }
  return LoadVersionSection(filename, nullptr, 0);
}

BOOL GetFileVersionInfoA(const char* filename, DWORD /*handle*/, DWORD len, LPVOID data) {
  if (data == nullptr) {
    return kFalse;
  }
  return LoadVersionSection(filename, static_cast<unsigned char*>(data), len) != 0 ? kTrue : kFalse;
}

BOOL VerQueryValueA(const void* block, const char* subBlock, LPVOID* buffer, UINT* len) {
  if (block == nullptr || subBlock == nullptr || buffer == nullptr || len == nullptr) {
    return kFalse;
  }
  *buffer = nullptr;
  *len = 0;
  const auto* bytes = static_cast<const unsigned char*>(block);
  Node node;
  // The caller's block is as long as its root says: that is all there is to go by.
  if (!ParseRoot(bytes, Le16(bytes), node)) {
    return kFalse;
  }
  bool at_root = true;
  std::string_view path = subBlock;
  while (true) {
    const std::size_t start = path.find_first_not_of('\\');
    if (start == std::string_view::npos) {
      break;
    }
    path.remove_prefix(start);
    const std::size_t stop = path.find('\\');
    const std::string_view name = path.substr(0, stop);
    path.remove_prefix(name.size());
    Node child;
    if (!FindChild(bytes, node, name, child)) {
      return kFalse;
    }
    node = child;
    at_root = false;
  }
  if (at_root ? node.value_bytes != kFixedSize : node.type == kTextType || node.value_bytes == 0) {
    return kFalse;
  }
  *buffer = const_cast<unsigned char*>(bytes + node.value);
  *len = static_cast<UINT>(node.value_bytes);
  return kTrue;
}

}  // namespace tald::platform

#endif
