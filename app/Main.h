#pragma once

#include "dice/Common.h"
#include "platform/Forms.h"

class QLineEdit;
class QPushButton;

namespace tald {

namespace platform {
class TRadioGroup;
}

// The main window: the user's selection, the name buttons and the edit box
// that shows the name.
class TfrmMain : public platform::TForm {
  Q_OBJECT

 public:
  explicit TfrmMain(QWidget* parent = nullptr);
  ~TfrmMain() override;

  platform::TRadioGroup* RaceGroup;
  platform::TRadioGroup* GenderGroup;
  platform::TRadioGroup* RegionGroup;
  QLineEdit* edtName;
  QPushButton* btnRandom;
  QPushButton* btnPick;
  QPushButton* btnAbout;
  QPushButton* btnExit;

 protected:
  void FormClose(platform::TCloseAction& action) override;

 private:
  void FormCreate();
  void btnAboutClick();
  void RaceGroupClick();
  void GenderGroupClick();
  void RegionGroupClick();
  void btnExitClick();
  void btnRandomClick();
  void btnPickClick();
};

// Null once the main window has been freed.
extern TfrmMain* frmMain;

// The selection, copied from the groups when they are clicked, and the two
// parent records of Dwarf names; all of it lives for the whole run.
extern RaceIndex SelectedRace;
extern GenderIndex SelectedGender;
extern RegionCode SelectedRegion;
extern TRelation Mother;
extern TRelation Father;

// Returns the parent records to their start state at the end of the run.
void ReleaseParents();

}  // namespace tald
