// One line for each race, under the dice of its names, on how those names are made: what the
// dice alone do not say. Keyed by the race's command-line word; a race without a line shows
// none.
"use strict";

const TaldExplain = Object.freeze({
  "human": "The forename is one face of the region's list for the gender (the Empire weights " +
    "its own, Norsca has short lists), the surname one face of the region's surname list.",
  "wood-elf": "Each word is a prefix and a suffix, each 1D100 on a table of its own, the " +
    "suffix rolled first; letters in brackets may be left out.",
  "dwarf": "First the parents, each a forename and a mark of 1D4 less one. A mark above 0 " +
    "names a son after his father (\u2026sson), a daughter after her mother (\u2026sdottir); " +
    "with both marks 0, 1D100 of 1 to 50 rolls a fresh forename instead (\u2026snev, \u2026sniz).",
  "halfling": "A forename, then 1D50, of which only a 1 adds the nickname \"Scrumper\", then " +
    "the surname."
});
