// The desktop program's entry: seed the dice, create the three windows and
// run until the main window closes.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdint>

#include "app/Lifetime.h"
#include "app/WindowIconPixels.h"
#include "dice/Dice.h"
#include "platform/Dialogs.h"
#include "platform/Font.h"
#include "platform/Translations.h"

namespace {

// The icon comes as pixels made from the scalable picture at build time: loading the picture
// itself would pull in the SVG renderer, and decoding even a PNG costs time, before the first
// window shows.
QIcon WindowIcon() {
  QIcon icon;
  const auto add = [&icon](const std::uint32_t* pixels, int size) {
    icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(pixels), size, size,
                                             QImage::Format_ARGB32_Premultiplied)));
  };
  add(kWindowIcon16, kWindowIcon16Size);
  add(kWindowIcon32, kWindowIcon32Size);
  add(kWindowIcon48, kWindowIcon48Size);
  add(kWindowIcon64, kWindowIcon64Size);
  return icon;
}

}  // namespace

int main(int argc, char* argv[]) {
  tald::Randomize();

  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("TALD Name Generator"));
  // The windows in the user's language, Qt's own buttons and file dialog too; for English,
  // the source language, nothing is loaded.
  tald::platform::InstallSystemTranslators();
  QApplication::setWindowIcon(WindowIcon());
  // Every window sets the design font; making it the default too means that no widget lays
  // out its first text in the platform's font, which would be one more font to load.
  QApplication::setFont(tald::platform::DesignFont());
  tald::SetDiceMessageSink([](const std::string& message) {
    tald::platform::ShowMessage(QString::fromStdString(message));
  });

  tald::StartProgram();
  const int status = QApplication::exec();
  tald::EndProgram();
  return status;
}
