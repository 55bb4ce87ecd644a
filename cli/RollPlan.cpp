/*
 * Turns a roll's position within a name into its purpose, and builds the messages for a roll that
 * is missing or out of range. Both messages get their middle part from ForWhat, which finds the
 * purpose through RollPurpose.
 */
#include "cli/RollPlan.h"

namespace tald::cli {

namespace {

// Each part brings its own leading space, so the result joins straight onto "1D10". The second of
// three names ends in " of name 2"; a single name without a known purpose gives an empty text.
std::string ForWhat(RaceIndex race, std::size_t index, std::uint32_t nameNumber,
                    std::uint32_t nameCount) {
  std::string text;
  const std::string_view purpose = RollPurpose(race, index);
  if (!purpose.empty()) {
    text += " for the ";
    text += purpose;
  }
  if (nameCount > 1) {
    text += " of name " + std::to_string(nameNumber);
  }
  return text;
}

}  // namespace

std::span<const RaceRoll> RollPurposes(RaceIndex race) {
  const Race* definition = RaceOf(race);
  return definition == nullptr ? std::span<const RaceRoll>() : definition->rolls;
}

std::string_view RollPurpose(RaceIndex race, std::size_t index) {
  const auto purposes = RollPurposes(race);
  // A race without a definition has an empty span, so every index gives the empty purpose.
  return index < purposes.size() ? purposes[index].purpose : std::string_view();
}

std::string DescribeMissingRoll(RaceIndex race, std::size_t index, std::uint32_t sides,
                                std::uint32_t nameNumber, std::uint32_t nameCount) {
  return "--dice: needs one more roll: 1D" + std::to_string(sides) +
         ForWhat(race, index, nameNumber, nameCount);
}

std::string DescribeBadFace(RaceIndex race, std::size_t index, std::int64_t face,
                            std::uint32_t sides, std::uint32_t nameNumber,
                            std::uint32_t nameCount) {
  return "--dice: roll " + std::to_string(face) + " is not a face of 1D" + std::to_string(sides) +
         ForWhat(race, index, nameNumber, nameCount) + " (1 to " + std::to_string(sides) + ")";
}

}  // namespace tald::cli
