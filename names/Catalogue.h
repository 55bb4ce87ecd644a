#pragma once

// The catalogue: every name table and list of the program once, with what it serves, and the
// human regions with their lists. Whatever shows, lists or walks the tables or the regions
// (the main window's groups, the command line, the tests) loops over these instead of naming
// them again.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "dice/Common.h"
#include "names/CatalogueTypes.h"

namespace tald {

// The human lists, then the random-name tables of each race, in the order they are declared.
std::span<const Table> Tables();

// The table or list of that name, ignoring letter case; null if there is none.
const Table* FindTable(std::string_view name);

// The letter in lower case, for an ASCII capital; any other byte as it is.
char LowerAscii(char c);

// Equal but for letter case, and composed alike (unicode::Folded): how tables, races and choices
// are found by name.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// "list", "faces" or "weighted".
std::string_view KindName(TableKind kind);

// In the item order of the Gender group; the races are in names/Race.h.
std::span<const Choice> Genders();

// The choice whose word or caption is `text`, ignoring letter case; null if none is.
const Choice* FindChoice(std::span<const Choice> choices, std::string_view text);

// The choice of a code; the first one when no choice has it.
const Choice& ChoiceOfCode(std::span<const Choice> choices, std::uint8_t code);

// "human, wood-elf, dwarf or halfling".
std::string AllowedTokens(std::span<const Choice> choices);

// In the item order of the Region group.
std::span<const Region> Regions();

// The region of a code; every code the program does not know, the start value 0 among them,
// is the Empire.
const Region& RegionOf(RegionCode code);

// The regions' own values, in the same order.
std::span<const Choice> RegionChoices();

// The region of an item of the Region group; null for an item outside it.
const Region* RegionOfItem(int item);

}  // namespace tald
