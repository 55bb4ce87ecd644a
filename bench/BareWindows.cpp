// The yardstick for the desktop program's start-up: the same three windows with the same
// widgets at the same places, and nothing else. No icon, no font of its own, no name lists, no
// version read, no centring; only the main window is shown. bench/startup.sh runs it beside the
// real program.
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

namespace {

// Lays the radio buttons out by hand, one under another in equal rows. `items` must not be empty,
// as the height is divided by their number.
void AddGroup(QWidget* parent, const QString& caption, const QStringList& items, QRect at) {
  auto* group = new QGroupBox(caption, parent);
  group->setGeometry(at);
  // 20 pixels are set aside for the caption and frame, and the division rounds down. Race, 101
  // high with 4 items, gets rows of (101 - 20) / 4 = 20, with tops at 16, 36, 56 and 76, so the
  // last ends at 96, inside the box.
  const int row = (at.height() - 20) / static_cast<int>(items.size());
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], group);
    button->setGeometry(5, 16 + i * row, at.width() - 8, row);
    // The first item starts chosen. Buttons with the same parent exclude each other, so each group
    // keeps a choice of its own.
    button->setChecked(i == 0);
  }
}

void AddButton(QWidget* parent, const QString& caption, QRect at) {
  (new QPushButton(caption, parent))->setGeometry(at);
}

void AddLabel(QWidget* parent, const QString& text, QPoint at) {
  auto* label = new QLabel(text, parent);
  label->move(at);
  // No layout sizes the label, so it takes the size its text needs; callers give only its top left
  // corner.
  label->adjustSize();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);

  QDialog main;
  main.setWindowTitle(QStringLiteral("TALD Name Generator"));
  // Positions are absolute, so the size has to hold them all: the right column ends at 215 + 86 =
  // 301, and the Region box at 30 + 161 = 191.
  main.setFixedSize(307, 195);
  AddGroup(&main, QStringLiteral("Race"),
           {QStringLiteral("Human"), QStringLiteral("Wood Elf"), QStringLiteral("Dwarf"),
            QStringLiteral("Halfling")},
           {5, 30, 81, 101});
  AddGroup(&main, QStringLiteral("Gender"), {QStringLiteral("Male"), QStringLiteral("Female")},
           {5, 135, 81, 56});
  AddGroup(&main, QStringLiteral("Region"),
           {QStringLiteral("The Empire"), QStringLiteral("Bretonnia"), QStringLiteral("Estalia"),
            QStringLiteral("Kislev"), QStringLiteral("Norsca"), QStringLiteral("Tilea"),
            QStringLiteral("The Wasteland")},
           {95, 30, 111, 161});
  (new QLineEdit(&main))->setGeometry(5, 5, 201, 21);
  AddButton(&main, QStringLiteral("&Random Name"), {215, 5, 86, 25});
  AddButton(&main, QStringLiteral("&Pick a Name"), {215, 35, 86, 25});
  AddButton(&main, QStringLiteral("&About"), {215, 135, 86, 25});
  AddButton(&main, QStringLiteral("E&xit"), {215, 165, 86, 25});

  // This dialog and the picker are built in full but stay hidden, so making their widgets counts
  // towards the time while showing them does not.
  QDialog about;
  about.setFixedSize(394, 234);
  AddLabel(&about, QStringLiteral("Version: "), {240, 168});
  AddLabel(&about, QStringLiteral("Credit line"), {72, 153});
  AddLabel(&about, QStringLiteral("Web address"), {25, 168});
  AddButton(&about, QStringLiteral("OK"), {314, 205, 75, 25});
  (new QLabel(&about))->setGeometry(5, 205, 301, 26);
  AddLabel(&about, QStringLiteral("Contact line"), {14, 183});
  AddLabel(&about, QStringLiteral("Where are the names from?"), {5, 5});
  auto* memo = new QPlainTextEdit(&about);
  memo->setGeometry(5, 20, 384, 126);
  memo->setReadOnly(true);

  QDialog picker;
  picker.setFixedSize(392, 174);
  AddButton(&picker, QStringLiteral("OK"), {45, 135, 76, 25});
  (new QListWidget(&picker))->setGeometry(180, 10, 201, 151);
  AddLabel(&picker, QStringLiteral("lblText"), {10, 30});

  main.show();
  // No button is connected to anything. The run ends when the main window is closed, as Qt quits
  // with the last visible window, and the dialogs are then destroyed before the application, with
  // the widgets they own.
  return QApplication::exec();
}
