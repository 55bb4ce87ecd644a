#pragma once

// What the rules for a name's text need to know of Unicode: the kind of a character and the
// composed form of a text. Kept to these few functions so that the library under them is
// one place to change (and to build for every platform).

#include <string>
#include <string_view>

namespace tald::unicode {

enum class CharKind {
  Visible,
  Blank,          // a space of any width (Zs)
  Invisible,      // controls, format characters and line or paragraph separators (Cc, Cf, Zl, Zp)
  CombiningMark,  // a mark that joins the character before it (Mn, Mc, Me)
};

CharKind KindOf(char32_t c);

// Whether every byte is ASCII, a text that is its own composed form.
bool IsAscii(std::string_view text);

// `text` (well-formed UTF-8) in Unicode's composed form, NFC: "I" and a combining acute accent
// become "Í", as a keyboard types it.
std::string Composed(std::string_view text);

// The same in the decomposed form, NFD: "Í" becomes "I" and a combining acute accent, a Hangul
// syllable its jamo. Texts joined one after the other stay decomposed, as composed ones need
// not (a leading jamo and a vowel jamo from two tables compose into one syllable), so names
// are compared in this form with the parts they are made of.
std::string Decomposed(std::string_view text);

}  // namespace tald::unicode
