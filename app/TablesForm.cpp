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

#include "app/Main.h"
#include "names/Catalogue.h"
#include "names/TablesInForce.h"
#include "platform/Font.h"

namespace tald {

namespace {

QString FromUtf8(std::string_view text) {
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

QString TableNamedByFile(const QString& path) {
  const Table* table = FindTableInForce(QFileInfo(path).completeBaseName().toStdString());
  return table != nullptr ? FromUtf8(table->name) : QString();
}

TfrmTables::TfrmTables(TfrmMain& main) : TForm(&main), main_(main) {
  setWindowTitle(QStringLiteral("Your tables"));
  setFont(platform::DesignFont());

  auto* lblFiles = new QLabel(QStringLiteral("Files in &force:"), this);
  lbFiles = new QListWidget(this);
  lbFiles->setAccessibleName(QStringLiteral("Files in force"));
  lblFiles->setBuddy(lbFiles);
  btnAdd = new QPushButton(QStringLiteral("&Add a file…"), this);
  btnRemove = new QPushButton(QStringLiteral("&Remove"), this);
  auto* lblUsed = new QLabel(QStringLiteral("Used &names:"), this);
  edtUsed = new QLineEdit(this);
  edtUsed->setReadOnly(true);
  edtUsed->setAccessibleName(QStringLiteral("Used names"));
  lblUsed->setBuddy(edtUsed);
  btnUsed = new QPushButton(QStringLiteral("&Choose…"), this);
  chkKeepOut = new QCheckBox(QStringLiteral("&Keep used names out"), this);
  btnClose = new QPushButton(QStringLiteral("C&lose"), this);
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
  grid->setRowStretch(3, 1);
  setFixedSize(460, 240);

  connect(btnAdd, &QPushButton::clicked, this, &TfrmTables::btnAddClick);
  connect(btnRemove, &QPushButton::clicked, this, &TfrmTables::btnRemoveClick);
  connect(btnUsed, &QPushButton::clicked, this, &TfrmTables::btnUsedClick);
  connect(chkKeepOut, &QCheckBox::toggled, this, [this](bool keep) {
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
    lbFiles->addItem(file.table.isEmpty()
                         ? file.path
                         : file.path + QStringLiteral(" (in place of ") + file.table + ')');
    lbFiles->item(lbFiles->count() - 1)->setToolTip(lbFiles->item(lbFiles->count() - 1)->text());
  }
  btnRemove->setEnabled(lbFiles->currentRow() >= 0);
  edtUsed->setText(main_.UsedNames());
  chkKeepOut->setEnabled(!main_.UsedNames().isEmpty());
  chkKeepOut->setChecked(main_.KeepUsedOut());
}

void TfrmTables::btnAddClick() {
  const QString path =
      QFileDialog::getOpenFileName(this, QStringLiteral("Add a file of tables"), QString(),
                                   QStringLiteral("Tables (*.json *.txt);;All files (*)"));
  if (path.isEmpty()) {
    return;
  }
  TableFile file{QDir::toNativeSeparators(path), {}};
  if (!path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive)) {
    // A list an entry a line, for the table it is named after or one the user names.
    file.table = TableNamedByFile(path);
    if (file.table.isEmpty()) {
      bool chosen = false;
      file.table = QInputDialog::getItem(
          this, QStringLiteral("Which table?"),
          QStringLiteral("The table whose entries the list takes the place of:"), TableNames(), 0,
          true, &chosen);
      if (!chosen || file.table.isEmpty()) {
        return;
      }
    }
  }
  main_.AddTableFile(file);
  Refresh();
  lbFiles->setCurrentRow(lbFiles->count() - 1);
}

void TfrmTables::btnRemoveClick() {
  const int row = lbFiles->currentRow();
  if (row < 0) {
    return;
  }
  main_.RemoveTableFile(static_cast<std::size_t>(row));
  Refresh();
}

void TfrmTables::btnUsedClick() {
  // The file need not be there yet: the first name added makes it.
  const QString path = QFileDialog::getSaveFileName(
      this, QStringLiteral("The campaign's used names"), main_.UsedNames(),
      QStringLiteral("Names (*.txt);;All files (*)"), nullptr, QFileDialog::DontConfirmOverwrite);
  if (path.isEmpty()) {
    return;
  }
  main_.SetUsedNames(QDir::toNativeSeparators(path));
  Refresh();
}

}  // namespace tald
