// Names as a JSON array of objects, each with its selection and every roll; a race with parents
// adds their forenames.
#include "cli/formats/Formats.h"
#include "names/JsonText.h"

namespace tald::cli {

namespace {

void AppendStringOrNull(std::string_view text, std::string& out) {
  if (text.empty()) {
    out += "null";
  } else {
    AppendJsonString(text, out);
  }
}

void Start(const NameRequest& /*request*/, std::string& out) { out += '['; }

// One name as a compact JSON object, written here rather than built as a document of the
// library: a batch of millions spends most of its time on this. The array is written one
// element at a time, so that it never has to stand in memory whole.
void Name(const NameRequest& request, const NameRecord& record, bool first, std::string& out) {
  out += first ? "\n" : ",\n";
  out += "{\"name\":";
  AppendJsonString(record.name, out);
  out += ",\"race\":";
  AppendJsonString(RaceWord(request), out);
  out += ",\"gender\":";
  AppendStringOrNull(GenderWord(request), out);
  out += ",\"region\":";
  AppendStringOrNull(RegionWord(request), out);
  out += ",\"rolls\":[";
  for (std::size_t i = 0; i < record.rolls.size(); ++i) {
    out += i == 0 ? "{\"sides\":" : ",{\"sides\":";
    AppendDecimal(record.rolls[i].sides, out);
    out += ",\"face\":";
    AppendDecimal(record.rolls[i].face, out);
    out += '}';
  }
  out += ']';
  if (HasParents(request)) {
    out += ",\"mother\":";
    AppendJsonString(record.mother, out);
    out += ",\"father\":";
    AppendJsonString(record.father, out);
  }
  out += '}';
}

void End(const NameRequest& /*request*/, std::string& out) { out += "\n]\n"; }

}  // namespace

extern const NameFormat kJsonNames{"json", true,   Start,  Name,
                                   End,    "JSON", "json", "application/json"};

}  // namespace tald::cli
