#include "names/files/JsonDocument.h"

#include <algorithm>
#include <span>
#include <vector>

#include "names/Numbers.h"
#include "names/OwnTableChecks.h"
#include "names/files/UsageError.h"

namespace tald {

namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxEcho = 100;

// Deeper than the deepest a table file goes ({"tables": [{"rows": [{...}]}]}) by far, and
// shallow enough that nothing built from it is deep.
constexpr std::size_t kMaxDepth = 64;

// The parser's own message without its prefix and position, which are given our way, and with
// the token it last read cut as every echoed value is.
std::string ParseMessage(const std::string& what) {
  std::string message = what;
  if (const std::size_t at = message.find(": ", message.find("column")); at != std::string::npos) {
    message = message.substr(at + 2);
  }
  constexpr std::string_view kLastRead = "; last read: '";
  if (const std::size_t at = message.find(kLastRead); at != std::string::npos) {
    std::string_view token = std::string_view(message).substr(at + kLastRead.size());
    if (token.ends_with('\'')) {
      token.remove_suffix(1);
    }
    message = message.substr(0, at + kLastRead.size()) + Echo(token) + "'";
  }
  return message;
}

// Builds the document as the library's own parser does, in one pass over the text, and knows
// at each step where in a table file it is: which table of "tables" and which row of its "rows".
// Objects elsewhere (inside "entries", say) are neither.
class DocumentBuilder {
 public:
  DocumentBuilder(const std::string& where, std::string_view text, const TableReader& take)
      : where_(where), text_(text), take_(take) {}

  Json Take() { return std::move(root_); }

  bool null() { return Put(nullptr); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(Json::number_integer_t value) { return Put(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
  bool number_float(Json::number_float_t value, const Json::string_t& written) {
    // A whole number past 64 bits comes as a double: refused as written, not as a fraction.
    const bool whole = written.find_first_not_of("-0123456789") == std::string::npos;
    if (whole && !frames_.empty() && frames_.back().value->is_object()) {
      const std::string& field = frames_.back().key;
      if (field == "low" || field == "high" || field == "sides") {
        throw UsageError(where_ + NamedPlace() + ": " + NumberOutOfRange(field, written));
      }
    }
    return Put(value);
  }
  bool string(Json::string_t& value) { return Put(std::move(value)); }
  bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }

  bool start_object(std::size_t /*elements*/) { return Open(Json::object()); }
  bool start_array(std::size_t /*elements*/) { return Open(Json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(Json::string_t& key) {
    Frame& top = frames_.back();
    // The object holds every key read so far, so a key given twice is one already in it.
    if (top.value->contains(key)) {
      throw UsageError(where_ + Place() + ": the key '" + Echo(key) + "' is given twice");
    }
    RefuseUnknown(top, key);
    top.key = std::move(key);
    return true;
  }

  bool parse_error(std::size_t byte, const std::string& token,
                   const nlohmann::detail::exception& error) {
    // 406: a number past what a double holds, 1e400 or four hundred digits.
    if (error.id == 406 && !frames_.empty()) {
      const Frame& top = frames_.back();
      if (top.value->is_object()) {
        throw UsageError(where_ + NamedPlace() + ": " + NumberOutOfRange(top.key, token));
      }
      if (top.role == Role::Entries) {
        throw UsageError(where_ + Place() + ", entry " + std::to_string(top.value->size() + 1) +
                         ": the entry must be a string");
      }
    }
    throw UsageError(where_ + ": not JSON at " + LineAndColumn(text_, byte == 0 ? 0 : byte - 1) +
                     ": " + ParseMessage(error.what()));
  }

 private:
  enum class Role { Other, Root, Tables, Table, Entries, Rows, Row, Races, Race, Parts, Part };

  struct Frame {
    Json* value;
    Role role;
    std::size_t ordinal;  // of a table or a row, from 1
    std::string key;      // of the member being read, in an object
  };

  // Where a value goes: the root, the end of the open array or the open object's key.
  Json& Slot() {
    if (frames_.empty()) {
      return root_;
    }
    Frame& top = frames_.back();
    if (top.value->is_array()) {
      RefuseTooMany(top);
      top.value->push_back(nullptr);
      return top.value->back();
    }
    return (*top.value)[top.key];
  }

  template <typename Value>
  bool Put(Value&& value) {
    Slot() = Json(std::forward<Value>(value));
    return true;
  }

  bool Open(Json container) {
    if (frames_.size() >= kMaxDepth) {
      throw UsageError(where_ + ": the JSON nests more than " + std::to_string(kMaxDepth) +
                       " deep, far deeper than a file of tables");
    }
    const bool object = container.is_object();
    Role role = Role::Other;
    std::size_t ordinal = 0;
    if (frames_.empty()) {
      role = object ? Role::Root : Role::Other;
    } else {
      const Frame& parent = frames_.back();
      if (parent.role == Role::Root && !object && parent.key == "tables") {
        role = Role::Tables;
      } else if (parent.role == Role::Tables && object) {
        role = Role::Table;
        ordinal = parent.value->size() + 1;
      } else if (parent.role == Role::Table && !object && parent.key == "rows") {
        role = Role::Rows;
      } else if (parent.role == Role::Table && !object && parent.key == "entries") {
        role = Role::Entries;
      } else if (parent.role == Role::Rows && object) {
        role = Role::Row;
        ordinal = parent.value->size() + 1;
      } else if (parent.role == Role::Root && !object && parent.key == "races") {
        role = Role::Races;
      } else if (parent.role == Role::Races && object) {
        role = Role::Race;
        ordinal = parent.value->size() + 1;
      } else if (parent.role == Role::Race && !object && parent.key == "parts") {
        role = Role::Parts;
      } else if (parent.role == Role::Parts && object) {
        role = Role::Part;
        ordinal = parent.value->size() + 1;
      }
    }
    Json& slot = Slot();
    slot = std::move(container);
    frames_.push_back({&slot, role, ordinal, {}});
    return true;
  }

  bool Close() {
    const Frame done = frames_.back();
    frames_.pop_back();
    if (done.role == Role::Table && take_) {
      take_(done.ordinal, *done.value);
      *done.value = nullptr;
    }
    return true;
  }

  // A table longer than any may be is refused at the entry or row past the limit, before the
  // rest of it is read.
  void RefuseTooMany(const Frame& array) const {
    if (array.role == Role::Entries &&
        array.value->size() >= static_cast<std::size_t>(kMaxOwnDie)) {
      throw UsageError(where_ + Place() + ": the table has more than the " +
                       GroupedNumber(kMaxOwnDie) + " names a die may have faces for");
    }
    if (array.role == Role::Rows && array.value->size() >= kMaxWeightedRows) {
      throw UsageError(where_ + Place() + ": the table has more than " +
                       GroupedNumber(static_cast<std::int64_t>(kMaxWeightedRows)) + " rows");
    }
  }

  // A key no object of its place takes is refused as it is read, before its value is: a
  // misspelt key may hold megabytes that would be built only to be thrown away. The words are
  // those of the check of the whole object, which names a table or a race by its name where it
  // has been read.
  void RefuseUnknown(const Frame& object, std::string_view key) const {
    static constexpr std::string_view kRoot[] = {"tables", "races"};
    static constexpr std::string_view kTable[] = {"name", "kind", "sides", "entries", "rows"};
    static constexpr std::string_view kRow[] = {"low", "high", "text"};
    static constexpr std::string_view kRace[] = {"name", "genders", "parts"};
    static constexpr std::string_view kPart[] = {"table", "join", "stage"};
    std::span<const std::string_view> keys;
    switch (object.role) {
      case Role::Root:
        keys = kRoot;
        break;
      case Role::Table:
        keys = kTable;
        break;
      case Role::Row:
        keys = kRow;
        break;
      case Role::Race:
        keys = kRace;
        break;
      case Role::Part:
        keys = kPart;
        break;
      default:
        return;
    }
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      throw UsageError(where_ + NamedPlace() + ": unknown field '" + Echo(key) + "'");
    }
  }

  // ", table EmpireSurnames, row 5" or ", race 2, part 1": tables and races by their names
  // once read, as the checks of whole objects name them.
  std::string NamedPlace() const {
    std::string place;
    for (const Frame& frame : frames_) {
      const bool table = frame.role == Role::Table;
      if (table || frame.role == Role::Race) {
        place += table ? ", table " : ", race ";
        const Json* name = frame.value->contains("name") ? &(*frame.value)["name"] : nullptr;
        place += name != nullptr && name->is_string() ? Echo(name->get<std::string>())
                                                      : std::to_string(frame.ordinal);
      } else if (frame.role == Role::Row || frame.role == Role::Part) {
        place += (frame.role == Role::Row ? ", row " : ", part ") + std::to_string(frame.ordinal);
      }
    }
    return place;
  }

  // ", table 2, row 5" for what is being read now.
  std::string Place() const {
    std::string place;
    for (const Frame& frame : frames_) {
      if (frame.role == Role::Table) {
        place += ", table " + std::to_string(frame.ordinal);
      } else if (frame.role == Role::Row) {
        place += ", row " + std::to_string(frame.ordinal);
      }
    }
    return place;
  }

  const std::string& where_;
  std::string_view text_;
  const TableReader& take_;
  Json root_;
  std::vector<Frame> frames_;
};

}  // namespace

std::string LineAndColumn(std::string_view text, std::size_t byte) {
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U) {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string Echo(std::string_view value) {
  if (value.size() <= kMaxEcho) {
    return std::string(value);
  }
  std::size_t end = kMaxEcho;
  while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0U) == 0x80U) {
    --end;
  }
  return std::string(value.substr(0, end)) + "…";
}

std::string NumberOutOfRange(std::string_view field, std::string_view written) {
  if (field != "low" && field != "high" && field != "sides") {
    return "'" + Echo(field) + "' must be a string";
  }
  return "'" + std::string(field) + "' is " + Echo(written) +
         (written.starts_with('-') ? ", below 1, where rolls start"
                                   : ", past the largest die, 1D" + GroupedNumber(kMaxOwnDie));
}

Json ReadJsonDocument(const std::string& where, std::string_view text, const TableReader& take) {
  // The parser takes a NUL byte for the end of its input and would quietly read no further.
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
    throw UsageError(where + ": not JSON at " + LineAndColumn(text, nul) + ": a NUL byte");
  }
  DocumentBuilder builder(where, text, take);
  Json::sax_parse(text, &builder);
  return builder.Take();
}

}  // namespace tald
