#pragma once

#include <QGroupBox>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QRadioButton;

namespace tald::platform {

// A captioned group of radio buttons in one column. Item indexes count from
// 0 in the order of the items; Click is emitted when the user selects an
// item that was not selected, with the mouse or the keyboard.
class TRadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent);

  int ItemIndex() const;
  void SetItemIndex(int index);
  QRadioButton* Item(int index) const { return buttons_[static_cast<std::size_t>(index)]; }

 signals:
  void Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ArrangeItems();

  QButtonGroup* group_;
  std::vector<QRadioButton*> buttons_;
  bool settingIndex_ = false;
};

}  // namespace tald::platform
