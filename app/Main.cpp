#include "app/Main.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <span>
#include <string>

#include "about/About.h"
#include "names/Catalogue.h"
#include "names/Name.h"
#include "names/Race.h"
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
    captions.append(
        QString::fromUtf8(choice.caption.data(), static_cast<qsizetype>(choice.caption.size())));
  }
  return captions;
}

// Pick a Name serves humans of every region with lists of its own: all but Norsca.
bool Pickable(RegionCode region) { return RegionOf(region).pickable; }

}  // namespace

TfrmMain::TfrmMain(QWidget* parent) : TForm(parent) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("TALD Name Generator"));
  setFont(DesignFont());
  SetClientSize(307, 195);
  SetPosition(269, 106);

  RaceGroup = new TRadioGroup(QStringLiteral("Race"), Captions(RaceChoices()), this);
  RaceGroup->setGeometry(5, 30, 81, 101);
  GenderGroup = new TRadioGroup(QStringLiteral("Gender"), Captions(Genders()), this);
  GenderGroup->setGeometry(5, 135, 81, 56);
  RegionGroup = new TRadioGroup(QStringLiteral("Region"), Captions(RegionChoices()), this);
  RegionGroup->setGeometry(95, 30, 111, 161);
  for (TRadioGroup* group : {RaceGroup, GenderGroup, RegionGroup}) {
    group->SetItemIndex(0);
  }

  edtName = new QLineEdit(this);
  edtName->setGeometry(5, 5, 201, 21);
  // The box has no caption on screen; a screen reader needs one to say.
  edtName->setAccessibleName(QStringLiteral("Name"));

  btnRandom = AddButton(QStringLiteral("&Random Name"), {215, 5, 86, 25});
  btnPick = AddButton(QStringLiteral("&Pick a Name"), {215, 35, 86, 25});
  btnAbout = AddButton(QStringLiteral("&About"), {215, 135, 86, 25});
  btnExit = AddButton(QStringLiteral("E&xit"), {215, 165, 86, 25});

  setTabOrder(RaceGroup->Item(0), GenderGroup->Item(0));
  setTabOrder(GenderGroup->Item(0), RegionGroup->Item(0));
  setTabOrder(RegionGroup->Item(0), edtName);
  setTabOrder(edtName, btnRandom);
  setTabOrder(btnRandom, btnPick);
  setTabOrder(btnPick, btnAbout);
  setTabOrder(btnAbout, btnExit);

  RaceGroup->Item(0)->setFocus();

  connect(RaceGroup, &TRadioGroup::Click, this, &TfrmMain::RaceGroupClick);
  connect(GenderGroup, &TRadioGroup::Click, this, &TfrmMain::GenderGroupClick);
  connect(RegionGroup, &TRadioGroup::Click, this, &TfrmMain::RegionGroupClick);
  connect(btnRandom, &QPushButton::clicked, this, &TfrmMain::btnRandomClick);
  connect(btnPick, &QPushButton::clicked, this, &TfrmMain::btnPickClick);
  connect(btnAbout, &QPushButton::clicked, this, &TfrmMain::btnAboutClick);
  connect(btnExit, &QPushButton::clicked, this, &TfrmMain::btnExitClick);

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
}

void TfrmMain::FormClose(TCloseAction& action) {
  if (MessageDlg(QStringLiteral("Are you sure you want to Exit?"), mtConfirmation, mbYesNo, 0) ==
      mrYes) {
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
  RollRandomName(SelectedRace, SelectedGender, SelectedRegion, Mother, Father, name);
  edtName->setText(QString::fromStdString(name));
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
