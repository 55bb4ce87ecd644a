#pragma once

// The rule every text a user gives must keep to be a name, or the name of a table or a race:
// what it shows is what it holds, so that two names that look alike are one name.

#include <cstddef>
#include <string>
#include <string_view>

namespace tald {

inline constexpr std::size_t kMaxTextBytes = 100;

// Why a text cannot be a name's, or a table's or race's name, or empty when it can: it must be
// UTF-8 of at most kMaxTextBytes that shows something, with no control, format or separator
// character (Cc, Cf, Zl, Zp), none Unicode calls default-ignorable (the Hangul fillers among
// them) and no combining mark at its start. `subject` starts the answer ("the text is blank").
std::string TextFault(std::string_view text, std::string_view subject = "the text");

}  // namespace tald
