#pragma once

#include "platform/Forms.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tald {

// Where the names come from, which version is running and who made it.
class TfrmAbout : public platform::TForm {
  Q_OBJECT

 public:
  explicit TfrmAbout(QWidget* parent = nullptr);

  QLabel* lblVersion;
  QLabel* lblCredit;
  QLabel* lblWebsite;
  QPushButton* btnOK;
  QLabel* Image1;
  QLabel* lblEmail;
  QLabel* lblWhere;
  QPlainTextEdit* moWhere;

 private:
  void FormCreate();
  void btnOKClick();
};

extern TfrmAbout* frmAbout;

}  // namespace tald
