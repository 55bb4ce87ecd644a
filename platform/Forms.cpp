#include "platform/Forms.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QWindow>

#include "platform/Screen.h"

namespace tald::platform {

namespace {

// Qt presents every QDialog to assistive tools as a dialog. A form that is a
// window of its own, the main window, is the application's frame instead, so
// that a screen reader announces it as the program and not as a passing box.
// The role follows the window type, which a form sets after construction.
class AccessibleForm : public QAccessibleWidget {
 public:
  explicit AccessibleForm(QWidget* form) : QAccessibleWidget(form, QAccessible::Dialog) {}

  QAccessible::Role role() const override {
    return widget()->windowType() == Qt::Window ? QAccessible::Window : QAccessible::Dialog;
  }
};

QAccessibleInterface* FormAccessible(const QString& className, QObject* object) {
  if (className != QLatin1String(TForm::staticMetaObject.className())) {
    return nullptr;
  }
  return new AccessibleForm(static_cast<TForm*>(object));
}

}  // namespace

TForm::TForm(QWidget* parent) : QDialog(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(FormAccessible);
    return true;
  }();
  (void)installed;
}

int TForm::Left() const { return frameGeometry().x(); }
int TForm::Top() const { return frameGeometry().y(); }
int TForm::Width() const { return frameGeometry().width(); }
int TForm::Height() const { return frameGeometry().height(); }

void TForm::SetPosition(int left, int top) { move(left, top); }

void TForm::SetClientSize(int width, int height) { setFixedSize(width, height); }

int TForm::ShowModal() {
  // A form shown over another window belongs to it, as Windows has owned windows: it stays
  // above that window and gets no taskbar button of its own. The owner is only the window's,
  // not the widget's parent, so that closing the owner never deletes the form.
  if (parentWidget() == nullptr) {
    QWidget* owner = QApplication::activeWindow();
    if (owner != nullptr && owner != this && owner->windowHandle() != nullptr) {
      winId();
      windowHandle()->setTransientParent(owner->windowHandle());
    }
  }
  showingModal_ = true;
  const int result = exec();
  showingModal_ = false;
  return result;
}

void TForm::Close() { close(); }

void TForm::SetModalResult(int result) {
  if (showingModal_ && result != mrNone) {
    done(result);
  }
}

QPushButton* TForm::AddButton(const QString& caption, QRect bounds, int modalResult) {
  auto* button = new QPushButton(caption, this);
  button->setGeometry(bounds);
  button->setAutoDefault(false);
  button->setDefault(false);
  if (modalResult != mrNone) {
    connect(button, &QPushButton::clicked, this,
            [this, modalResult] { SetModalResult(modalResult); });
  }
  return button;
}

void TForm::FormClose(TCloseAction& /*action*/) {}

void TForm::done(int result) {
  TCloseAction action = caHide;
  FormClose(action);
  if (action == caNone) {
    return;
  }
  QDialog::done(result);
  if (action == caFree) {
    deleteLater();
  }
}

void TForm::closeEvent(QCloseEvent* event) {
  if (showingModal_) {
    // The same path as a button's modal result, so the rule runs once.
    event->ignore();
    done(mrCancel);
    return;
  }
  TCloseAction action = caHide;
  FormClose(action);
  if (action == caNone) {
    event->ignore();
    return;
  }
  event->accept();
  if (action == caFree) {
    // Once the close has run its course; whoever holds the form learns of it through its
    // destructor.
    deleteLater();
  }
}

void TForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // No form has a cancel button, so Escape has nothing to press.
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Only a focused button answers Enter; the form has no default button.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button != nullptr) {
      button->click();
    }
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void CentreOnScreen(TForm& form) {
  form.SetPosition(ScreenWidth() / 2 - form.Width() / 2, ScreenHeight() / 2 - form.Height() / 2);
}

}  // namespace tald::platform
