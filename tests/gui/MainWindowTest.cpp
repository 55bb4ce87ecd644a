/*
 * Drives the program's real main window with mouse clicks and key presses and checks what its
 * controls, its dialogs and the shared selection then hold. The program is started once before the
 * first test and ended after the last, so the tests share one window, one selection and one pair
 * of parent records. Rolls are replaced by scripted totals, and modal dialogs are answered by
 * callbacks set up before the click that opens them. Qt Test runs the slots in the order of their
 * declaration, and some rely on it: the first two need an untouched selection, and the last
 * destroys the window.
 */
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <algorithm>
#include <vector>

#include "ModalHelper.h"
#include "about/About.h"
#include "app/Lifetime.h"
#include "app/Main.h"
#include "names/Catalogue.h"
#include "names/HumanLists.h"
#include "names/Race.h"
#include "picker/CPicker.h"
#include "platform/RadioGroup.h"
#include "support/Regions.h"
#include "support/ScriptedDice.h"
#include "support/TableFacts.h"

using namespace tald;
using tald::platform::TRadioGroup;
using tald::testing::FactOf;
using tald::testing::ModalAnswers;
using tald::testing::PressMessageButton;
using tald::testing::ScriptedDice;
using tald::testing::SidesOf;

namespace {

// The window is designed for our four races; each race more of ours adds a row of 20 pixels to
// the Race group, and moves the Gender group down by as much.
int MoreRaceRows() { return 20 * std::max(0, static_cast<int>(AllRaces().size()) - 4); }

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // On the item's indicator, where a user clicks.
  static void Click(TRadioGroup* group, int item) {
    // Without a position QTest would click the centre of the item, which for a short caption can
    // lie outside the part of a radio button that reacts to the mouse.
    QRadioButton* button = group->Item(item);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
  }
  static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

 private slots:
  void initTestCase() { StartProgram(); }
  void cleanupTestCase() { EndProgram(); }

  void startsWithTheFirstItemsAndEverythingEnabled() {
    for (TRadioGroup* group : {frmMain->RaceGroup, frmMain->GenderGroup, frmMain->RegionGroup}) {
      QCOMPARE(group->ItemIndex(), 0);
      QVERIFY(group->isEnabled());
    }
    QCOMPARE(SelectedRace, race::Human);
    QCOMPARE(SelectedGender, gender::Male);
    // Code 0 is the value from before any region click, although the group already shows its first
    // item; the next test rolls a name in this state.
    QCOMPARE(SelectedRegion, RegionCode{0});
    QCOMPARE(Mother.Gender, std::uint8_t{1});
    QCOMPARE(Father.Gender, std::uint8_t{0});
    for (QPushButton* button :
         {frmMain->btnRandom, frmMain->btnPick, frmMain->btnAbout, frmMain->btnExit}) {
      QVERIFY(button->isEnabled());
    }
    QVERIFY(frmMain->edtName->text().isEmpty());
    // The index is the number of sides itself, not one less: the entries count from 1, as a die
    // does, so this reads the last one.
    QCOMPARE((*FindTable("EmpireSurnames")->list)[SidesOf("EmpireSurnames")],
             std::string("Zischer"));  // the lists are filled, to the last
  }

  void aNameBeforeAnyRegionClickUsesTheEmpire() {
    // The script holds totals, handed out in order: 1000 gives the forename Wolmar and 1 the
    // surname Adorf. Dice() reports the sides that were asked for, which shows which tables were
    // rolled on.
    ScriptedDice dice{1000, 1};
    Click(frmMain->btnRandom);
    QCOMPARE(frmMain->edtName->text(), QStringLiteral("Wolmar Adorf"));
    QCOMPARE(dice.Dice(), (std::vector<std::int32_t>{1000, SidesOf("EmpireSurnames")}));
  }

  void isCentredOnTheScreenWhenCreated() {
    // A fresh window, before the platform has framed it, on the offscreen platform's screen of
    // 800 x 800: 800 / 2 - 307 / 2 and 800 / 2 - 195 / 2, each half rounded toward zero.
    TfrmMain window;
    QCOMPARE(QPoint(window.Left(), window.Top()), QPoint(247, 303));
  }

  void hasItsDesignedWindow() {
    QCOMPARE(frmMain->windowTitle(), QStringLiteral("TALD Name Generator"));
    // With four races the height is 195; a fifth would make it 215.
    QCOMPARE(frmMain->size(), QSize(307, 195 + MoreRaceRows()));
    // Equal limits keep the user from resizing the window.
    QCOMPARE(frmMain->minimumSize(), frmMain->maximumSize());
    const Qt::WindowFlags flags = frmMain->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // A scalable face at the 11 pixels asked for, never a bitmap strike of another size.
    const QFontInfo font(frmMain->font());
    QCOMPARE(font.pixelSize(), 11);
    QVERIFY(QFontDatabase::isSmoothlyScalable(font.family(), font.styleName()));
#ifdef _WIN32
    // Windows' TrueType "MS Sans Serif", or Arial; under Wine, which has neither, Arial's twin.
    QVERIFY2(
        (QStringList{"Microsoft Sans Serif", "Arial", "Liberation Sans"}.contains(font.family())),
        qPrintable(font.family()));
#else
    QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
#endif
  }

  // Fills the table for controlsStandWhereDesigned, which runs once per row. The casts are needed
  // because Qt Test wants each value in exactly the type its column was declared with.
  void controlsStandWhereDesigned_data() {
    QTest::addColumn<QWidget*>("control");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QString>("caption");
    QTest::newRow("RaceGroup") << static_cast<QWidget*>(frmMain->RaceGroup)
                               << QRect(5, 30, 81, 101 + MoreRaceRows()) << "Race";
    // With four races the Race group ends at 30 + 101 = 131, four pixels above this one, and this
    // one ends at 135 + 56 = 191, level with the Region group at 30 + 161.
    QTest::newRow("GenderGroup") << static_cast<QWidget*>(frmMain->GenderGroup)
                                 << QRect(5, 135 + MoreRaceRows(), 81, 56) << "Gender";
    QTest::newRow("RegionGroup") << static_cast<QWidget*>(frmMain->RegionGroup)
                                 << QRect(95, 30, 111, 161) << "Region";
    QTest::newRow("edtName") << static_cast<QWidget*>(frmMain->edtName) << QRect(5, 5, 201, 21)
                             << "";
    QTest::newRow("btnRandom") << static_cast<QWidget*>(frmMain->btnRandom) << QRect(215, 5, 86, 25)
                               << "&Random Name";
    QTest::newRow("btnPick") << static_cast<QWidget*>(frmMain->btnPick) << QRect(215, 35, 86, 25)
                             << "&Pick a Name";
    QTest::newRow("btnAbout") << static_cast<QWidget*>(frmMain->btnAbout) << QRect(215, 135, 86, 25)
                              << "&About";
    QTest::newRow("btnExit") << static_cast<QWidget*>(frmMain->btnExit) << QRect(215, 165, 86, 25)
                             << "E&xit";
  }

  void controlsStandWhereDesigned() {
    QFETCH(QWidget*, control);
    QFETCH(QRect, bounds);
    QFETCH(QString, caption);
    QCOMPARE(control->geometry(), bounds);
    // The type of the control decides where its caption is found. The edit box has none, so for
    // its row only the geometry and the type are checked.
    if (auto* button = qobject_cast<QPushButton*>(control)) {
      QCOMPARE(button->text(), caption);
      QVERIFY(!button->isDefault());
      // The caption fits inside the button's frame at this font.
      const int text = button->fontMetrics().horizontalAdvance(QString(caption).remove('&'));
      QVERIFY2(text + 8 <= bounds.width(), qPrintable(caption));
    } else if (auto* group = qobject_cast<TRadioGroup*>(control)) {
      QCOMPARE(group->title(), caption);
    } else {
      QVERIFY(qobject_cast<QLineEdit*>(control) != nullptr);
    }
  }

  void groupItemsAreCaptionedAndFit() {
    const QList<QStringList> items = {
        {"Human", "Wood Elf", "Dwarf", "Halfling"},
        {"Male", "Female"},
        {"The Empire", "Bretonnia", "Estalia", "Kislev", "Norsca", "Tilea", "The Wasteland"}};
    const TRadioGroup* groups[] = {frmMain->RaceGroup, frmMain->GenderGroup, frmMain->RegionGroup};
    for (int g = 0; g < 3; ++g) {
      // The loop runs over the expected captions, so Race items after the first four are not
      // looked at when there are more races.
      for (int i = 0; i < items[g].size(); ++i) {
        QRadioButton* item = groups[g]->Item(i);
        QCOMPARE(item->text(), items[g][i]);
        // An item narrower than its size hint would cut off its caption.
        QVERIFY2(item->sizeHint().width() <= item->width(), qPrintable(items[g][i]));
        QVERIFY(groups[g]->rect().contains(item->geometry()));
      }
    }
  }

  void tabsThroughTheControlsInOrder() {
    // Each control's place in the focus chain, counted from the first.
    QWidget* controls[] = {frmMain->RaceGroup->Item(0),
                           frmMain->GenderGroup->Item(0),
                           frmMain->RegionGroup->Item(0),
                           frmMain->edtName,
                           frmMain->btnRandom,
                           frmMain->btnPick,
                           frmMain->btnAbout,
                           frmMain->btnExit};
    QList<QWidget*> chain;
    QWidget* widget = controls[0];
    // The focus chain is a ring, so the walk ends when it is back at the first control. The limit
    // of 200 ends it even if the chain never leads back there.
    do {
      chain.append(widget);
      widget = widget->nextInFocusChain();
    } while (widget != controls[0] && chain.size() < 200);
    // Starting at -1 lets the first control pass at place 0, and also makes a control missing from
    // the chain fail, since indexOf gives -1 for it. Other widgets may stand between the listed
    // ones; only the order counts.
    int previous = -1;
    for (QWidget* control : controls) {
      const int place = static_cast<int>(chain.indexOf(control));
      QVERIFY(place > previous);
      previous = place;
    }
  }

  // Each row: clicks as "group:item" (R race, G gender, X region), then the
  // expected state of the Region group and of Pick a Name.
  void enablingFollowsRaceAndRegion_data() {
    // The rows follow two rules: the Region group is enabled only for a Human, and Pick a Name
    // needs that as well as a region other than Norsca, which is item 4.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("regionEnabled");
    QTest::addColumn<bool>("pickEnabled");
    QTest::newRow("wood elf") << QStringList{"R1"} << false << false;
    QTest::newRow("dwarf then human") << QStringList{"R2", "R0"} << true << true;
    QTest::newRow("halfling") << QStringList{"R3"} << false << false;
    QTest::newRow("norsca") << QStringList{"X4"} << true << false;
    // The region outlasts a change of race: back at Human, Norsca is still selected and Pick a
    // Name stays disabled.
    QTest::newRow("norsca, dwarf, human") << QStringList{"X4", "R2", "R0"} << true << false;
    QTest::newRow("norsca then tilea") << QStringList{"X4", "X5"} << true << true;
    QTest::newRow("wood elf, female") << QStringList{"R1", "G1"} << false << false;
    QTest::newRow("kislev, halfling, human") << QStringList{"X3", "R3", "R0"} << true << true;
  }

  void enablingFollowsRaceAndRegion() {
    QFETCH(QStringList, clicks);
    QFETCH(bool, regionEnabled);
    QFETCH(bool, pickEnabled);
    // Back to Human, Male, The Empire first.
    for (TRadioGroup* group : {frmMain->RaceGroup, frmMain->GenderGroup, frmMain->RegionGroup}) {
      // Human is clicked first because another race disables the Region group, and click() does
      // nothing on a disabled button.
      if (group->ItemIndex() != 0) {
        frmMain->RaceGroup->Item(0)->click();
        group->Item(0)->click();
      }
    }
    for (const QString& click : clicks) {
      TRadioGroup* group = click[0] == 'R'   ? frmMain->RaceGroup
                           : click[0] == 'G' ? frmMain->GenderGroup
                                             : frmMain->RegionGroup;
      // Text is put back before every click, so the check below proves that this very click
      // emptied the box, whichever group it was in.
      frmMain->edtName->setText(QStringLiteral("typed by the user"));
      // The digits after the letter are the item's index: "X4" clicks item 4 of the Region group.
      Click(group, click.mid(1).toInt());
      QVERIFY2(frmMain->edtName->text().isEmpty(), qPrintable(click));
    }
    QCOMPARE(frmMain->RegionGroup->isEnabled(), regionEnabled);
    QCOMPARE(frmMain->btnPick->isEnabled(), pickEnabled);
    QVERIFY(frmMain->btnRandom->isEnabled());
    QVERIFY(frmMain->btnAbout->isEnabled());
    QVERIFY(frmMain->btnExit->isEnabled());
  }

  void regionItemsStoreTheirCodes() {
    const std::vector<RegionCode> codes = tald::testing::RegionCodesOfItems();
    QVERIFY(tald::testing::ItemsKeepOurRegionsInOrder(codes));
    // The Region group takes clicks only while the race is Human.
    Click(frmMain->RaceGroup, 0);
    // Counting down ends on item 0, which leaves The Empire selected again. The index is signed so
    // that the loop can stop below zero.
    for (int item = static_cast<int>(codes.size()) - 1; item >= 0; --item) {
      Click(frmMain->RegionGroup, item);
      QCOMPARE(SelectedRegion, codes[static_cast<std::size_t>(item)]);
    }
  }

  // Pressing Random Name for a Dwarf rolls both parents before the name itself, while a Wood Elf's
  // name must leave the records as the last Dwarf left them.
  void randomNameReRollsTheParentsOnlyForDwarfs() {
    Click(frmMain->RaceGroup, 2);
    {
      // In order: the mother's forename 1 is Alrika and her mark roll 2 is stored as 1; the
      // father's forename 54 is Bel(e)gol and his mark roll 1 is stored as 0; the last 1 is
      // Alaric. As the mother is marked, no fresh surname is rolled, and the son takes his
      // father's name with "sson". The block ends the life of this script before the next one is
      // made.
      ScriptedDice dice{1, 2, 54, 1, 1};
      Click(frmMain->btnRandom);
      QCOMPARE(frmMain->edtName->text(), QStringLiteral("Alaric Bel(e)golsson"));
      QCOMPARE(dice.Dice(), (std::vector<std::int32_t>{1000, 4, 1000, 4, 1000}));
    }
    QCOMPARE(Mother.Forename, std::string("Alrika"));
    QCOMPARE(Mother.Mark, 1);
    QCOMPARE(Father.Forename, std::string("Bel(e)gol"));
    {
      // The second name rolls new parents too: Askima, unmarked, and Brond(i), marked.
      ScriptedDice dice{24, 1, 108, 2, 10};
      Click(frmMain->btnRandom);
      QCOMPARE(frmMain->edtName->text(), QStringLiteral("Algrim Brond(i)sson"));
      QCOMPARE(dice.Dice(), (std::vector<std::int32_t>{1000, 4, 1000, 4, 1000}));
    }
    QCOMPARE(Mother.Forename, std::string("Askima"));
    QCOMPARE(Father.Forename, std::string("Brond(i)"));
    Click(frmMain->RaceGroup, 1);
    {
      // A Wood Elf's name takes four rolls, two for each word, so equal totals give the same word
      // twice.
      ScriptedDice dice{13, 13, 13, 13};
      Click(frmMain->btnRandom);
      QCOMPARE(frmMain->edtName->text(), QStringLiteral("Ca(l)ane Ca(l)ane"));
    }
    // Still the father from the second Dwarf, so the Wood Elf's name rolled no parents.
    QCOMPARE(Father.Forename, std::string("Brond(i)"));
    Click(frmMain->RaceGroup, 0);
  }

  void pickANameRunsBothStagesThroughTheDialog() {
    Click(frmMain->GenderGroup, 1);
    Click(frmMain->RegionGroup, 3);  // Kislev
    // Selects a row and presses OK as a user would; both showings of the same dialog are answered
    // with it.
    const auto choose = [](int row) {
      frmPicker->lbList->setCurrentRow(row);
      QTest::mouseClick(frmPicker->btnOK, Qt::LeftButton);
    };
    QString secondCaption;
    int forenameRows = 0;
    int surnameRows = 0;
    // Each showing starts with no row selected: the user must choose again for the surname.
    int selectedAtShow[2] = {0, 0};
    // The answers must be in place before the click on Pick a Name, because that call is held up
    // inside the dialogs. The first picks row 24, counted from 0, which is Zhanna; the second
    // picks row 0, Antonov.
    ModalAnswers answers({[&](QWidget*) {
                            forenameRows = frmPicker->lbList->count();
                            selectedAtShow[0] = frmPicker->ItemIndex();
                            choose(24);
                          },
                          [&](QWidget*) {
                            secondCaption = frmPicker->windowTitle();
                            surnameRows = frmPicker->lbList->count();
                            selectedAtShow[1] = frmPicker->ItemIndex();
                            choose(0);
                          }});
    Click(frmMain->btnPick);
    // Checked without waiting, so both stages have to be over by the time the click returns.
    QVERIFY(answers.AllAnswered());
    // The array was filled with 0, so -1 can only have come from the dialog itself.
    QCOMPARE(selectedAtShow[0], -1);
    QCOMPARE(selectedAtShow[1], -1);
    QCOMPARE(forenameRows, static_cast<int>(FactOf("KislevFemaleForenames")->rows));
    QCOMPARE(secondCaption, QStringLiteral("Zhanna who?"));
    QCOMPARE(surnameRows, static_cast<int>(FactOf("KislevSurnames")->rows));
    QCOMPARE(frmMain->edtName->text(), QStringLiteral("Zhanna Antonov"));
    Click(frmMain->GenderGroup, 0);
    Click(frmMain->RegionGroup, 0);
  }

  void aboutOpensTwentyPixelsFromTheMainWindow() {
    // The window is moved away from where it was created, so the dialog has to follow its present
    // position; the short wait lets the move take effect.
    frmMain->move(40, 50);
    QTest::qWait(10);
    QPoint seen;
    QWidget* shown = nullptr;
    // The position is read while the dialog is showing, before its OK button is pressed.
    ModalAnswers about({[&](QWidget* modal) {
      seen = QPoint(frmAbout->Left(), frmAbout->Top());
      shown = modal;
      QTest::mouseClick(frmAbout->btnOK, Qt::LeftButton);
    }});
    Click(frmMain->btnAbout);
    QVERIFY(about.AllAnswered());
    QCOMPARE(shown, static_cast<QWidget*>(frmAbout));
    QCOMPARE(seen, QPoint(frmMain->Left() + 20, frmMain->Top() + 20));
    // The dialog is only hidden by OK, not destroyed, so the pointer to it can still be used.
    QVERIFY(!frmAbout->isVisible());
  }

  // Each row: the letter, the window its button opens (answered at once) and what the edit
  // box shows afterwards; it holds "kept" before the key.
  void altWithTheUnderlinedLetterPressesTheButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("opens");
    QTest::addColumn<QString>("name");
    // The braces turn the key's enum into the int that the column was declared with.
    QTest::newRow("Alt+R, Random Name") << int{Qt::Key_R} << ""
                                        << "Adam Zischer";
    QTest::newRow("Alt+P, Pick a Name") << int{Qt::Key_P} << "picker"
                                        << "Armin Adorf";
    QTest::newRow("Alt+A, About") << int{Qt::Key_A} << "about"
                                  << "kept";
    QTest::newRow("Alt+X, Exit") << int{Qt::Key_X} << "question"
                                 << "kept";
  }

  void altWithTheUnderlinedLetterPressesTheButton() {
    QFETCH(int, key);
    QFETCH(QString, opens);
    QFETCH(QString, name);
    // Race goes first, since the region can be clicked only for a Human. The expected names need a
    // male of The Empire.
    Click(frmMain->RaceGroup, 0);
    Click(frmMain->GenderGroup, 0);
    Click(frmMain->RegionGroup, 0);
    frmMain->edtName->setText(QStringLiteral("kept"));
    const auto choose = [](QWidget*) {
      frmPicker->lbList->setCurrentRow(0);
      QTest::mouseClick(frmPicker->btnOK, Qt::LeftButton);
    };
    std::vector<ModalAnswers::Answer> answers;
    QWidget* expected = nullptr;
    if (opens == "picker") {
      answers = {choose, choose};
      expected = frmPicker;
    } else if (opens == "about") {
      answers = {[](QWidget*) { QTest::mouseClick(frmAbout->btnOK, Qt::LeftButton); }};
      expected = frmAbout;
    } else if (opens == "question") {
      // The message box has no pointer of its own to compare with, so expected stays null and the
      // box is known by its text further down.
      answers = {[](QWidget* box) { PressMessageButton(box, QStringLiteral("No")); }};
    }
    QWidget* shown = nullptr;
    if (!answers.empty()) {
      // The first answer is wrapped so that the window is noted before the answer closes it. It is
      // copied out before its place is overwritten, and captured by value because the wrapper runs
      // after this block has ended.
      const ModalAnswers::Answer first = answers.front();
      answers.front() = [&shown, first](QWidget* modal) {
        shown = modal;
        first(modal);
      };
    }
    // Forename 2 is Adam and surname 242 is Zischer, the name that the Alt+R row expects.
    ScriptedDice dice{2, 242};
    ModalAnswers modal(std::move(answers));
    // A closed modal window may leave no window active; shortcuts need one.
    QApplication::setActiveWindow(frmMain);
    frmMain->edtName->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(frmMain));
    // A mnemonic presses its button visibly, a moment after the key.
    QTest::keyClick(frmMain->edtName, static_cast<Qt::Key>(key), Qt::AltModifier);
    // These checks run the event loop while they wait, and in it the mnemonic, the dialogs and
    // their answers are handled.
    QTRY_VERIFY(modal.AllAnswered());
    // With no answers to give, as for Alt+R, the line above passes at once, so here the wait is
    // for the name.
    QTRY_COMPARE(frmMain->edtName->text(), name);
    if (expected != nullptr) {
      QCOMPARE(shown, expected);
    } else if (opens == "question") {
      QCOMPARE(modal.Seen()[0].text, QStringLiteral("Are you sure you want to Exit?"));
    } else {
      QCOMPARE(shown, nullptr);
    }
    QVERIFY(frmMain->isVisible());
  }

  void exitAnsweredNoChangesNothing_data() {
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Exit button") << true;
    QTest::newRow("close box") << false;
  }

  // The Exit button and the window's own close must ask the same question, and No must leave
  // window, name and race untouched.
  void exitAnsweredNoChangesNothing() {
    QFETCH(bool, byButton);
    frmMain->edtName->setText(QStringLiteral("Adam Adorf"));
    const RaceIndex race = SelectedRace;
    ModalAnswers question({[](QWidget* box) { PressMessageButton(box, QStringLiteral("No")); }});
    if (byButton) {
      Click(frmMain->btnExit);
    } else {
      frmMain->close();
    }
    QVERIFY(question.AllAnswered());
    QCOMPARE(question.Seen()[0].title, QStringLiteral("Confirm"));
    QCOMPARE(question.Seen()[0].text, QStringLiteral("Are you sure you want to Exit?"));
    QCOMPARE(question.Seen()[0].icon, static_cast<int>(QMessageBox::Question));
    QVERIFY(frmMain->isVisible());
    QCOMPARE(frmMain->edtName->text(), QStringLiteral("Adam Adorf"));
    QCOMPARE(SelectedRace, race);
  }

  // This has to stay the last test, because the main window is gone afterwards.
  void exitAnsweredYesCloses() {
    ModalAnswers question({[](QWidget* box) { PressMessageButton(box, QStringLiteral("Yes")); }});
    // A QPointer turns null when its object is destroyed, so the window's end can be seen apart
    // from the program's own pointer, which is cleared too.
    const QPointer<TfrmMain> main = frmMain;
    Click(frmMain->btnExit);
    QVERIFY(question.AllAnswered());
    QTest::qWait(50);
    QCOMPARE(question.Seen().size(), std::size_t{1});
    // At this point the window may be hidden or already destroyed; the null test comes first so
    // that a destroyed one is not asked.
    QVERIFY(main.isNull() || !main->isVisible());
    // Closed with caFree: the window is destroyed once its close has run, and the program's
    // pointer to it with it, so the end of the program does not free it twice.
    QTRY_VERIFY(main.isNull());
    QCOMPARE(frmMain, nullptr);
  }
};

// The class is declared in a source file, so its moc output, through which Qt Test finds the
// slots, is included after it.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
