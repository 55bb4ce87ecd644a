/*
 * Prints the words of one kind from a table that pairs each kind with a function giving its words.
 * The functions run only when a kind is asked for, so the races and tables are those in force at
 * that moment.
 */
#include "cli/WordsCommand.h"

#include <string>

#include "cli/formats/Formats.h"
#include "names/Race.h"
#include "names/TablesInForce.h"

namespace tald::cli {

namespace {

// The result views the text of the choices and copies none of it, so that text must outlive the
// vector.
std::vector<std::string_view> WordsOf(std::span<const Choice> choices) {
  std::vector<std::string_view> words;
  for (const Choice& choice : choices) {
    words.push_back(choice.word);
  }
  return words;
}

std::vector<std::string_view> TableNames() {
  std::vector<std::string_view> names;
  for (const Table* table : TablesInForce()) {
    names.push_back(table->name);
  }
  return names;
}

// The lambdas capture nothing, which lets them convert to the plain function pointers that
// WordList holds.
constexpr WordList kWordLists[] = {
    {"races", "the values of --race", [] { return WordsOf(RaceChoices()); }},
    {"genders", "the values of --gender", [] { return WordsOf(Genders()); }},
    {"regions", "the values of --region", [] { return WordsOf(RegionChoices()); }},
    {"formats", "the values of --format for names", [] { return WordsOf(NameFormatChoices()); }},
    {"table-formats", "the values of tables --format",
     [] { return WordsOf(TableFormatChoices()); }},
    {"tables", "the names of the tables in force", TableNames},
};

}  // namespace

std::span<const WordList> WordLists() { return kWordLists; }

// A kind that matches no list leaves the text empty and raises no error.
void WriteWords(const WordsRequest& request, Output& out) {
  std::string text;
  for (const WordList& list : WordLists()) {
    if (list.kind == request.kind) {
      for (const std::string_view word : list.words()) {
        text += word;
        text += '\n';
      }
    }
  }
  out.Write(text);
  out.Flush();
}

}  // namespace tald::cli
