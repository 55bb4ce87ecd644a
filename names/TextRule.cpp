#include "names/TextRule.h"

#include "names/Unicode.h"

namespace tald {

namespace {

// "U+202E"
std::string CodePoint(char32_t c) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string digits;
  for (int shift = c > 0xFFFF ? 16 : 12; shift >= 0; shift -= 4) {
    digits += kHex[(c >> static_cast<unsigned>(shift)) & 0xFU];
  }
  return "U+" + digits;
}

}  // namespace

std::string TextFault(std::string_view text, std::string_view subject) {
  // Besides the bytes, what the text shows: a character that shows nothing, or turns the text
  // around, would make two names look alike (and one of --exclude fail to keep out the other),
  // so none may be in it; nor may a mark with nothing before it to sit on, or blanks alone.
  const std::string what(subject);
  if (text.empty()) {
    return what + " is empty";
  }
  if (text.size() > kMaxTextBytes) {
    return what + " is " + std::to_string(text.size()) + " bytes long, more than " +
           std::to_string(kMaxTextBytes);
  }
  bool shows = false;
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0;
    const std::size_t length = unicode::DecodeUtf8(text, i, c);
    if (length == 0) {
      return what + " is not UTF-8";
    }
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
      return what + " holds a control character";
    }
    const unicode::CharKind kind = unicode::KindOf(c);
    if (kind == unicode::CharKind::Invisible || unicode::IsDefaultIgnorable(c)) {
      return what + " holds " + CodePoint(c) +
             ", a character that shows nothing or turns the text around";
    }
    switch (kind) {
      case unicode::CharKind::CombiningMark:
        if (i == 0) {
          return what + " starts with " + CodePoint(c) +
                 ", a mark that belongs on the character before it";
        }
        break;
      case unicode::CharKind::Visible:
        shows = true;
        break;
      default:
        break;
    }
    i += length;
  }
  if (!shows) {
    return what + " is blank";
  }
  return {};
}

}  // namespace tald
