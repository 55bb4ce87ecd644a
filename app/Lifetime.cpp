/*
 * Creates the windows into their global pointers, and at the end deletes them before releasing the
 * shared records and lists.
 */
#include "app/Lifetime.h"

#include "about/About.h"
#include "app/Main.h"
#include "names/HumanLists.h"
#include "picker/CPicker.h"

namespace tald {

void StartProgram() {
  frmMain = new TfrmMain;
  frmAbout = new TfrmAbout;
  frmPicker = new TfrmPicker;
  frmMain->show();
}

void EndProgram() {
  delete frmPicker;
  frmPicker = nullptr;
  delete frmAbout;
  frmAbout = nullptr;
  // Deleting null is harmless if the window already freed itself.
  delete frmMain;  // clears frmMain
  ReleaseParents();
  ReleaseNameLists();
  SelectedRace = race::Human;
  SelectedGender = gender::Male;
  SelectedRegion = 0;
}

}  // namespace tald
