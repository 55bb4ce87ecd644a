#pragma once

// What the lists of name formats and of table formats share: their words as choices, and the
// format of a word.

#include <span>
#include <string_view>
#include <vector>

#include "names/Catalogue.h"

namespace tald::cli::formats {

template <typename Format>
std::vector<Choice> ChoicesOf(std::span<const Format* const> formats) {
  std::vector<Choice> choices;
  for (std::size_t i = 0; i < formats.size(); ++i) {
    choices.push_back({static_cast<std::uint8_t>(i), formats[i]->word, formats[i]->word});
  }
  return choices;
}

template <typename Format>
const Format* FindFormat(std::span<const Format* const> formats, std::string_view word) {
  for (const Format* format : formats) {
    if (EqualsIgnoringCase(format->word, word)) {
      return format;
    }
  }
  return nullptr;
}

}  // namespace tald::cli::formats
