#include "names/Unicode.h"

#include <cstdlib>
#include <stdexcept>

// The page's build has no Unicode library yet, and reads no files that would need one.
#if __has_include(<utf8proc.h>)
#include <utf8proc.h>
#define TALD_HAS_UTF8PROC 1
#endif

namespace tald::unicode {

#ifdef TALD_HAS_UTF8PROC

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

#else

CharKind KindOf(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
    return CharKind::Invisible;
  }
  return c == ' ' ? CharKind::Blank : CharKind::Visible;
}

std::string Composed(std::string_view text) { return std::string(text); }

#endif

}  // namespace tald::unicode
