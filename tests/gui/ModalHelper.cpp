/*
 * A chain of 10 ms single-shot timers looks for a new topmost modal window and runs the next
 * answer on it. The timers also fire inside that window's own event loop, so an answer can act
 * while the test's call is still held up. Destroying the context object ends the chain.
 */
#include "ModalHelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QTimer>

namespace tald::testing {

ModalAnswers::ModalAnswers(std::vector<Answer> answers, int timeoutMs)
    : answers_(std::move(answers)),
      baseline_(QApplication::activeModalWidget()),
      deadline_(QDateTime::currentMSecsSinceEpoch() + timeoutMs),
      context_(std::make_unique<QObject>()) {
  QTimer::singleShot(10, context_.get(), [this] { Poll(); });
}

void ModalAnswers::Poll() {
  if (AllAnswered()) {
    return;
  }
  // A fresh timer for every poll: a timer does not fire again while its own
  // handler is still running, and an answer may run a nested modal loop.
  QTimer::singleShot(10, context_.get(), [this] { Poll(); });
  if (lastAnswered_ != nullptr && !lastAnswered_->isVisible()) {
    lastAnswered_ = nullptr;
  }
  QWidget* modal = QApplication::activeModalWidget();
  // A modal window that was already open at construction is the baseline and gets no answer.
  if (modal != nullptr && modal != baseline_ && modal != lastAnswered_ && modal->isVisible()) {
    MessageSeen seen;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      seen = {box->windowTitle(), box->text(), static_cast<int>(box->icon())};
    }
    seen_.push_back(seen);
    lastAnswered_ = modal;
    // The index moves on before the answer runs, so a poll in a loop nested inside it takes the
    // next answer.
    const Answer& answer = answers_[next_++];
    answer(modal);
    if (!modal->isVisible()) {
      lastAnswered_ = nullptr;
    }
    return;
  }
  if (QDateTime::currentMSecsSinceEpoch() > deadline_) {
    qWarning("a modal window that the test expected never came up");
    QCoreApplication::exit(1);
  }
}

void PressMessageButton(QWidget* box, const QString& label) {
  for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
    // A button reading "&Yes" matches the label "Yes".
    if (button->text().remove(QLatin1Char('&')) == label) {
      button->click();
      return;
    }
  }
}

}  // namespace tald::testing
