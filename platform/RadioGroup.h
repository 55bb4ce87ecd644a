#pragma once

#include <QGroupBox>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QRadioButton;
class QScrollArea;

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
  int Count() const { return static_cast<int>(buttons_.size()); }
  // The width that shows the caption and every item whole in this group's frame and font: a
  // translation's longer words widen the window that holds the group.
  int WidthForTexts() const;

  // Puts `items` in place of the group's items, with none selected. Past `visibleRows` the
  // items scroll within the group, each row as high as one of `visibleRows`, and the item that
  // takes the focus is scrolled into sight, so the keyboard reaches every one.
  void SetItems(const QStringList& items, int visibleRows);

 signals:
  void Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ArrangeItems();
  void AddItems(const QStringList& items, QWidget* holder);
  bool eventFilter(QObject* watched, QEvent* event) override;

  QButtonGroup* group_;
  std::vector<QRadioButton*> buttons_;
  QScrollArea* scroll_ = nullptr;  // only while the items do not fit
  int visibleRows_ = 0;
  bool settingIndex_ = false;
};

}  // namespace tald::platform
