#pragma once

// `tald-names words KIND`: the words the tool takes, one a line, for scripts, the shell
// completions and the package's checks, so that none of them spells a race, a region or a
// format by hand.

#include <span>
#include <string_view>
#include <vector>

#include "cli/Output.h"
#include "cli/Request.h"

namespace tald::cli {

struct WordList {
  std::string_view kind;  // as `words` takes it: "races"
  std::string_view help;
  std::vector<std::string_view> (*words)();  // from what is in force for the run
};

std::span<const WordList> WordLists();

void WriteWords(const WordsRequest& request, Output& out);

}  // namespace tald::cli
