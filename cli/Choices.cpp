/*
 * Matches the words a user typed against lists of choices, and reads hand-rolled dice out of text.
 * Lookups fold the case of ASCII letters only, so they do not depend on the locale. An unknown
 * word comes back as null, which leaves the error message to the caller (AllowedTokens supplies
 * the words for it), while a bad die throws UsageError here.
 */
#include "cli/Choices.h"

#include <charconv>

namespace tald::cli {

namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsDiceSeparator(char c) { return c == ',' || c == ' ' || c == '\t' || c == '\n'; }

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) {
      return false;
    }
  }
  return true;
}

// The first match in list order wins, so a word or caption shared by two choices finds the earlier
// one.
const Choice* FindChoice(std::span<const Choice> choices, std::string_view text) {
  for (const Choice& choice : choices) {
    if (EqualsIgnoringCase(text, choice.token) || EqualsIgnoringCase(text, choice.caption)) {
      return &choice;
    }
  }
  return nullptr;
}

const Choice& ChoiceOfCode(std::span<const Choice> choices, std::uint8_t code) {
  for (const Choice& choice : choices) {
    if (choice.code == code) {
      return choice;
    }
  }
  // The fallback needs a list with at least one choice: front() of an empty span is undefined.
  return choices.front();
}

std::string AllowedTokens(std::span<const Choice> choices) {
  std::string list;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (i > 0) {
      list += i + 1 == choices.size() ? " or " : ", ";
    }
    list += choices[i].token;
  }
  return list;
}

std::vector<std::int64_t> ParseDiceList(std::span<const std::string> arguments) {
  std::vector<std::int64_t> faces;
  for (const std::string& argument : arguments) {
    std::size_t at = 0;
    while (at < argument.size()) {
      if (IsDiceSeparator(argument[at])) {
        ++at;
        continue;
      }
      std::size_t end = at;
      while (end < argument.size() && !IsDiceSeparator(argument[end])) {
        ++end;
      }
      // The word holds at least one character, since a separator was ruled out above; word.front()
      // relies on that.
      const std::string_view word(argument.data() + at, end - at);
      // from_chars takes no plus sign; a face written "+5" is still a 5.
      const std::string_view digits = word.front() == '+' ? word.substr(1) : word;
      std::int64_t face = 0;
      const char* const last = digits.data() + digits.size();
      const auto [rest, error] = std::from_chars(digits.data(), last, face);
      // Three ways to fail: a lone "+" leaves no digits, a number beyond 64 bits sets the error,
      // and "8x" stops short of the end.
      if (digits.empty() || error != std::errc() || rest != last) {
        throw UsageError("--dice: '" + std::string(word) +
                         "' is not a roll; give whole numbers separated by commas or blanks");
      }
      faces.push_back(face);
      at = end;
    }
  }
  if (faces.empty()) {
    throw UsageError("--dice: no rolls given; give whole numbers separated by commas or blanks");
  }
  return faces;
}

}  // namespace tald::cli
