#include "cli/formats/Foundry.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <vector>

#include "cli/Output.h"
#include "cli/formats/Formats.h"
#include "names/SeenNames.h"
#include "names/Unicode.h"
#include "names/files/UsageError.h"

namespace tald::cli {

namespace {

using Json = nlohmann::json;

// Version 11 numbers a result's type; 0 is a text result. Version 12 and later read the number
// and migrate it to their "text".
constexpr int kTextResult = 0;

bool IsWordCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Whether Foundry would take the text from here on for one of its own: "[[1d20]]" an inline
// roll, "@UUID[...]" (or any "@Name[...]" of a system's) a link, "{{...}}" a template.
bool StartsFoundrySyntax(std::string_view rest) {
  if (rest.starts_with("[[") || rest.starts_with("{{")) {
    return true;
  }
  return rest.size() >= 2 && rest[0] == '@' && IsWordCharacter(rest[1]);
}

void AppendCharacter(char c, std::string& html) {
  switch (c) {
    case '&':
      html += "&amp;";
      return;
    case '<':
      html += "&lt;";
      return;
    case '>':
      html += "&gt;";
      return;
    case '"':
      html += "&quot;";
      return;
    default:
      html += c;
  }
}

// The first character of "[[", "{{" or "@Name", as an entity.
std::string_view EntityOfSyntax(char c) {
  switch (c) {
    case '[':
      return "&#91;";
    case '{':
      return "&#123;";
    default:
      return "&#64;";
  }
}

Json Result(const Table& table, std::string_view text, std::int64_t low, std::int64_t high) {
  return Json{{"_id", FoundryId(std::string(table.name) + "/" + std::to_string(low))},
              {"type", kTextResult},
              {"text", FoundryText(text)},
              {"range", Json::array({low, high})},
              {"weight", high - low + 1},
              {"drawn", false}};
}

// The document as nlohmann's dump(2) lays it out (members in the order of their keys), written
// to `put` a result at a time: a table of a million entries is never held whole.
template <typename Put>
void WriteRollTable(const Table& table, Put put) {
  const Json head{{"_id", FoundryId(table.name)},
                  {"name", table.name},
                  {"description", ""},
                  {"formula", "1d" + std::to_string(table.Sides())},
                  {"replacement", true},
                  {"displayRoll", true},
                  {"results", Json::array()},
                  {"_stats", Json{{"coreVersion", kFoundryCoreVersion}}}};
  // "results" comes last of the keys: its empty array ends the text, and the results go there.
  const std::string text = head.dump(2);
  constexpr std::string_view kEmptyEnd = "[]\n}";
  put(std::string_view(text).substr(0, text.size() - kEmptyEnd.size()));
  put("[");
  std::string piece;
  const auto result = [&](std::string_view entry, std::int64_t low, std::int64_t high) {
    piece = piece.empty() ? "\n    " : ",\n    ";
    // An element two levels deep: each line of its own dump four blanks further in.
    for (const char c : Result(table, entry, low, high).dump(2)) {
      piece += c;
      if (c == '\n') {
        piece += "    ";
      }
    }
    put(piece);
  };
  if (table.kind == TableKind::Weighted) {
    for (const WeightedRow& row : table.rows) {
      result(row.text, row.low, row.high);
    }
  } else {
    // Face n for entry n, read through the table as the generators roll on it.
    for (std::int32_t face = 1; face <= table.Sides(); ++face) {
      result(table.TextOfFace(face), face, face);
    }
  }
  put("\n  ]\n}\n");
}

// The tool's strings are UTF-8 everywhere; a path made from a plain std::string would take them
// in the system's ANSI code page on Windows, and a folder named in Greek would come out as
// Latin-1 mojibake.
std::filesystem::path PathOf(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string TextOf(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
}

// Written beside its place and then moved there, so that a failed run leaves no half file.
void WriteFile(const std::filesystem::path& path, const Table& table) {
  std::filesystem::path partial = path;
  partial += ".partial";
  std::ofstream file(partial, std::ios::binary | std::ios::trunc);
  WriteRollTable(table, [&file](std::string_view text) {
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
  });
  file.close();
  if (!file) {
    const std::string reason = std::strerror(errno);
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    throw OutputFailed("--output-dir: cannot write " + TextOf(path) + ": " + reason);
  }
  std::error_code error;
  std::filesystem::rename(partial, path, error);
  if (error) {
    std::filesystem::remove(partial, error);
    throw OutputFailed("--output-dir: cannot write " + TextOf(path) + ": " + error.message());
  }
}

// A table's name as a file's: each character but a letter, a digit, a blank, "-" or "_" in
// another script is "_", so that no name reaches out of the folder ("../"), makes a name the
// file system refuses or hides a file (".").
std::string FileSafe(std::string_view name) {
  std::string safe;
  for (std::size_t i = 0; i < name.size();) {
    char32_t c = 0;
    std::size_t length = unicode::DecodeUtf8(name, i, c);
    const bool kept =
        length != 0 && (unicode::IsLetterOrDigit(c) || c == ' ' || c == '-' || c == '_');
    length = std::max<std::size_t>(length, 1);
    if (kept) {
      safe += name.substr(i, length);
    } else {
      safe += '_';
    }
    i += length;
  }
  return safe;
}

}  // namespace

std::string FoundryText(std::string_view text) {
  // Every character that HTML reads as markup is an entity. An entity alone does not disarm
  // "[[", "@Name[" or "{{", though: Foundry looks for them in the text as the browser has
  // decoded it, so their first character also stands in an element of its own, which splits
  // the text Foundry searches.
  std::string html;
  html.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (StartsFoundrySyntax(text.substr(at))) {
      html += "<span>";
      html += EntityOfSyntax(text[at]);
      html += "</span>";
    } else {
      AppendCharacter(text[at], html);
    }
  }
  return html;
}

std::string FoundryId(std::string_view key) {
  // The key's 64-bit hash seeds SplitMix64, whose outputs pick the characters.
  constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::uint64_t state = SeenNames::Hash(key);
  std::string id;
  for (int i = 0; i < 16; ++i) {
    state += 0x9e3779b97f4a7c15ULL;
    std::uint64_t mixed = state;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9ULL;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebULL;
    mixed ^= mixed >> 31;
    id += kAlphabet[mixed % kAlphabet.size()];
  }
  return id;
}

void AppendFoundryTable(const Table& table, std::string& out) {
  WriteRollTable(table, [&out](std::string_view text) { out += text; });
}

std::string FoundryFileName(const Table& table) {
  return "fvtt-RollTable-" + FileSafe(table.name) + "-" + FoundryId(table.name) + ".json";
}

void WriteFoundryFiles(std::span<const Table* const> tables, const std::string& dir) {
  // Every file's name is settled before the first is written: a fault stops the run with the
  // folder as it was. Two names that differ only in case would be one file where the file
  // system ignores case.
  std::vector<std::filesystem::path> paths;
  std::unordered_map<std::string, const Table*> byFile;
  for (const Table* table : tables) {
    const std::string file = FoundryFileName(*table);
    const auto [taken, fresh] = byFile.emplace(unicode::Folded(file), table);
    if (!fresh) {
      throw UsageError("--output-dir: the tables " + std::string(taken->second->name) + " and " +
                       std::string(table->name) + " would both be written to " + file);
    }
    paths.push_back(PathOf(file));
  }
  std::error_code error;
  std::filesystem::create_directories(PathOf(dir), error);
  if (error) {
    throw OutputFailed("--output-dir: cannot make " + dir + ": " + error.message());
  }
  for (std::size_t i = 0; i < tables.size(); ++i) {
    WriteFile(PathOf(dir) / paths[i], *tables[i]);
  }
}

namespace {

// The command line lets through only one table to print.
void Write(std::span<const Table* const> tables, bool /*all*/, std::string& out) {
  AppendFoundryTable(*tables.front(), out);
}

}  // namespace

extern const TableFormat kFoundryTables{
    "foundry", "roll tables for a virtual tabletop's Import Data", Write, WriteFoundryFiles};

}  // namespace tald::cli
