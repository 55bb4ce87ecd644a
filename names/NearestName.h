#pragma once

// The "did you mean" of a table's name typed wrong: the name in force nearest to it, by the
// letters one would have to change, add or take out (in any case).

#include <string_view>

namespace tald {

// The catalogue's name nearest to `name`; empty when no table's name is of about its length.
std::string_view NearestTableName(std::string_view name);

// The same among the catalogue's and the tables added for the run.
std::string_view NearestTableInForce(std::string_view name);

}  // namespace tald
