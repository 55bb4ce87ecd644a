#pragma once

#include "names/Name.h"
#include "platform/Forms.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tald {

// A modal list of names that will not close until a row is chosen.
class TfrmPicker : public platform::TForm, public NamePicker {
  Q_OBJECT

 public:
  explicit TfrmPicker(QWidget* parent = nullptr);

  QPushButton* btnOK;
  QListWidget* lbList;
  QLabel* lblText;

  // The 0-based selected row, -1 when none is.
  int ItemIndex() const;

  // What the Pick-a-Name flow drives.
  void ClearItems() override;
  void AppendItem(const std::string& text) override;
  void SetCaption(const std::string& caption) override;
  void SetPrompt(const std::string& prompt) override;
  void ShowPicker() override;
  int SelectedIndex() const override { return ItemIndex(); }

 protected:
  void FormClose(platform::TCloseAction& action) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void lbListDblClick();
  void NameListAfterPrompt();
};

extern TfrmPicker* frmPicker;

}  // namespace tald
