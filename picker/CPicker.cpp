#include "picker/CPicker.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "platform/Dialogs.h"
#include "platform/Font.h"

namespace tald {

using namespace platform;

TfrmPicker* frmPicker = nullptr;

namespace {

constexpr int kItemHeight = 13;

// The Pick-a-Name flow (names/, plain C++) asks in English; these are its words, which the
// picker shows in the window's language.
[[maybe_unused]] constexpr const char* kFlowWords[] = {
    QT_TRANSLATE_NOOP("tald::TfrmPicker", "Forename?"),
    QT_TRANSLATE_NOOP("tald::TfrmPicker", "Pick the character's forename."),
    QT_TRANSLATE_NOOP("tald::TfrmPicker", "Now pick the character's surname."),
};

// The second caption is the forename chosen and " who?".
QString Translated(const std::string& text) {
  const QString english = QString::fromStdString(text);
  if (const QLatin1String who(" who?"); english.endsWith(who)) {
    return TfrmPicker::tr("%1 who?").arg(english.chopped(who.size()));
  }
  return TfrmPicker::tr(text.c_str());
}

}  // namespace

TfrmPicker::TfrmPicker(QWidget* parent) : TForm(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFont(DesignFont());
  SetClientSize(392, 174);
  SetPosition(192, 107);

  btnOK = AddButton(tr("OK"), {45, 135, 76, 25}, mrOK);

  lbList = new QListWidget(this);
  lbList->setGeometry(180, 10, 201, 151);
  lbList->setSelectionMode(QAbstractItemView::SingleSelection);
  lbList->setSortingEnabled(false);
  lbList->setUniformItemSizes(true);
  lbList->viewport()->installEventFilter(this);

  lblText = new QLabel(QStringLiteral("lblText"), this);
  lblText->move(10, 30);
  lblText->adjustSize();
  NameListAfterPrompt();

  setTabOrder(btnOK, lbList);
  btnOK->setFocus();
}

int TfrmPicker::ItemIndex() const {
  const QModelIndexList rows = lbList->selectionModel()->selectedIndexes();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void TfrmPicker::ClearItems() { lbList->clear(); }

void TfrmPicker::AppendItem(const std::string& text) {
  auto* item = new QListWidgetItem(QString::fromStdString(text), lbList);
  item->setSizeHint(QSize(0, kItemHeight));
}

void TfrmPicker::SetCaption(const std::string& caption) { setWindowTitle(Translated(caption)); }

void TfrmPicker::SetPrompt(const std::string& prompt) {
  lblText->setText(Translated(prompt));
  lblText->setWordWrap(false);
  lblText->adjustSize();
  // The prompt stands left of the list; a translation longer than that room wraps under it.
  const int room = lbList->x() - lblText->x() - 5;
  if (lblText->width() > room) {
    lblText->setWordWrap(true);
    lblText->resize(room, lblText->heightForWidth(room));
  }
  NameListAfterPrompt();
}

void TfrmPicker::NameListAfterPrompt() {
  // The prompt beside the list says whether forenames or surnames are asked
  // for; a screen reader reaches the list without passing the label.
  lbList->setAccessibleName(lblText->text());
}

void TfrmPicker::ShowPicker() { ShowModal(); }

void TfrmPicker::FormClose(TCloseAction& action) {
  if (ItemIndex() == -1) {
    MessageDlg(tr("You must select an item from the list."), mtInformation, mbOK, 0);
    action = caNone;
  } else {
    action = caHide;
  }
}

bool TfrmPicker::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lbList->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    // Let the list take the click first (it selects the row under it), then
    // close once the event is done with.
    QTimer::singleShot(0, this, [this] { lbListDblClick(); });
  }
  return TForm::eventFilter(watched, event);
}

void TfrmPicker::lbListDblClick() { Close(); }

}  // namespace tald
