#include "app/Lifetime.h"

#include "about/About.h"
#include "app/Main.h"
#include "names/HumanLists.h"
#include "picker/CPicker.h"

namespace tald {

void StartProgram() {
  frmMain = new TfrmMain;
  // Owned by the main window: they stay above it, and on Windows get no taskbar button of
  // their own.
  frmAbout = new TfrmAbout(frmMain);
  frmPicker = new TfrmPicker(frmMain);
  frmMain->show();
}

void EndProgram() {
  delete frmPicker;
  frmPicker = nullptr;
  delete frmAbout;
  frmAbout = nullptr;
  delete frmMain;  // clears frmMain
  ReleaseParents();
  ReleaseNameLists();
  SelectedRace = race::Human;
  SelectedGender = gender::Male;
  SelectedRegion = 0;
}

}  // namespace tald
