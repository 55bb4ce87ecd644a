// A seeded random walk over the program's windows (see MonkeyWalk.h), and
// checks of what it holds the program to.
//
//   monkey_tests [--seed N] [--steps N] [--trace FILE] [Qt Test options]
//
// The seed and the step count may also come from TALD_MONKEY_SEED and
// TALD_MONKEY_STEPS; the options win. A failing walk prints its seed, the
// step it failed in and the last steps, and the same seed replays it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "MonkeyWalk.h"
#include "NameForms.h"
#include "app/OwnTableFiles.h"
#include "support/TableFacts.h"
#include "support/UnheldCodes.h"

using namespace tald;
using tald::testing::MonkeyWalk;
using tald::testing::NameForms;
using tald::testing::WalkSettings;

namespace {

constexpr std::uint64_t kDefaultSeed = 20260611;
constexpr int kDefaultSteps = 20000;

std::uint64_t ParseSeed(const char* text) { return std::strtoull(text, nullptr, 0); }

}  // namespace

class MonkeyTest : public QObject {
  Q_OBJECT

 public:
  explicit MonkeyTest(WalkSettings settings) : settings_(std::move(settings)) {}

 private slots:
  // The walk is only as good as what it accepts: each row is a name in or
  // just out of its race's form.
  void nameFormsTellFittingNamesFromNear_data() {
    QTest::addColumn<int>("race");
    QTest::addColumn<int>("gender");
    QTest::addColumn<int>("region");
    QTest::addColumn<bool>("picked");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fits");
    const auto row = [](const char* tag, int raceIndex, int genderIndex, int regionCode,
                        bool picked, const char* name, bool fits) {
      QTest::newRow(tag) << raceIndex << genderIndex << regionCode << picked
                         << QString::fromUtf8(name) << fits;
    };
    row("empire weighted forename", 0, 0, 1, false, "Wolmar Adorf", true);
    row("region code 0 is the empire", 0, 0, 0, false, "Wolmar Zischer", true);
    row("empire forename, estalian surname", 0, 0, 1, false, "Wolmar Aguilar", false);
    row("male forename for a woman", 0, 1, 1, false, "Wolmar Adorf", false);
    row("empire list forename is not random", 0, 0, 1, false, "Erwin Adorf", false);
    row("but it is picked", 0, 0, 1, true, "Erwin Adorf", true);
    row("weighted forename is not picked", 0, 0, 1, true, "Knud Adorf", false);
    row("norsca forename, empire surname", 0, 1, 6, false, "Briget Adorf", true);
    row("norsca forename elsewhere", 0, 1, 1, false, "Briget Adorf", false);
    row("norsca picks from the empire lists", 0, 1, 6, true, "Anna-lise Zischer", true);
    row("nickname and accents", 0, 0, 8, false, "José \"Pepe\" Íñigo", true);
    row("particle surname", 0, 0, 2, true, "Adriaan van Aalst", true);
    row("two blanks", 0, 1, 5, false, "Zhanna  Antonov", false);
    row("kislev name under tilea", 0, 1, 7, false, "Zhanna Antonov", false);
    row("forename alone", 0, 1, 5, false, "Zhanna", false);
    row("wood elf", 1, 1, 0, false, "Ca(l)ane Eldi(r)andar(a)", true);
    row("wood elf without parentheses", 1, 0, 0, false, "Calane Ca(l)ane", false);
    row("wood elf, one word", 1, 0, 0, false, "Ca(l)ane", false);
    row("wood elf, three words", 1, 0, 0, false, "Ca(l)ane Ca(l)ane Ca(l)ane", false);
    row("halfling", 3, 0, 0, false, "Winton Winterfoot", true);
    row("halfling nickname", 3, 1, 0, false, "Willa \"Scrumper\" Furfoot", true);
    row("halfling nickname without its blank", 3, 1, 0, false, "Willa \"Scrumper\"Furfoot", false);
    row("halfling man's forename for a woman", 3, 1, 0, false, "Winton Winterfoot", false);
    row("a code no race holds", tald::testing::RaceCodeNoRaceHolds(), 0, 0, false,
        "Winton Winterfoot", false);
  }

  void nameFormsTellFittingNamesFromNear() {
    QFETCH(int, race);
    QFETCH(int, gender);
    QFETCH(int, region);
    QFETCH(bool, picked);
    QFETCH(QString, name);
    QFETCH(bool, fits);
    const TRelation none;
    const std::string text = name.toStdString();
    const std::string fault =
        picked
            ? forms_.PickedNameFault(static_cast<GenderIndex>(gender),
                                     static_cast<RegionCode>(region), text)
            : forms_.RandomNameFault(static_cast<RaceIndex>(race), static_cast<GenderIndex>(gender),
                                     static_cast<RegionCode>(region), none, none, text);
    QVERIFY2(fault.empty() == fits, fault.empty() ? "fits" : fault.c_str());
  }

  // A Dwarf's surname comes from the parent records as they stand; a fresh
  // one only when neither parent is marked.
  void dwarfNamesFollowTheParents_data() {
    QTest::addColumn<int>("gender");
    QTest::addColumn<int>("motherMark");
    QTest::addColumn<int>("fatherMark");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fits");
    QTest::newRow("son of his father") << 0 << 1 << 0 << "Alaric Bel(e)golsson" << true;
    QTest::newRow("son of another") << 0 << 1 << 0 << "Alaric Alaricsson" << false;
    QTest::newRow("fresh, parents marked") << 0 << 0 << 2 << "Alaric Alaricsnev" << false;
    QTest::newRow("fresh, parents unmarked") << 0 << 0 << 0 << "Alaric Alaricsnev" << true;
    QTest::newRow("daughter of her mother") << 1 << 3 << 3 << "Alrika Helgasdottir" << true;
    QTest::newRow("daughter of her father") << 1 << 3 << 3 << "Alrika Bel(e)golsson" << false;
    QTest::newRow("daughter, fresh") << 1 << 0 << 0 << "Alrika Zylrasniz" << true;
    QTest::newRow("daughter, son's ending") << 1 << 0 << 0 << "Alrika Zylrasnev" << false;
  }

  void dwarfNamesFollowTheParents() {
    QFETCH(int, gender);
    QFETCH(int, motherMark);
    QFETCH(int, fatherMark);
    QFETCH(QString, name);
    QFETCH(bool, fits);
    const TRelation mother{1, "Helga", motherMark};
    const TRelation father{0, "Bel(e)gol", fatherMark};
    const std::string fault = forms_.RandomNameFault(race::Dwarf, static_cast<GenderIndex>(gender),
                                                     0, mother, father, name.toStdString());
    QVERIFY2(fault.empty() == fits, fault.empty() ? "fits" : fault.c_str());
    QVERIFY(!forms_.ParentFault({1, "Bel(e)gol", 0}, father).empty());
    QVERIFY(!forms_.ParentFault(mother, {0, "Bel(e)gol", 4}).empty());
  }

  // Each row: the dice seen as "sides:total ..." and the name they gave.
  void diceFollowTheSelection_data() {
    QTest::addColumn<int>("race");
    QTest::addColumn<int>("gender");
    QTest::addColumn<int>("region");
    QTest::addColumn<QString>("dice");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fits");
    const auto row = [](const char* tag, int raceIndex, int genderIndex, int regionCode,
                        const char* dice, const char* name, bool fits) {
      QTest::newRow(tag) << raceIndex << genderIndex << regionCode << QString(dice)
                         << QString::fromUtf8(name) << fits;
    };
    row("kislev woman", 0, 1, 5, "25:25 101:1", "Zhanna Antonov", true);
    row("kislev on the empire's die", 0, 1, 5, "1000:25 101:1", "Zhanna Antonov", false);
    // Norsca's names take the Empire's surnames.
    const QByteArray norscan =
        "8:8 " + QByteArray::number(testing::SidesOf("EmpireSurnames")) + ":1";
    row("norscan", 0, 0, 6, norscan.constData(), "Rolf Adorf", true);
    row("norscan without his surname roll", 0, 0, 6, "8:8", "Rolf Adorf", false);
    row("wood elf", 1, 0, 0, "100:13 100:13 100:13 100:13", "Ca(l)ane Ca(l)ane", true);
    row("dwarf, fresh surname", 2, 0, 0, "1000:1 4:1 1000:54 4:1 1000:1 100:50 1000:1",
        "Alaric Alaricsnev", true);
    row("dwarf, fresh roll but father's name", 2, 0, 0,
        "1000:1 4:1 1000:54 4:1 1000:1 100:50 1000:1", "Alaric Bel(e)golsson", false);
    row("dwarf, percentile rolled though marked", 2, 0, 0, "1000:1 4:2 1000:54 4:1 1000:1 100:51",
        "Alaric Bel(e)golsson", false);
    row("dwarf without the parents' re-roll", 2, 0, 0, "1000:1", "Alaric Bel(e)golsson", false);
    row("halfling", 3, 0, 0, "102:102 50:2 47:47", "Winton Winterfoot", true);
    row("halfling nickname roll without it", 3, 0, 0, "102:102 50:1 47:47", "Winton Winterfoot",
        false);
  }

  void diceFollowTheSelection() {
    QFETCH(int, race);
    QFETCH(int, gender);
    QFETCH(int, region);
    QFETCH(QString, dice);
    QFETCH(QString, name);
    QFETCH(bool, fits);
    std::vector<NameForms::Roll> rolls;
    for (const QString& roll : dice.split(' ')) {
      rolls.push_back({1, roll.section(':', 0, 0).toInt(), roll.section(':', 1, 1).toInt()});
    }
    // The records as the rolls left them, where they are a Dwarf's.
    const bool dwarf = race == race::Dwarf && rolls.size() >= 4;
    const TRelation mother{1, "Alrika", dwarf ? rolls[1].total - 1 : 0};
    const TRelation father{0, "Bel(e)gol", dwarf ? rolls[3].total - 1 : 0};
    const std::string fault = forms_.DiceFault(
        static_cast<RaceIndex>(race), static_cast<GenderIndex>(gender),
        static_cast<RegionCode>(region), mother, father, rolls, name.toStdString());
    QVERIFY2(fault.empty() == fits, fault.empty() ? "fits" : fault.c_str());
  }

  // The same seed takes the same steps and makes the same names, so that a
  // failing seed can be replayed.
  void sameSeedTakesTheSameSteps() {
    WalkSettings settings = settings_;
    settings.steps = 1500;
    settings.keepLog = true;
    settings.tracePath.clear();
    std::vector<std::string> logs[2];
    for (std::vector<std::string>& log : logs) {
      MonkeyWalk walk(settings);
      walk.Run();
      QVERIFY2(Passed(walk), "the walk failed; its report is above");
      log = walk.Log();
    }
    QCOMPARE(logs[0].size(), logs[1].size());
    for (std::size_t i = 0; i < logs[0].size(); ++i) {
      QVERIFY2(logs[0][i] == logs[1][i], (logs[0][i] + "\n versus\n" + logs[1][i]).c_str());
    }
  }

  void walk() {
    MonkeyWalk walk(settings_);
    walk.Run();
    std::printf("%s\n", walk.Summary().c_str());
    std::fflush(stdout);
    QVERIFY2(Passed(walk), "the walk failed; its report is above");
  }

 private:
  // The report runs longer than a Qt Test message may, so it goes out whole
  // before the failure.
  static bool Passed(const MonkeyWalk& walk) {
    if (walk.Failed()) {
      std::printf("%s", walk.Report().c_str());
      std::fflush(stdout);
    }
    return !walk.Failed();
  }

  WalkSettings settings_;
  NameForms forms_;
};

int main(int argc, char* argv[]) {
  WalkSettings settings;
  settings.seed = kDefaultSeed;
  settings.steps = kDefaultSteps;
  if (const char* seed = std::getenv("TALD_MONKEY_SEED"); seed != nullptr && *seed != '\0') {
    settings.seed = ParseSeed(seed);
  }
  if (const char* steps = std::getenv("TALD_MONKEY_STEPS"); steps != nullptr && *steps != '\0') {
    settings.steps = std::atoi(steps);
  }
  // Our options out, the rest for Qt Test.
  std::vector<char*> rest{argv[0]};
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if ((option == "--seed" || option == "--steps" || option == "--trace") && i + 1 < argc) {
      const char* value = argv[++i];
      if (option == "--seed") {
        settings.seed = ParseSeed(value);
      } else if (option == "--steps") {
        settings.steps = std::atoi(value);
      } else {
        settings.tracePath = value;
      }
    } else {
      rest.push_back(argv[i]);
    }
  }
  // Far beyond what the walk takes even under the sanitizers, yet inside
  // the test's time-out, so that a walk that crawls fails with its report.
  settings.deadlineSeconds = 60 + settings.steps / 100;
  int restCount = static_cast<int>(rest.size());
  rest.push_back(nullptr);

  // The walk is made for the offscreen platform, where no window manager
  // moves, raises or activates windows behind its back.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(restCount, rest.data());
  QApplication::setApplicationName(QStringLiteral("TALD Name Generator"));
  std::printf("monkey: seed %llu, %d steps\n", static_cast<unsigned long long>(settings.seed),
              settings.steps);
  std::fflush(stdout);
  // The walk runs with races of one's own in force, from settings of its own: the file of races
  // in a folder with a blank and a letter of another language, as a game master's may be. (On
  // Linux: the Windows build, under Wine, has not been run with them yet.)
  QTemporaryDir place;
#ifndef _WIN32
  const QString races = place.path() + QStringLiteral("/Feldzug ä/own-races.json");
  QDir().mkpath(QFileInfo(races).path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, place.path());
  if (!QFile::copy(QStringLiteral(TALD_FIXTURES "/own-races.json"), races)) {
    std::printf("monkey: the file of races could not be put in place\n");
    return 1;
  }
  tald::SaveSettings({{{races, {}}}, {}, false});
  settings.ownRaces = true;
#endif
  MonkeyTest test(settings);
  return QTest::qExec(&test, restCount, rest.data());
}

#include "MonkeyTest.moc"
