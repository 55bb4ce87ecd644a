#include "names/Unicode.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

// In the page, the browser's own Unicode data serves: its regular expressions know the general
// categories and its strings the composed form, so the page carries no tables of its own.
#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>

#include <cstdint>

// The kind of a code point as CharKind's value. The linker reads this text as a string and takes
// one backslash of each pair out of it, which left the patterns "p{Zs}" that match no category:
// the backslash is made from its code instead, so that the text holds none.
// clang-format off
EM_JS(int, tald_char_kind, (std::uint32_t c), {
  const slash = String.fromCharCode(92);
  const kinds = Module.taldKinds || (Module.taldKinds = [
    new RegExp(slash + "p{Zs}", "u"),
    new RegExp("[" + slash + "p{Cc}" + slash + "p{Cf}" + slash + "p{Zl}" + slash + "p{Zp}]", "u"),
    new RegExp(slash + "p{M}", "u")]);
  const s = String.fromCodePoint(c);
  const kind = kinds.findIndex((pattern) => pattern.test(s));
  return kind < 0 ? 0 : kind + 1;
});

// Whether a code point is a letter or a digit of any script (L, N).
EM_JS(int, tald_letter_or_digit, (std::uint32_t c), {
  const slash = String.fromCharCode(92);
  const pattern = Module.taldLetterOrDigit ||
    (Module.taldLetterOrDigit = new RegExp("[" + slash + "p{L}" + slash + "p{N}]", "u"));
  return pattern.test(String.fromCodePoint(c)) ? 1 : 0;
});

// The simple lowercase of a code point: the first of what the browser lowers it to (U+0130 is
// the only one that lowers to two, "i" and a dot above, of which the simple mapping keeps "i").
EM_JS(std::uint32_t, tald_lower, (std::uint32_t c), {
  return String.fromCodePoint(c).toLowerCase().codePointAt(0);
});

// The composed (NFC) or, with `decompose`, the decomposed (NFD) form of `length` bytes at `text`,
// in a buffer from malloc that the caller frees; its length in `*outLength`.
EM_JS(char*, tald_normalize, (const char* text, std::size_t length, int decompose, std::size_t* outLength), {
  const bytes = new TextEncoder().encode(
    new TextDecoder().decode(HEAPU8.subarray(text, text + length)).normalize(decompose ? "NFD" : "NFC"));
  const out = _malloc(bytes.length + 1);
  HEAPU8.set(bytes, out);
  HEAPU32[outLength >> 2] = bytes.length;
  return out;
});
// clang-format on
#else
#include <utf8proc.h>
#endif

namespace tald::unicode {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::size_t DecodeUtf8(std::string_view text, std::size_t at, char32_t& c) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  if (lead < 0x80) {
    c = lead;
    return 1;
  }
  if ((lead & 0xE0U) == 0xC0U) {
    length = 2;
    c = lead & 0x1FU;
  } else if ((lead & 0xF0U) == 0xE0U) {
    length = 3;
    c = lead & 0x0FU;
  } else if ((lead & 0xF8U) == 0xF0U) {
    length = 4;
    c = lead & 0x07U;
  } else {
    return 0;
  }
  if (at + length > text.size()) {
    return 0;
  }
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0U) != 0x80U) {
      return 0;
    }
    c = (c << 6U) | (next & 0x3FU);
  }
  // Overlong forms, surrogates and code points past Unicode's last are no UTF-8.
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kLeast[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    return 0;
  }
  return length;
}

namespace {

// Whether every character is below U+0300 (lead bytes up to 0xCB): each is its own composed
// form, and none composes with the one before it, as only marks and jamo from U+0300 on do. So
// are the names of most European languages, "Núñez", "Łukasz" and "Dvořák" among them, which
// then need no trip through the composer.
bool BelowCombiningMarks(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0xC0 || (byte >= 0xC2 && byte <= 0xCB);
  });
}

}  // namespace

#if defined(__EMSCRIPTEN__)

CharKind KindOf(char32_t c) {
  if (c < 0x80) {
    if (c < 0x20 || c == 0x7F) {
      return CharKind::Invisible;
    }
    return c == ' ' ? CharKind::Blank : CharKind::Visible;
  }
  // Asked of every character of every text a file holds: each one of the Basic Multilingual
  // Plane is asked of the browser once.
  static unsigned char known[0x10000];  // the kind plus one; 0 while not yet asked
  if (c < 0x10000 && known[c] != 0) {
    return static_cast<CharKind>(known[c] - 1);
  }
  const int kind = tald_char_kind(static_cast<std::uint32_t>(c));
  if (c < 0x10000) {
    known[c] = static_cast<unsigned char>(kind + 1);
  }
  return static_cast<CharKind>(kind);
}

bool IsLetterOrDigit(char32_t c) {
  if (c < 0x80) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  }
  return tald_letter_or_digit(static_cast<std::uint32_t>(c)) != 0;
}

char32_t Lower(char32_t c) {
  if (c < 0x80) {
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
  }
  static char32_t known[0x10000];  // 0 while not yet asked
  if (c < 0x10000 && known[c] != 0) {
    return known[c];
  }
  const auto lower = static_cast<char32_t>(tald_lower(static_cast<std::uint32_t>(c)));
  if (c < 0x10000) {
    known[c] = lower;
  }
  return lower;
}

#else

CharKind KindOf(char32_t c) {
  switch (utf8proc_category(static_cast<utf8proc_int32_t>(c))) {
    case UTF8PROC_CATEGORY_ZS:
      return CharKind::Blank;
    case UTF8PROC_CATEGORY_CC:
    case UTF8PROC_CATEGORY_CF:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
      return CharKind::Invisible;
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_MC:
    case UTF8PROC_CATEGORY_ME:
      return CharKind::CombiningMark;
    default:
      return CharKind::Visible;
  }
}

bool IsLetterOrDigit(char32_t c) {
  switch (utf8proc_category(static_cast<utf8proc_int32_t>(c))) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
    case UTF8PROC_CATEGORY_ND:
    case UTF8PROC_CATEGORY_NL:
    case UTF8PROC_CATEGORY_NO:
      return true;
    default:
      return false;
  }
}

char32_t Lower(char32_t c) {
  return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(c)));
}

#endif

namespace {

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0U | (c >> 6U));
    out += static_cast<char>(0x80U | (c & 0x3FU));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0U | (c >> 12U));
    out += static_cast<char>(0x80U | ((c >> 6U) & 0x3FU));
    out += static_cast<char>(0x80U | (c & 0x3FU));
  } else {
    out += static_cast<char>(0xF0U | (c >> 18U));
    out += static_cast<char>(0x80U | ((c >> 12U) & 0x3FU));
    out += static_cast<char>(0x80U | ((c >> 6U) & 0x3FU));
    out += static_cast<char>(0x80U | (c & 0x3FU));
  }
}

}  // namespace

bool IsDefaultIgnorable(char32_t c) {
  // Unicode's Default_Ignorable_Code_Point, with the Hangul fillers among them: what a text
  // shows as nothing, or as a blank that is no space, whatever its category.
  struct Range {
    char32_t first;
    char32_t last;
  };
  static constexpr Range kIgnorable[] = {
      {0x00AD, 0x00AD},   {0x034F, 0x034F}, {0x061C, 0x061C},   {0x115F, 0x1160},
      {0x17B4, 0x17B5},   {0x180B, 0x180F}, {0x200B, 0x200F},   {0x202A, 0x202E},
      {0x2060, 0x206F},   {0x3164, 0x3164}, {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
      {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
      {0xE0000, 0xE0FFF},
  };
  if (c < kIgnorable[0].first) {
    return false;
  }
  return std::any_of(std::begin(kIgnorable), std::end(kIgnorable),
                     [c](const Range& range) { return c >= range.first && c <= range.last; });
}

std::string Folded(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  bool ascii = true;
  bool utf8 = true;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      folded += byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : text[i];
      ++i;
      continue;
    }
    ascii = false;
    char32_t c = 0;
    const std::size_t length = DecodeUtf8(text, i, c);
    if (length == 0) {
      folded += text[i];  // not UTF-8: kept as it is, equal only to itself
      utf8 = false;
      ++i;
      continue;
    }
    AppendUtf8(Lower(c), folded);
    i += length;
  }
  return ascii || !utf8 ? folded : Composed(folded);
}

namespace {

// The text in the normal form asked for, from the same source as the kinds of characters.
std::string Normalized(std::string_view text, bool decompose) {
#if defined(__EMSCRIPTEN__)
  std::size_t length = 0;
  char* normalized = tald_normalize(text.data(), text.size(), decompose ? 1 : 0, &length);
  std::string result(normalized, length);
#else
  utf8proc_uint8_t* normalized = nullptr;
  const utf8proc_ssize_t length =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                   static_cast<utf8proc_ssize_t>(text.size()), &normalized,
                   static_cast<utf8proc_option_t>(
                       UTF8PROC_STABLE | (decompose ? UTF8PROC_DECOMPOSE : UTF8PROC_COMPOSE)));
  if (length < 0) {
    throw std::invalid_argument(utf8proc_errmsg(length));
  }
  std::string result(reinterpret_cast<const char*>(normalized), static_cast<std::size_t>(length));
#endif
  std::free(normalized);
  return result;
}

}  // namespace

std::string Composed(std::string_view text) {
  return BelowCombiningMarks(text) ? std::string(text) : Normalized(text, false);
}

std::string Decomposed(std::string_view text) {
  return IsAscii(text) ? std::string(text) : Normalized(text, true);
}

}  // namespace tald::unicode
