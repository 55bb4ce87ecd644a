// The documents that list the races or the regions in prose, which the build cannot fill in
// from the program as it fills in the manual page's option lists: each list must be the
// program's own, in its order, so that a race or region added to the program and not to a
// document fails here and names the word.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "names/Catalogue.h"
#include "names/Race.h"

namespace tald {
namespace {

std::vector<std::string> Captions(std::span<const Choice> choices) {
  std::vector<std::string> captions;
  for (const Choice& choice : choices) {
    captions.emplace_back(choice.caption);
  }
  return captions;
}

// The file's text with each run of white space (line ends among it) made one blank, as a reader
// sees the prose.
std::string ProseOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::string prose;
  for (const char c : text.str()) {
    const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\r';
    if (!blank) {
      prose += c;
    } else if (!prose.empty() && prose.back() != ' ') {
      prose += ' ';
    }
  }
  return prose;
}

// The items of the list in brackets after `lead`: "(Human, Wood Elf, Dwarf or Halfling)".
std::vector<std::string> ListAfter(const std::string& prose, std::string_view lead) {
  std::vector<std::string> items;
  const std::size_t at = prose.find(lead);
  if (at == std::string::npos) {
    return items;
  }
  const std::size_t open = prose.find('(', at + lead.size());
  const std::size_t close = prose.find(')', open);
  if (open != at + lead.size() + 1 || close == std::string::npos) {
    return items;
  }
  std::string list = prose.substr(open + 1, close - open - 1);
  for (std::size_t or_at; (or_at = list.find(" or ")) != std::string::npos;) {
    list.replace(or_at, 4, ", ");
  }
  std::istringstream in(list);
  for (std::string item; std::getline(in, item, ',');) {
    const std::size_t first = item.find_first_not_of(' ');
    const std::size_t last = item.find_last_not_of(' ');
    items.push_back(first == std::string::npos ? "" : item.substr(first, last - first + 1));
  }
  return items;
}

struct DocumentedList {
  const char* document;  // from the top of the source tree
  std::string_view lead;
  const char* kind;
  std::vector<std::string> (*captions)();
};

std::vector<std::string> RaceCaptions() { return Captions(RaceChoices()); }
std::vector<std::string> RegionCaptions() { return Captions(RegionChoices()); }

TEST(DocumentedLists, AreTheProgramsOwn) {
  const DocumentedList lists[] = {
      {"README.md", "Pick a race", "race", RaceCaptions},
      {"packaging/man/tald-name-generator.1", "Pick a race", "race", RaceCaptions},
      {"packaging/man/tald-name-generator.1", "region of the game world", "region", RegionCaptions},
      // The package's description, as CPack is given it.
      {"packaging/CMakeLists.txt", "Pick a race", "race", RaceCaptions},
      {"packaging/example.tald_names.generator.metainfo.xml", "Pick a race", "race", RaceCaptions},
  };
  for (const DocumentedList& list : lists) {
    SCOPED_TRACE(std::string(list.document) + ", after \"" + std::string(list.lead) + "\"");
    const std::vector<std::string> items =
        ListAfter(ProseOf(std::string(TALD_SOURCE_DIR) + "/" + list.document), list.lead);
    ASSERT_FALSE(items.empty()) << "no list in brackets";
    const std::vector<std::string> captions = list.captions();
    for (const std::string& caption : captions) {
      EXPECT_TRUE(std::find(items.begin(), items.end(), caption) != items.end())
          << list.document << " does not name the " << list.kind << " '" << caption << "'";
    }
    for (const std::string& item : items) {
      EXPECT_TRUE(std::find(captions.begin(), captions.end(), item) != captions.end())
          << list.document << " names '" << item << "', which is no " << list.kind
          << " of the program";
    }
    EXPECT_EQ(items, captions) << "in the program's order";
  }
}

}  // namespace
}  // namespace tald
