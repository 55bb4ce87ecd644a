// Names as CSV: a header, then a name a line with its selection and its faces, which --dice
// takes back; a race with parents adds their forenames.
#include "cli/formats/Formats.h"

namespace tald::cli {

namespace {

void Start(const NameRequest& request, std::string& out) {
  out += HasParents(request) ? "name,race,gender,region,rolls,mother,father\n"
                             : "name,race,gender,region,rolls\n";
}

void Name(const NameRequest& request, const NameRecord& record, bool /*first*/, std::string& out) {
  AppendCsvField(record.name, out);
  out += ',';
  AppendCsvField(RaceWord(request), out);
  out += ',';
  out += GenderWord(request);
  out += ',';
  out += RegionWord(request);
  out += ',';
  // The faces alone, as --dice takes them back.
  for (std::size_t i = 0; i < record.rolls.size(); ++i) {
    if (i > 0) {
      out += ' ';
    }
    AppendDecimal(record.rolls[i].face, out);
  }
  if (HasParents(request)) {
    out += ',';
    AppendCsvField(record.mother, out);
    out += ',';
    AppendCsvField(record.father, out);
  }
  out += '\n';
}

void End(const NameRequest& /*request*/, std::string& /*out*/) {}

}  // namespace

extern const NameFormat kCsvNames{"csv", true, Start, Name, End, "CSV", "csv", "text/csv"};

}  // namespace tald::cli
