#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "NameForms.h"
#include "dice/Random.h"

class QWidget;

namespace tald::testing {

struct WalkSettings {
  std::uint64_t seed = 0;
  // Steps the walk chooses; the windows still open after the last one are
  // then answered until only the main window is left.
  int steps = 0;
  // The walk fails, instead of hanging, when it has not ended by then.
  int deadlineSeconds = 0;
  // When set, every step is written to this file as it is taken.
  std::string tracePath;
  // Keeps every step's line for Log().
  bool keepLog = false;
  // The program's settings put the races of tests/cli/fixtures/own-races.json in force, and
  // the names of those races are held to their forms too.
  bool ownRaces = false;
};

// A seeded random walk over the running program: clicks, keys and close
// requests sent to whichever window is on top, with the program's state
// checked after every step. Every choice comes from the seed, and so do the
// dice, so a seed replays the same steps and the same names.
//
// Steps run one at a time from a low-priority posted event. A step that
// opens a modal window blocks in that window's event loop; the next step is
// already posted and runs inside that loop, on the window that is now on
// top. A window that the walk leaves alone for too long is answered by the
// watchdog part of the walk (a choice, OK, No or now and then Yes), so no
// window stays open for good.
class MonkeyWalk : public QObject {
 public:
  explicit MonkeyWalk(WalkSettings settings);
  ~MonkeyWalk() override;
  MonkeyWalk(const MonkeyWalk&) = delete;
  MonkeyWalk& operator=(const MonkeyWalk&) = delete;

  // Starts the program's windows, walks, and ends the program as its entry
  // does.
  void Run();

  bool Failed() const { return !failure_.empty(); }
  // The seed, where the walk failed, how to replay it and the last steps.
  std::string Report() const;
  std::string Summary() const;
  const std::vector<std::string>& Log() const { return log_; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class DialogKind { Picker, About, ExitQuestion, Refusal, Unknown };
  // Where a Pick a Name flow stands: each of its two showings is shown,
  // then chosen from.
  enum class PickStage { Idle, ForenameShown, ForenameChosen, SurnameShown, Returning };

  // One showing of a modal window, from its Show to its Hide.
  struct Showing {
    QPointer<QWidget> window;
    DialogKind kind;
    int age = 0;     // steps the walk has taken in it
    int budget = 0;  // steps the walk may take before the watchdog answers
  };

  struct Action {
    std::string what;
    std::function<void()> run;
  };

  struct Option {
    int weight;
    std::function<Action()> make;
  };

  // What the checks compare from one step to the next.
  struct Observed {
    int race = 0;
    int gender = 0;
    int region = 0;
    std::string text;
    std::string motherForename;
    std::int32_t motherMark = 0;
    std::string fatherForename;
    std::int32_t fatherMark = 0;
  };

  struct Record {
    int number;
    std::string what;
    std::string after;
  };

  // The walk.
  void PostTick();
  void Tick();
  void RunStep(QWidget* target, const std::string& where, Action action, bool counted);
  Action RandomAction(QWidget* target);
  Action Answer(const Showing& showing, bool gently);
  void Finish();

  // Steps, as a user makes them.
  int Below(int n);
  void Activate(QWidget* window);
  QWidget* FocusIn(QWidget* window) const;
  void FinishAnimatedClicks(QWidget* window);
  Action ClickRow(QWidget* list, bool twice);
  Action PressKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers,
                  const std::string& name);
  Action TypeLetter(QWidget* window, char letter);
  Action RequestClose(QWidget* window);
  void SendKey(QWidget* receiver, const std::function<void()>& send);

  // The program's life, as its entry runs it.
  void StartProgram();
  void EndProgram();
  void Attach();
  void OnProgramExited();

  // The checks.
  void Check(int number, int depth);
  void CheckStartState();
  void CheckPickResult();
  Observed Observe() const;
  std::string DescribeState() const;
  // Keeps the first failure, blamed on the step being checked or run.
  void Fail(const std::string& message);

  // The modal windows.
  void OnShown(QWidget* window);
  void OnHidden(QWidget* window);
  void InspectPicker();
  void OnPickerFinished();
  QWidget* TopDialog() const;
  std::string WhereIs(QWidget* window) const;

  void Note(int number, const std::string& what);
  void NoteAfter(int number, const std::string& after);
  std::string Recent() const;
  void WatchTime();

  WalkSettings settings_;
  Pcg32 chance_;
  SeededSource dice_;
  NameForms forms_;
  QEventLoop loop_;
  QTimer clock_;
  QElapsedTimer sinceStart_;
  QElapsedTimer sinceStep_;
  QElapsedTimer sinceListKey_;
  std::FILE* trace_ = nullptr;

  bool started_ = false;
  bool finished_ = false;
  std::atomic<int> stepsChosen_{0};  // steps counted against settings_.steps
  int stepNumber_ = 0;               // every step taken, watchdog answers and winding up included
  int windingSteps_ = 0;
  int depth_ = 0;  // steps that have not returned yet, one per nested event loop
  std::vector<int> activeSteps_;
  std::vector<Showing> showings_;

  // The model the checks hold the program to.
  Observed last_;
  bool regionChosen_ = false;
  std::string expectedText_;
  int randomClicks_ = 0;
  std::vector<NameForms::Roll> rolls_;  // since the last check
  bool userEdited_ = false;
  PickStage pickStage_ = PickStage::Idle;
  std::string pickForename_;
  std::string expectedPick_;
  bool exitConfirmed_ = false;
  QString versionLabel_;

  // What the walk has seen, for the summary.
  int answers_ = 0;
  int names_ = 0;
  int picks_ = 0;
  int aboutShowings_ = 0;
  int exitQuestions_ = 0;
  int restarts_ = 0;
  int refusals_ = 0;

  std::string failure_;
  int failedStep_ = 0;
  int reachedAtFailure_ = 0;
  int blame_ = 0;
  std::string programPath_;
  std::uint64_t digest_ = 14695981039346656037ULL;
  std::vector<std::string> log_;

  // The last steps, shared with the hang guard's thread.
  mutable std::mutex recentMutex_;
  std::deque<Record> recent_;
  std::atomic<int> ticks_{0};
  std::jthread hangGuard_;
};

}  // namespace tald::testing
