#pragma once

#include <QDateTime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/OwnTableFiles.h"
#include "dice/Common.h"
#include "names/JoinedTexts.h"
#include "names/files/ReadFromDisk.h"
#include "platform/Forms.h"

class QLineEdit;
class QPoint;
class QPushButton;

namespace tald {

namespace platform {
class TRadioGroup;
}
struct Race;
class TfrmTables;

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

  // Your tables, from the name box's context menu. Each change is put in force and remembered
  // in the settings; a mistake is shown in a message with tald-names's line for it, and leaves
  // what was in force. True when the change was made.
  bool AddTableFile(const TableFile& file);
  bool RemoveTableFile(std::size_t index);
  const std::vector<TableFile>& TableFiles() const { return ownTables_.Files(); }
  // The file of names the campaign has used (empty for none), and whether Random Name keeps
  // them out, rolling again a name that is in it, as tald-names --exclude does.
  void SetUsedNames(const QString& path);
  void SetKeepUsedOut(bool keep);
  const QString& UsedNames() const { return kept_.usedNames; }
  bool KeepUsedOut() const { return kept_.keepUsedOut; }
  // Adds the name in the box to the used names.
  void AddToUsedNames();
  // Opens Your tables, modal.
  void ShowTables();

 protected:
  void FormClose(platform::TCloseAction& action) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void btnAboutClick();
  void RaceGroupClick();
  void GenderGroupClick();
  void RegionGroupClick();
  void btnExitClick();
  void btnRandomClick();
  void btnPickClick();
  void edtNameContextMenu(const QPoint& at);

  // The Race group holds our races, then the user's; the window grows for them up to what
  // fits a screen of 1024 x 768, and scrolls the group past that.
  // `word` is the race chosen before the change, which stays chosen while it is there.
  void ShowRaces(const std::string& word);
  // Makes a change of the tables in force and shows its races, or shows its mistake.
  bool ChangeTables(const std::function<void()>& change);
  // Greys out the choices the race has not, and says why, for a race of the user's.
  void ShowChoicesOf(const Race* race);
  void RememberSettings();
  // Says why the settings cannot be read or kept, once a run.
  void SaySettingsProblem(const std::string& problem);
  void RollNotUsed(std::string& name);

  // The used-names file as it was when read: read again only when it changed.
  struct FileStamp {
    bool exists = false;
    qint64 size = -1;
    QDateTime modified;
    bool operator==(const FileStamp&) const = default;
  };
  static FileStamp StampOf(const QString& path);
  // Its names for one selection and the tables in force, shared with each click's batch.
  struct UsedRead {
    FileStamp stamp;
    RaceIndex race;
    GenderIndex gender;
    RegionCode region;
    std::shared_ptr<ExcludedNames> used;
    bool IsFor(RaceIndex r, GenderIndex g, RegionCode c) const;
  };

  OwnTableFiles ownTables_;
  KeptSettings kept_;
  std::optional<UsedRead> usedRead_;
  std::vector<std::string> settingsSaid_;
  TfrmTables* frmTables_ = nullptr;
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
