/*
 * Checks the shape of values from a parsed JSON document before they are used, and throws a
 * UsageError that opens with the caller's `where`, so that the message names the place.
 */
#include "cli/JsonFields.h"

#include <algorithm>

#include "cli/Choices.h"

namespace tald::cli {

void OnlyKeys(const std::string& where, const nlohmann::json& object,
              std::initializer_list<std::string_view> keys) {
  // Must come before the loop, since items() also walks an array, with its indices as keys. A
  // missing key passes, so a caller that requires one must look for it.
  if (!object.is_object()) {
    throw UsageError(where + ": expected an object");
  }
  for (const auto& [key, value] : object.items()) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      throw UsageError(where + ": unknown field '" + key + "'");
    }
  }
}

std::int64_t WholeNumber(const std::string& where, const nlohmann::json& value,
                         std::string_view field) {
  // A float is refused even when its value is whole: 3 passes, 3.0 does not.
  if (!value.is_number_integer()) {
    throw UsageError(where + ": '" + std::string(field) + "' must be a whole number");
  }
  return value.get<std::int64_t>();
}

std::string Text(const std::string& where, const nlohmann::json& value, std::string_view field) {
  if (!value.is_string()) {
    throw UsageError(where + ": '" + std::string(field) + "' must be a string");
  }
  return value.get<std::string>();
}

}  // namespace tald::cli
