/*
 * Decodes UTF-8 into whole code points so that an accented letter is classified or folded as one
 * character. Sort keys are built from that decoding, so malformed text folds to an empty key. The
 * order count compares keys byte by byte and folds nothing itself, so its callers must pass keys
 * already folded.
 */
#include "support/NameText.h"

#include <cstdint>

namespace tald::testing {

std::u32string CodePoints(std::string_view utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int extra = 0;
    char32_t c = 0;
    if (lead < 0x80) {
      c = lead;
    } else if ((lead & 0xE0U) == 0xC0U) {
      c = lead & 0x1FU;
      extra = 1;
    } else if ((lead & 0xF0U) == 0xE0U) {
      c = lead & 0x0FU;
      // Sequences of at most three bytes are decoded; a four-byte lead or a stray continuation
      // byte rejects the whole text.
      extra = 2;
    } else {
      return {};
    }
    // The last continuation byte must lie inside the text, or the loop below would read past its
    // end.
    if (i + static_cast<std::size_t>(extra) >= utf8.size()) {
      return {};
    }
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0U) != 0x80U) {
        return {};
      }
      // Each continuation byte adds six bits: É is C3 89, so 3 shifted by six, plus 9, gives C9.
      c = (c << 6U) | (next & 0x3FU);
    }
    out.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

namespace {
constexpr std::u32string_view kAccentedUpper = U"ÁÉÍÓÚ";
constexpr std::u32string_view kAccentedLower = U"áçèéíñóú";
}  // namespace

bool IsUpper(char32_t c) {
  return (c >= U'A' && c <= U'Z') || kAccentedUpper.find(c) != std::u32string_view::npos;
}

bool IsLower(char32_t c) {
  return (c >= U'a' && c <= U'z') || kAccentedLower.find(c) != std::u32string_view::npos;
}

bool IsNameCharacter(char32_t c, bool parenthesesAllowed) {
  if (IsUpper(c) || IsLower(c) || c == U' ' || c == U'\'' || c == U'-' || c == U'"') {
    return true;
  }
  return parenthesesAllowed && (c == U'(' || c == U')');
}

std::string FoldForSorting(std::string_view utf8) {
  std::string key;
  for (char32_t c : CodePoints(utf8)) {
    switch (c) {
      case U'Á':
      case U'á':
        key += 'a';
        break;
      case U'É':
      case U'é':
      case U'è':
        key += 'e';
        break;
      case U'Í':
      case U'í':
        key += 'i';
        break;
      case U'Ó':
      case U'ó':
        key += 'o';
        break;
      case U'Ú':
      case U'ú':
        key += 'u';
        break;
      case U'ç':
        key += 'c';
        break;
      case U'ñ':
        key += 'n';
        break;
      // Punctuation adds nothing to the key, so D'Alessio sorts as dalessio.
      case U'\'':
      case U'"':
      case U' ':
      case U'-':
        break;
      default:
        key += static_cast<char>(c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c);
    }
  }
  return key;
}

int CountOrderBreaks(const std::vector<std::string>& keys) {
  int breaks = 0;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    // Equal neighbours are in order, and a, z, b, c counts one break.
    if (keys[i] < keys[i - 1]) {
      ++breaks;
    }
  }
  return breaks;
}

}  // namespace tald::testing
