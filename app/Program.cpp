// The desktop program's entry: seed the dice, create the three windows and
// run until the main window closes.
#include <QApplication>
#include <QIcon>

#include "about/About.h"
#include "app/Main.h"
#include "dice/Dice.h"
#include "names/HumanLists.h"
#include "picker/CPicker.h"
#include "platform/Dialogs.h"

int main(int argc, char* argv[]) {
  tald::Randomize();

  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("TALD Name Generator"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/tald/tald-name-generator.svg")));
  tald::SetDiceMessageSink(
      [](const std::string& message) { tald::platform::ShowMessage(QString::fromStdString(message)); });

  tald::frmMain = new tald::TfrmMain;
  tald::frmAbout = new tald::TfrmAbout;
  tald::frmPicker = new tald::TfrmPicker;

  tald::frmMain->show();
  const int status = QApplication::exec();

  delete tald::frmPicker;
  delete tald::frmAbout;
  delete tald::frmMain;
  tald::ReleaseParents();
  tald::ReleaseNameLists();
  return status;
}
