#pragma once

#include <QDialog>

class QCloseEvent;
class QKeyEvent;
class QPushButton;

namespace tald::platform {

// How a modal showing ended; the values are those of the original platform.
enum TModalResult : int {
  mrNone = 0,
  mrOK = 1,
  mrCancel = 2,
  mrYes = 6,
  mrNo = 7,
};

// What a form's close handler decides for a request to close it.
enum class TCloseAction {
  caNone,  // refuse: the form stays as it is
  caHide,  // hide it; a modal showing ends
  caFree,  // close it for good: the form is destroyed once the close has run
};
using enum TCloseAction;

// A top-level window of the program. Every way of closing it, whether a
// button with a modal result, Close(), the close box, the system menu or
// Alt+F4, ends in FormClose, which may refuse; Escape closes nothing.
// Left/Top/Width/Height are the outer window in screen pixels. To assistive
// tools a form whose window type is Qt::Window is the application's frame;
// every other form is a dialog.
class TForm : public QDialog {
  Q_OBJECT

 public:
  explicit TForm(QWidget* parent = nullptr);

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetPosition(int left, int top);
  // Fixes the client area: the user cannot resize the window.
  void SetClientSize(int width, int height);

  // Shows the form and returns when a close has been let through, with the
  // modal result that ended the showing.
  int ShowModal();
  // Asks to close, as the close box does: a modal showing ends with mrCancel.
  void Close();
  // Ends a modal showing with `result` if the close handler lets it.
  void SetModalResult(int result);

  // A push button at `bounds` in the client area. It is never a default
  // button: Enter presses it only while it has the focus. A button with a
  // modal result ends a modal showing with it when clicked.
  QPushButton* AddButton(const QString& caption, QRect bounds, int modalResult = mrNone);

 protected:
  // Called for every request to close, with the action preset to caHide.
  virtual void FormClose(TCloseAction& action);

  void closeEvent(QCloseEvent* event) override;
  void done(int result) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool showingModal_ = false;
};

// Centres a form on the screen by its outer size, halves rounded toward zero.
void CentreOnScreen(TForm& form);

}  // namespace tald::platform
