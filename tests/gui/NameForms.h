#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "dice/Common.h"

namespace tald {
struct Race;
}  // namespace tald

namespace tald::testing {

// What a name in the edit box may look like, built straight from the name
// tables rather than from the lists the program fills, so that a name the
// program put together from the wrong list or the wrong parent is caught.
// Each check returns why the name does not fit, or an empty string when it
// does.
class NameForms {
 public:
  NameForms();

  // A name that "Random Name" may give for this selection and these parent
  // records (as they stand after the Dwarf re-roll).
  std::string RandomNameFault(RaceIndex race, GenderIndex gender, RegionCode region,
                              const TRelation& mother, const TRelation& father,
                              std::string_view name) const;

  // A name that "Pick a Name" may give: an entry of the region's forename
  // list for the gender, one blank, an entry of its surname list.
  std::string PickedNameFault(GenderIndex gender, RegionCode region, std::string_view name) const;

  // One call of RollDice, as its observer sees it.
  struct Roll {
    std::int32_t count;
    std::int32_t sides;
    std::int32_t total;
  };

  // The dice that "Random Name" must roll for this selection, in order (the
  // Dwarf parents' re-roll first), checked against the name they gave: a
  // Halfling's nickname comes with a nickname roll of 1, a Dwarf's fresh
  // surname with a percentile roll of 50 or less.
  std::string DiceFault(RaceIndex race, GenderIndex gender, RegionCode region,
                        const TRelation& mother, const TRelation& father,
                        const std::vector<Roll>& rolls, std::string_view name) const;

  // What a Dwarf parent record may hold after the re-roll.
  std::string ParentFault(const TRelation& mother, const TRelation& father) const;

  // Races after ours, as a file of tables that the walk keeps in force holds
  // them: each part's table for a man and for a woman (the same for a race without genders),
  // one text a face of its die, and the join that follows it.
  struct OwnPart {
    std::vector<std::string> male;
    std::vector<std::string> female;
    std::string join;
  };
  struct OwnRaceDefinition {
    bool hasMale;
    bool hasFemale;
    std::vector<OwnPart> parts;
  };
  // The two races of tests/cli/fixtures/own-races.json, written out here by hand.
  void AddTheFixturesOwnRaces();
  // The form of a race after the four, a file's or one of ours of tables alone; null for none.
  const OwnRaceDefinition* OwnRaceOf(RaceIndex race) const;

  // The rows the picker must show, in order, for a region and gender.
  const std::vector<std::string_view>& PickForenames(GenderIndex gender, RegionCode region) const;
  const std::vector<std::string_view>& PickSurnames(RegionCode region) const;

 private:
  using Set = std::unordered_set<std::string_view>;

  struct Region {
    std::vector<std::string_view> male;
    std::vector<std::string_view> female;
    std::vector<std::string_view> surnames;
    Set maleSet;
    Set femaleSet;
    Set surnameSet;
  };

  static Region MakeRegion(std::span<const std::string_view> male,
                           std::span<const std::string_view> female,
                           std::span<const std::string_view> surnames);
  const Region& RegionOf(RegionCode region) const;
  static std::string TwoPartFault(const Set& forenames, const Set& surnames, std::string_view name);

  static bool OwnRaceMakes(const OwnRaceDefinition& race, bool male, std::size_t part,
                           std::string_view rest);

  std::vector<OwnRaceDefinition> ownRaces_;
  const OwnRaceDefinition* FormOfTablesAlone(const Race& race) const;
  mutable std::map<RaceIndex, OwnRaceDefinition> builtInForms_;
  std::map<RegionCode, Region> regions_;  // every region with lists of its own
  Set empireMaleRandom_;
  Set empireFemaleRandom_;
  Set norscaMale_;
  Set norscaFemale_;
  Set woodElfPrefixes_;
  Set woodElfSuffixes_;
  Set dwarfMale_;
  Set dwarfFemale_;
  Set halflingMale_;
  Set halflingFemale_;
  Set halflingSurnames_;
};

}  // namespace tald::testing
