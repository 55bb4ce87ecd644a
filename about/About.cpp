/*
 * Builds the window that shows where the name tables come from, the running version, the credits
 * and the contact texts. The constructor makes every control as a child of the form, so Qt frees
 * them with it, and then calls FormCreate, which needs the version label to exist. StartProgram
 * creates the one instance, and the main window shows that same instance modally at each click on
 * its About button.
 */
#include "about/About.h"

#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <string>

#include "about/version/VersionString.h"
#include "platform/Font.h"

#ifndef TALD_CREDIT_TEXT
// The build may define this text and the two below itself. Each must be a plain string literal,
// because QStringLiteral joins its own prefix to it at compile time.
#define TALD_CREDIT_TEXT "TALD Name Generator, 2026"
#endif
#ifndef TALD_WEBSITE_TEXT
#define TALD_WEBSITE_TEXT "https://tald-names.example"
#endif
#ifndef TALD_CONTACT_TEXT
#define TALD_CONTACT_TEXT "We welcome comments and feedback: feedback@tald-names.example"
#endif

namespace tald {

using namespace platform;

// Null outside the span between StartProgram and EndProgram. The main window's About button
// dereferences it, so it has to be set before that button can be clicked.
TfrmAbout* frmAbout = nullptr;

namespace {

// Where each table's names come from, by race and, for humans, by region
// in the order of the main window's Region group. Translated whole, the books' titles kept as
// they are printed.
constexpr const char* kSourcesText =
    QT_TRANSLATE_NOOP("tald::TfrmAbout",
                      "Human:\n"
                      "  Random Name:\n"
                      "    The Empire\n"
                      "      Forename - TALD Core Rulebook, table of common forenames\n"
                      "      Surname - TALD Core Rulebook, table of family names\n"
                      "    Bretonnia\n"
                      "      TALD Regional Supplement: The Courts of Bretonnia\n"
                      "    Estalia\n"
                      "      TALD Regional Supplement: The Southern Kingdoms\n"
                      "    Kislev\n"
                      "      TALD Regional Supplement: The Steppe and the Frost\n"
                      "    Norsca\n"
                      "      Forename - TALD Regional Supplement: Raiders of the North\n"
                      "      Surname - TALD Core Rulebook, table of family names\n"
                      "    Tilea\n"
                      "      TALD Regional Supplement: The Southern Kingdoms\n"
                      "    The Wasteland\n"
                      "      TALD Regional Supplement: Ports of the Wasteland\n"
                      "\n"
                      "  Pick a Name:\n"
                      "    The Empire\n"
                      "      TALD Game Master's Companion, name lists\n"
                      "    Bretonnia\n"
                      "      TALD Regional Supplement: The Courts of Bretonnia\n"
                      "    Estalia\n"
                      "      TALD Regional Supplement: The Southern Kingdoms\n"
                      "    Kislev\n"
                      "      TALD Regional Supplement: The Steppe and the Frost\n"
                      "    Tilea\n"
                      "      TALD Regional Supplement: The Southern Kingdoms\n"
                      "    The Wasteland\n"
                      "      TALD Regional Supplement: Ports of the Wasteland\n"
                      "    \n"
                      "Wood Elf:\n"
                      "  TALD Bestiary and Peoples, the elven tongue\n"
                      "\n"
                      "Dwarf:\n"
                      "  TALD Bestiary and Peoples, dwarf holds and clans\n"
                      "\n"
                      "Halfling:\n"
                      "  No TALD book gives Halfling names, so these were\n"
                      "  gathered from other places instead:\n"
                      "  - old country parish registers\n"
                      "  - lists of traditional English given names\n"
                      "  - the names of hedgerow plants and field herbs\n"
                      "  - the field and farm names of rural shires");

// The bold font is set before adjustSize, which measures the text with it. A child label leaves
// its background unpainted by default, so the grey shows only because autoFillBackground is on.
// Setting both colours keeps the text black on grey whatever the desktop's palette.
QLabel* MakeBoldLabel(const QString& text, QPoint at, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont font = DesignFont();
  font.setBold(true);
  label->setFont(font);
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  label->setPalette(palette);
  label->move(at);
  label->adjustSize();
  return label;
}

}  // namespace

TfrmAbout::TfrmAbout(QWidget* parent) : TForm(parent) {
  // CustomizeWindowHint drops the default title bar buttons, so only the hints listed here apply
  // and there is no minimise or maximise button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
  setWindowTitle(QStringLiteral("TALD Name Generator"));
  setFont(DesignFont());
  SetClientSize(394, 234);

  // Only the prefix for now; FormCreate appends the number. The website label shares this row from
  // x = 25, so a website text wider than 215 pixels would reach x = 240 and cover the version.
  lblVersion = MakeBoldLabel(tr("Version: "), {240, 168}, this);
  lblCredit = MakeBoldLabel(QStringLiteral(TALD_CREDIT_TEXT), {72, 153}, this);
  lblWebsite = MakeBoldLabel(QStringLiteral(TALD_WEBSITE_TEXT), {25, 168}, this);

  btnOK = AddButton(tr("OK"), {314, 205, 75, 25});
  connect(btnOK, &QPushButton::clicked, this, &TfrmAbout::btnOKClick);

  Image1 = new QLabel(this);
  Image1->move(5, 205);
  // The ":/" path reads from the resources built into the program, not from disk. The label takes
  // the picture's size afterwards.
  Image1->setPixmap(QPixmap(QStringLiteral(":/tald/banner.bmp")));
  Image1->adjustSize();
  Image1->setAccessibleName(tr("TALD Name Generator, in gold letters between two dice"));

  lblEmail = MakeBoldLabel(QStringLiteral(TALD_CONTACT_TEXT), {14, 183}, this);

  lblWhere = new QLabel(tr("Where are the names from?"), this);
  lblWhere->move(5, 5);
  lblWhere->adjustSize();

  moWhere = new QPlainTextEdit(this);
  moWhere->setGeometry(5, 20, 384, 126);
  moWhere->setReadOnly(true);
  moWhere->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  moWhere->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  moWhere->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // The whole text is one lookup key, in the context given at kSourcesText. Changing a single
  // character there shows the English until the translations are updated.
  moWhere->setPlainText(tr(kSourcesText));
  moWhere->moveCursor(QTextCursor::Start);
  // Named after the label above it, which a screen reader would not pass
  // on the way to the text.
  moWhere->setAccessibleName(lblWhere->text());

  setTabOrder(btnOK, moWhere);
  btnOK->setFocus();

  FormCreate();
}

void TfrmAbout::FormCreate() {
  CentreOnScreen(*this);
  std::string version;
  GetVersionString(version);
  // Appends to the prefix, so a second call would repeat the number. Without version information
  // the string stays empty and the label reads just "Version: ". The label was sized for the
  // prefix alone, hence the new adjustSize.
  lblVersion->setText(lblVersion->text() + QString::fromStdString(version));
  lblVersion->adjustSize();
}

void TfrmAbout::btnOKClick() { Close(); }

}  // namespace tald
