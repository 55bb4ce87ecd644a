// Your tables in the desktop program: the name box's menu and the Your tables window, mistakes
// in tald-names's words, races of one's own in the Race group, names equal to tald-names's for
// the same dice, the used names, and the files remembered between runs.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <functional>

#ifndef _WIN32
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "ModalHelper.h"
#include "app/Lifetime.h"
#include "app/Main.h"
#include "app/TablesForm.h"
#include "dice/Dice.h"
#include "names/Race.h"
#include "platform/Dialogs.h"
#include "platform/RadioGroup.h"
#include "support/ScriptedDice.h"

using namespace tald;
using tald::platform::TRadioGroup;
using tald::testing::ModalAnswers;
using tald::testing::PressMessageButton;
using tald::testing::ScriptedDice;

namespace {

const QString kFixtures = QStringLiteral(TALD_FIXTURES);

// What tald-names prints for these arguments: its names, or its one line of error without
// the program's name in front.
QString TaldNames(const QStringList& arguments) {
  QProcess tool;
  tool.start(QStringLiteral(TALD_NAMES), arguments);
  tool.waitForFinished(30000);
  if (tool.exitCode() != 0) {
    QString error = QString::fromUtf8(tool.readAllStandardError()).trimmed();
    error.remove(0, QStringLiteral("tald-names: ").size());
    return error;
  }
  return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

QByteArray Fixture(const QString& name) {
  QFile file(kFixtures + '/' + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// A file of `count` races, each of one list of its own; the first ones without gender, then
// female, then both.
QByteArray ManyRaces(int count) {
  QByteArray tables;
  QByteArray races;
  for (int i = 1; i <= count; ++i) {
    const QByteArray n = QByteArray::number(i);
    tables += QByteArray(i > 1 ? ",\n" : "") + "{\"name\": \"Clan" + n + "\", \"entries\": [\"Ærn" +
              n + "\", \"Bó" + n + "\"]}";
    races += QByteArray(i > 1 ? ",\n" : "") + "{\"name\": \"Folk " + n +
             "\", \"parts\": [{\"table\": \"Clan" + n + "\"}, {\"table\": \"Clan" + n + "\"}]}";
  }
  return "{\"tables\": [" + tables + "],\n\"races\": [" + races + "]}\n";
}

// The captions of the races built into the program, in the Race group's order.
QStringList OurRaces() {
  QStringList captions;
  for (const Race* race : AllRaces()) {
    if (race->own == nullptr) {
      captions.append(QString::fromUtf8(race->choice.caption.data(),
                                        static_cast<qsizetype>(race->choice.caption.size())));
    }
  }
  return captions;
}

QStringList Captions(const TRadioGroup* group) {
  QStringList captions;
  for (int i = 0; i < group->Count(); ++i) {
    captions.append(group->Item(i)->text());
  }
  return captions;
}

// Runs `inside` while the name box's context menu is open, opened from the keyboard: the menu
// key as the platform delivers it, or `open`.
void WithNameMenu(const std::function<void(QMenu*)>& inside,
                  const std::function<void()>& open = {}) {
  bool ran = false;
  QTimer::singleShot(50, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu != nullptr) {
      ran = true;
      inside(menu);
      if (menu->isVisible()) {
        menu->close();
      }
    }
  });
  if (open) {
    open();
  } else {
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            frmMain->edtName->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(frmMain->edtName, &event);
  }
  QVERIFY(ran);
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Answers one message box with OK, and checks it shows its text as typed, never as markup.
ModalAnswers OneMessage() {
  return ModalAnswers({[](QWidget* box) {
    const auto* message = qobject_cast<QMessageBox*>(box);
    QVERIFY(message != nullptr);
    QCOMPARE(message->textFormat(), Qt::PlainText);
    PressMessageButton(box, QStringLiteral("OK"));
  }});
}

#ifdef _WIN32
const QByteArray kLineEnd = "\r\n";
#else
const QByteArray kLineEnd = "\n";
#endif

QAction* ActionOf(QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions()) {
    if (action->text() == text) {
      return action;
    }
  }
  return nullptr;
}

}  // namespace

class OwnTablesTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir settings_;
  QTemporaryDir files_;
  // A folder with letters of other languages and blanks in its name, as a game master's is.
  QString folder_;

  QString Place(const QString& name, const QByteArray& bytes) {
    const QString path = folder_ + '/' + name;
    WriteFile(path, bytes);
    return QDir::toNativeSeparators(path);
  }

  static void Restart() {
    EndProgram();
    StartProgram();
  }

  static void TakeAllOut() {
    while (!frmMain->TableFiles().empty()) {
      QVERIFY(frmMain->RemoveTableFile(0));
    }
    frmMain->SetUsedNames({});
    frmMain->SetKeepUsedOut(false);
  }

  static void Choose(TRadioGroup* group, int item) { group->Item(item)->click(); }

  static QString Roll(std::vector<std::int64_t> faces) {
    ScriptedDice dice(std::move(faces));
    frmMain->btnRandom->click();
    return frmMain->edtName->text();
  }

 private slots:
  void initTestCase() {
    QVERIFY(settings_.isValid() && files_.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
    folder_ = files_.path() + QStringLiteral("/Kampagne Größe ñ");
    StartProgram();
  }
  void cleanupTestCase() { EndProgram(); }
  void cleanup() {
    TakeAllOut();
    Choose(frmMain->RaceGroup, 0);
    Choose(frmMain->GenderGroup, 0);
  }

  void theNameBoxMenuHoldsYourTablesAfterItsEditing() {
    frmMain->edtName->setText(QStringLiteral("Wolmar Adorf"));
    WithNameMenu([](QMenu* menu) {
      QStringList texts;
      for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
          texts.append(action->text().section('\t', 0, 0));
        }
      }
      QVERIFY(texts.contains(QStringLiteral("&Copy")));
      QCOMPARE(texts.mid(texts.size() - 3),
               (QStringList{"&Your tables…", "&Keep used names out", "Add to used &names"}));
      // Without a file of used names there is nothing to keep out or to add to.
      QVERIFY(!ActionOf(menu, QStringLiteral("&Keep used names out"))->isEnabled());
      QVERIFY(!ActionOf(menu, QStringLiteral("Add to used &names"))->isEnabled());
    });
    // Its access key opens Your tables, whose list a screen reader reads by its name.
    QString seenTitle;
    QString listName;
    ModalAnswers answers({[&](QWidget* window) {
      seenTitle = window->windowTitle();
      auto* form = qobject_cast<TfrmTables*>(window);
      QVERIFY(form != nullptr);
      QAccessibleInterface* list = QAccessible::queryAccessibleInterface(form->lbFiles);
      listName = list->text(QAccessible::Name);
      form->btnClose->click();
    }});
#ifndef _WIN32
    // Shift+F10 opens it too, as it does on Windows.
    WithNameMenu([](QMenu* menu) { QTest::keyClick(menu, Qt::Key_Y); },
                 [] { QTest::keyClick(frmMain->edtName, Qt::Key_F10, Qt::ShiftModifier); });
#else
    WithNameMenu([](QMenu* menu) { QTest::keyClick(menu, Qt::Key_Y); });
#endif
    QVERIFY(answers.AllAnswered());
    QCOMPARE(seenTitle, QStringLiteral("Your tables"));
    QCOMPARE(listName, QStringLiteral("Files in force"));
  }

  void aMistakeSaysWhatTaldNamesSaysAndChangesNothing_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("table");
    QTest::newRow("a gap in a weighted table") << "gap.txt"
                                               << "EmpireMaleForenameTable";
    QTest::newRow("a misspelt table") << "unknown-table.json"
                                      << "";
    QTest::newRow("not JSON") << "not-json.json"
                              << "";
    QTest::newRow("a race on a table nobody has") << "race-unknown-table.json"
                                                  << "";
    QTest::newRow("a file that is not there") << "not-there.json"
                                              << "";
  }

  void aMistakeSaysWhatTaldNamesSaysAndChangesNothing() {
    QFETCH(QString, file);
    QFETCH(QString, table);
    QVERIFY(frmMain->AddTableFile({Place("races.json", Fixture("own-races.json")), {}}));
    const QStringList racesBefore = Captions(frmMain->RaceGroup);
    QFile fixture(kFixtures + '/' + file);
    const QString path =
        fixture.open(QIODevice::ReadOnly) ? Place(file, fixture.readAll()) : folder_ + "/" + file;
    const QString expected =
        TaldNames(table.isEmpty() ? QStringList{"--tables", path}
                                  : QStringList{"--table", table + '=' + path});
    ModalAnswers answers({[](QWidget* box) { PressMessageButton(box, QStringLiteral("OK")); }});
    QVERIFY(!frmMain->AddTableFile({path, table}));
    QVERIFY(answers.AllAnswered());
    QCOMPARE(answers.Seen()[0].text, expected);
    QCOMPARE(frmMain->TableFiles().size(), std::size_t{1});
    QCOMPARE(Captions(frmMain->RaceGroup), racesBefore);
  }

  // Each row: the file's text (or a fixture's name), the --table it stands for (empty for
  // --tables), the race, the gender and the dice.
  void namesAreTaldNamesNamesForTheSameDice_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("race");
    QTest::addColumn<QString>("gender");
    QTest::addColumn<QString>("dice");
    QTest::newRow("a replaced table") << "own-tables.json"
                                      << ""
                                      << "Wood Elf"
                                      << "Female"
                                      << "8,20,3,13";
    QTest::newRow("a list of one's own, CRLF and a byte order mark") << "three-surnames.txt"
                                                                     << "EmpireSurnames"
                                                                     << "Human"
                                                                     << "Male"
                                                                     << "1000,3";
    QTest::newRow("a race of one's own, a woman") << "own-races.json"
                                                  << ""
                                                  << "Orc"
                                                  << "Female"
                                                  << "2,4";
    QTest::newRow("a race without genders") << "own-races.json"
                                            << ""
                                            << "Night Goblin"
                                            << ""
                                            << "2,2,1";
  }

  void namesAreTaldNamesNamesForTheSameDice() {
    QFETCH(QString, fixture);
    QFETCH(QString, table);
    QFETCH(QString, race);
    QFETCH(QString, gender);
    QFETCH(QString, dice);
    QFile source(kFixtures + '/' + fixture);
    QVERIFY(source.open(QIODevice::ReadOnly));
    QByteArray bytes = source.readAll();
    if (fixture.endsWith(".txt")) {
      bytes = "\xEF\xBB\xBF" + bytes.replace("\n", "\r\n");  // as Notepad saves it
    }
    const QString path = Place(fixture, bytes);
    QVERIFY(frmMain->AddTableFile({path, table}));
    const int item = static_cast<int>(Captions(frmMain->RaceGroup).indexOf(race));
    QVERIFY(item >= 0);
    Choose(frmMain->RaceGroup, item);
    QStringList arguments = table.isEmpty() ? QStringList{"--tables", path}
                                            : QStringList{"--table", table + '=' + path};
    arguments << "--race" << race << "--dice" << dice;
    if (!gender.isEmpty()) {
      Choose(frmMain->GenderGroup, gender == "Male" ? 0 : 1);
      arguments << "--gender" << gender;
    }
    std::vector<std::int64_t> faces;
    for (const QString& face : dice.split(',')) {
      faces.push_back(face.toLongLong());
    }
    const QString name = Roll(faces);
    QVERIFY(!name.isEmpty());
    QCOMPARE(name, TaldNames(arguments));
    Choose(frmMain->GenderGroup, 0);
  }

  void aRaceOfOnesOwnGreysOutWhatItHasNot() {
    QVERIFY(frmMain->AddTableFile({Place("races.json", Fixture("own-races.json")), {}}));
    QCOMPARE(Captions(frmMain->RaceGroup), OurRaces() + QStringList({"Orc", "Night Goblin"}));
    const int orc = static_cast<int>(OurRaces().size());
    Choose(frmMain->RaceGroup, orc + 1);
    QVERIFY(!frmMain->GenderGroup->isEnabled());
    QCOMPARE(frmMain->GenderGroup->toolTip(), QStringLiteral("Night Goblin names have no gender."));
    QCOMPARE(
        QAccessible::queryAccessibleInterface(frmMain->GenderGroup)->text(QAccessible::Description),
        QStringLiteral("Night Goblin names have no gender."));
    QVERIFY(!frmMain->RegionGroup->isEnabled());
    QCOMPARE(frmMain->RegionGroup->toolTip(), QStringLiteral("Night Goblin names have no region."));
    QVERIFY(!frmMain->btnPick->isEnabled());  // Pick a Name stays for humans
    Choose(frmMain->RaceGroup, orc);
    QVERIFY(frmMain->GenderGroup->isEnabled());
    QVERIFY(frmMain->GenderGroup->toolTip().isEmpty());
    QVERIFY(!frmMain->RegionGroup->isEnabled());
    Choose(frmMain->RaceGroup, 0);
    QVERIFY(frmMain->RegionGroup->isEnabled() && frmMain->btnPick->isEnabled());
    QVERIFY(frmMain->RegionGroup->toolTip().isEmpty());
  }

  void aRaceOfOneGenderTakesOnlyThat() {
    const QByteArray file =
        "{\"tables\": [{\"name\": \"Sisters\", \"entries\": [\"Ysolde\", \"Ågot\"]}],\n"
        " \"races\": [{\"name\": \"Sisterhood\", \"genders\": [\"female\"],"
        " \"parts\": [{\"table\": \"Sisters\"}]}]}\n";
    const QString path = Place("sisters.json", file);
    QVERIFY(frmMain->AddTableFile({path, {}}));
    Choose(frmMain->RaceGroup, static_cast<int>(OurRaces().size()));
    QVERIFY(frmMain->GenderGroup->isEnabled());
    QVERIFY(!frmMain->GenderGroup->Item(0)->isEnabled());
    QCOMPARE(frmMain->GenderGroup->ItemIndex(), 1);
    QCOMPARE(SelectedGender, gender::Female);
    QCOMPARE(Roll({2}), TaldNames({"--tables", path, "--race", "sisterhood", "--dice", "2"}));
    Choose(frmMain->RaceGroup, 0);
    QVERIFY(frmMain->GenderGroup->Item(0)->isEnabled());
  }

  void theRaceGroupTakesAnyNumberOfRaces_data() {
    QTest::addColumn<int>("races");
    QTest::newRow("1") << 1;
    QTest::newRow("5") << 5;
    QTest::newRow("40") << 40;
  }

  void theRaceGroupTakesAnyNumberOfRaces() {
    QFETCH(int, races);
    QVERIFY(frmMain->AddTableFile({Place("many.json", ManyRaces(races)), {}}));
    TRadioGroup* group = frmMain->RaceGroup;
    const int ours = static_cast<int>(OurRaces().size());
    QCOMPARE(group->Count(), ours + races);
    for (int i = 1; i <= races; ++i) {
      QCOMPARE(group->Item(ours - 1 + i)->text(), QStringLiteral("Folk %1").arg(i));
    }
    // The window fits a screen of 1024 x 768 with its frame, and stays as wide.
    QCOMPARE(frmMain->width(), 307);
    QVERIFY(frmMain->height() <= 620);
    QCOMPARE(frmMain->GenderGroup->geometry().top(), group->geometry().bottom() + 5);
    QVERIFY(frmMain->rect().contains(frmMain->GenderGroup->geometry()));
    // The keyboard goes down the group to the last race, each one in sight as it comes, and a
    // screen reader reads each by its caption.
    Choose(group, 0);
    frmMain->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frmMain));
    group->Item(0)->setFocus();
    for (int i = 1; i < group->Count(); ++i) {
      QTest::keyClick(frmMain->focusWidget(), Qt::Key_Down);
      QCOMPARE(group->ItemIndex(), i);
      QRadioButton* item = group->Item(i);
      QCOMPARE(frmMain->focusWidget(), item);
      const QRect shown(item->mapTo(group, QPoint(0, 0)), item->size());
      QVERIFY2(group->contentsRect().contains(shown), qPrintable(item->text()));
      QCOMPARE(QAccessible::queryAccessibleInterface(item)->text(QAccessible::Name), item->text());
    }
    QCOMPARE(SelectedRace, RaceIndex(ours - 1 + races));
    QCOMPARE(Roll({2, 1}), TaldNames({"--tables", frmMain->TableFiles()[0].path, "--race",
                                      QStringLiteral("folk-%1").arg(races), "--dice", "2,1"}));
  }

  void withNoFileTheWindowIsAsDesigned() {
    QVERIFY(frmMain->AddTableFile({Place("many.json", ManyRaces(40)), {}}));
    TakeAllOut();
    // As designed for four races; a race more of ours adds a row of 20 pixels.
    const int more = 20 * std::max(0, static_cast<int>(OurRaces().size()) - 4);
    QCOMPARE(frmMain->size(), QSize(307, 195 + more));
    QCOMPARE(frmMain->RaceGroup->geometry(), QRect(5, 30, 81, 101 + more));
    QCOMPARE(frmMain->GenderGroup->geometry(), QRect(5, 135 + more, 81, 56));
    QCOMPARE(frmMain->RaceGroup->findChildren<QScrollArea*>().size(), 0);
    QCOMPARE(Captions(frmMain->RaceGroup), OurRaces());
  }

  void usedNamesAreKeptOutAndAddedTo() {
    const QString used = Place("used names.txt", "\xEF\xBB\xBFWolmar Adorf\r\n");
    frmMain->SetUsedNames(used);
    frmMain->SetKeepUsedOut(true);
    Choose(frmMain->RaceGroup, 1);
    Choose(frmMain->RaceGroup, 0);
    // The first two rolls make a used name, so it is rolled again, as tald-names does.
    QCOMPARE(Roll({1000, 1, 1000, 2}), QStringLiteral("Wolmar Albers"));
    QCOMPARE(TaldNames({"--exclude", used, "--dice", "1000,1,1000,2"}),
             QStringLiteral("Wolmar Albers"));
    WithNameMenu([](QMenu* menu) {
      QAction* add = ActionOf(menu, QStringLiteral("Add to used &names"));
      QVERIFY(add->isEnabled());
      QVERIFY(ActionOf(menu, QStringLiteral("&Keep used names out"))->isChecked());
      menu->setActiveAction(add);
      QTest::keyClick(menu, Qt::Key_Return);
    });
    QFile file(used);
    QVERIFY(file.open(QIODevice::ReadOnly));
#ifdef _WIN32
    QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBFWolmar Adorf\r\nWolmar Albers\r\n"));
#else
    QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBFWolmar Adorf\r\nWolmar Albers\n"));
#endif
    // Every name the tables make, used: said as tald-names says it, in the window's words for
    // the rule rather than the option's, and no name.
    const QString all = Place("all.json",
                              "{\"tables\": [{\"name\": \"Sisters\", \"entries\": "
                              "[\"Ysolde\"]}], \"races\": [{\"name\": \"Sisterhood\","
                              " \"parts\": [{\"table\": \"Sisters\"}]}]}");
    QVERIFY(frmMain->AddTableFile({all, {}}));
    QVERIFY(AppendUsedName(used, QStringLiteral("Ysolde")).empty());
    Choose(frmMain->RaceGroup, static_cast<int>(OurRaces().size()));
    ModalAnswers answers({[](QWidget* box) { PressMessageButton(box, QStringLiteral("OK")); }});
    QCOMPARE(Roll({}), QString());
    QVERIFY(answers.AllAnswered());
    QString said = TaldNames({"--tables", all, "--race", "sisterhood", "--exclude", used});
    QVERIFY(said.startsWith(QStringLiteral("--exclude: every one of the 1 different name")));
    QCOMPARE(answers.Seen()[0].text, said.replace(0, 9, QStringLiteral("Used names")));
  }

  void theFilesInForceComeBackAtStart() {
    const QString races = Place("races.json", Fixture("own-races.json"));
    const QString surnames = Place("surnames.txt", "Petrov\nIvanov\nSokolov\n");
    const QString gone = Place("gone.json", Fixture("own-tables.json"));
    const QString used = Place("used.txt", "");
    QVERIFY(frmMain->AddTableFile({races, {}}));
    QVERIFY(frmMain->AddTableFile({surnames, "KislevSurnames"}));
    QVERIFY(frmMain->AddTableFile({gone, {}}));
    frmMain->SetUsedNames(used);
    frmMain->SetKeepUsedOut(true);
    const std::vector<TableFile> inForce = frmMain->TableFiles();
    Restart();
    QCOMPARE(frmMain->TableFiles(), inForce);
    QCOMPARE(frmMain->UsedNames(), used);
    QVERIFY(frmMain->KeepUsedOut());
    QCOMPARE(frmMain->RaceGroup->Count(), static_cast<int>(OurRaces().size()) + 2);

    // One gone and one that no longer reads: one message says both, the rest stay in force.
    QVERIFY(QFile::remove(gone));
    WriteFile(surnames, "Petrov\n\nSokolov\n");
    const QString message = "Files of your tables no longer read and are left out:\n" +
                            TaldNames({"--table", "KislevSurnames=" + surnames}) + '\n' +
                            TaldNames({"--tables", gone});
    ModalAnswers answers({[](QWidget* box) { PressMessageButton(box, QStringLiteral("OK")); }});
    Restart();
    QTRY_VERIFY(answers.AllAnswered());
    QCOMPARE(answers.Seen()[0].text, message);
    QCOMPARE(frmMain->TableFiles(), (std::vector<TableFile>{{races, {}}}));
    QCOMPARE(frmMain->RaceGroup->Count(), static_cast<int>(OurRaces().size()) + 2);
    // ... and said once: the settings hold only what is in force.
    ModalAnswers none({}, 200);
    Restart();
    QTest::qWait(100);
    QCOMPARE(none.Seen().size(), std::size_t{0});
    QCOMPARE(frmMain->TableFiles().size(), std::size_t{1});
  }

  void markupInAMessageOrATipIsShownAsTyped() {
    const QString orc = Place("orc.json",
                              "{\"tables\": [{\"name\": \"Tusks\", \"entries\": [\"Ruk\"]}],"
                              " \"races\": [{\"name\": \"<b>Orc</b>\", \"parts\": "
                              "[{\"table\": \"Tusks\"}]}]}");
    QVERIFY(frmMain->AddTableFile({orc, {}}));
    Choose(frmMain->RaceGroup, static_cast<int>(OurRaces().size()));
    QCOMPARE(frmMain->RaceGroup->Item(static_cast<int>(OurRaces().size()))->text(),
             QStringLiteral("<b>Orc</b>"));
    QCOMPARE(frmMain->GenderGroup->toolTip(),
             Qt::convertFromPlainText(QStringLiteral("<b>Orc</b> names have no gender."),
                                      Qt::WhiteSpaceNormal));
    // A file whose name is a picture's markup: the message names it as it is.
    const QString picture = folder_ + QStringLiteral("/<img src=\"orc.png\">.json");
    ModalAnswers answers = OneMessage();
    QVERIFY(!frmMain->AddTableFile({picture, {}}));
    QVERIFY(answers.AllAnswered());
    QVERIFY(answers.Seen()[0].text.contains(QStringLiteral("<img src=\"orc.png\">.json")));
  }

#ifndef _WIN32
  // A pipe in place of a file of tables or of the used names is refused at once, in words; a
  // wait would show as the test's timeout.
  void aPipeIsRefusedWithoutWaiting() {
    const QString fifo = folder_ + QStringLiteral("/Namen ñ.fifo");
    QDir().mkpath(folder_);
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    for (const TableFile& file : {TableFile{fifo, {}}, TableFile { fifo, "KislevSurnames" }}) {
      ModalAnswers answers = OneMessage();
      QVERIFY(!frmMain->AddTableFile(file));
      QVERIFY(answers.AllAnswered());
      QVERIFY(answers.Seen()[0].text.contains(QStringLiteral("is a pipe (FIFO), not a file")));
    }
    frmMain->SetUsedNames(fifo);
    frmMain->SetKeepUsedOut(true);
    {
      ModalAnswers answers = OneMessage();
      QCOMPARE(Roll({}), QString());
      QVERIFY(answers.AllAnswered());
      QVERIFY(answers.Seen()[0].text.contains(QStringLiteral("is a pipe (FIFO), not a file")));
    }
    frmMain->edtName->setText(QStringLiteral("Wolmar Adorf"));
    ModalAnswers answers = OneMessage();
    frmMain->AddToUsedNames();
    QVERIFY(answers.AllAnswered());
    QVERIFY(answers.Seen()[0].text.contains(QStringLiteral("is not a regular file")));
    QFile::remove(fifo);
  }

  // QSettings reads its file as it is made: a pipe there must not hold up the start, and is said
  // once, with the tables still put in force for the run.
  void aSettingsFileThatIsAPipeIsSaidAndNotWaitedOn() {
    const QString ini = settings_.path() + QStringLiteral("/TALD/TALD Name Generator.ini");
    QDir().mkpath(QFileInfo(ini).path());
    QFile::remove(ini);
    QVERIFY(::mkfifo(QFile::encodeName(ini).constData(), 0600) == 0);
    {
      ModalAnswers answers = OneMessage();
      Restart();
      QTRY_VERIFY(answers.AllAnswered());
      QVERIFY(answers.Seen()[0].text.contains(QStringLiteral("is not a regular file")));
      QVERIFY(answers.Seen()[0].text.contains(QStringLiteral("not kept for the next run")));
    }
    ModalAnswers none({}, 200);
    QVERIFY(frmMain->AddTableFile({Place("races.json", Fixture("own-races.json")), {}}));
    QTest::qWait(100);
    QCOMPARE(none.Seen().size(), std::size_t{0});
    QCOMPARE(frmMain->RaceGroup->Count(), static_cast<int>(OurRaces().size()) + 2);
    QFile::remove(ini);
    Restart();
  }
#endif

  // Settings that cannot be written (a file where their folder should be) are said, once, and
  // what was put in force stays for the run.
  void settingsThatCannotBeKeptAreSaid() {
    const QString folder = settings_.path() + QStringLiteral("/TALD");
    QDir(folder).removeRecursively();
    WriteFile(folder, "not a folder");
    Restart();
    {
      ModalAnswers answers = OneMessage();
      QVERIFY(frmMain->AddTableFile({Place("races.json", Fixture("own-races.json")), {}}));
      QTRY_VERIFY(answers.AllAnswered());
      QVERIFY(answers.Seen()[0].text.contains(QStringLiteral("could not be written")));
      QVERIFY(answers.Seen()[0].text.contains(QStringLiteral("not kept for the next run")));
    }
    ModalAnswers none({}, 200);
    frmMain->SetKeepUsedOut(true);
    QTest::qWait(100);
    QCOMPARE(none.Seen().size(), std::size_t{0});
    QCOMPARE(frmMain->RaceGroup->Count(), static_cast<int>(OurRaces().size()) + 2);
    QFile::remove(folder);
    Restart();
  }

  // A count out of all reason is bounded, and thousands of files gone are said in a box that
  // fits the screen: the first ten, then how many more.
  void manyFilesGoneAreSaidInAShortList() {
    const QString ini = settings_.path() + QStringLiteral("/TALD/TALD Name Generator.ini");
    QByteArray text = "[tables]\nsize=10000000\n";
    for (int i = 1; i <= 5000; ++i) {
      text += QByteArray::number(i) +
              "\\path=" + QFile::encodeName(folder_ + QStringLiteral("/gone %1.json").arg(i)) +
              "\n";
    }
    WriteFile(ini, text);
    ModalAnswers answers = OneMessage();
    Restart();
    QTRY_VERIFY(answers.AllAnswered());
    const QStringList lines = answers.Seen()[0].text.split('\n');
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines.front(),
             QStringLiteral("Files of your tables no longer read and are left out:"));
    QVERIFY(lines[1].contains(QStringLiteral("gone 1.json")));
    QCOMPARE(lines.back(), QStringLiteral("… and 990 more files"));
    QCOMPARE(frmMain->TableFiles().size(), std::size_t{0});
  }

  void usedNamesAreAppendedWholeAtTheEnd_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("after");
    const QString name = QStringLiteral("Ærnulf Ärger");
    const QByteArray line = name.toUtf8() + kLineEnd;
    QTest::newRow("no file yet") << QByteArray() << name << line;
    QTest::newRow("Notepad's last line without its end")
        << QByteArray("Rolf Adorf\r\nRuk of the Broken Tusk") << name
        << "Rolf Adorf\r\nRuk of the Broken Tusk" + kLineEnd + line;
    QTest::newRow("a byte order mark alone")
        << QByteArray("\xEF\xBB\xBF") << name << "\xEF\xBB\xBF" + line;
    QTest::newRow("CR LF") << QByteArray("Rolf Adorf\r\n") << name << "Rolf Adorf\r\n" + line;
    QTest::newRow("a CR alone") << QByteArray("Rolf Adorf\r") << name << "Rolf Adorf\r" + line;
    QTest::newRow("right to left") << QByteArray("Rolf Adorf\n") << QStringLiteral("دانيال")
                                   << "Rolf Adorf\n" + QStringLiteral("دانيال").toUtf8() + kLineEnd;
  }

  void usedNamesAreAppendedWholeAtTheEnd() {
    QFETCH(QByteArray, before);
    QFETCH(QString, name);
    QFETCH(QByteArray, after);
    const QString used = folder_ + QStringLiteral("/used Größe.txt");
    QFile::remove(used);
    if (!before.isEmpty()) {
      WriteFile(used, before);
    }
    QDir().mkpath(folder_);
    QCOMPARE(AppendUsedName(used, name), std::string());
    QCOMPARE(ReadAll(used), after);
    // A second name goes after it, whole, on the next line.
    QCOMPARE(AppendUsedName(used, QStringLiteral("Wolmar Adorf")), std::string());
    QCOMPARE(ReadAll(used), after + "Wolmar Adorf" + kLineEnd);
  }

  // What --exclude could not read back as the name (a line break, an ESC pasted with it, a byte
  // order mark in front) is refused, and the file is left as it was.
  void aNameThatWouldNotReadBackIsRefused() {
    const QString used = Place("used.txt", "Rolf Adorf\n");
    for (const QString& name :
         {QStringLiteral("Ann \x1b[31mKrüger"), QStringLiteral("Rolf\nAdorf"),
          QStringLiteral("Rolf\rAdorf"), QString(QChar(0xFEFF)) + QStringLiteral("Rolf")}) {
      const std::string message = AppendUsedName(used, name);
      QVERIFY2(message.find("a line break or a control character") != std::string::npos,
               message.c_str());
    }
    QCOMPARE(ReadAll(used), QByteArray("Rolf Adorf\n"));
    frmMain->SetUsedNames(used);
    frmMain->edtName->setText(QStringLiteral("Ann \x1b[31mKrüger"));
    ModalAnswers answers = OneMessage();
    frmMain->AddToUsedNames();
    QVERIFY(answers.AllAnswered());
    QVERIFY(answers.Seen()[0].text.contains(QStringLiteral("take it out of the name box")));
    QCOMPARE(ReadAll(used), QByteArray("Rolf Adorf\n"));
  }

#ifndef _WIN32
  // A disk full half-way through a name: no half name is left ("Christ"), and it is said in
  // words. A small disk of its own, where the program is let mount one (as root).
  void aFullDiskLeavesTheFileAsItWas() {
    const QString disk = files_.path() + QStringLiteral("/small disk");
    QDir().mkpath(disk);
    if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=8k") != 0) {
      QSKIP("no small disk of its own can be mounted here (only as root)");
    }
    const QString used = disk + QStringLiteral("/used.txt");
    // The file ends six bytes before its page does, and the other page is taken.
    const QByteArray names = QByteArray(4089, 'a') + '\n';
    WriteFile(used, names);
    {
      QFile filler(disk + QStringLiteral("/filler"));
      QVERIFY(filler.open(QIODevice::WriteOnly));
      while (filler.write(QByteArray(512, 'x')) == 512 && filler.flush()) {
      }
    }
    const std::string message = AppendUsedName(used, QStringLiteral("Christa Ärger"));
    const QByteArray after = ReadAll(used);
    ::umount(QFile::encodeName(disk).constData());
    QVERIFY2(message.find("the disk is full") != std::string::npos, message.c_str());
    QVERIFY(message.find("Unknown error") == std::string::npos);
    QCOMPARE(after, names);
  }
#endif

  // The used names are read when the file changed, not for every name.
  void theUsedNamesAreReadAgainOnlyWhenTheFileChanged() {
    const QByteArray names = "\xEF\xBB\xBFWolmar Adorf\r\n";
    const QString used = Place("used names.txt", names);
    frmMain->SetUsedNames(used);
    frmMain->SetKeepUsedOut(true);
    QCOMPARE(Roll({1000, 1, 1000, 2}), QStringLiteral("Wolmar Albers"));
    // The same size and time, other bytes: not read again, so the names read stand.
    QFile file(used);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
    file.write(QByteArray(names.size(), '\x01'));
    file.close();
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(Roll({1000, 1, 1000, 2}), QStringLiteral("Wolmar Albers"));
    // Grown: read again, and its mistake said.
    WriteFile(used, QByteArray(names.size() + 1, '\x01'));
    ModalAnswers answers = OneMessage();
    QCOMPARE(Roll({}), QString());
    QVERIFY(answers.AllAnswered());
    QVERIFY(answers.Seen()[0].text.contains(QStringLiteral("a control byte 0x01 at line 1")));
    // A name added from the window is counted in at once, without reading the file again.
    WriteFile(used, names);
    QCOMPARE(Roll({1000, 1, 1000, 2}), QStringLiteral("Wolmar Albers"));
    frmMain->AddToUsedNames();
    QCOMPARE(ReadAll(used), names + "Wolmar Albers" + kLineEnd);
    QCOMPARE(Roll({1000, 1, 1000, 2, 1000, 3}), QStringLiteral("Wolmar Andra"));
  }

  // Add a file… and Choose… open where the user's files are, never in the program's folder.
  void theFileDialogsOpenWhereTheUsersFilesAre() {
    TfrmTables form(*frmMain);
    QCOMPARE(form.StartFolder(),
             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QString races = Place("races.json", Fixture("own-races.json"));
    QVERIFY(frmMain->AddTableFile({races, {}}));
    QCOMPARE(form.StartFolder(), QFileInfo(races).absolutePath());
  }

  void aListNamedAfterItsTableTakesItsPlace() {
    QCOMPARE(TableNamedByFile(folder_ + "/KislevSurnames.txt"), QStringLiteral("KislevSurnames"));
    QCOMPARE(TableNamedByFile(folder_ + "/kislevsurnames.txt"), QStringLiteral("KislevSurnames"));
    QCOMPARE(TableNamedByFile(folder_ + "/my surnames.txt"), QString());
  }
};

QTEST_MAIN(OwnTablesTest)
#include "OwnTablesTest.moc"
