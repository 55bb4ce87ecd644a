#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace tald::testing {

// What a message box said, recorded when it was answered.
struct MessageSeen {
  QString title;
  QString text;
  int icon = 0;
};

// Answers the modal windows that come up, in order: each answer runs on the
// next window that becomes the topmost modal one (the same dialog shown
// again counts anew once it has been hidden). Answers may open or close
// further modal windows. If the answers are not all used within the time
// limit, every event loop is ended so that the test fails instead of
// hanging.
class ModalAnswers {
 public:
  using Answer = std::function<void(QWidget* modal)>;
  explicit ModalAnswers(std::vector<Answer> answers, int timeoutMs = 5000);

  std::size_t Answered() const { return next_; }
  bool AllAnswered() const { return next_ == answers_.size(); }
  const std::vector<MessageSeen>& Seen() const { return seen_; }

 private:
  void Poll();

  std::vector<Answer> answers_;
  std::vector<MessageSeen> seen_;
  std::size_t next_ = 0;
  QWidget* baseline_;
  QWidget* lastAnswered_ = nullptr;
  qint64 deadline_;
  std::unique_ptr<QObject> context_;
};

// Presses the button of a message box whose text, mnemonic removed, is `label`.
void PressMessageButton(QWidget* box, const QString& label);

}  // namespace tald::testing
