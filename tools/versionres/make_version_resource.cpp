// make_version_resource: writes a C++ source file that holds a binary VS_VERSIONINFO block, laid
// out byte for byte as the Windows resource compiler lays it out, in an allocated read-only ELF
// section ".tald_version". The program reads that section back from its own executable with the
// same calls that read a version resource on Windows, so the About window shows the version that
// the build stamped into the file that is running.
//
// Usage:
//   make_version_resource --output <file.cpp> --file-version <a.b.c.d>
//                         --product-version <a.b.c.d> [--string <Key>=<Value>]...
//
// The strings go into the one string table "080904E4" (English (United Kingdom), code page
// 1252) in the order given; values are UTF-8 and are stored as UTF-16LE.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kFixedSignature = 0xFEEF04BDu;
constexpr std::uint32_t kFixedStrucVersion = 0x00010000u;
constexpr std::uint32_t kFileFlagsMask = 0x3Fu;  // VS_FFI_FILEFLAGSMASK
constexpr std::uint32_t kFileOs = 0x00040004u;   // VOS_NT_WINDOWS32
constexpr std::uint32_t kFileType = 1u;          // VFT_APP
constexpr std::uint16_t kLanguage = 0x0809u;     // English (United Kingdom)
constexpr std::uint16_t kCodePage = 1252u;
constexpr std::string_view kStringTableKey = "080904E4";

// wType of a node: 0 for binary data, 1 for text.
constexpr std::uint16_t kBinary = 0;
constexpr std::uint16_t kText = 1;

[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error(message); }

void Put16(Bytes& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFFu));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(Bytes& out, std::uint32_t value) {
  Put16(out, static_cast<std::uint16_t>(value & 0xFFFFu));
  Put16(out, static_cast<std::uint16_t>(value >> 16));
}

void Set16(Bytes& out, std::size_t at, std::uint16_t value) {
  out[at] = static_cast<std::uint8_t>(value & 0xFFu);
  out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void PadTo32Bits(Bytes& out) {
  while (out.size() % 4 != 0) {
    out.push_back(0);
  }
}

// UTF-8 to UTF-16 code units, rejecting malformed input so that a bad command line cannot
// produce a block that Windows tools would misread.
std::u16string Utf16(std::string_view text) {
  std::u16string units;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0u) == 0xC0u) {
      extra = 1;
      cp = lead & 0x1Fu;
    } else if ((lead & 0xF0u) == 0xE0u) {
      extra = 2;
      cp = lead & 0x0Fu;
    } else if ((lead & 0xF8u) == 0xF0u) {
      extra = 3;
      cp = lead & 0x07u;
    } else {
      Fail("invalid UTF-8 in \"" + std::string(text) + "\"");
    }
    if (text.size() - i <= extra) {
      Fail("truncated UTF-8 in \"" + std::string(text) + "\"");
    }
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0u) != 0x80u) {
        Fail("invalid UTF-8 in \"" + std::string(text) + "\"");
      }
      cp = (cp << 6) | (next & 0x3Fu);
    }
    constexpr std::array<char32_t, 4> kSmallest = {0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      Fail("invalid UTF-8 in \"" + std::string(text) + "\"");
    }
    if (cp >= 0x10000) {
      const char32_t v = cp - 0x10000;
      units.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(cp));
    }
    i += extra + 1;
  }
  return units;
}

void PutUtf16z(Bytes& out, const std::u16string& text) {
  for (const char16_t unit : text) {
    Put16(out, static_cast<std::uint16_t>(unit));
  }
  Put16(out, 0);
}

// One node of the block: wLength, wValueLength, wType, the key, padding, the value, padding,
// then the children. A node's wLength ends with its own last byte; the padding that aligns the
// next sibling belongs to the parent.
struct Node {
  std::string key;
  std::uint16_t type = kBinary;
  Bytes value;                     // raw bytes of the value
  std::uint16_t value_length = 0;  // in bytes for binary values, in WCHARs for text
  std::vector<Node> children;
};

std::uint16_t CheckedWord(std::size_t value, const std::string& what) {
  if (value > 0xFFFFu) {
    Fail(what + " is too long for a version block");
  }
  return static_cast<std::uint16_t>(value);
}

void Write(Bytes& out, const Node& node) {
  PadTo32Bits(out);
  const std::size_t start = out.size();
  Put16(out, 0);  // wLength, patched below
  Put16(out, node.value_length);
  Put16(out, node.type);
  PutUtf16z(out, Utf16(node.key));
  if (!node.value.empty()) {
    PadTo32Bits(out);
    out.insert(out.end(), node.value.begin(), node.value.end());
  }
  for (const Node& child : node.children) {
    Write(out, child);
  }
  Set16(out, start, CheckedWord(out.size() - start, "\"" + node.key + "\""));
}

struct Version {
  std::array<std::uint16_t, 4> parts{};
  std::uint32_t Ms() const { return (static_cast<std::uint32_t>(parts[0]) << 16) | parts[1]; }
  std::uint32_t Ls() const { return (static_cast<std::uint32_t>(parts[2]) << 16) | parts[3]; }
};

Version ParseVersion(const std::string& text) {
  Version version;
  std::size_t part = 0;
  std::uint32_t value = 0;
  bool digits = false;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '.') {
      if (!digits || part >= version.parts.size()) {
        Fail("version \"" + text + "\" is not of the form a.b.c.d");
      }
      version.parts[part++] = static_cast<std::uint16_t>(value);
      value = 0;
      digits = false;
    } else if (text[i] >= '0' && text[i] <= '9') {
      value = value * 10 + static_cast<std::uint32_t>(text[i] - '0');
      digits = true;
      if (value > 0xFFFFu) {
        Fail("version \"" + text + "\" has a part above 65535");
      }
    } else {
      Fail("version \"" + text + "\" is not of the form a.b.c.d");
    }
  }
  if (part != version.parts.size()) {
    Fail("version \"" + text + "\" is not of the form a.b.c.d");
  }
  return version;
}

Node FixedRoot(const Version& file, const Version& product) {
  Node root;
  root.key = "VS_VERSION_INFO";
  root.type = kBinary;
  for (const std::uint32_t field :
       {kFixedSignature, kFixedStrucVersion, file.Ms(), file.Ls(), product.Ms(), product.Ls(),
        kFileFlagsMask, 0u /* dwFileFlags */, kFileOs, kFileType, 0u /* dwFileSubtype */,
        0u /* dwFileDateMS */, 0u /* dwFileDateLS */}) {
    Put32(root.value, field);
  }
  root.value_length = static_cast<std::uint16_t>(root.value.size());
  return root;
}

Node StringEntry(const std::string& key, const std::string& value) {
  Node node;
  node.key = key;
  node.type = kText;
  const std::u16string units = Utf16(value);
  PutUtf16z(node.value, units);
  node.value_length = CheckedWord(units.size() + 1, "\"" + key + "\"");
  return node;
}

Bytes BuildBlock(const Version& file, const Version& product,
                 const std::vector<std::pair<std::string, std::string>>& strings) {
  Node table;
  table.key = std::string(kStringTableKey);
  table.type = kText;
  for (const auto& [key, value] : strings) {
    table.children.push_back(StringEntry(key, value));
  }
  Node string_info;
  string_info.key = "StringFileInfo";
  string_info.type = kText;
  string_info.children.push_back(std::move(table));

  Node translation;
  translation.key = "Translation";
  translation.type = kBinary;
  Put16(translation.value, kLanguage);
  Put16(translation.value, kCodePage);
  translation.value_length = static_cast<std::uint16_t>(translation.value.size());
  Node var_info;
  var_info.key = "VarFileInfo";
  var_info.type = kText;
  var_info.children.push_back(std::move(translation));

  Node root = FixedRoot(file, product);
  root.children.push_back(std::move(string_info));
  root.children.push_back(std::move(var_info));
  Bytes out;
  Write(out, root);
  return out;
}

std::string CppSource(const Bytes& block) {
  std::ostringstream src;
  src << "// Generated by make_version_resource at build time; do not edit.\n"
         "//\n"
         "// The executable's VS_VERSIONINFO block. The program does not refer to it: it finds it\n"
         "// by reading the section headers of its own file. 'used' keeps the compiler and LTO\n"
         "// from dropping it, 'retain' keeps --gc-sections from dropping it, and as an allocated\n"
         "// section it survives strip.\n\n"
         "extern \"C\" __attribute__((section(\".tald_version\"), used, retain, aligned(4)))\n"
         "const unsigned char tald_version_resource["
      << block.size() << "] = {\n";
  constexpr std::size_t kPerLine = 16;
  for (std::size_t i = 0; i < block.size(); ++i) {
    if (i % kPerLine == 0) {
      src << "   ";
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    src << " 0x" << kHex[block[i] >> 4] << kHex[block[i] & 0xFu] << ',';
    if (i % kPerLine == kPerLine - 1 || i + 1 == block.size()) {
      src << '\n';
    }
  }
  src << "};\n";
  return src.str();
}

bool IsPlainKey(const std::string& key) {
  if (key.empty()) {
    return false;
  }
  for (const char c : key) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x21 || u > 0x7E || c == '\\') {
      return false;
    }
  }
  return true;
}

struct Options {
  std::string output;
  std::optional<Version> file_version;
  std::optional<Version> product_version;
  std::vector<std::pair<std::string, std::string>> strings;
};

Options ParseArguments(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (i + 1 >= argc) {
      Fail("missing value after " + std::string(flag));
    }
    const std::string value = argv[++i];
    if (flag == "--output") {
      options.output = value;
    } else if (flag == "--file-version") {
      options.file_version = ParseVersion(value);
    } else if (flag == "--product-version") {
      options.product_version = ParseVersion(value);
    } else if (flag == "--string") {
      const std::size_t eq = value.find('=');
      const std::string key = value.substr(0, eq);
      if (eq == std::string::npos || !IsPlainKey(key)) {
        Fail("--string wants Key=Value with a printable ASCII key, not \"" + value + "\"");
      }
      options.strings.emplace_back(key, value.substr(eq + 1));
    } else {
      Fail("unknown option " + std::string(flag));
    }
  }
  if (options.output.empty() || !options.file_version || !options.product_version) {
    Fail("--output, --file-version and --product-version are required");
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = ParseArguments(argc, argv);
    const Bytes block =
        BuildBlock(*options.file_version, *options.product_version, options.strings);
    const std::string source = CppSource(block);
    std::ofstream out(options.output, std::ios::binary | std::ios::trunc);
    out << source;
    out.close();
    if (!out) {
      Fail("cannot write " + options.output);
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& e) {
    std::cerr << "make_version_resource: " << e.what() << '\n';
    return EXIT_FAILURE;
  }
}
