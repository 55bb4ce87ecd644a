// The windows at the display's scale: every caption, item and label fits its control,
// and no control runs into another or out of its window. CTest runs it at 100 %, 125 %, 150 %
// and 200 % (QT_SCALE_FACTOR); under Wine, tests/windows/scaled-layout.sh runs it at each
// LogPixels. TALD_SCALE, when set, is the scale that the screen must have, so that a setting
// that did not take cannot pass for one that did.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>
#include <algorithm>

#include "ModalHelper.h"
#include "about/About.h"
#include "app/Lifetime.h"
#include "app/Main.h"
#include "app/TablesForm.h"
#include "picker/CPicker.h"
#include "platform/RadioGroup.h"

using namespace tald;
using tald::testing::ModalAnswers;

namespace {

QString Describe(const QWidget* control, const QString& text) {
  return QStringLiteral("%1 \"%2\"").arg(control->metaObject()->className(), text);
}

QString Size(const QSize& size) {
  return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

// What a control needs for its text in its font, or an empty size for one without text of its
// own to fit (a list, a memo); its text goes into `text`.
QSize Needs(const QWidget* control, QString& text) {
  const QFontMetrics metrics = control->fontMetrics();
  if (const auto* button = qobject_cast<const QPushButton*>(control)) {
    text = button->text();
    // The caption inside the button's frame and the focus rectangle drawn around it.
    return {metrics.horizontalAdvance(QString(text).remove('&')) + 8, metrics.height() + 4};
  }
  if (const auto* item = qobject_cast<const QAbstractButton*>(control);
      item != nullptr && (qobject_cast<const QRadioButton*>(item) != nullptr ||
                          qobject_cast<const QCheckBox*>(item) != nullptr)) {
    // The indicator and the text beside it; its height without the room of the focus frame,
    // which the style may draw over the neighbours' margins.
    text = item->text();
    const QStyle::PixelMetric indicator = qobject_cast<const QRadioButton*>(item) != nullptr
                                              ? QStyle::PM_ExclusiveIndicatorHeight
                                              : QStyle::PM_IndicatorHeight;
    return {item->sizeHint().width(),
            std::max(metrics.height(), item->style()->pixelMetric(indicator, nullptr, item))};
  }
  if (const auto* label = qobject_cast<const QLabel*>(control)) {
    text = label->text();
    return label->sizeHint();
  }
  if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
    text = group->title();
    // The title with the frame's line on either side of it.
    return {metrics.horizontalAdvance(text) + 16, metrics.height()};
  }
  if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
    // A line of text in its frame, however wide the name in it.
    text = edit->text();
    return {1, metrics.height() + 4};
  }
  return {};
}

// Every fault of the window's layout, one a line: a text larger than its control, a control
// out of its parent or over a sibling, a list's rows lower than their text or over each other.
QStringList Crowding(const QWidget* window) {
  QStringList faults;
  QList<const QWidget*> placed;
  for (const QWidget* control : window->findChildren<const QWidget*>()) {
    if (!control->isVisibleTo(window)) {
      continue;
    }
    QString text;
    const QSize needs = Needs(control, text);
    if (needs.isEmpty() && text.isEmpty() && !qobject_cast<const QListWidget*>(control)) {
      continue;
    }
    placed.append(control);
    if (needs.width() > control->width() || needs.height() > control->height()) {
      faults << QStringLiteral("%1 needs %2, has %3")
                    .arg(Describe(control, text), Size(needs), Size(control->size()));
    }
    if (!control->parentWidget()->rect().contains(control->geometry())) {
      faults << QStringLiteral("%1 runs out of its parent").arg(Describe(control, text));
    }
    if (const auto* list = qobject_cast<const QListWidget*>(control)) {
      const int height = list->fontMetrics().height();
      for (int row = 0; row < list->count(); ++row) {
        const QRect rect = list->visualItemRect(list->item(row));
        if (rect.height() < height ||
            (row > 0 && rect.top() <= list->visualItemRect(list->item(row - 1)).bottom())) {
          faults << QStringLiteral("row %1 \"%2\" is %3 high, over its neighbour or its text's %4")
                        .arg(row)
                        .arg(list->item(row)->text())
                        .arg(rect.height())
                        .arg(height);
          break;  // the rest of the rows alike
        }
      }
    }
  }
  for (const QWidget* control : placed) {
    for (const QWidget* other : placed) {
      if (control < other && control->parentWidget() == other->parentWidget() &&
          control->geometry().intersects(other->geometry())) {
        QString first;
        QString second;
        Needs(control, first);
        Needs(other, second);
        faults << QStringLiteral("%1 overlaps %2")
                      .arg(Describe(control, first), Describe(other, second));
      }
    }
  }
  return faults;
}

// On the item's indicator, where a user clicks.
void Click(platform::TRadioGroup* group, int item) {
  QRadioButton* button = group->Item(item);
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

}  // namespace

class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { StartProgram(); }
  void cleanupTestCase() { EndProgram(); }

  void theScreenHasTheScaleAsked() {
    const QByteArray scale = qgetenv("TALD_SCALE");
    if (scale.isEmpty()) {
      QSKIP("no scale asked for");
    }
    QCOMPARE(frmMain->screen()->devicePixelRatio(), scale.toDouble());
  }

  void theMainWindowFits() {
    const QStringList faults = Crowding(frmMain);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }

  void aboutFits() {
    QStringList faults;
    ModalAnswers answers({[&](QWidget*) {
      faults = Crowding(frmAbout);
      QTest::mouseClick(frmAbout->btnOK, Qt::LeftButton);
    }});
    QTest::mouseClick(frmMain->btnAbout, Qt::LeftButton);
    QVERIFY(answers.AllAnswered());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }

  // Your tables: its buttons whole, right border and all, at every scale.
  void yourTablesFits() {
    QStringList faults;
    ModalAnswers answers({[&](QWidget* window) {
      faults = Crowding(window);
      auto* form = qobject_cast<TfrmTables*>(window);
      QVERIFY(form != nullptr);
      form->btnClose->click();
    }});
    frmMain->ShowTables();
    QVERIFY(answers.AllAnswered());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }

  void thePickerFitsBothPrompts() {
    // Bretonnia's women: accented forenames (Élodie), in the rows the user picks from.
    Click(frmMain->GenderGroup, 1);
    Click(frmMain->RegionGroup, 1);
    QStringList faults;
    const auto check = [&](QWidget*) {
      faults << Crowding(frmPicker);
      frmPicker->lbList->setCurrentRow(0);
      QTest::mouseClick(frmPicker->btnOK, Qt::LeftButton);
    };
    ModalAnswers answers({check, check});
    QTest::mouseClick(frmMain->btnPick, Qt::LeftButton);
    QVERIFY(answers.AllAnswered());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    Click(frmMain->GenderGroup, 0);
    Click(frmMain->RegionGroup, 0);
  }
};

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
