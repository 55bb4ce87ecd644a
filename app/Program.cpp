// The desktop program's entry: seed the dice, create the three windows and
// run until the main window closes.
#include <QApplication>
#include <QIcon>

#include "app/Lifetime.h"
#include "dice/Dice.h"
#include "platform/Dialogs.h"

int main(int argc, char* argv[]) {
  tald::Randomize();

  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("TALD Name Generator"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/tald/tald-name-generator.svg")));
  tald::SetDiceMessageSink(
      [](const std::string& message) { tald::platform::ShowMessage(QString::fromStdString(message)); });

  tald::StartProgram();
  const int status = QApplication::exec();
  tald::EndProgram();
  return status;
}
