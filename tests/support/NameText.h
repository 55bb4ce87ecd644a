#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tald::testing {

// The code points of a UTF-8 text; an empty result for malformed input,
// which no name may be.
std::u32string CodePoints(std::string_view utf8);

// Letters, the blank, the apostrophe, the hyphen and the double quote of the
// names; parentheses only where a table allows them.
bool IsNameCharacter(char32_t c, bool parenthesesAllowed);

bool IsUpper(char32_t c);
bool IsLower(char32_t c);

// A sort key that ignores case and accents, for "alphabetical on the whole".
std::string FoldForSorting(std::string_view utf8);

// How many neighbouring pairs of a list stand out of alphabetical order.
int CountOrderBreaks(const std::vector<std::string>& keys);

}  // namespace tald::testing
