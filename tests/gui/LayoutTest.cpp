// The windows at the display's scale: every caption, item and label fits its control,
// and no control runs into another or out of its window. CTest runs it at 100 %, 125 %, 150 %
// and 200 % (QT_SCALE_FACTOR), and in every language the windows ship in (LANGUAGE) at 100 %,
// 150 % and 200 %; under Wine, tests/windows/scaled-layout.sh runs it at each LogPixels.
// TALD_SCALE, when set, is the scale that the screen must have, so that a setting that did not
// take cannot pass for one that did. TALD_LANGUAGE=de sets the language whatever the locale
// (tests/windows/scaled-layout.sh runs every language at 144 DPI); TALD_PSEUDO=1 puts every text in
// a pseudo-language, each 40 % longer than the English and accented, so that a window that only
// fits English shows.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTranslator>
#include <QtTest>
#include <algorithm>

#include "ModalHelper.h"
#include "about/About.h"
#include "app/Lifetime.h"
#include "app/Main.h"
#include "app/TablesForm.h"
#include "picker/CPicker.h"
#include "platform/RadioGroup.h"
#include "platform/Translations.h"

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
    // A label that wraps its text needs the height of its lines at its width.
    if (label->wordWrap()) {
      return {label->minimumSizeHint().width(), label->heightForWidth(label->width())};
    }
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

// Every text accented and 40 % longer, each line of it, with its placeholders (%1) and access key
// kept: longer than any of our languages is likely to make it, so a window that fits it fits
// them.
class PseudoTranslator : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char* disambiguation,
                    int n) const override {
    (void)context;
    (void)disambiguation;
    (void)n;
    QStringList lines = QString::fromUtf8(source).split(u'\n');
    for (QString& line : lines) {
      line = Pseudo(line);
    }
    return lines.join(u'\n');
  }

  bool isEmpty() const override { return false; }

 private:
  static QString Pseudo(const QString& english) {
    static const QString plain = QStringLiteral("aceinouyAEIOUCN");
    static const QString accented = QStringLiteral("áçéîñöüýÅÉÎÖÛÇÑ");
    QString text;
    for (qsizetype i = 0; i < english.size(); ++i) {
      const QChar c = english[i];
      if (c == u'%' && i + 1 < english.size() && english[i + 1].isDigit()) {
        text += c;
        text += english[++i];
        continue;
      }
      const qsizetype at = plain.indexOf(c);
      text += at >= 0 ? accented[at] : c;
    }
    const qsizetype trimmed = english.trimmed().size();
    if (trimmed == 0) {
      return text;
    }
    const QString filler = QStringLiteral("ẞéëŵ");
    QString more;
    for (qsizetype i = 0; i < (trimmed * 4 + 9) / 10; ++i) {
      more += filler[i % filler.size()];
    }
    // Before the blanks at its end ("Version: "), which the text after it needs.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ') {
      --end;
    }
    return text.left(end) + more + text.mid(end);
  }
};

// On the item's indicator, where a user clicks.
void Click(platform::TRadioGroup* group, int item) {
  QRadioButton* button = group->Item(item);
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

}  // namespace

class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (qgetenv("TALD_PSEUDO") == "1") {
      QCoreApplication::installTranslator(&pseudo_);
    } else if (const QString language = qEnvironmentVariable("TALD_LANGUAGE");
               !language.isEmpty()) {
      // Under Wine, whose locale follows its prefix rather than LANGUAGE.
      QVERIFY(platform::InstallTranslators(language));
    } else {
      // As the program starts: CTest gives each run its LANGUAGE.
      platform::InstallSystemTranslators();
    }
    StartProgram();
  }
  void cleanupTestCase() { EndProgram(); }

  void theScreenHasTheScaleAsked() {
    const QByteArray scale = qgetenv("TALD_SCALE");
    if (scale.isEmpty()) {
      QSKIP("no scale asked for");
    }
    QCOMPARE(frmMain->screen()->devicePixelRatio(), scale.toDouble());
  }

  void theLanguageAskedIsShown() {
    // As with the scale: a language that did not take cannot pass for one that did.
    const bool translated = qgetenv("TALD_PSEUDO") == "1" ||
                            !qEnvironmentVariable("TALD_LANGUAGE").isEmpty() ||
                            !platform::ChooseLanguage(QLocale::system().uiLanguages()).isEmpty();
    const QString caption = frmMain->btnRandom->text();
    if (!translated) {
      QCOMPARE(caption, QStringLiteral("&Random Name"));
      QCOMPARE(frmMain->size(), QSize(307, 195));
      return;
    }
    QVERIFY2(caption != QLatin1String("&Random Name"), qPrintable(caption));
    if (qgetenv("TALD_PSEUDO") == "1") {
      QVERIFY2(caption.size() >= 17, qPrintable(caption));
    }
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

 private:
  PseudoTranslator pseudo_;
};

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
