#pragma once

// Texts as JSON strings, the one way the project writes them by hand (where a batch of millions
// of names is too many to build as documents of a library): quotes, backslashes and control
// characters escaped as the JSON library escapes them, everything else (UTF-8 included) as it
// stands.

#include <string>
#include <string_view>

namespace tald {

void AppendJsonString(std::string_view text, std::string& out);

}  // namespace tald
