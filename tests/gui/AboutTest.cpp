// Built three times, against executables with different version resources;
// EXPECTED_VERSION_LABEL is what the version label must read in each.
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "ModalHelper.h"
#include "about/About.h"
#include "names/Catalogue.h"
#include "names/Race.h"

using namespace tald;
using tald::testing::ModalAnswers;

namespace {

// The length is passed along with the pointer, so the caption needs no terminating zero, and
// decoding as UTF-8 lets accented names compare equal to the window's text.
QString Caption(const Choice& choice) {
  return QString::fromUtf8(choice.caption.data(), static_cast<qsizetype>(choice.caption.size()));
}

}  // namespace

// QtTest runs the private slots in the order they are declared, with initTestCase first and
// cleanupTestCase last. They all look at the one frmAbout, so what a slot does to the window is
// still there for the slots after it.
class AboutTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { frmAbout = new TfrmAbout; }
  void cleanupTestCase() { delete frmAbout; }

  // Stands ahead of the slot that shows the window, since the position is read as the constructor
  // left it: 400 - 197 = 203 and 400 - 117 = 283.
  void centresItselfWhenCreated() {
    // On the offscreen platform's screen of 800 x 800, before the window is framed:
    // 800 / 2 - 394 / 2 and 800 / 2 - 234 / 2.
    QCOMPARE(QPoint(frmAbout->Left(), frmAbout->Top()), QPoint(203, 283));
  }

  // The label is read before any showing and again after two, so a text that is built or extended
  // on each showing would differ at the end.
  void showsTheVersionOfItsOwnExecutableOnce() {
    QCOMPARE(frmAbout->lblVersion->text(), QStringLiteral(EXPECTED_VERSION_LABEL));
    for (int showing = 0; showing < 2; ++showing) {
      // Set up before ShowModal, which does not return until the window is closed; the click on OK
      // is what closes it.
      ModalAnswers answers({[](QWidget*) { QTest::mouseClick(frmAbout->btnOK, Qt::LeftButton); }});
      // The braces make the constant an int, because QCOMPARE wants both sides of the same type.
      QCOMPARE(frmAbout->ShowModal(), int{platform::mrCancel});
      QVERIFY(answers.AllAnswered());
    }
    QCOMPARE(frmAbout->lblVersion->text(), QStringLiteral(EXPECTED_VERSION_LABEL));
  }

  void hasItsDesignedWindow() {
    QCOMPARE(frmAbout->windowTitle(), QStringLiteral("TALD Name Generator"));
    QCOMPARE(frmAbout->size(), QSize(394, 234));
    // Equal limits mean that the user cannot resize the window.
    QCOMPARE(frmAbout->minimumSize(), frmAbout->maximumSize());
    const Qt::WindowFlags flags = frmAbout->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(frmAbout->btnOK->geometry(), QRect(314, 205, 75, 25));
    QCOMPARE(frmAbout->btnOK->text(), QStringLiteral("OK"));
    // The focus chain also holds widgets that take no focus, so these are passed over to find
    // where Tab goes from OK. The chain is a ring: if nothing else took focus, the walk would come
    // back round to the button and the comparison would fail.
    QWidget* next = frmAbout->btnOK->nextInFocusChain();
    while (next->focusPolicy() == Qt::NoFocus) {
      next = next->nextInFocusChain();
    }
    QCOMPARE(next, static_cast<QWidget*>(frmAbout->moWhere));
    QCOMPARE(frmAbout->lblWhere->text(), QStringLiteral("Where are the names from?"));
  }

  // The rooms follow from the places. Four labels may run to x = 389, 5 short of the window's 394
  // (72 + 317 for lblCredit, 240 + 149 for lblVersion); lblWebsite must stop at 25 + 210 = 235, 5
  // before lblVersion begins at 240. Moving a label means working out its room again.
  void labelsStandAtTheirPlacesAndFitTheirWidths_data() {
    QTest::addColumn<QLabel*>("label");
    QTest::addColumn<QPoint>("place");
    // The room a label has on its line before the next control or the
    // window's edge.
    QTest::addColumn<int>("room");
    QTest::addColumn<bool>("bold");
    QTest::newRow("lblWhere") << frmAbout->lblWhere << QPoint(5, 5) << 384 << false;
    QTest::newRow("lblCredit") << frmAbout->lblCredit << QPoint(72, 153) << 317 << true;
    QTest::newRow("lblWebsite") << frmAbout->lblWebsite << QPoint(25, 168) << 210 << true;
    QTest::newRow("lblVersion") << frmAbout->lblVersion << QPoint(240, 168) << 149 << true;
    QTest::newRow("lblEmail") << frmAbout->lblEmail << QPoint(14, 183) << 375 << true;
  }

  void labelsStandAtTheirPlacesAndFitTheirWidths() {
    QFETCH(QLabel*, label);
    QFETCH(QPoint, place);
    QFETCH(int, room);
    QFETCH(bool, bold);
    QCOMPARE(label->pos(), place);
    // Each label sizes itself to its one line, which must not run into the
    // next control or past the window.
    QCOMPARE(label->width(), label->sizeHint().width());
    QVERIFY2(label->width() <= room, qPrintable(label->text()));
    QVERIFY(frmAbout->rect().contains(label->geometry()));
    QCOMPARE(label->font().bold(), bold);
    if (bold) {
      QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
      QCOMPARE(label->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
      // Without this, Qt would not paint the palette's grey behind the label, whatever colour is
      // set.
      QVERIFY(label->autoFillBackground());
    }
  }

  void theSourcesMemoIsReadOnlyScrollsAndHoldsItsBlocks() {
    QPlainTextEdit* memo = frmAbout->moWhere;
    QCOMPARE(memo->geometry(), QRect(5, 20, 384, 126));
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo->verticalScrollBar()->value(), 0);
    const QStringList lines = memo->toPlainText().split('\n');
    QCOMPARE(lines.size(), 46);
    QCOMPARE(lines[0], QStringLiteral("Human:"));
    QCOMPARE(lines[1], QStringLiteral("  Random Name:"));
    QCOMPARE(lines[2], QStringLiteral("    The Empire"));
    QVERIFY(lines[3].startsWith("      Forename - "));
    QVERIFY(lines[4].startsWith("      Surname - "));
    QCOMPARE(lines[18], QString());
    QCOMPARE(lines[19], QStringLiteral("  Pick a Name:"));
    // Four blanks and no name: the line has a region's indent, so the range searched for regions
    // below has to end before it.
    QCOMPARE(lines[32], QStringLiteral("    "));
    QCOMPARE(lines[33], QStringLiteral("Wood Elf:"));
    QCOMPARE(lines[35], QString());
    QCOMPARE(lines[36], QStringLiteral("Dwarf:"));
    QCOMPARE(lines[38], QString());
    QCOMPARE(lines[39], QStringLiteral("Halfling:"));
    for (int i = 42; i < 46; ++i) {
      QVERIFY(lines[i].startsWith("  - "));
    }
    // A block for each race, and under Random Name a line for each region, under Pick a Name
    // one for each region offered there, in the program's order: a race or region the program
    // gains without its sources here fails, and the message names it.
    QStringList races;
    // A race is a heading at the left margin that ends in a colon; the indent keeps "  Random
    // Name:" out.
    for (const QString& line : lines) {
      if (line.endsWith(':') && !line.startsWith(' ')) {
        races << line.chopped(1);
      }
    }
    QStringList programRaces;
    for (const Choice& race : RaceChoices()) {
      programRaces << Caption(race);
    }
    // Looks for each race first so that a failure names the missing one; the comparison of whole
    // lists after it catches a wrong order, an extra or a repeat.
    for (const QString& race : programRaces) {
      QVERIFY2(races.contains(race), qPrintable("no sources of the race " + race));
    }
    QCOMPARE(races, programRaces);
    // Takes lines from `from` up to but not including `to`. A region is indented by exactly four
    // blanks, so "    The Empire" gives "The Empire", while the six-blank Forename and Surname
    // lines are skipped.
    const auto regionsUnder = [&lines](int from, int to) {
      QStringList seen;
      for (int i = from; i < to; ++i) {
        if (lines[i].startsWith("    ") && !lines[i].startsWith("      ")) {
          seen << lines[i].trimmed();
        }
      }
      return seen;
    };
    QStringList random;
    QStringList picked;
    // One pass fills both lists, so the pickable regions keep the program's order too.
    for (const Region& region : Regions()) {
      random << Caption(region.choice);
      if (region.pickable) {
        picked << Caption(region.choice);
      }
    }
    const QStringList randomSeen = regionsUnder(2, 18);
    const QStringList pickedSeen = regionsUnder(20, 32);
    for (const QString& region : random) {
      QVERIFY2(randomSeen.contains(region),
               qPrintable("no sources of Random Name in the region " + region));
    }
    for (const QString& region : picked) {
      QVERIFY2(pickedSeen.contains(region),
               qPrintable("no sources of Pick a Name in the region " + region));
    }
    QCOMPARE(randomSeen, random);
    QCOMPARE(pickedSeen, picked);
    // Typing changes nothing.
    memo->setFocus();
    QTest::keyClicks(memo, "x");
    QCOMPARE(memo->toPlainText().split('\n').size(), 46);
  }

  void theBannerIsA256ColourBitmapOfItsSize() {
    QCOMPARE(frmAbout->Image1->pos(), QPoint(5, 205));
    QCOMPARE(frmAbout->Image1->size(), QSize(301, 26));
    // Loaded straight from the resource to see the format and colour table as stored, apart from
    // the control that shows it. A missing resource gives a null image, whose size fails the first
    // comparison.
    const QImage banner(QStringLiteral(":/tald/banner.bmp"));
    QCOMPARE(banner.size(), QSize(301, 26));
    QCOMPARE(banner.format(), QImage::Format_Indexed8);
    QCOMPARE(banner.colorCount(), 256);
  }
};

// Supplies a main() that creates the QApplication before any slot builds a widget. The moc include
// after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(AboutTest)
#include "AboutTest.moc"
