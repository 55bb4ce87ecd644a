// The version-information layer on ELF files: this binary's own block (linked in by the build,
// read here both from memory and through the calls) and small ELF files built around a copy of
// it, each broken in one way.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/version/VersionInfo.h"

// The build's block, under the name the generated source gives it.
extern "C" const unsigned char tald_version_resource[];

namespace tald::platform {
namespace {

using Bytes = std::vector<unsigned char>;

// Reads a little-endian 16-bit number byte by byte, so the address need not be even: the bytes 34
// 00 give 0x34, which is 52. Nothing is checked here; the caller must know that two bytes are
// there.
std::uint16_t Get16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Checked reads, so that a bad length in a block fails the test instead of overrunning.
std::uint16_t Get16(const Bytes& b, std::size_t at) {
  return static_cast<std::uint16_t>(b.at(at) | (b.at(at + 1) << 8));
}

Bytes OwnBlock() {
  // The array is declared without a size. Its length comes from its own first two bytes, where a
  // version block keeps its total length.
  return Bytes(tald_version_resource, tald_version_resource + Get16(tald_version_resource));
}

// Rounds up to the next multiple of 4 and leaves a multiple as it is: 38 becomes 40, and 40 stays
// 40.
std::size_t Align4(std::size_t n) { return (n + 3) & ~std::size_t{3}; }

// UTF-16LE code units to UTF-8.
std::string Utf8(const Bytes& bytes, std::size_t at, std::size_t units) {
  std::string out;
  for (std::size_t i = 0; i < units; ++i) {
    char32_t cp = Get16(bytes, at + 2 * i);
    // A character past 0xFFFF is held as two units, joined here into one code point: D83D DE00
    // becomes 1F600. The second unit is used up with the first, hence the extra step of `i`. A
    // first half at the very end of the text has no partner and is kept as it is.
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < units) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (Get16(bytes, at + 2 * i + 2) - 0xDC00u);
      ++i;
    }
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

// A plain reading of a VS_VERSIONINFO tree, independent of the layer's own, to check the
// generator's layout.
struct Tree {
  // One node of the tree. `value_length` has two units of measure: bytes in a binary node (type
  // 0), UTF-16 units with the closing NUL in a text node (type 1). `text` stays empty for binary
  // nodes, whose value is read from the block at offset `value`.
  std::string key;
  std::uint16_t type = 0;
  std::uint16_t value_length = 0;
  std::size_t value = 0;  // offset in the block
  std::string text;       // the value of a text node
  std::vector<Tree> children;
};

// Reads the node at `at` and, by recursion, those inside it. A node is three 16-bit numbers (its
// whole length, its value's length, its type), a key in UTF-16 closed by a NUL, the value, then
// the children. Value and children start on multiples of 4, counted from the start of the block. A
// read past the block throws from at() and so fails the test.
Tree ReadTree(const Bytes& b, std::size_t at) {
  Tree node;
  const std::size_t end = at + Get16(b, at);
  node.value_length = Get16(b, at + 2);
  node.type = Get16(b, at + 4);
  std::size_t units = 0;
  while (Get16(b, at + 6 + 2 * units) != 0) {
    ++units;
  }
  node.key = Utf8(b, at + 6, units);
  // The six bytes are the three numbers and the last two are the key's NUL. For the root, whose
  // key has 15 characters, 6 + 30 + 2 is 38, which aligns to 40.
  node.value = Align4(at + 6 + 2 * units + 2);
  std::size_t value_bytes = node.value_length;
  if (node.type == 1 && node.value_length > 0) {
    // A text's length is in units, so it is doubled to get bytes. The closing NUL is counted in
    // it, and is left out of `text` two lines further on.
    value_bytes = 2 * std::size_t{node.value_length};
    EXPECT_EQ(Get16(b, node.value + value_bytes - 2), 0) << node.key << " lacks its NUL";
    node.text = Utf8(b, node.value, node.value_length - 1u);
  }
  EXPECT_LE(node.value + value_bytes, end) << node.key;
  // Children follow one another, each starting at the next multiple of 4 after the one before. The
  // position moves inside the loop because the step is the length of the child just read.
  for (std::size_t child = Align4(node.value + value_bytes); child < end;) {
    node.children.push_back(ReadTree(b, child));
    child = Align4(child + Get16(b, child));
  }
  EXPECT_LE(end, b.size()) << node.key;
  return node;
}

// Checks the fixed part against the values the build puts in. The length is asserted first, as
// memcpy reads that many bytes. Copying into a local struct also avoids reading through a pointer
// that may not be aligned for it. A failed ASSERT leaves this helper but not the test that called
// it.
void ExpectFixedInfo(const void* value, UINT length) {
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  VS_FIXEDFILEINFO fixed;
  std::memcpy(&fixed, value, sizeof fixed);
  EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed.dwStrucVersion, 0x00010000u);
  // 3.1.4.15, for the fixed file version and the fixed product version alike.
  EXPECT_EQ(fixed.dwFileVersionMS, 0x00030001u);
  // Each 32-bit half packs two numbers of 16 bits: 0x00030001 is 3 and 1, 0x0004000F is 4 and 15.
  EXPECT_EQ(fixed.dwFileVersionLS, 0x0004000Fu);
  EXPECT_EQ(fixed.dwProductVersionMS, 0x00030001u);
  EXPECT_EQ(fixed.dwProductVersionLS, 0x0004000Fu);
  EXPECT_EQ(fixed.dwFileFlagsMask, 0x3Fu);
  EXPECT_EQ(fixed.dwFileFlags, 0u);
  EXPECT_EQ(fixed.dwFileOS, 0x00040004u);
  EXPECT_EQ(fixed.dwFileType, 1u);
  EXPECT_EQ(fixed.dwFileSubtype, 0u);
  EXPECT_EQ(fixed.dwFileDateMS, 0u);
  EXPECT_EQ(fixed.dwFileDateLS, 0u);
}

TEST(VersionBlock, IsLaidOutAsWindowsDoes) {
  const Bytes block = OwnBlock();
  ASSERT_EQ(block.size() % 4, 0u);
  const Tree root = ReadTree(block, 0);
  EXPECT_EQ(root.key, "VS_VERSION_INFO");
  EXPECT_EQ(root.type, 0);
  EXPECT_EQ(root.value, 40u);
  ExpectFixedInfo(block.data() + root.value, root.value_length);

  ASSERT_EQ(root.children.size(), 2u);
  const Tree& strings = root.children[0];
  EXPECT_EQ(strings.key, "StringFileInfo");
  ASSERT_EQ(strings.children.size(), 1u);
  const Tree& table = strings.children[0];
  EXPECT_EQ(table.key, "080904E4");
  // The order counts, as the entries are compared by position. The TALD_TEST_ macros are not
  // defined here and must agree with the strings that went into the linked block.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"CompanyName", TALD_TEST_COMPANY},
      {"FileDescription", ""},
      {"FileVersion", TALD_TEST_FILE_VERSION},
      {"InternalName", ""},
      {"LegalCopyright", TALD_TEST_COPYRIGHT},
      {"LegalTrademarks", ""},
      {"OriginalFilename", ""},
      {"ProductName", TALD_TEST_PRODUCT_NAME},
      {"ProductVersion", TALD_TEST_PRODUCT_VERSION},
      {"Comments", TALD_TEST_COMMENTS},
  };
  ASSERT_EQ(table.children.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(table.children[i].key, expected[i].first);
    EXPECT_EQ(table.children[i].type, 1);
    EXPECT_EQ(table.children[i].text, expected[i].second) << expected[i].first;
  }

  const Tree& vars = root.children[1];
  EXPECT_EQ(vars.key, "VarFileInfo");
  ASSERT_EQ(vars.children.size(), 1u);
  const Tree& translation = vars.children[0];
  EXPECT_EQ(translation.key, "Translation");
  EXPECT_EQ(translation.type, 0);
  ASSERT_EQ(translation.value_length, 4);
  // The same language and code page as in the key of the string table above: "080904E4" is 0809
  // followed by 04E4, and 0x04E4 is 1252. If one changes, the other has to follow.
  EXPECT_EQ(Get16(block, translation.value), 0x0809);
  EXPECT_EQ(Get16(block, translation.value + 2), 1252);
}

TEST(VersionInfo, ReadsTheRunningProgramsOwnBlock) {
  char path[4096];
  ASSERT_GT(GetModuleFileNameA(nullptr, path, sizeof path), 0u);
  // Starts at a value other than 0 to show that the call itself clears it.
  DWORD handle = 77;
  const DWORD size = GetFileVersionInfoSizeA(path, &handle);
  EXPECT_EQ(handle, 0u);
  const Bytes expected = OwnBlock();
  ASSERT_EQ(size, expected.size());

  Bytes block(size);
  ASSERT_TRUE(GetFileVersionInfoA(path, 0, size, block.data()));
  EXPECT_EQ(block, expected);

  LPVOID value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\", &value, &length));
  // The result points into the caller's buffer, 40 bytes in, and is no copy. It is good only as
  // long as `block` is.
  EXPECT_EQ(value, block.data() + 40);
  ExpectFixedInfo(value, length);

  ASSERT_TRUE(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", &value, &length));
  ASSERT_EQ(length, 4u);
  EXPECT_EQ(Get16(static_cast<unsigned char*>(value)), 0x0809);
  EXPECT_EQ(Get16(static_cast<unsigned char*>(value) + 2), 1252);

  // Too small a buffer, or none, is refused rather than overrun.
  EXPECT_FALSE(GetFileVersionInfoA(path, 0, size - 1, block.data()));
  EXPECT_FALSE(GetFileVersionInfoA(path, 0, size, nullptr));
}

TEST(VersionInfo, QueriesOnlyBinaryValuesByPath) {
  Bytes block = OwnBlock();
  // Keys match without regard to case but must match whole: the last path lacks one letter and
  // finds nothing. A path that goes on below a node without children fails as well.
  const struct {
    const char* path;
    UINT length;  // 0: FALSE
  } cases[] = {
      {"\\", 52},
      {"", 52},
      {"\\VarFileInfo\\Translation", 4},
      {"\\varfileinfo\\TRANSLATION", 4},
      {"\\VarFileInfo", 0},                            // no value of its own
      {"\\StringFileInfo\\080904E4\\FileVersion", 0},  // text is not offered
      {"\\Translation", 0},
      {"\\VarFileInfo\\Translation\\More", 0},
      {"\\VarFileInfo\\Translatio", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    LPVOID value = nullptr;
    // Starts at 99 to show that a refused query sets the length too, to 0.
    UINT length = 99;
    EXPECT_EQ(VerQueryValueA(block.data(), c.path, &value, &length) != 0, c.length != 0);
    EXPECT_EQ(length, c.length);
  }
  LPVOID value = nullptr;
  UINT length = 0;
  // Each of the four arguments is null in turn while the others are good, so a check missing for
  // one of them shows up by itself.
  EXPECT_FALSE(VerQueryValueA(nullptr, "\\", &value, &length));
  EXPECT_FALSE(VerQueryValueA(block.data(), nullptr, &value, &length));
  EXPECT_FALSE(VerQueryValueA(block.data(), "\\", nullptr, &length));
  EXPECT_FALSE(VerQueryValueA(block.data(), "\\", &value, nullptr));
}

// A copy of a block in memory of exactly its root's length, so that the address sanitizer
// catches any read past it.
std::unique_ptr<unsigned char[]> Exact(const Bytes& block, std::size_t length) {
  // `length` must not be more than the block holds, because memcpy reads that many bytes from it.
  auto copy = std::make_unique<unsigned char[]>(length);
  std::memcpy(copy.get(), block.data(), length);
  return copy;
}

// A query that finds nothing passes: a damaged block may be refused. If something is found, its
// first byte and its end must both lie within the length the block states for itself.
void ExpectInside(const unsigned char* block, const char* path) {
  LPVOID value = nullptr;
  UINT length = 0;
  if (VerQueryValueA(block, path, &value, &length)) {
    const auto* start = static_cast<const unsigned char*>(value);
    EXPECT_GE(start, block) << path;
    EXPECT_LE(start + length, block + Get16(block)) << path;
  }
}

TEST(VersionInfo, StaysInsideABlockCutShort) {
  const Bytes full = OwnBlock();
  // Starts at 2, since the block's length field needs two bytes to be there at all.
  for (std::size_t length = 2; length <= full.size(); ++length) {
    SCOPED_TRACE(length);
    Bytes block(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
    // The stated length is rewritten to the cut one, so the block is honest about its size while
    // the nodes inside still claim their old lengths. For 300, which is 0x12C, the two bytes are
    // 2C and 01.
    block[0] = static_cast<unsigned char>(length & 0xFF);
    block[1] = static_cast<unsigned char>(length >> 8);
    const auto copy = Exact(block, length);
    // The fixed part ends at byte 92 and the translation is the block's last four bytes.
    const bool has_fixed = length >= 92;
    LPVOID value = nullptr;
    UINT size = 0;
    EXPECT_EQ(VerQueryValueA(copy.get(), "\\", &value, &size) != 0, has_fixed);
    // Even one byte less than the whole block must lose the translation, so a value that is partly
    // cut off is not handed out.
    EXPECT_EQ(VerQueryValueA(copy.get(), "\\VarFileInfo\\Translation", &value, &size) != 0,
              length == full.size());
  }
}

TEST(VersionInfo, StaysInsideABlockWithAnyByteCorrupted) {
  const Bytes full = OwnBlock();
  // Bytes 0 and 1 are the root's length, which the caller vouches for.
  for (std::size_t at = 2; at < full.size(); ++at) {
    SCOPED_TRACE(at);
    // Three ways to damage a byte: turn all its bits, change it by the least, and turn its top
    // bit. In the high byte of a length, the last moves the value by 0x8000.
    for (const unsigned flip : {0xFFu, 0x01u, 0x80u}) {
      Bytes block = full;
      block[at] = static_cast<unsigned char>(block[at] ^ flip);
      const auto copy = Exact(block, block.size());
      ExpectInside(copy.get(), "\\");
      ExpectInside(copy.get(), "\\VarFileInfo\\Translation");
      // In a sound block this path gives nothing, as it leads to text. It is asked all the same
      // because finding that out means walking the string nodes, whose damaged lengths must not
      // lead outside.
      ExpectInside(copy.get(), "\\StringFileInfo\\080904E4\\Comments");
    }
  }
}

// --- Small ELF files ---

struct Elf {
  // The whole file image. The offsets below point into it and stay right as long as bytes are
  // added at the end alone.
  Bytes bytes;
  // Decides the width and place of the fields that the setters write, so it must be set before
  // they are used.
  bool is64 = true;
  std::size_t content = 0;  // offset of the version section's bytes
  std::size_t names = 0;    // offset of the section-name table
  std::size_t names_size = 0;
  std::size_t table = 0;  // offset of the section header table

  // Writes the low `width` bytes of `value`, lowest first. Higher bytes are dropped, and at()
  // throws if the place lies outside the image; the image is not made longer.
  void Set(std::size_t at, std::uint64_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) {
      bytes.at(at + i) = static_cast<unsigned char>(value >> (8 * i));
    }
  }
  // The width of a file offset, a size or a section's flags. Section names, types and links take 4
  // bytes in both classes and do not use it.
  std::size_t Word() const { return is64 ? 8 : 4; }
  std::size_t Entry() const { return is64 ? 64 : 40; }

  void SetShoff(std::uint64_t v) { Set(is64 ? 0x28 : 0x20, v, Word()); }
  void SetShentsize(std::uint64_t v) { Set(is64 ? 0x3A : 0x2E, v, 2); }
  void SetShnum(std::uint64_t v) { Set(is64 ? 0x3C : 0x30, v, 2); }
  void SetShstrndx(std::uint64_t v) { Set(is64 ? 0x3E : 0x32, v, 2); }

  // Counts from `table`, where the headers really are, and not from the offset stored in the ELF
  // header. The section setters therefore still hit their mark after a case has spoiled that
  // offset.
  std::size_t Section(std::size_t index) const { return table + index * Entry(); }
  void SetName(std::size_t index, std::uint64_t v) { Set(Section(index), v, 4); }
  void SetType(std::size_t index, std::uint64_t v) { Set(Section(index) + 4, v, 4); }
  void SetOffset(std::size_t index, std::uint64_t v) {
    Set(Section(index) + (is64 ? 24 : 16), v, Word());
  }
  void SetSize(std::size_t index, std::uint64_t v) {
    Set(Section(index) + (is64 ? 32 : 20), v, Word());
  }
  void SetLink(std::size_t index, std::uint64_t v) { Set(Section(index) + (is64 ? 40 : 24), v, 4); }
};

// Sections: 0 null, 1 the name table, 2 the version section holding `content`.
Elf MakeElf(bool is64, const Bytes& content, const std::string& name) {
  // The image is built front to back: ELF header, content, name table, section headers. Each
  // offset is noted just before its part is added, and the fields that refer to the parts are
  // filled in at the end, once all of them have a place.
  Elf elf;
  elf.is64 = is64;
  elf.bytes.assign(is64 ? 64 : 52, 0);
  // The magic is written as two literals because a hex escape takes in every hex digit that
  // follows: joined up, the E of "ELF" would become part of the escape.
  std::memcpy(elf.bytes.data(),
              "\x7F"
              "ELF",
              4);
  elf.bytes[4] = is64 ? 2 : 1;  // class
  elf.bytes[5] = 1;             // little-endian
  elf.bytes[6] = 1;             // version
  elf.Set(16, 2, 2);            // ET_EXEC
  // The machine code, x86-64 or 32-bit x86, to go with the class.
  elf.Set(18, is64 ? 62 : 3, 2);
  elf.Set(20, 1, 4);
  elf.Set(is64 ? 0x34 : 0x28, elf.bytes.size(), 2);  // e_ehsize

  elf.content = elf.bytes.size();
  elf.bytes.insert(elf.bytes.end(), content.begin(), content.end());
  elf.bytes.resize(Align4(elf.bytes.size()));
  // The length 11 is given because the string starts with a NUL and has another inside; without it
  // the text would end at once. It counts the first NUL, the nine characters of ".shstrtab" and
  // their NUL, so `name` begins at offset 11 of the table.
  const std::string names = std::string("\0.shstrtab\0", 11) + name + '\0';
  elf.names = elf.bytes.size();
  elf.names_size = names.size();
  elf.bytes.insert(elf.bytes.end(), names.begin(), names.end());
  elf.bytes.resize((elf.bytes.size() + 7) & ~std::size_t{7});
  elf.table = elf.bytes.size();
  // Room for three headers, all zero. Section 0 stays that way, as the format reserves it.
  elf.bytes.resize(elf.table + 3 * elf.Entry());

  elf.SetName(1, 1);
  elf.SetType(1, 3);  // SHT_STRTAB
  elf.SetOffset(1, elf.names);
  elf.SetSize(1, names.size());
  // Where `name` starts in the name table, right after the 11 bytes before it.
  elf.SetName(2, 11);
  elf.SetType(2, 1);                           // SHT_PROGBITS
  elf.Set(elf.Section(2) + 8, 2, elf.Word());  // SHF_ALLOC
  elf.SetOffset(2, elf.content);
  // The size of the content itself, without the padding added after it.
  elf.SetSize(2, content.size());
  elf.SetShoff(elf.table);
  elf.SetShentsize(elf.Entry());
  elf.SetShnum(3);
  elf.SetShstrndx(1);
  return elf;
}

// Gives all tests of the suite one temporary directory, made before the first and removed after
// the last. Files stay there in between, so a test that uses a name again overwrites the earlier
// file.
class ElfFiles : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string pattern = testing::TempDir() + "tald-version-XXXXXX";
    // mkdtemp writes the name it found over the X's in `pattern` itself, which then holds the real
    // path.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = new std::filesystem::path(pattern);
  }
  static void TearDownTestSuite() {
    // With an error code given, remove_all reports trouble there and does not throw, so a failed
    // clean-up does not fail the run.
    std::error_code ignored;
    std::filesystem::remove_all(*dir_, ignored);
    delete dir_;
    dir_ = nullptr;
  }
  static std::string Write(const std::string& name, const Bytes& bytes) {
    const std::filesystem::path path = *dir_ / name;
    // The stream is a temporary and closes at the end of this statement, so the bytes are in the
    // file before the path is returned.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }
  static std::filesystem::path* dir_;
};

std::filesystem::path* ElfFiles::dir_ = nullptr;

TEST_F(ElfFiles, FindTheSectionOnlyInASoundFile) {
  const Bytes block = OwnBlock();
  // The highest offset the class can hold. Adding a size to a value just below it wraps round to a
  // small number: for ELF64, all ones less 8 plus three headers of 64 bytes gives 183, which looks
  // well inside the file. A bounds check by plain addition would let it through.
  const auto all_ones = [](const Elf& e) { return e.is64 ? ~std::uint64_t{0} : 0xFFFFFFFFu; };
  // Each case starts from a sound file, which `breakit` then changes in place. `found` says
  // whether the block must still be read, so the harmless variants sit beside the broken ones.
  const struct Case {
    const char* what;
    bool is64;
    std::string section;
    std::function<void(Elf&)> breakit;
    bool found;
  } cases[] = {
      {"ELF64", true, ".tald_version", [](Elf&) {}, true},
      {"ELF32", false, ".tald_version", [](Elf&) {}, true},
      {"count and name index in section 0", true, ".tald_version",
       [](Elf& e) {
         // ELF's way of storing numbers too big for the header: a count of 0 sends the reader to
         // the size field of section 0, and a name table index of 0xFFFF to its link field. Those
         // are given the true values here, 3 and 1, so the file is sound.
         e.SetShnum(0);
         e.SetSize(0, 3);
         e.SetShstrndx(0xFFFF);
         e.SetLink(0, 1);
       },
       true},
      {"no version section", true, ".tald_version.old", [](Elf&) {}, false},
      {"only a prefix of the name", true, ".tald_versio", [](Elf&) {}, false},
      {"bad magic", true, ".tald_version", [](Elf& e) { e.bytes[1] = 'X'; }, false},
      {"big-endian", true, ".tald_version", [](Elf& e) { e.bytes[5] = 2; }, false},
      {"unknown class", true, ".tald_version", [](Elf& e) { e.bytes[4] = 3; }, false},
      {"empty file", true, ".tald_version", [](Elf& e) { e.bytes.clear(); }, false},
      {"truncated header", true, ".tald_version", [](Elf& e) { e.bytes.resize(40); }, false},
      {"truncated ELF32 header", false, ".tald_version", [](Elf& e) { e.bytes.resize(50); }, false},
      {"header table beyond the end", true, ".tald_version",
       [](Elf& e) { e.SetShoff(e.bytes.size() - 10); }, false},
      {"header table partly beyond the end", false, ".tald_version", [](Elf& e) { e.SetShnum(4); },
       false},
      {"header table offset wraps around", true, ".tald_version",
       [&](Elf& e) { e.SetShoff(all_ones(e) - 8); }, false},
      {"header entries too small", true, ".tald_version", [](Elf& e) { e.SetShentsize(16); },
       false},
      {"section beyond the end", true, ".tald_version",
       [](Elf& e) { e.SetSize(2, e.bytes.size()); }, false},
      {"ELF32 section beyond the end", false, ".tald_version",
       [](Elf& e) { e.SetOffset(2, e.bytes.size() - 4); }, false},
      {"section offset wraps around", true, ".tald_version",
       [&](Elf& e) { e.SetOffset(2, all_ones(e) - 2); }, false},
      {"name table index out of range", true, ".tald_version", [](Elf& e) { e.SetShstrndx(3); },
       false},
      {"no name table", true, ".tald_version", [](Elf& e) { e.SetShstrndx(0); }, false},
      {"name offset out of range", true, ".tald_version",
       [](Elf& e) { e.SetName(2, e.names_size + 100); }, false},
      // The name is still in the file, just past the end of the table that should hold it.
      {"name outside the name table", true, ".tald_version", [](Elf& e) { e.SetSize(1, 11); },
       false},
      {"name table beyond the end", false, ".tald_version",
       [](Elf& e) { e.SetSize(1, e.bytes.size()); }, false},
      {"name table of the wrong type", true, ".tald_version", [](Elf& e) { e.SetType(1, 1); },
       false},
      {"section without file content", true, ".tald_version", [](Elf& e) { e.SetType(2, 8); },
       false},
      {"empty section", true, ".tald_version", [](Elf& e) { e.SetSize(2, 0); }, false},
      {"bad signature", true, ".tald_version", [](Elf& e) { e.bytes[e.content + 40] ^= 0xFF; },
       false},
      {"root longer than the section", true, ".tald_version",
       [&](Elf& e) { e.Set(e.content, block.size() + 4, 2); }, false},
      {"root shorter than a header", false, ".tald_version", [](Elf& e) { e.Set(e.content, 4, 2); },
       false},
      {"wrong root key", true, ".tald_version", [](Elf& e) { e.bytes[e.content + 6] = 'W'; },
       false},
      {"fixed part of the wrong size", true, ".tald_version",
       [](Elf& e) { e.Set(e.content + 2, 48, 2); }, false},
      // A block's root length is a 16-bit count: a bigger section is no version block, even
      // with a sound block at its start.
      {"section over 64 KiB", true, ".tald_version",
       [](Elf& e) {
         // The file grows along with the section, so that the section lies wholly inside it.
         // Otherwise the case would be refused for running past the end and would not test the
         // limit: 0x10004 is 65540, above the 65535 that 16 bits hold.
         e.bytes.resize(std::max(e.bytes.size(), e.content + 0x10004));
         e.SetSize(2, 0x10004);
       },
       false},
      // The first section of the name is the block; a later one, here with another file
      // version, is not looked at.
      {"a second section of that name", true, ".tald_version",
       [&](Elf& e) {
         Bytes other = block;
         // Byte 48 is the 8th of the fixed part, which starts at 40, and the lowest of the file
         // version: 3.1 becomes 3.0. The copy stays well formed, so a reader that took it would
         // show up in the comparison of bytes.
         other.at(48) ^= 0x01;
         // The headers are the last thing in the file, so making it longer adds a fourth one
         // directly behind them. That has to come before the second block is appended, or the
         // block would land where the header belongs.
         e.bytes.resize(e.table + 4 * e.Entry());
         const std::size_t at = e.bytes.size();
         e.bytes.insert(e.bytes.end(), other.begin(), other.end());
         e.SetShnum(4);
         e.SetName(3, 11);
         e.SetType(3, 1);
         e.SetOffset(3, at);
         e.SetSize(3, other.size());
       },
       true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Elf elf = MakeElf(c.is64, block, c.section);
    // The image is spoiled before it is written, so the calls under test see nothing but the
    // damaged file.
    c.breakit(elf);
    const std::string path = Write("case" + std::to_string(n++), elf.bytes);
    DWORD handle = 77;
    EXPECT_EQ(GetFileVersionInfoSizeA(path.c_str(), &handle), c.found ? block.size() : 0u);
    // The handle is cleared whether the block was found or not.
    EXPECT_EQ(handle, 0u);
    // Eight bytes more than needed: a buffer that is too large is accepted, and the comparison
    // below looks at the block's own bytes alone.
    Bytes copy(block.size() + 8, 0);
    EXPECT_EQ(GetFileVersionInfoA(path.c_str(), 0, static_cast<DWORD>(copy.size()), copy.data()),
              c.found ? 1 : 0);
    if (c.found) {
      EXPECT_TRUE(std::equal(block.begin(), block.end(), copy.begin()));
    }
  }
}

TEST_F(ElfFiles, GiveNothingForPathsThatAreNoFile) {
  for (const std::string& path :
       {(*dir_ / "missing").string(), dir_->string(), std::string("/dev/null"), std::string()}) {
    SCOPED_TRACE(path);
    // The handle may be left out by passing null.
    EXPECT_EQ(GetFileVersionInfoSizeA(path.c_str(), nullptr), 0u);
    unsigned char data[16];
    EXPECT_FALSE(GetFileVersionInfoA(path.c_str(), 0, sizeof data, data));
  }
  EXPECT_EQ(GetFileVersionInfoSizeA(nullptr, nullptr), 0u);
}

// Longer than the 260 characters that Windows programs often allow for a path.
std::filesystem::path LongDirectory(const std::filesystem::path& under) {
  std::filesystem::path dir = under;
  // Three names of 100 characters and their separators add 303 to the path, while each name stays
  // below the 255 that file systems commonly allow for one.
  for (const char letter : {'a', 'b', 'c'}) {
    dir /= std::string(100, letter);
  }
  std::filesystem::create_directories(dir);
  return dir;
}

TEST_F(ElfFiles, ReadFilesAndRunFromPathsPastTwoHundredAndSixtyCharacters) {
  const std::filesystem::path dir = LongDirectory(*dir_);
  const Bytes block = OwnBlock();
  const std::string file = (dir / "version.elf").string();
  ASSERT_GE(file.size(), 300u);
  const Elf elf = MakeElf(true, block, ".tald_version");
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(elf.bytes.data()),
             static_cast<std::streamsize>(elf.bytes.size()));
  EXPECT_EQ(GetFileVersionInfoSizeA(file.c_str(), nullptr), block.size());
  Bytes copy(block.size());
  EXPECT_TRUE(GetFileVersionInfoA(file.c_str(), 0, static_cast<DWORD>(copy.size()), copy.data()));
  EXPECT_EQ(copy, block);

  // A copy of this program, run from there, finds its whole path and its own block.
  const std::filesystem::path program = dir / "version-test";
  // Copied from the file the link names: under valgrind the link itself cannot be read.
  std::filesystem::copy_file(std::filesystem::read_symlink("/proc/self/exe"), program);
  const std::string log = (*dir_ / "long-path.log").string();
  // The filter picks tests outside this suite, so the copy does not come back here and start
  // another copy. Single quotes keep the shell from reading the paths and the pattern. Output and
  // errors both go to the log, which is shown if the run fails.
  const std::string command =
      "'" + program.string() +
      "' --gtest_filter='ModuleFileName.*:VersionInfo.ReadsTheRunning*' >'" + log + "' 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream said(log);
  EXPECT_EQ(status, 0) << std::string(std::istreambuf_iterator<char>(said), {});
}

// Opening a FIFO for reading waits for a writer unless it is opened without blocking. The
// guard below only keeps a faulty reader from hanging the test: after a while it plays the
// writer and lets the call return, and the test fails.
TEST_F(ElfFiles, GiveNothingForAFifoWithoutWaitingForAWriter) {
  const std::string fifo = (*dir_ / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const bool sizeOnly : {true, false}) {
    SCOPED_TRACE(sizeOnly ? "size" : "data");
    // The result passes through a promise so that this thread can wait for it with a time limit,
    // which join() does not offer.
    std::promise<DWORD> done;
    std::future<DWORD> result = done.get_future();
    std::thread reader([&] {
      unsigned char data[64];
      // The second call's answer is cast to DWORD so that both fit the one promise; 0 means
      // nothing was read in either case.
      done.set_value(
          sizeOnly ? GetFileVersionInfoSizeA(fifo.c_str(), nullptr)
                   : static_cast<DWORD>(GetFileVersionInfoA(fifo.c_str(), 0, sizeof data, data)));
    });
    bool waited = false;
    while (result.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
      waited = true;
      // Opening for writing without blocking fails at once if nobody has the FIFO open for
      // reading, and the loop then waits again. If it succeeds, it releases the waiting reader,
      // and closing leaves that reader at the end of its input.
      const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) {
        ::close(writer);
      }
    }
    // The future is ready by now, so the join is short. It must come before `done` goes out of
    // scope, as the thread refers to it.
    reader.join();
    EXPECT_FALSE(waited) << "the reader waited for a writer";
    EXPECT_EQ(result.get(), 0u);
  }
}

TEST(ModuleFileName, IsThisProgramsPathCutAsWindowsCutsIt) {
  const std::string full = std::filesystem::read_symlink("/proc/self/exe").string();
  ASSERT_FALSE(full.empty());
  const auto length = static_cast<DWORD>(full.size());
  // The size given includes the closing NUL, so `length` + 1 is the least that holds the whole
  // path. Below that the text is cut to size - 1 characters and the size itself is returned: for
  // 5, four characters and the result 5.
  const struct {
    DWORD size;
    DWORD result;
    std::string text;
  } cases[] = {
      {length + 10, length, full},
      {length + 1, length, full},
      {length, length, full.substr(0, length - 1)},
      {5, 5, full.substr(0, 4)},
      {1, 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    // One byte more than the call is told about, all filled with 'x', so that a write past the end
    // shows.
    std::vector<char> buffer(c.size + 1, 'x');
    EXPECT_EQ(GetModuleFileNameA(nullptr, buffer.data(), c.size), c.result);
    EXPECT_EQ(std::string(buffer.data()), c.text);
    EXPECT_EQ(buffer[c.size], 'x');  // nothing written past the size given
  }
  char buffer[8];
  EXPECT_EQ(GetModuleFileNameA(nullptr, buffer, 0), 0u);
  EXPECT_EQ(GetModuleFileNameA(nullptr, nullptr, 8), 0u);
  // Its address serves as a module handle that is not null. The call answers for the running
  // program alone and gives 0 for this one.
  int other_module = 0;
  EXPECT_EQ(GetModuleFileNameA(&other_module, buffer, sizeof buffer), 0u);
}

}  // namespace
}  // namespace tald::platform
