/*
 * Builds a fresh QMessageBox on the stack for each message, parented to the active window, and
 * blocks in exec() until it is answered. MessageDlg turns the clicked button into a modal result
 * of Forms.h, while ShowMessage reports nothing back. PlainToolTip opens no box and only converts
 * its text.
 */
#include "platform/Dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>

#include "platform/Forms.h"

namespace tald::platform {

int MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, int /*helpContext*/) {
  QMessageBox box(QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  if (type == mtConfirmation) {
    box.setWindowTitle(QCoreApplication::translate("MessageDlg", "Confirm"));
    box.setIcon(QMessageBox::Question);
  } else {
    box.setWindowTitle(QCoreApplication::translate("MessageDlg", "Information"));
    box.setIcon(QMessageBox::Information);
  }
  if (buttons == mbYesNo) {
    // Qt's own buttons, "&Yes" and "&No", in the language of Qt's catalogue ("&Ja", "&Nein").
    QPushButton* yes = box.addButton(QMessageBox::Yes);
    QPushButton* no = box.addButton(QMessageBox::No);
    box.setDefaultButton(yes);
    // Escape and the box's close button count as No, so dismissing the question never confirms it.
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? mrYes : mrNo;
  }
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
  return mrOK;
}

void ShowMessage(const QString& text) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(QApplication::applicationName());
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
}

QString PlainToolTip(const QString& text) {
  // WhiteSpaceNormal lets the converted text wrap at its spaces, so a long one need not become a
  // single wide line.
  return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

}  // namespace tald::platform
