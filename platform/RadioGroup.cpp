#include "platform/RadioGroup.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QRadioButton>

namespace tald::platform {

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)) {
  group_->setExclusive(true);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    group_->addButton(button, i);
    buttons_.push_back(button);
  }
  connect(group_, &QButtonGroup::idToggled, this, [this](int /*id*/, bool checked) {
    if (checked && !settingIndex_) {
      emit Click();
    }
  });
  ArrangeItems();
}

int TRadioGroup::ItemIndex() const { return group_->checkedId(); }

void TRadioGroup::SetItemIndex(int index) {
  settingIndex_ = true;
  if (index >= 0 && index < static_cast<int>(buttons_.size())) {
    buttons_[static_cast<std::size_t>(index)]->setChecked(true);
  }
  settingIndex_ = false;
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  ArrangeItems();
}

void TRadioGroup::ArrangeItems() {
  if (buttons_.empty()) {
    return;
  }
  // The items share the height below the caption evenly, as the classic
  // radio group lays them out.
  const int top = fontMetrics().height() + 2;
  const int count = static_cast<int>(buttons_.size());
  const int itemHeight = (height() - top - 4) / count;
  for (int i = 0; i < count; ++i) {
    buttons_[static_cast<std::size_t>(i)]->setGeometry(8, top + i * itemHeight, width() - 12,
                                                       itemHeight);
  }
}

}  // namespace tald::platform
