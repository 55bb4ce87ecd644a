#pragma once

// The JSON of a --tables file, read in one pass: the document as nlohmann-json would build it,
// with every mistake that the value itself can no longer show refused on the way (a key given
// twice, a number too large for any die, a stray NUL byte), each named by the table and the
// row it is in.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace tald {

// Called with each member of "tables" that is an object, once it is read, and its ordinal
// from 1; the document keeps null in its place. So each table is taken, or refused, as soon as
// it is read, and no more than one table is held as JSON at a time.
using TableReader = std::function<void(std::size_t ordinal, nlohmann::json& table)>;

// `where` starts every message ("--tables FILE"). Throws UsageError.
nlohmann::json ReadJsonDocument(const std::string& where, std::string_view text,
                                const TableReader& take);

// "line 2, column 50" of a byte of `text` (columns count characters, from 1).
std::string LineAndColumn(std::string_view text, std::size_t byte);

// A value of the user's as a message echoes it: whole when short, else its first 100 bytes (on
// a character's boundary) and "…", so that a mistake in a large file stays a line to read.
std::string Echo(std::string_view value);

// Why a number written as `written` cannot be the value of `field`: past any die, or below 1.
std::string NumberOutOfRange(std::string_view field, std::string_view written);

}  // namespace tald
