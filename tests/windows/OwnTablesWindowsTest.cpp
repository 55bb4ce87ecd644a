// Your tables in the Windows program: files as Notepad saves them, in a folder of the user's
// own named with letters of other languages and blanks, give the names Linux's tald-names
// gives for the same files and dice, and come back when the program starts again, from its
// settings in %APPDATA%; Add to used names appends at the end, whole, as on Linux. Run by
// own-tables.sh, which writes the files, asks Linux's tald-names for the names and runs each part
// in a process of its own, so that the second one reads the settings the first one left on disk.
//
// TALD_OWN_TABLES_CASES names a UTF-8 file, a line each, tab-separated: "file", a file's Windows
// path and the table it stands for (empty for a file of tables), in the order they are put in
// force; then "name", the race's caption, the gender's caption, the dice and the name
// tald-names gave for them with every file in force.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "ModalHelper.h"
#include "app/Lifetime.h"
#include "app/Main.h"
#include "platform/RadioGroup.h"
#include "support/ScriptedDice.h"

using namespace tald;
using tald::platform::TRadioGroup;
using tald::testing::ModalAnswers;
using tald::testing::PressMessageButton;
using tald::testing::ScriptedDice;

namespace {

struct Case {
  QString race;
  QString gender;
  std::vector<std::int64_t> dice;
  QString name;
};

struct Cases {
  std::vector<TableFile> files;
  std::vector<Case> names;
};

Cases ReadCases() {
  Cases cases;
  QFile file(qEnvironmentVariable("TALD_OWN_TABLES_CASES"));
  if (!file.open(QIODevice::ReadOnly)) {
    return cases;
  }
  for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
    const QStringList fields = line.split('\t');
    if (fields[0] == QLatin1String("file") && fields.size() == 3) {
      cases.files.push_back({fields[1], fields[2]});
    } else if (fields[0] == QLatin1String("name") && fields.size() == 5) {
      Case one{fields[1], fields[2], {}, fields[4]};
      for (const QString& face : fields[3].split(',')) {
        one.dice.push_back(face.toLongLong());
      }
      cases.names.push_back(one);
    } else {
      return {};
    }
  }
  return cases;
}

int ItemOf(const TRadioGroup* group, const QString& caption) {
  for (int i = 0; i < group->Count(); ++i) {
    if (group->Item(i)->text().remove('&') == caption) {
      return i;
    }
  }
  return -1;
}

}  // namespace

class OwnTablesWindowsTest : public QObject {
  Q_OBJECT

  Cases cases_;

  // Each case's name from the window: its race and gender clicked, Random Name pressed with
  // the case's dice.
  void RollEachCase() {
    for (const Case& one : cases_.names) {
      const int race = ItemOf(frmMain->RaceGroup, one.race);
      QVERIFY2(race >= 0, qPrintable(one.race));
      frmMain->RaceGroup->Item(race)->click();
      const int gender = ItemOf(frmMain->GenderGroup, one.gender);
      QVERIFY2(gender >= 0, qPrintable(one.gender));
      frmMain->GenderGroup->Item(gender)->click();
      ScriptedDice dice(one.dice);
      frmMain->btnRandom->click();
      QCOMPARE(frmMain->edtName->text(), one.name);
      QCOMPARE(dice.Unused(), std::size_t{0});
    }
  }

 private slots:
  void initTestCase() {
    cases_ = ReadCases();
    QVERIFY2(!cases_.files.empty() && !cases_.names.empty(), "no cases in TALD_OWN_TABLES_CASES");
    StartProgram();
  }
  void cleanupTestCase() { EndProgram(); }

  void namesOfTheFilesTables() {
    QVERIFY(frmMain->TableFiles().empty());
    for (const TableFile& file : cases_.files) {
      // A file that does not read says so in a message box: answered, so that the test fails
      // rather than waits.
      ModalAnswers answers({[](QWidget* box) { PressMessageButton(box, QStringLiteral("OK")); }},
                           600000);
      const bool added = frmMain->AddTableFile(file);
      QVERIFY2(added,
               answers.Seen().empty() ? qPrintable(file.path) : qPrintable(answers.Seen()[0].text));
    }
    RollEachCase();
  }

  void theFilesComeBackAfterARestart() {
    QCOMPARE(frmMain->TableFiles(), cases_.files);
    RollEachCase();
  }

  // Add to used names appends at the end, whole, in Windows' line ends, beside the user's files:
  // after a Notepad file's last line without its end, after a byte order mark alone.
  void usedNamesAreAppendedWholeAtTheEnd() {
    const QString used =
        QFileInfo(cases_.files.front().path).absolutePath() + QStringLiteral("/used names.txt");
    const struct {
      QByteArray before;
      QByteArray after;
    } cases[] = {
        {"Rolf Adorf\r\nRuk of the Broken Tusk",
         "Rolf Adorf\r\nRuk of the Broken Tusk\r\n\xC3\x86rnulf \xC3\x84rger\r\n"},
        {"\xEF\xBB\xBF", "\xEF\xBB\xBF\xC3\x86rnulf \xC3\x84rger\r\n"},
        {"", "\xC3\x86rnulf \xC3\x84rger\r\n"},
    };
    for (const auto& c : cases) {
      QFile file(used);
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(c.before);
      file.close();
      QCOMPARE(AppendUsedName(used, QStringLiteral("Ærnulf Ärger")), std::string());
      QCOMPARE(AppendUsedName(used, QStringLiteral("Wolmar Adorf")), std::string());
      QVERIFY(file.open(QIODevice::ReadOnly));
      QCOMPARE(file.readAll(), c.after + "Wolmar Adorf\r\n");
    }
    QFile::remove(used);
  }
};

QTEST_MAIN(OwnTablesWindowsTest)
#include "OwnTablesWindowsTest.moc"
