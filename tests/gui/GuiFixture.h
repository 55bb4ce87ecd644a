#pragma once

#include "about/About.h"
#include "app/Main.h"
#include "picker/CPicker.h"

namespace tald::testing {

// Creates the program's three windows as its entry does, and shows the
// main one.
inline void CreateForms() {
  frmMain = new TfrmMain;
  frmAbout = new TfrmAbout;
  frmPicker = new TfrmPicker;
  frmMain->show();
}

inline void DestroyForms() {
  delete frmPicker;
  delete frmAbout;
  delete frmMain;
  frmPicker = nullptr;
  frmAbout = nullptr;
  frmMain = nullptr;
}

}  // namespace tald::testing
