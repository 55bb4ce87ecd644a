#pragma once

// The words the command line takes for a race, a gender, a region or an output format, and the
// list of dice a user rolled by hand.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "dice/Common.h"

namespace tald::cli {

// A mistake in what the user asked for. The message names the bad value and what would do.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One value an option takes: the word typed on the command line, the caption the desktop
// program shows for it (also accepted), and the code the name generators take.
struct Choice {
  std::string_view token;
  std::string_view caption;
  std::uint8_t code;
};

enum class Format : std::uint8_t { Text, Csv, Json };

inline constexpr Choice kRaces[] = {
    {"human", "Human", race::Human},
    {"wood-elf", "Wood Elf", race::WoodElf},
    {"dwarf", "Dwarf", race::Dwarf},
    {"halfling", "Halfling", race::Halfling},
};

inline constexpr Choice kGenders[] = {
    {"male", "Male", gender::Male},
    {"female", "Female", gender::Female},
};

// In the order of the desktop program's Region group.
inline constexpr Choice kRegions[] = {
    {"empire", "The Empire", region::Empire},
    {"bretonnia", "Bretonnia", region::Bretonnia},
    {"estalia", "Estalia", region::Estalia},
    {"kislev", "Kislev", region::Kislev},
    {"norsca", "Norsca", region::Norsca},
    {"tilea", "Tilea", region::Tilea},
    {"wasteland", "The Wasteland", region::Wasteland},
};

inline constexpr Choice kNameFormats[] = {
    {"text", "text", static_cast<std::uint8_t>(Format::Text)},
    {"csv", "csv", static_cast<std::uint8_t>(Format::Csv)},
    {"json", "json", static_cast<std::uint8_t>(Format::Json)},
};

inline constexpr Choice kTableFormats[] = {
    {"text", "text", static_cast<std::uint8_t>(Format::Text)},
    {"json", "json", static_cast<std::uint8_t>(Format::Json)},
};

// The choice whose token or caption is `text`, ignoring letter case; null if none is.
const Choice* FindChoice(std::span<const Choice> choices, std::string_view text);

// The choice of a code; the first one when no choice has it.
const Choice& ChoiceOfCode(std::span<const Choice> choices, std::uint8_t code);

// "human, wood-elf, dwarf or halfling".
std::string AllowedTokens(std::span<const Choice> choices);

// Equal but for the case of ASCII letters.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The die faces of --dice: whole numbers split at commas and blanks, across any number of
// arguments, with no empty place between two commas. Whether each fits its die is only known
// when it is rolled.
std::vector<std::int64_t> ParseDiceList(std::span<const std::string> arguments);

}  // namespace tald::cli
