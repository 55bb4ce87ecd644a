#pragma once

// The fields of a JSON object a user wrote, read with the message that says what is wrong:
// `where` names the file and the object within it.

#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace tald {

// Refuses a value that is no object, or an object with a field not among `keys`.
void OnlyKeys(const std::string& where, const nlohmann::json& object,
              std::initializer_list<std::string_view> keys);

// A whole number within the reach of any die, or refused as written.
std::int64_t WholeNumber(const std::string& where, const nlohmann::json& value,
                         std::string_view field);
std::string Text(const std::string& where, const nlohmann::json& value, std::string_view field);

}  // namespace tald
