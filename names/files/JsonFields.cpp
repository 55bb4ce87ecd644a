/*
 * Reads single fields out of parsed JSON and throws a UsageError, begun with the caller's `where`,
 * when the shape, type or size is wrong.
 */
#include "names/files/JsonFields.h"

#include <algorithm>

#include "names/OwnTableChecks.h"
#include "names/files/JsonDocument.h"
#include "names/files/UsageError.h"

namespace tald {

void OnlyKeys(const std::string& where, const nlohmann::json& object,
              std::initializer_list<std::string_view> keys) {
  if (!object.is_object()) {
    throw UsageError(where + ": expected an object");
  }
  for (const auto& [key, value] : object.items()) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      throw UsageError(where + ": unknown field '" + Echo(key) + "'");
    }
  }
}

std::int64_t WholeNumber(const std::string& where, const nlohmann::json& value,
                         std::string_view field) {
  // This holds for signed and unsigned values alike, hence the two branches of the range test
  // below. A number written 3.0 is parsed as a double, so it is refused here although its value is
  // whole.
  if (!value.is_number_integer()) {
    throw UsageError(where + ": '" + std::string(field) + "' must be a whole number");
  }
  // Past any die the number is refused as written, before it could wrap or overflow.
  if (value.is_number_unsigned()
          ? value.get<std::uint64_t>() > std::uint64_t{kMaxOwnDie}
          : value.get<std::int64_t>() < -kMaxOwnDie || value.get<std::int64_t>() > kMaxOwnDie) {
    throw UsageError(where + ": " + NumberOutOfRange(field, value.dump()));
  }
  // Zero and negative numbers down to -kMaxOwnDie get this far, so a lower bound such as 1 is not
  // enforced here.
  return value.get<std::int64_t>();
}

std::string Text(const std::string& where, const nlohmann::json& value, std::string_view field) {
  if (!value.is_string()) {
    throw UsageError(where + ": '" + std::string(field) + "' must be a string");
  }
  return value.get<std::string>();
}

}  // namespace tald
