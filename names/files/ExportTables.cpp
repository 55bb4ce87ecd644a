#include "names/files/ExportTables.h"

#include <cstdint>
#include <string_view>

#include "names/JsonText.h"

namespace tald {

namespace {

// Writes JSON laid out as a person reads it: each member and element on a line of its own,
// two blanks deeper than what holds it.
class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}

  void Open(char bracket) {
    out_ += bracket;
    ++depth_;
    first_ = true;
  }

  void Close(char bracket) {
    --depth_;
    if (!first_) {
      NewLine();
    }
    out_ += bracket;
    first_ = false;
  }

  // Before a member of an object ("key": ) or an element of an array (no key).
  void Next(std::string_view key = {}) {
    if (!first_) {
      out_ += ',';
    }
    NewLine();
    first_ = false;
    if (!key.empty()) {
      AppendJsonString(key, out_);
      out_ += ": ";
    }
  }

  void Text(std::string_view text) { AppendJsonString(text, out_); }
  void Number(std::int64_t n) { out_ += std::to_string(n); }

  // An object's member that is a text or a number.
  void Field(std::string_view key, std::string_view text) {
    Next(key);
    Text(text);
  }
  void Field(std::string_view key, std::int64_t n) {
    Next(key);
    Number(n);
  }

 private:
  void NewLine() {
    out_ += '\n';
    out_.append(2 * static_cast<std::size_t>(depth_), ' ');
  }

  std::string& out_;
  int depth_ = 0;
  bool first_ = true;
};

void WriteTable(Writer& json, const Table& table) {
  json.Next();
  json.Open('{');
  json.Field("name", table.name);
  json.Field("kind", KindName(table.kind));
  json.Field("sides", table.Sides());
  if (table.kind == TableKind::Weighted) {
    json.Next("rows");
    json.Open('[');
    for (const WeightedRow& row : table.rows) {
      json.Next();
      json.Open('{');
      json.Field("low", row.low);
      json.Field("high", row.high);
      json.Field("text", row.text);
      json.Close('}');
    }
    json.Close(']');
  } else {
    json.Next("entries");
    json.Open('[');
    for (std::int32_t face = 1; face <= table.Sides(); ++face) {
      json.Next();
      json.Text(table.TextOfFace(face));
    }
    json.Close(']');
  }
  json.Close('}');
}

// A race as "races" gives it: its name, its genders when it has any, and its parts, with a
// join only where it is not the blank that parts the words of a name.
void WriteRace(Writer& json, const OwnRace& race) {
  json.Next();
  json.Open('{');
  json.Field("name", race.name);
  if (race.hasMale || race.hasFemale) {
    json.Next("genders");
    json.Open('[');
    for (const Choice& gender : Genders()) {
      if (gender.code == gender::Male ? race.hasMale : race.hasFemale) {
        json.Next();
        json.Text(gender.word);
      }
    }
    json.Close(']');
  }
  json.Next("parts");
  json.Open('[');
  for (std::size_t i = 0; i < race.parts.size(); ++i) {
    const OwnRace::Part& part = race.parts[i];
    json.Next();
    json.Open('{');
    if (part.male == part.female) {
      json.Field("table", part.male);
    } else {
      json.Next("table");
      json.Open('{');
      for (const Choice& gender : Genders()) {
        json.Field(gender.word, gender.code == gender::Male ? part.male : part.female);
      }
      json.Close('}');
    }
    if (i + 1 < race.parts.size() && part.join != " ") {
      json.Field("join", part.join);
    }
    // Only where the surname begins: the parts after it are of the surname too.
    if (part.surname && (i == 0 || !race.parts[i - 1].surname)) {
      json.Field("stage", std::string_view("surname"));
    }
    json.Close('}');
  }
  json.Close(']');
  json.Close('}');
}

}  // namespace

void AppendTablesJson(std::span<const Table* const> tables, std::span<const OwnRace> races,
                      std::string& out) {
  Writer json(out);
  json.Open('{');
  json.Next("tables");
  json.Open('[');
  for (const Table* table : tables) {
    WriteTable(json, *table);
  }
  json.Close(']');
  if (!races.empty()) {
    json.Next("races");
    json.Open('[');
    for (const OwnRace& race : races) {
      WriteRace(json, race);
    }
    json.Close(']');
  }
  json.Close('}');
  out += '\n';
}

}  // namespace tald
