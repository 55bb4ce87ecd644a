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
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "ModalHelper.h"
#include "app/Lifetime.h"
#include "app/Main.h"
#include "app/TablesForm.h"
#include "dice/Dice.h"
#include "names/Race.h"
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

  void aListNamedAfterItsTableTakesItsPlace() {
    QCOMPARE(TableNamedByFile(folder_ + "/KislevSurnames.txt"), QStringLiteral("KislevSurnames"));
    QCOMPARE(TableNamedByFile(folder_ + "/kislevsurnames.txt"), QStringLiteral("KislevSurnames"));
    QCOMPARE(TableNamedByFile(folder_ + "/my surnames.txt"), QString());
  }
};

QTEST_MAIN(OwnTablesTest)
#include "OwnTablesTest.moc"
