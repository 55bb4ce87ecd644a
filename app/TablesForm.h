#pragma once

#include <QString>

#include "platform/Forms.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tald {

class TfrmMain;

// Your tables: the files in force, to add and take out, and the file of used names. Every
// change goes through the main window, which puts it in force and remembers it.
class TfrmTables : public platform::TForm {
  Q_OBJECT

 public:
  explicit TfrmTables(TfrmMain& main);

  QListWidget* lbFiles;
  QPushButton* btnAdd;
  QPushButton* btnRemove;
  QLineEdit* edtUsed;
  QPushButton* btnUsed;
  QCheckBox* chkKeepOut;
  QPushButton* btnClose;

  // What the list and the used names show, from the main window.
  void Refresh();
  // Where Add a file… and Choose… open: the folder last chosen in them, else that of the last
  // file in force or of the used names, else the user's documents.
  QString StartFolder() const;

 private:
  void btnAddClick();
  void btnRemoveClick();
  void btnUsedClick();

  TfrmMain& main_;
  QString lastFolder_;
};

// The table a text file takes the place of when it is added: the table in force it is named
// after ("EmpireSurnames.txt"), or empty when it names none.
QString TableNamedByFile(const QString& path);

}  // namespace tald
