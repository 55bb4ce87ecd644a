// Names as text: one a line, as the desktop program shows them.
#include "cli/formats/Formats.h"

namespace tald::cli {

namespace {

void Nothing(const NameRequest& /*request*/, std::string& /*out*/) {}

void Name(const NameRequest& /*request*/, const NameRecord& record, bool /*first*/,
          std::string& out) {
  out += record.name;
  out += '\n';
}

}  // namespace

extern const NameFormat kTextNames{"text",  false,  Nothing, Name,
                                   Nothing, "text", "txt",   "text/plain"};

}  // namespace tald::cli
