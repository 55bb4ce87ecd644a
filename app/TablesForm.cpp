/*
 * Shows the files of tables in force and the file of used names, and lets the user change them.
 * The dialog holds no copy of either: Refresh fills the controls from the main window, and the
 * button handlers pass a change to the main window and then call Refresh, so what is shown is what
 * the main window really has. The list's rows stand in the order of TableFiles(), which is why a
 * row number serves as the index to remove. Only the folder last browsed is remembered here.
 */
#include "app/TablesForm.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>

#include "app/Main.h"
#include "names/Catalogue.h"
#include "names/TablesInForce.h"
#include "platform/Dialogs.h"
#include "platform/Font.h"

namespace tald {

namespace {

QString FromUtf8(std::string_view text) {
  // The length goes along because a string_view need not end in a null character.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every table in force by name, for the choice of the one a list takes the place of.
QStringList TableNames() {
  QStringList names;
  for (const Table* table : TablesInForce()) {
    names.append(FromUtf8(table->name));
  }
  return names;
}

}  // namespace

QString TfrmTables::StartFolder() const {
  // Where the user's files are. A dialog given no folder opens in the working folder, which on
  // Windows is the program's own (its licences and plug-ins).
  if (!lastFolder_.isEmpty() && QDir(lastFolder_).exists()) {
    return lastFolder_;
  }
  const std::vector<TableFile>& files = main_.TableFiles();
  // One path alone is tried: with files in force the used names are not looked at, even when the
  // last file's folder is gone, and the documents folder is the answer then.
  const QString last = !files.empty() ? files.back().path : main_.UsedNames();
  // The test for empty has to come first: the folder of an empty path is the working folder, which
  // exists and would be taken.
  if (!last.isEmpty() && QFileInfo(last).dir().exists()) {
    return QFileInfo(last).absolutePath();
  }
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString TableNamedByFile(const QString& path) {
  // Only the last suffix is dropped, so "My.List.txt" is looked up as "My.List". The answer is the
  // table's own name, or an empty string, on which btnAddClick asks the user.
  const Table* table = FindTableInForce(QFileInfo(path).completeBaseName().toStdString());
  return table != nullptr ? FromUtf8(table->name) : QString();
}

TfrmTables::TfrmTables(TfrmMain& main) : TForm(&main), main_(main) {
  setWindowTitle(tr("Your tables"));
  setFont(platform::DesignFont());

  auto* lblFiles = new QLabel(tr("Files in &force:"), this);
  lbFiles = new QListWidget(this);
  lbFiles->setAccessibleName(tr("Files in force"));
  lblFiles->setBuddy(lbFiles);
  btnAdd = new QPushButton(tr("&Add a file…"), this);
  btnRemove = new QPushButton(tr("&Remove"), this);
  auto* lblUsed = new QLabel(tr("Used &names:"), this);
  edtUsed = new QLineEdit(this);
  edtUsed->setReadOnly(true);
  edtUsed->setAccessibleName(tr("Used names"));
  lblUsed->setBuddy(edtUsed);
  btnUsed = new QPushButton(tr("&Choose…"), this);
  chkKeepOut = new QCheckBox(tr("&Keep used names out"), this);
  btnClose = new QPushButton(tr("C&lose"), this);
  // Push buttons in a QDialog start as auto-default, and Enter pressed in the list or the text
  // field would click one of them.
  for (QPushButton* button : {btnAdd, btnRemove, btnUsed, btnClose}) {
    button->setAutoDefault(false);
  }

  auto* grid = new QGridLayout(this);
  grid->addWidget(lblFiles, 0, 0, 1, 2);
  grid->addWidget(lbFiles, 1, 0, 3, 1);
  grid->addWidget(btnAdd, 1, 1);
  grid->addWidget(btnRemove, 2, 1);
  grid->addWidget(lblUsed, 4, 0, 1, 2);
  grid->addWidget(edtUsed, 5, 0);
  grid->addWidget(btnUsed, 5, 1);
  grid->addWidget(chkKeepOut, 6, 0);
  grid->addWidget(btnClose, 6, 1);
  // Row 3 holds nothing but the tail of the list, which spans rows 1 to 3. Spare height goes
  // there, so Add and Remove stay together at the top.
  grid->setRowStretch(3, 1);
  // As designed, or as large as its controls need where a display scale makes their text
  // wider: squeezed into the designed size, the buttons' column ran past the right edge.
  setFixedSize(QSize(460, 240).expandedTo(grid->minimumSize()));

  connect(btnAdd, &QPushButton::clicked, this, &TfrmTables::btnAddClick);
  connect(btnRemove, &QPushButton::clicked, this, &TfrmTables::btnRemoveClick);
  connect(btnUsed, &QPushButton::clicked, this, &TfrmTables::btnUsedClick);
  connect(chkKeepOut, &QCheckBox::toggled, this, [this](bool keep) {
    // Refresh ticks the box by program, and that fires toggled too. The value then equals the main
    // window's, and nothing is sent back as if the user had changed it.
    if (keep != main_.KeepUsedOut()) {
      main_.SetKeepUsedOut(keep);
    }
  });
  connect(btnClose, &QPushButton::clicked, this, [this] { SetModalResult(platform::mrOK); });
  connect(lbFiles, &QListWidget::currentRowChanged, this,
          [this](int row) { btnRemove->setEnabled(row >= 0); });
  Refresh();
}

void TfrmTables::Refresh() {
  lbFiles->clear();
  for (const TableFile& file : main_.TableFiles()) {
    // Both values go into one arg call, which fills the places in a single pass: a path that
    // itself holds "%2" is left as it is.
    lbFiles->addItem(file.table.isEmpty() ? file.path
                                          : tr("%1 (in place of %2)").arg(file.path, file.table));
    lbFiles->item(lbFiles->count() - 1)
        ->setToolTip(platform::PlainToolTip(lbFiles->item(lbFiles->count() - 1)->text()));
  }
  // Set here as well as by currentRowChanged: on the first call no row has ever been current, so
  // that signal has not fired and the button would still be enabled.
  btnRemove->setEnabled(lbFiles->currentRow() >= 0);
  edtUsed->setText(main_.UsedNames());
  chkKeepOut->setEnabled(!main_.UsedNames().isEmpty());
  chkKeepOut->setChecked(main_.KeepUsedOut());
}

void TfrmTables::btnAddClick() {
  const QString path = QFileDialog::getOpenFileName(this, tr("Add a file of tables"), StartFolder(),
                                                    tr("Tables (*.json *.txt);;All files (*)"));
  if (path.isEmpty()) {
    return;
  }
  // Kept before the table is asked for, so the folder is remembered even when that second question
  // is cancelled.
  lastFolder_ = QFileInfo(path).absolutePath();
  TableFile file{QDir::toNativeSeparators(path), {}};
  // The suffix alone decides, in any case of letters: "a.JSON" goes in with no table named, while
  // "a.txt" or a file without a suffix is taken as a list for one table.
  if (!path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive)) {
    // A list an entry a line, for the table it is named after or one the user names.
    file.table = TableNamedByFile(path);
    if (file.table.isEmpty()) {
      bool chosen = false;
      file.table = QInputDialog::getItem(this, tr("Which table?"),
                                         tr("The table whose entries the list takes the place of:"),
                                         TableNames(), 0, true, &chosen);
      // The box can be edited, so the name may be typed or left blank. A blank one must stop here,
      // since an empty table would mark the list as a file of tables.
      if (!chosen || file.table.isEmpty()) {
        return;
      }
    }
  }
  main_.AddTableFile(file);
  Refresh();
  // Selecting the last row enables Remove for it. In an empty list this is row -1, which selects
  // nothing.
  lbFiles->setCurrentRow(lbFiles->count() - 1);
}

void TfrmTables::btnRemoveClick() {
  const int row = lbFiles->currentRow();
  // Without this, -1 would turn into a huge index in the cast below.
  if (row < 0) {
    return;
  }
  main_.RemoveTableFile(static_cast<std::size_t>(row));
  Refresh();
}

void TfrmTables::btnUsedClick() {
  // The file need not be there yet: the first name added makes it.
  const QString path = QFileDialog::getSaveFileName(
      this, tr("The campaign's used names"),
      main_.UsedNames().isEmpty() ? StartFolder() : main_.UsedNames(),
      tr("Names (*.txt);;All files (*)"), nullptr, QFileDialog::DontConfirmOverwrite);
  if (path.isEmpty()) {
    return;
  }
  lastFolder_ = QFileInfo(path).absolutePath();
  main_.SetUsedNames(QDir::toNativeSeparators(path));
  Refresh();
}

}  // namespace tald
