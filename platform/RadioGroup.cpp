/*
 * Keeps a column of radio buttons whose ids in an exclusive QButtonGroup equal their positions in
 * buttons_, so the checked id serves as the item index. The constructor and SetItems both fill the
 * column through AddItems and then place it with ArrangeItems, which also runs on each resize.
 * While scroll_ is set, the buttons live in its inner widget instead of in the group box.
 */
#include "platform/RadioGroup.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>

namespace tald::platform {

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)) {
  group_->setExclusive(true);
  AddItems(items, this);
  // A change of selection toggles two buttons, the old one off and the new one on; testing
  // `checked` makes that one Click.
  connect(group_, &QButtonGroup::idToggled, this, [this](int /*id*/, bool checked) {
    if (checked && !settingIndex_) {
      emit Click();
    }
  });
  ArrangeItems();
}

void TRadioGroup::AddItems(const QStringList& items, QWidget* holder) {
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], holder);
    group_->addButton(button, i);
    buttons_.push_back(button);
    // SetItems must set scroll_ before it calls this, or the new buttons would not report their
    // focus to eventFilter.
    if (scroll_ != nullptr) {
      button->installEventFilter(this);
    }
  }
}

void TRadioGroup::SetItems(const QStringList& items, int visibleRows) {
  // The buttons go before scroll_, which would delete those it holds and leave dangling pointers
  // here.
  for (QRadioButton* button : buttons_) {
    group_->removeButton(button);
    delete button;
  }
  buttons_.clear();
  delete scroll_;
  scroll_ = nullptr;
  QWidget* holder = this;
  // With any items, visibleRows must not be 0: ArrangeItems divides by it.
  if (items.size() > visibleRows) {
    visibleRows_ = visibleRows;
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll_->setFocusPolicy(Qt::NoFocus);
    holder = new QWidget;
    holder->setAutoFillBackground(false);
    scroll_->setWidget(holder);
    scroll_->viewport()->setAutoFillBackground(false);
  }
  AddItems(items, holder);
  ArrangeItems();
  // Children added to a parent that is already visible stay hidden until shown.
  if (scroll_ != nullptr) {
    scroll_->show();
  }
  for (QRadioButton* button : buttons_) {
    button->show();
  }
}

bool TRadioGroup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && scroll_ != nullptr) {
    if (auto* button = qobject_cast<QRadioButton*>(watched)) {
      scroll_->ensureWidgetVisible(button, 0, 0);
    }
  }
  return QGroupBox::eventFilter(watched, event);
}

int TRadioGroup::ItemIndex() const { return group_->checkedId(); }

void TRadioGroup::SetItemIndex(int index) {
  // setChecked emits idToggled before it returns, so the flag mutes Click for changes made by
  // code. An index out of range leaves the selection as it was.
  settingIndex_ = true;
  if (index >= 0 && index < static_cast<int>(buttons_.size())) {
    buttons_[static_cast<std::size_t>(index)]->setChecked(true);
  }
  settingIndex_ = false;
}

int TRadioGroup::WidthForTexts() const {
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  const QRect inside =
      style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
  const int frame = width() - inside.width();
  // The caption with the frame's line on either side of it, as the style draws it.
  int needed = fontMetrics().horizontalAdvance(title()) + 16;
  for (const QRadioButton* button : buttons_) {
    // The 3 is the left inset that ArrangeItems gives each button.
    needed = std::max(needed, button->sizeHint().width() + 3 + frame);
  }
  return needed;
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  ArrangeItems();
}

void TRadioGroup::ArrangeItems() {
  if (buttons_.empty()) {
    return;
  }
  // The items share the frame's inside evenly, one row each, as the classic
  // radio group lays them out.
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  const QRect inside =
      style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
  const int count = static_cast<int>(buttons_.size());
  if (scroll_ != nullptr) {
    scroll_->setGeometry(inside);
    // For example, 8 items with 5 visible rows in 100 pixels get 20-pixel rows in a 160-pixel
    // holder.
    const int rowHeight = inside.height() / visibleRows_;
    const int width = inside.width() - scroll_->verticalScrollBar()->sizeHint().width();
    scroll_->widget()->resize(width, rowHeight * count);
    scroll_->verticalScrollBar()->setSingleStep(rowHeight);
    for (int i = 0; i < count; ++i) {
      buttons_[static_cast<std::size_t>(i)]->setGeometry(3, i * rowHeight, width - 3, rowHeight);
    }
    return;
  }
  // The division rounds down: 3 items in 100 pixels get 33 each, leaving one pixel at the bottom.
  const int itemHeight = inside.height() / count;
  for (int i = 0; i < count; ++i) {
    buttons_[static_cast<std::size_t>(i)]->setGeometry(
        inside.left() + 3, inside.top() + i * itemHeight, inside.width() - 3, itemHeight);
  }
}

}  // namespace tald::platform
