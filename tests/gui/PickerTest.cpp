/*
 * Drives the picker dialog with simulated clicks and keys and checks its layout, its rows and the
 * ways it may close. One frmPicker is made before the first test and shared by them all, so a test
 * that needs rows refills it through Fill. ShowModal returns only when the dialog closes; the
 * user's actions are therefore handed to ModalAnswers beforehand as callbacks, run while the
 * dialog is up, and the outcome is compared after ShowModal returns.
 */
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "ModalHelper.h"
#include "picker/CPicker.h"
#include "platform/Forms.h"

using namespace tald;
using tald::testing::ModalAnswers;
using tald::testing::PressMessageButton;

namespace {

// Clears first because the dialog outlives each test: rows left from an earlier one would shift
// the indexes the tests count on.
void Fill(const QStringList& rows) {
  frmPicker->ClearItems();
  frmPicker->SetCaption("Forename?");
  frmPicker->SetPrompt("Pick the character's forename.");
  for (const QString& row : rows) {
    frmPicker->AppendItem(row.toStdString());
  }
}

void ChooseAndConfirm(int row) {
  frmPicker->lbList->setCurrentRow(row);
  QTest::mouseClick(frmPicker->btnOK, Qt::LeftButton);
}

// The ways a user can ask the dialog to close.
enum class Path { OkButton, EnterOnOk, CloseBox, DoubleClickBelowRows, DoubleClickOnThirdRow };

void Ask(Path path) {
  switch (path) {
    case Path::OkButton:
      QTest::mouseClick(frmPicker->btnOK, Qt::LeftButton);
      break;
    case Path::EnterOnOk:
      frmPicker->btnOK->setFocus();
      QTest::keyClick(frmPicker->btnOK, Qt::Key_Return);
      break;
    case Path::CloseBox:
      frmPicker->close();
      break;
    case Path::DoubleClickBelowRows:
      // Item views take mouse events on their viewport. A point 4 pixels above its bottom edge
      // lies below the last row as long as the list holds only a few rows.
      QTest::mouseDClick(frmPicker->lbList->viewport(), Qt::LeftButton, {},
                         QPoint(20, frmPicker->lbList->viewport()->height() - 4));
      // Runs the event loop briefly, so that anything the double-click queued has happened before
      // the caller looks at the dialog.
      QTest::qWait(20);
      break;
    case Path::DoubleClickOnThirdRow: {
      // Needs at least three rows, since item(2) is null otherwise. The rectangle is in viewport
      // coordinates, so its centre can be clicked as it stands.
      const QRect row = frmPicker->lbList->visualItemRect(frmPicker->lbList->item(2));
      QTest::mouseDClick(frmPicker->lbList->viewport(), Qt::LeftButton, {}, row.center());
      break;
    }
  }
}

}  // namespace

Q_DECLARE_METATYPE(Path)

class PickerTest : public QObject {
  Q_OBJECT

 private slots:
  // Made here and not as a static object, because a widget needs the QApplication that QTEST_MAIN
  // creates first.
  void initTestCase() { frmPicker = new TfrmPicker; }
  void cleanupTestCase() { delete frmPicker; }

  void hasItsDesignedWindowAndControls() {
    QCOMPARE(frmPicker->size(), QSize(392, 174));
    QCOMPARE(frmPicker->pos(), QPoint(192, 107));
    // Equal limits mean the user cannot resize the window.
    QCOMPARE(frmPicker->minimumSize(), frmPicker->maximumSize());
    const Qt::WindowFlags flags = frmPicker->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(frmPicker->btnOK->geometry(), QRect(45, 135, 76, 25));
    QCOMPARE(frmPicker->btnOK->text(), QStringLiteral("OK"));
    // With neither property set, Enter pressed elsewhere in the dialog does not click OK;
    // escapeAndEnterOnTheListDoNothing depends on this.
    QVERIFY(!frmPicker->btnOK->isDefault());
    QVERIFY(!frmPicker->btnOK->autoDefault());
    QCOMPARE(frmPicker->lbList->geometry(), QRect(180, 10, 201, 151));
    QCOMPARE(frmPicker->lbList->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(frmPicker->lblText->pos(), QPoint(10, 30));
    QCOMPARE(frmPicker->btnOK->nextInFocusChain(), static_cast<QWidget*>(frmPicker->lbList));
  }

  void listsRowsInTheOrderAddedWithNoneSelected() {
    // The repeated name shows that duplicates stay separate rows, and Ada in the middle that
    // nothing is sorted.
    Fill({"Rudolf", "Ada", "Rudolf"});
    QCOMPARE(frmPicker->lbList->count(), 3);
    QCOMPARE(frmPicker->lbList->item(0)->text(), QStringLiteral("Rudolf"));
    QCOMPARE(frmPicker->lbList->item(1)->text(), QStringLiteral("Ada"));
    QCOMPARE(frmPicker->lbList->item(2)->text(), QStringLiteral("Rudolf"));
    QCOMPARE(frmPicker->ItemIndex(), -1);
    QCOMPARE(frmPicker->lblText->text(), QStringLiteral("Pick the character's forename."));
    QVERIFY(frmPicker->lblText->width() >= frmPicker->lblText->sizeHint().width());
  }

  // Each row: how the user asks the dialog to close, the row selected before (-1 none), and
  // either the modal result and the row it closes with, or a refusal (result 0): a message,
  // the dialog still open with its rows, closed only once the user chooses the third row.
  void closesOnlyOnceARowIsChosen_data() {
    QTest::addColumn<Path>("path");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("row");
    // In the refusal rows the final 2 is the index ChooseAndConfirm picks after the message, not a
    // row the path itself selects.
    QTest::newRow("OK, no row") << Path::OkButton << -1 << 0 << 2;
    QTest::newRow("Enter on OK, no row") << Path::EnterOnOk << -1 << 0 << 2;
    QTest::newRow("close box, no row") << Path::CloseBox << -1 << 0 << 2;
    QTest::newRow("double-click below the rows") << Path::DoubleClickBelowRows << -1 << 0 << 2;
    QTest::newRow("OK") << Path::OkButton << 1 << int{platform::mrOK} << 1;
    QTest::newRow("Enter on OK") << Path::EnterOnOk << 1 << int{platform::mrOK} << 1;
    // Closing by the box gives mrCancel yet keeps row 1 selected, so a caller learns the choice
    // from ItemIndex, not from the result.
    QTest::newRow("close box") << Path::CloseBox << 1 << int{platform::mrCancel} << 1;
    QTest::newRow("double-click on a row")
        << Path::DoubleClickOnThirdRow << -1 << int{platform::mrCancel} << 2;
  }

  void closesOnlyOnceARowIsChosen() {
    QFETCH(Path, path);
    QFETCH(int, selected);
    QFETCH(int, result);
    QFETCH(int, row);
    const bool refused = result == 0;
    Fill({"Ada", "Agnes", "Anna"});
    bool stillOpen = false;
    int rowsAfter = 0;
    std::vector<ModalAnswers::Answer> answers{[&](QWidget*) {
      if (selected >= 0) {
        frmPicker->lbList->setCurrentRow(selected);
      }
      Ask(path);
      if (refused) {
        // Recorded before ChooseAndConfirm closes the dialog, as neither value could be checked
        // afterwards.
        stillOpen = frmPicker->isVisible();
        rowsAfter = frmPicker->lbList->count();
        ChooseAndConfirm(2);
      }
    }};
    // Added only for refusals: AllAnswered would fail on an answer that no window used up. Being
    // second, it matches Seen()[1] below.
    if (refused) {
      answers.emplace_back([](QWidget* box) { PressMessageButton(box, QStringLiteral("OK")); });
    }
    ModalAnswers modal(std::move(answers));
    const int got = frmPicker->ShowModal();
    QVERIFY(modal.AllAnswered());
    QVERIFY(!frmPicker->isVisible());
    QCOMPARE(frmPicker->ItemIndex(), row);
    QCOMPARE(frmPicker->windowTitle(), QStringLiteral("Forename?"));
    if (refused) {
      // A refused dialog is ended through OK whatever the path was, so mrOK is expected here and
      // the table's 0 serves only as a marker.
      QCOMPARE(got, int{platform::mrOK});
      QCOMPARE(modal.Seen()[1].text, QStringLiteral("You must select an item from the list."));
      QCOMPARE(modal.Seen()[1].icon, static_cast<int>(QMessageBox::Information));
      QVERIFY(stillOpen);
      QCOMPARE(rowsAfter, 3);
    } else {
      QCOMPARE(got, result);
    }
  }

  void escapeAndEnterOnTheListDoNothing() {
    Fill({"Ada", "Agnes"});
    bool openAfterKeys = false;
    ModalAnswers answers({[&](QWidget*) {
      QTest::keyClick(frmPicker, Qt::Key_Escape);
      frmPicker->lbList->setFocus();
      QTest::keyClick(frmPicker->lbList, Qt::Key_Return);
      QTest::qWait(20);
      // Visibility alone would not do: a message box on top would leave the picker visible but no
      // longer the active modal widget.
      openAfterKeys = frmPicker->isVisible() && QApplication::activeModalWidget() == frmPicker;
      ChooseAndConfirm(0);
    }});
    frmPicker->ShowModal();
    QVERIFY(answers.AllAnswered());
    QCOMPARE(answers.Seen().size(), std::size_t{1});  // no message came up
    QVERIFY(openAfterKeys);
  }
};

QTEST_MAIN(PickerTest)
#include "PickerTest.moc"
