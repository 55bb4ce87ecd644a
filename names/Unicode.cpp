#include "names/Unicode.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

// In the page, the browser's own Unicode data serves: its regular expressions know the general
// categories and its strings the composed form, so the page carries no tables of its own.
#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>

#include <cstdint>

// The kind of a code point as CharKind's value.
// clang-format off
EM_JS(int, tald_char_kind, (std::uint32_t c), {
  const s = String.fromCodePoint(c);
  return new RegExp("\\p{Zs}", "u").test(s) ? 1
    : new RegExp("[\\p{Cc}\\p{Cf}\\p{Zl}\\p{Zp}]", "u").test(s) ? 2
    : new RegExp("\\p{M}", "u").test(s) ? 3 : 0;
});

// The composed form of `length` bytes at `text`, in a buffer from malloc that the caller frees;
// its length in `*composedLength`.
EM_JS(char*, tald_compose, (const char* text, std::size_t length, std::size_t* composedLength), {
  const bytes = new TextEncoder().encode(
    new TextDecoder().decode(HEAPU8.subarray(text, text + length)).normalize("NFC"));
  const out = _malloc(bytes.length + 1);
  HEAPU8.set(bytes, out);
  HEAPU32[composedLength >> 2] = bytes.length;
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

std::string Composed(std::string_view text) {
  if (IsAscii(text)) {
    return std::string(text);
  }
  std::size_t length = 0;
  char* composed = tald_compose(text.data(), text.size(), &length);
  std::string result(composed, length);
  std::free(composed);
  return result;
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

std::string Composed(std::string_view text) {
  if (IsAscii(text)) {
    return std::string(text);
  }
  utf8proc_uint8_t* composed = nullptr;
  const utf8proc_ssize_t length =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                   static_cast<utf8proc_ssize_t>(text.size()), &composed,
                   static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
  if (length < 0) {
    throw std::invalid_argument(utf8proc_errmsg(length));
  }
  std::string result(reinterpret_cast<const char*>(composed), static_cast<std::size_t>(length));
  std::free(composed);
  return result;
}

#endif

}  // namespace tald::unicode

// The decomposed form, from the same source as the composed one.
#if defined(__EMSCRIPTEN__)
// clang-format off
EM_JS(char*, tald_decompose, (const char* text, std::size_t length, std::size_t* decomposedLength), {
  const bytes = new TextEncoder().encode(
    new TextDecoder().decode(HEAPU8.subarray(text, text + length)).normalize("NFD"));
  const out = _malloc(bytes.length + 1);
  HEAPU8.set(bytes, out);
  HEAPU32[decomposedLength >> 2] = bytes.length;
  return out;
});
// clang-format on
#endif

namespace tald::unicode {

std::string Decomposed(std::string_view text) {
  if (IsAscii(text)) {
    return std::string(text);
  }
#if defined(__EMSCRIPTEN__)
  std::size_t length = 0;
  char* decomposed = tald_decompose(text.data(), text.size(), &length);
  std::string result(decomposed, length);
#else
  utf8proc_uint8_t* decomposed = nullptr;
  const utf8proc_ssize_t length =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                   static_cast<utf8proc_ssize_t>(text.size()), &decomposed,
                   static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_DECOMPOSE));
  if (length < 0) {
    throw std::invalid_argument(utf8proc_errmsg(length));
  }
  std::string result(reinterpret_cast<const char*>(decomposed), static_cast<std::size_t>(length));
#endif
  std::free(decomposed);
  return result;
}

}  // namespace tald::unicode
