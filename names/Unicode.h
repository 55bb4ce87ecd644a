#pragma once

// What the rules for a name's text need to know of Unicode: the characters of UTF-8 text, the
// kind of a character and the composed form of a text. Kept to these few functions so that the
// library under them is one place to change (and to build for every platform).

#include <cstddef>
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

// The length of the UTF-8 character that starts at `at` (1 to 4), its code point in `c`; 0 when
// the bytes there are not well-formed UTF-8.
std::size_t DecodeUtf8(std::string_view text, std::size_t at, char32_t& c);

// Whether every byte is ASCII, a text that is its own composed form.
bool IsAscii(std::string_view text);

// `text` (well-formed UTF-8) in Unicode's composed form, NFC: "I" and a combining acute accent
// become "Í", as a keyboard types it.
std::string Composed(std::string_view text);

// Whether the code point is a letter or a digit of any script (categories L and N).
bool IsLetterOrDigit(char32_t c);

// The simple lowercase of a code point ("Ä" to "ä"), as Unicode's data maps it.
char32_t Lower(char32_t c);

// Whether the code point is one Unicode says a text may show as nothing (Default_Ignorable_
// Code_Point: joiners, variation selectors, the Hangul fillers U+115F, U+1160, U+3164, U+FFA0
// and the like), whatever its kind.
bool IsDefaultIgnorable(char32_t c);

// The key under which two names are the same name ignoring case: lowercased code point by code
// point and composed, so that "ÄRGER", "ärger" and "a" with a combining diaeresis and "rger"
// are one key.
std::string Folded(std::string_view text);

// The same in the decomposed form, NFD: "Í" becomes "I" and a combining acute accent, a Hangul
// syllable its jamo. Texts joined one after the other stay decomposed, as composed ones need
// not (a leading jamo and a vowel jamo from two tables compose into one syllable), so names
// are compared in this form with the parts they are made of.
std::string Decomposed(std::string_view text);

}  // namespace tald::unicode
