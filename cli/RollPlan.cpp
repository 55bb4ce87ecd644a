#include "cli/RollPlan.h"

namespace tald::cli {

namespace {

constexpr std::string_view kHuman[] = {"forename", "surname"};
constexpr std::string_view kWoodElf[] = {"first word's suffix", "first word's prefix",
                                         "second word's suffix", "second word's prefix"};
constexpr std::string_view kDwarf[] = {"mother's forename", "mother's mark", "father's forename",
                                       "father's mark",     "forename",      "surname choice",
                                       "surname's forename"};
constexpr std::string_view kHalfling[] = {"forename", "nickname", "surname"};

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

std::span<const std::string_view> RollPurposes(RaceIndex race) {
  switch (race) {
    case race::Human:
      return kHuman;
    case race::WoodElf:
      return kWoodElf;
    case race::Dwarf:
      return kDwarf;
    case race::Halfling:
      return kHalfling;
    default:
      return {};
  }
}

std::string_view RollPurpose(RaceIndex race, std::size_t index) {
  const auto purposes = RollPurposes(race);
  return index < purposes.size() ? purposes[index] : std::string_view();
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
