#include "names/Name.h"
#include "names/Race.h"

namespace tald {

namespace {

// Fills the dialog with a whole list, shows it, and reports the position the
// user chose, or 0 when the showing ended without a choice (the application
// quitting under it): no position outside the list is ever read.
int PickFrom(NamePicker& picker, const NameList& list, const std::string& caption,
             const std::string& prompt) {
  picker.ClearItems();
  picker.SetCaption(caption);
  picker.SetPrompt(prompt);
  for (int position = 1; position <= list.Count(); ++position) {
    picker.AppendItem(list[position]);
  }
  picker.ShowPicker();
  const int row = picker.SelectedIndex();
  return row >= 0 && row < list.Count() ? row + 1 : 0;
}

}  // namespace

void PickHumanName(NamePicker& picker, RaceIndex race, GenderIndex gender, RegionCode region,
                   std::string& name) {
  name.clear();
  // Only a race of regions has lists to pick from.
  const Race* definition = RaceOf(race);
  if (definition == nullptr || !definition->hasRegions) {
    return;
  }
  const RegionLists lists = ListsOfRegion(region);
  const NameList& forenames = lists.Forenames(gender);
  const int forename = PickFrom(picker, forenames, "Forename?", "Pick the character's forename.");
  if (forename == 0) {
    return;
  }
  const int surname = PickFrom(picker, lists.surnames, forenames[forename] + " who?",
                               "Now pick the character's surname.");
  if (surname == 0) {
    return;
  }
  name = forenames[forename] + " " + lists.surnames[surname];
}

}  // namespace tald
