#include "app/Main.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "about/About.h"
#include "app/CatalogueWords.h"
#include "app/TablesForm.h"
#include "names/Catalogue.h"
#include "names/Name.h"
#include "names/NameCount.h"
#include "names/Numbers.h"
#include "names/Race.h"
#include "names/files/KeptOut.h"
#include "names/files/ReadFromDisk.h"
#include "names/files/UsageError.h"
#include "picker/CPicker.h"
#include "platform/Dialogs.h"
#include "platform/Font.h"
#include "platform/RadioGroup.h"

namespace tald {

using namespace platform;

TfrmMain* frmMain = nullptr;

RaceIndex SelectedRace = race::Human;
GenderIndex SelectedGender = gender::Male;
RegionCode SelectedRegion = 0;
TRelation Mother;
TRelation Father;

namespace {

// The items of a group, in the catalogue's order, which is also the order of the codes.
QStringList Captions(std::span<const Choice> choices) {
  QStringList captions;
  for (const Choice& choice : choices) {
    captions.append(CatalogueWord(choice.caption));
  }
  return captions;
}

// Pick a Name serves humans of every region with lists of its own: all but Norsca.
bool Pickable(RegionCode region) { return RegionOf(region).pickable; }

QString Caption(const Race& race) { return RaceCaption(race); }

// The Race group as designed holds our four races in 101 pixels; each race more adds a row of
// their height, and the window grows with them until it stands 24 rows high, about 600 pixels,
// which fits a screen of 1024 x 768 with its frame and a task bar. Past that the group scrolls.
constexpr int kDesignedRaces = 4;
constexpr int kMostRaceRows = 24;
constexpr int kRaceRowHeight = 20;

// A list of messages, a line each, cut so that the box fits on a screen: the first ten, each
// cut at 500 characters, then how many more.
std::string ListOf(const std::vector<std::string>& messages) {
  constexpr std::size_t kShown = 10;
  constexpr qsizetype kLongest = 500;
  std::string text;
  for (std::size_t i = 0; i < messages.size() && i < kShown; ++i) {
    QString line = QString::fromStdString(messages[i]);
    if (line.size() > kLongest) {
      line = line.left(kLongest) + QStringLiteral("…");
    }
    text += "\n" + line.toStdString();
  }
  if (messages.size() > kShown) {
    text += "\n" + QCoreApplication::translate("tald::TfrmMain", "… and %1 more files")
                       .arg(QString::fromStdString(
                           GroupedNumber(static_cast<std::int64_t>(messages.size() - kShown))))
                       .toStdString();
  }
  return text;
}

// The designed widths of the window's three columns: the Race and Gender groups, the Region
// group (with the name box above both), the buttons.
constexpr int kDesignedRaceWidth = 81;
constexpr int kDesignedRegionWidth = 111;
constexpr int kDesignedButtonWidth = 86;

// A button's caption inside its frame, with room for the focus rectangle around it.
int WidthForCaption(const QPushButton& button) {
  return button.fontMetrics().horizontalAdvance(QString(button.text()).remove(u'&')) + 12;
}

// The window as designed holds its English texts. A translation whose words are longer widens
// the column they are in, and the window with it; the heights stay as designed.
void FitTexts(TfrmMain& form) {
  const int races = std::max({form.RaceGroup->WidthForTexts(), form.GenderGroup->WidthForTexts(),
                              kDesignedRaceWidth}) -
                    kDesignedRaceWidth;
  const int regions =
      std::max(form.RegionGroup->WidthForTexts(), kDesignedRegionWidth) - kDesignedRegionWidth;
  int buttons = kDesignedButtonWidth;
  for (const QPushButton* button : {form.btnRandom, form.btnPick, form.btnAbout, form.btnExit}) {
    buttons = std::max(buttons, WidthForCaption(*button));
  }
  buttons -= kDesignedButtonWidth;
  if (races == 0 && regions == 0 && buttons == 0) {
    return;
  }
  for (TRadioGroup* group : {form.RaceGroup, form.GenderGroup}) {
    group->resize(kDesignedRaceWidth + races, group->height());
  }
  form.RegionGroup->setGeometry(95 + races, 30, kDesignedRegionWidth + regions, 161);
  form.edtName->resize(201 + races + regions, form.edtName->height());
  for (QPushButton* button : {form.btnRandom, form.btnPick, form.btnAbout, form.btnExit}) {
    button->setGeometry(215 + races + regions, button->y(), kDesignedButtonWidth + buttons,
                        button->height());
  }
  form.SetClientSize(307 + races + regions + buttons, 195);
}

}  // namespace

TfrmMain::TfrmMain(QWidget* parent) : TForm(parent) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  // The program's name, a name as the table names are: the same in every language.
  setWindowTitle(QStringLiteral("TALD Name Generator"));
  setFont(DesignFont());
  SetClientSize(307, 195);
  SetPosition(269, 106);

  RaceGroup = new TRadioGroup(tr("Race"), Captions(RaceChoices()), this);
  RaceGroup->setGeometry(5, 30, 81, 101);
  GenderGroup = new TRadioGroup(tr("Gender"), Captions(Genders()), this);
  GenderGroup->setGeometry(5, 135, 81, 56);
  RegionGroup = new TRadioGroup(tr("Region"), Captions(RegionChoices()), this);
  RegionGroup->setGeometry(95, 30, 111, 161);
  for (TRadioGroup* group : {RaceGroup, GenderGroup, RegionGroup}) {
    group->SetItemIndex(0);
  }

  edtName = new QLineEdit(this);
  edtName->setGeometry(5, 5, 201, 21);
  // The box has no caption on screen; a screen reader needs one to say.
  edtName->setAccessibleName(tr("Name"));
  // Your tables and the used names are in the box's own menu, after its editing commands, so
  // that the window keeps every control, caption and access key as designed.
  edtName->setContextMenuPolicy(Qt::CustomContextMenu);
#ifndef _WIN32
  // Windows opens a context menu on Shift+F10 itself; Qt elsewhere only on the menu key.
  edtName->installEventFilter(this);
#endif

  btnRandom = AddButton(tr("&Random Name"), {215, 5, 86, 25});
  btnPick = AddButton(tr("&Pick a Name"), {215, 35, 86, 25});
  btnAbout = AddButton(tr("&About"), {215, 135, 86, 25});
  btnExit = AddButton(tr("E&xit"), {215, 165, 86, 25});

  setTabOrder(RaceGroup->Item(0), GenderGroup->Item(0));
  setTabOrder(GenderGroup->Item(0), RegionGroup->Item(0));
  setTabOrder(RegionGroup->Item(0), edtName);
  setTabOrder(edtName, btnRandom);
  setTabOrder(btnRandom, btnPick);
  setTabOrder(btnPick, btnAbout);
  setTabOrder(btnAbout, btnExit);

  RaceGroup->Item(0)->setFocus();
  FitTexts(*this);

  connect(RaceGroup, &TRadioGroup::Click, this, &TfrmMain::RaceGroupClick);
  connect(GenderGroup, &TRadioGroup::Click, this, &TfrmMain::GenderGroupClick);
  connect(RegionGroup, &TRadioGroup::Click, this, &TfrmMain::RegionGroupClick);
  connect(btnRandom, &QPushButton::clicked, this, &TfrmMain::btnRandomClick);
  connect(btnPick, &QPushButton::clicked, this, &TfrmMain::btnPickClick);
  connect(btnAbout, &QPushButton::clicked, this, &TfrmMain::btnAboutClick);
  connect(btnExit, &QPushButton::clicked, this, &TfrmMain::btnExitClick);
  connect(edtName, &QLineEdit::customContextMenuRequested, this, &TfrmMain::edtNameContextMenu);

  FormCreate();
}

TfrmMain::~TfrmMain() {
  if (frmMain == this) {
    frmMain = nullptr;
  }
}

void TfrmMain::FormCreate() {
  CentreOnScreen(*this);
  FillNameLists();
  Mother.Gender = 1;
  Father.Gender = 0;
  // The files in force when the program last ran, after the lists they may replace are filled.
  std::string problem;
  kept_ = LoadSettings(problem);
  // Our races may be more than the four the group is designed for.
  ShowRaces({});
  if (!problem.empty()) {
    SaySettingsProblem(problem);
  }
  if (kept_.files.empty()) {
    return;
  }
  const std::vector<std::string> messages = ownTables_.Restore(kept_.files);
  ShowRaces({});
  if (messages.empty()) {
    return;
  }
  RememberSettings();
  // Said once, once the window is up; the files that read stay in force.
  // The window's words; each file's line is tald-names's, which stays English.
  const QString text =
      (messages.size() == 1 ? tr("A file of your tables no longer reads and is left out:")
                            : tr("Files of your tables no longer read and are left out:")) +
      QString::fromStdString(ListOf(messages));
  QTimer::singleShot(0, this, [text] { ShowMessage(text); });
}

void TfrmMain::SaySettingsProblem(const std::string& problem) {
  // Once a run for each: every change would say it again.
  if (std::find(settingsSaid_.begin(), settingsSaid_.end(), problem) != settingsSaid_.end()) {
    return;
  }
  settingsSaid_.push_back(problem);
  QTimer::singleShot(0, this, [problem] { ShowMessage(QString::fromStdString(problem)); });
}

void TfrmMain::RememberSettings() {
  kept_.files = ownTables_.Files();
  if (const std::string problem = SaveSettings(kept_); !problem.empty()) {
    SaySettingsProblem(problem);
  }
}

bool TfrmMain::ChangeTables(const std::function<void()>& change) {
  // The race chosen stays chosen if it is still there, by its word: codes follow the order.
  const Race* chosen = RaceOf(SelectedRace);
  const std::string word = chosen != nullptr ? std::string(chosen->choice.word) : std::string();
  try {
    change();
  } catch (const UsageError& error) {
    ShowMessage(QString::fromStdString(error.Message()));
    return false;
  }
  usedRead_.reset();  // what the tables can make, and so what of the used names counts, changed
  RememberSettings();
  ShowRaces(word);
  return true;
}

bool TfrmMain::AddTableFile(const TableFile& file) {
  return ChangeTables([&] { ownTables_.Add(file); });
}

bool TfrmMain::RemoveTableFile(std::size_t index) {
  return ChangeTables([&] { ownTables_.Remove(index); });
}

void TfrmMain::SetUsedNames(const QString& path) {
  kept_.usedNames = path;
  usedRead_.reset();
  RememberSettings();
}

void TfrmMain::SetKeepUsedOut(bool keep) {
  kept_.keepUsedOut = keep;
  RememberSettings();
}

void TfrmMain::AddToUsedNames() {
  if (kept_.usedNames.isEmpty() || edtName->text().isEmpty()) {
    return;
  }
  const FileStamp before = StampOf(kept_.usedNames);
  if (const std::string failed = AppendUsedName(kept_.usedNames, edtName->text());
      !failed.empty()) {
    ShowMessage(QString::fromStdString(failed));
    return;
  }
  // The names read stay good with this one counted in, unless another program changed the file
  // since they were read.
  if (usedRead_ && usedRead_->stamp == before &&
      usedRead_->IsFor(SelectedRace, SelectedGender, SelectedRegion)) {
    const std::string name = edtName->text().toStdString();
    ExcludeName(name, MakeableNames(SelectedRace, SelectedGender, SelectedRegion),
                *usedRead_->used);
    usedRead_->stamp = StampOf(kept_.usedNames);
  } else {
    usedRead_.reset();
  }
}

void TfrmMain::ShowTables() {
  if (frmTables_ == nullptr) {
    frmTables_ = new TfrmTables(*this);
  }
  frmTables_->SetPosition(Left() + 20, Top() + 20);
  frmTables_->ShowModal();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edtName && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
      edtNameContextMenu(edtName->rect().center());
      return true;
    }
  }
  return TForm::eventFilter(watched, event);
}

void TfrmMain::edtNameContextMenu(const QPoint& at) {
  const std::unique_ptr<QMenu> menu(edtName->createStandardContextMenu());
  menu->addSeparator();
  QAction* tables = menu->addAction(tr("&Your tables…"));
  QAction* keep = menu->addAction(tr("&Keep used names out"));
  keep->setCheckable(true);
  keep->setChecked(kept_.keepUsedOut);
  keep->setEnabled(!kept_.usedNames.isEmpty());
  QAction* add = menu->addAction(tr("Add to used &names"));
  add->setEnabled(!kept_.usedNames.isEmpty() && !edtName->text().isEmpty());
  QAction* chosen = menu->exec(edtName->mapToGlobal(at));
  if (chosen == tables) {
    ShowTables();
  } else if (chosen == keep) {
    SetKeepUsedOut(keep->isChecked());
  } else if (chosen == add) {
    AddToUsedNames();
  }
}

void TfrmMain::ShowRaces(const std::string& word) {
  const std::span<const Race* const> races = AllRaces();
  const int count = static_cast<int>(races.size());
  const int rows = std::min(std::max(count, kDesignedRaces), kMostRaceRows);
  const int grow = (rows - kDesignedRaces) * kRaceRowHeight;
  if (count != RaceGroup->Count() || grow != RaceGroup->height() - 101) {
    QStringList captions;
    for (const Race* race : races) {
      captions.append(Caption(*race));
    }
    // As wide as the texts made it (FitTexts).
    SetClientSize(width(), 195 + grow);
    RaceGroup->setGeometry(5, 30, RaceGroup->width(), 101 + grow);
    GenderGroup->setGeometry(5, 135 + grow, GenderGroup->width(), 56);
    RaceGroup->SetItems(captions, rows);
    for (int item = 0; item + 1 < count; ++item) {
      setTabOrder(RaceGroup->Item(item), RaceGroup->Item(item + 1));
    }
    setTabOrder(RaceGroup->Item(count - 1), GenderGroup->Item(0));
  } else {
    for (int item = 0; item < count; ++item) {
      RaceGroup->Item(item)->setText(Caption(*races[static_cast<std::size_t>(item)]));
    }
  }
  // A caption longer than the group is wide is cut; the mouse shows it whole (a screen reader
  // reads it whole anyway).
  for (int item = kDesignedRaces; item < count; ++item) {
    QRadioButton* button = RaceGroup->Item(item);
    button->setToolTip(
        PlainToolTip(button->sizeHint().width() > button->width() ? button->text() : QString()));
  }
  const Race* kept = word.empty() ? nullptr : FindRace(word);
  RaceGroup->SetItemIndex(kept != nullptr ? kept->choice.code : 0);
  RaceGroupClick();
}

void TfrmMain::ShowChoicesOf(const Race* race) {
  const bool own = race != nullptr && race->own != nullptr;
  const QString caption = race != nullptr ? Caption(*race) : QString();
  const bool male = !own || race->hasMale;
  const bool female = !own || race->hasFemale;
  GenderGroup->setEnabled(male || female);
  GenderGroup->Item(gender::Male)->setEnabled(male);
  GenderGroup->Item(gender::Female)->setEnabled(female);
  QString genders;
  if (!male && !female) {
    genders = tr("%1 names have no gender.").arg(caption);
  } else if (male != female) {
    genders = male ? tr("%1 names are only male.").arg(caption)
                   : tr("%1 names are only female.").arg(caption);
    const GenderIndex only = male ? gender::Male : gender::Female;
    GenderGroup->SetItemIndex(only);
    SelectedGender = only;
  }
  GenderGroup->setToolTip(PlainToolTip(genders));
  GenderGroup->setAccessibleDescription(genders);
  const QString regions = own ? tr("%1 names have no region.").arg(caption) : QString();
  RegionGroup->setToolTip(PlainToolTip(regions));
  RegionGroup->setAccessibleDescription(regions);
}

void TfrmMain::FormClose(TCloseAction& action) {
  if (MessageDlg(tr("Are you sure you want to Exit?"), mtConfirmation, mbYesNo, 0) == mrYes) {
    action = caFree;
  } else {
    action = caNone;
  }
}

void TfrmMain::btnAboutClick() {
  frmAbout->SetPosition(Left() + 20, Top() + 20);
  frmAbout->ShowModal();
}

void TfrmMain::RaceGroupClick() {
  const Race* race = RaceOfItem(RaceGroup->ItemIndex());
  if (race != nullptr && race->hasRegions) {
    RegionGroup->setEnabled(true);
    btnPick->setEnabled(Pickable(SelectedRegion));
  } else {
    RegionGroup->setEnabled(false);
    btnPick->setEnabled(false);
  }
  if (race != nullptr) {
    SelectedRace = race->choice.code;
  }
  ShowChoicesOf(race);
  edtName->clear();
}

void TfrmMain::GenderGroupClick() {
  SelectedGender = static_cast<GenderIndex>(GenderGroup->ItemIndex());
  edtName->clear();
}

void TfrmMain::RegionGroupClick() {
  const int item = RegionGroup->ItemIndex();
  if (const Region* region = RegionOfItem(item)) {
    SelectedRegion = region->choice.code;
  }
  btnPick->setEnabled(Pickable(SelectedRegion));
  edtName->clear();
}

void TfrmMain::btnExitClick() { Close(); }

void TfrmMain::btnRandomClick() {
  std::string name;
  if (kept_.keepUsedOut && !kept_.usedNames.isEmpty()) {
    RollNotUsed(name);
  } else {
    RollRandomName(SelectedRace, SelectedGender, SelectedRegion, Mother, Father, name);
  }
  edtName->setText(QString::fromStdString(name));
}

TfrmMain::FileStamp TfrmMain::StampOf(const QString& path) {
  const QFileInfo file(path);
  return {file.exists(), file.size(), file.lastModified()};
}

bool TfrmMain::UsedRead::IsFor(RaceIndex r, GenderIndex g, RegionCode c) const {
  return race == r && gender == g && region == c;
}

void TfrmMain::RollNotUsed(std::string& name) {
  // Read again whenever it changed, as tald-names --exclude reads it for each run: names that
  // tald-names or the page added since count at once. Not read for each name: a campaign's file
  // may hold millions. A file not made yet holds no names.
  const std::string path = kept_.usedNames.toStdString();
  const FileStamp stamp = StampOf(kept_.usedNames);
  if (!usedRead_ || !(usedRead_->stamp == stamp) ||
      !usedRead_->IsFor(SelectedRace, SelectedGender, SelectedRegion)) {
    usedRead_.reset();
    UsedRead read{stamp, SelectedRace, SelectedGender, SelectedRegion,
                  std::make_shared<ExcludedNames>()};
    try {
      if (stamp.exists) {
        *read.used =
            ReadNameFile(path, MakeableNames(SelectedRace, SelectedGender, SelectedRegion));
      }
    } catch (const UsageError& error) {
      ShowMessage(QString::fromStdString(error.Message()));
      return;
    }
    usedRead_ = std::move(read);
  }
  std::optional<KeptOut> keptOut;
  try {
    keptOut.emplace(SelectedRace, SelectedGender, SelectedRegion, false,
                    std::shared_ptr<const ExcludedNames>(usedRead_->used),
                    KeptOutWords{{}, "Used names", path}, Counting::Lenient);
  } catch (const UsageError& error) {
    ShowMessage(QString::fromStdString(error.Message()));
    return;
  }
  for (;;) {
    std::string rolled;
    RollRandomName(SelectedRace, SelectedGender, SelectedRegion, Mother, Father, rolled);
    const NameSieve::Verdict verdict = keptOut->Judge(rolled);
    if (verdict == NameSieve::Verdict::Kept) {
      name = std::move(rolled);
      return;
    }
    if (verdict == NameSieve::Verdict::GaveUp) {
      ShowMessage(QString::fromStdString(keptOut->GaveUpMessage({})));
      return;
    }
  }
}

void TfrmMain::btnPickClick() {
  std::string name;
  PickHumanName(*frmPicker, SelectedRace, SelectedGender, SelectedRegion, name);
  edtName->setText(QString::fromStdString(name));
}

void ReleaseParents() {
  Father = TRelation{};
  Mother = TRelation{};
}

}  // namespace tald
