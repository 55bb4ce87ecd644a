/*
 * Drives the program's main window with seeded random clicks, keys and close requests, checking
 * its state after each step against name tables, dice rolls and the last state seen. Run starts
 * the program and an event loop; each Tick posts the next before running one step through RunStep,
 * so steps nest inside the modal windows they open. The event filter keeps showings_ as the stack
 * of open dialogs, which decides where the next step lands and when a dialog is answered. The
 * first failure stops the random steps, and the windows still open are answered. A timer and a
 * guard thread catch stalls and hangs.
 */
#include "MonkeyWalk.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimerEvent>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <condition_variable>

#include "about/About.h"
#include "app/Lifetime.h"
#include "app/Main.h"
#include "dice/Dice.h"
#include "names/HumanLists.h"
#include "names/Race.h"
#include "picker/CPicker.h"
#include "platform/RadioGroup.h"
#include "support/Regions.h"

namespace tald::testing {

namespace {

// A type of its own lets event() tell the walk's ticks from the other events delivered to this
// object.
const QEvent::Type kTickEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// Note drops the oldest record once it holds more than this, which bounds the step list in a
// failure or hang report.
constexpr std::size_t kRecentSteps = 20;
// Steps that answer the windows still open once the walk has ended.
constexpr int kMaxWindingSteps = 200;
// No step in this long means a step is stuck in an event loop of a window
// that is no longer shown.
constexpr int kStallSeconds = 20;
// No event handled in this long means the program is stuck outside any
// event loop; the guard's thread then reports and aborts.
constexpr int kHangSeconds = 60;
// The walk's choices and the dice draw from separate sequences of the seed.
constexpr std::uint64_t kWalkStream = 0x5851f42d4c957f2dULL;

// Both texts are compared whole with a message box's text to decide which dialog came up. If the
// program's wording changes, OnShown files the box under Unknown and the walk fails.
const char* const kExitQuestion = "Are you sure you want to Exit?";
const char* const kRefusal = "You must select an item from the list.";
// These two arrays are indexed by the item position in their radio groups, so their order has to
// follow the order of the items on the form.
const char* const kGenders[] = {"Male", "Female"};
const char* const kRegions[] = {"The Empire", "Bretonnia", "Estalia",      "Kislev",
                                "Norsca",     "Tilea",     "The Wasteland"};

// Scrambles the seed for the dice, so that dice_ and chance_, both started from the same number,
// do not begin alike. Seeds that differ by one give widely different results.
std::uint64_t SplitMix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30U)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27U)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31U);
}

// FNV-1a over every step and every state after one: two runs with equal
// digests took the same walk.
void AddToDigest(std::uint64_t& digest, const std::string& line) {
  // The cast keeps bytes above 127 from being sign-extended on platforms where char is signed,
  // which would change the digest from one platform to another.
  for (const char c : line) {
    digest = (digest ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  }
}

// Works on a copy, because remove edits the string in place. "E&xit" becomes "Exit".
std::string Plain(const QString& caption) { return QString(caption).remove('&').toStdString(); }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

template <typename T>
const char* NameIn(const T& names, int index) {
  // A group with no item chosen reports -1, which ends up as "?" here instead of an out-of-range
  // read.
  return index >= 0 && index < static_cast<int>(std::size(names)) ? names[index] : "?";
}

std::string RaceName(int code) {
  const Race* race = RaceOfItem(code);
  return race == nullptr ? "?" : std::string(race->choice.caption);
}

// Names a widget for the log. These names reach the digest through Note, so changing one changes
// the digest of an otherwise identical walk.
std::string NameOf(const QWidget* widget) {
  if (frmMain != nullptr && widget == frmMain->edtName) {
    return "edtName";
  }
  // Tested before the general button case, since a radio button is a QAbstractButton too and would
  // lose its group title there. The title tells apart items of the same text in different groups.
  if (auto* radio = qobject_cast<const QRadioButton*>(widget)) {
    const auto* group = qobject_cast<const QGroupBox*>(radio->parentWidget());
    return (group != nullptr ? group->title().toStdString() + ":" : "") + Plain(radio->text());
  }
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    return Plain(button->text());
  }
  if (qobject_cast<const QListWidget*>(widget) != nullptr) {
    return "lbList";
  }
  if (qobject_cast<const QPlainTextEdit*>(widget) != nullptr) {
    return "moWhere";
  }
  return widget->metaObject()->className();
}

// Compares captions without their ampersands, so "Yes" also finds "&Yes". Returns the first match,
// or null, which callers in Answer turn into another way of closing the box.
QAbstractButton* ButtonLabelled(QWidget* window, const std::string& label) {
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (Plain(button->text()) == label) {
      return button;
    }
  }
  return nullptr;
}

// The letters underlined in the window's button captions.
std::string MnemonicsOf(QWidget* window) {
  // A letter shared by two buttons appears twice and is then drawn twice as often.
  std::string letters;
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    const QString text = button->text();
    const auto amp = text.indexOf('&');
    // An ampersand at the very end underlines nothing, and text[amp + 1] would lie past the end of
    // the caption.
    if (button->isVisible() && amp >= 0 && amp + 1 < text.size()) {
      letters += static_cast<char>(text[amp + 1].toLower().toLatin1());
    }
  }
  return letters;
}

// Takes lower-case a to z only: 'c' is 2 past 'a' and gives Key_A + 2, which is Key_C.
Qt::Key KeyOfLetter(char letter) { return static_cast<Qt::Key>(Qt::Key_A + (letter - 'a')); }

// Keys and clicks that no widget takes are the walk's everyday business, and
// the offscreen platform notes every message box it cannot size; a line
// about each would drown the output.
QtMessageHandler previousHandler = nullptr;

// Drops two kinds of warning by their text and hands everything else to the handler that was
// installed before, if there was one.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg &&
      (message.contains(QLatin1String("not accepted by receiving widget")) ||
       message.contains(QLatin1String("does not support propagateSizeHints")))) {
    return;
  }
  if (previousHandler != nullptr) {
    previousHandler(type, context, message);
  }
}

}  // namespace

// The random sources are seeded from settings_, not from the parameter, which has been moved from
// by then. Members are initialised in the order the class declares them, so settings_ has to be
// declared ahead of chance_ and dice_.
MonkeyWalk::MonkeyWalk(WalkSettings settings)
    : settings_(std::move(settings)),
      chance_(settings_.seed, kWalkStream),
      dice_(SplitMix(settings_.seed)) {
  if (settings_.ownRaces) {
    forms_.AddTheFixturesOwnRaces();
  }
  connect(&clock_, &QTimer::timeout, this, [this] { WatchTime(); });
}

// The trace stays open after Run returns and is closed here, which also writes out the lines
// NoteAfter left in the buffer.
MonkeyWalk::~MonkeyWalk() {
  if (trace_ != nullptr) {
    std::fclose(trace_);
  }
}

// ---------------------------------------------------------------- the walk

void MonkeyWalk::Run() {
  // If the file cannot be opened, trace_ is null and the walk goes on without a trace, since Note
  // and NoteAfter test the pointer before writing.
  if (!settings_.tracePath.empty()) {
    trace_ = std::fopen(settings_.tracePath.c_str(), "w");
  }
  // This object and the roll observer after it live until Run returns, so they span the program's
  // start, the walk and the program's end.
  ScopedRandomSource dice(dice_);
  ScopedRollObserver rolls([this](std::int32_t count, std::int32_t sides, std::int32_t total) {
    rolls_.push_back({count, sides, total});
  });
  // Type-to-find in the picker's list joins keys that come within this
  // interval of each other, so its outcome would hang on the machine's
  // speed; see SendKey.
  const int inputInterval = QApplication::keyboardInputInterval();
  QApplication::setKeyboardInputInterval(0);
  previousHandler = qInstallMessageHandler(QuietHandler);
  // Installed on the application, the filter sees the events of every object in this thread. It
  // ignores shows and hides until started_ is set, so windows shown during the program's start are
  // not taken for dialogs.
  qApp->installEventFilter(this);

  // Stored before the guard thread starts, because that thread prints it in its replay line.
  programPath_ = QCoreApplication::applicationFilePath().toStdString();
  StartProgram();
  CheckStartState();

  // Watches from a thread of its own, since nothing on the main thread can run while that thread
  // is stuck. What it reads is fixed by now (seed, path), loaded atomically (ticks_, stepsChosen_)
  // or read under a lock (Recent). Keep to that when adding to the report.
  hangGuard_ = std::jthread([this](std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    int seen = -1;
    auto quietSince = std::chrono::steady_clock::now();
    while (!stop.stop_requested()) {
      // The predicate is always false, so this is a one-second sleep that a stop request cuts
      // short. The mutex is local and guards no data; it is there because the wait needs a lock.
      wake.wait_for(lock, stop, std::chrono::seconds(1), [] { return false; });
      const int now = ticks_.load();
      if (now != seen) {
        seen = now;
        quietSince = std::chrono::steady_clock::now();
      } else if (std::chrono::steady_clock::now() - quietSince >
                 std::chrono::seconds(kHangSeconds)) {
        std::fprintf(stderr,
                     "monkey: seed %llu: the program has handled no event for %d s\n"
                     "replay: TALD_MONKEY_SEED=%llu TALD_MONKEY_STEPS=%d %s walk\n"
                     "the last steps (=> the state after each):\n%s",
                     static_cast<unsigned long long>(settings_.seed), kHangSeconds,
                     static_cast<unsigned long long>(settings_.seed), stepsChosen_.load(),
                     programPath_.c_str(), Recent().c_str());
        // Flushed by hand, because abort gives no promise to write out buffered output.
        std::fflush(stderr);
        std::abort();
      }
    }
  });

  // The three stopwatches start before the clock and the first tick, since WatchTime and SendKey
  // read their elapsed times.
  sinceStart_.start();
  sinceStep_.start();
  sinceListKey_.start();
  clock_.start(500);
  started_ = true;
  // One post is enough to start the walk: each Tick that does not find it finished posts the next.
  PostTick();
  loop_.exec();
  // Finish and the two forced exits set finished_ before they leave the loop, so finding it false
  // means something else ended the loop.
  if (!finished_) {
    Fail("the walk's event loop was ended from outside");
  }
  // No more ticks come once the loop has ended, and a guard left running would take a long quiet
  // for a hang. Joining it here also means that EndProgram runs unwatched.
  clock_.stop();
  hangGuard_.request_stop();
  hangGuard_.join();
  qApp->removeEventFilter(this);

  // Skipped after a failure, because a forced exit can leave windows open and the first failure is
  // the one to report.
  if (!Failed()) {
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr) {
      Fail("a modal window is still open after the walk: " + WhereIs(modal));
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible() && window != frmMain) {
        Fail("a window is still shown after the walk: " + WhereIs(window));
      }
    }
  }
  // Ends the program while the quiet message handler is still installed, so that warnings raised
  // by the shutdown are filtered as well.
  EndProgram();
  qInstallMessageHandler(previousHandler);
  QApplication::setKeyboardInputInterval(inputInterval);
}

// postEvent takes ownership of the event, so the new here has no matching delete.
void MonkeyWalk::PostTick() {
  QCoreApplication::postEvent(this, new QEvent(kTickEvent), Qt::LowEventPriority);
}

bool MonkeyWalk::event(QEvent* event) {
  if (event->type() == kTickEvent) {
    Tick();
    return true;
  }
  return QObject::event(event);
}

// Takes at most one step. With no dialog open the step goes to the main window, otherwise to the
// top dialog, where it is either a random action or, once the dialog's budget is spent, an answer
// meant to close it. It can be entered again while an earlier call is still inside RunStep.
void MonkeyWalk::Tick() {
  if (finished_) {
    return;
  }
  ++ticks_;
  // The next step is posted before this one runs: if this one opens a modal
  // window, the next runs inside that window's event loop. Being of low
  // priority, it also waits for what this step has posted.
  PostTick();
  // A window destroyed without a Hide event leaves an entry with a null pointer. It has to go
  // before the count below, or it would pass for an open window.
  std::erase_if(showings_, [](const Showing& showing) { return showing.window.isNull(); });
  // Each step still under way waits in the event loop of one open window.
  // More of them than windows means one of those windows has closed and its
  // step is on the way back: it goes first, as it would for a user.
  if (depth_ > static_cast<int>(showings_.size())) {
    // Say a main-window step opened the picker and a picker step opened the refusal: depth_ is 2
    // with two showings. Once the refusal is hidden there is one showing, and ticks do nothing
    // until the step that opened it has returned and depth_ is 1.
    return;
  }
  QWidget* top = TopDialog();
  QWidget* target = top != nullptr ? top : frmMain;
  // Done before an action is built, because FocusIn and the answer to the About window read the
  // focus, which follows the active window.
  Activate(target);
  // Winding down: dialogs are answered one by one from the top, and the walk finishes once none is
  // open and no step is still under way.
  if (Failed() || stepsChosen_ >= settings_.steps) {
    if (top == nullptr) {
      if (depth_ == 0) {
        Finish();
      }
      return;
    }
    // exit(1) ends every event loop of this thread, those of open dialogs included, which
    // loop_.exit could not do. Setting finished_ first turns any tick still to come into a no-op.
    // After an earlier failure this message is dropped, but the exit still happens.
    if (++windingSteps_ > kMaxWindingSteps) {
      Fail("the windows still open after the walk would not close: " + WhereIs(top));
      finished_ = true;
      QCoreApplication::exit(1);
      return;
    }
    // Passing false keeps winding steps out of stepsChosen_. They still get a number and a place
    // in the log and digest.
    RunStep(top, WhereIs(top), Answer(showings_.back(), true), false);
    return;
  }
  if (top == nullptr) {
    RunStep(target, "main", RandomAction(target), true);
    return;
  }
  // A budget of 3 allows random actions at ages 0, 1 and 2, and the fourth step answers; a budget
  // of 0 answers at once. The reference must not be used once RunStep has started, since the
  // action may add to showings_ or erase from it.
  Showing& showing = showings_.back();
  const bool answer = showing.age >= showing.budget;
  ++showing.age;
  Action action = answer ? Answer(showing, false) : RandomAction(top);
  if (answer) {
    ++answers_;
    action.what = "watchdog: " + action.what;
  }
  RunStep(top, WhereIs(top), std::move(action), true);
}

// The number is kept in a local, because steps nested inside action.run() advance stepNumber_. If
// step 12 opens the picker and steps 13 to 15 run in it, Check and NoteAfter for 12 come after
// those for 15.
void MonkeyWalk::RunStep(QWidget* target, const std::string& where, Action action, bool counted) {
  const int number = ++stepNumber_;
  if (counted) {
    ++stepsChosen_;
  }
  sinceStep_.restart();
  Note(number, where + ": " + action.what);
  // The action may destroy its own window, as a message box is when it closes; the guarded pointer
  // then turns null.
  QPointer<QWidget> window = target;
  ++depth_;
  activeSteps_.push_back(number);
  action.run();
  // Runs while the step still counts as active, because the click it delivers can open a dialog
  // whose steps nest inside this one.
  FinishAnimatedClicks(window);
  activeSteps_.pop_back();
  --depth_;
  // Receives the depth without this step, so 0 means that no outer step is waiting in a dialog's
  // event loop.
  Check(number, depth_);
  NoteAfter(number, DescribeState());
}

void MonkeyWalk::Finish() {
  finished_ = true;
  loop_.exit(0);
}

// Draws from the walk's own sequence, in the range 0 to n - 1. n has to be positive: a negative
// one would become a huge unsigned bound, and for 0 there is no value to give.
int MonkeyWalk::Below(int n) {
  return static_cast<int>(UniformBelow(chance_, static_cast<std::uint32_t>(n)));
}

// Collects weighted options, draws one and builds just that one. Options are stored as makers, so
// the losers draw nothing from chance_. The order of the options, their weights and each draw
// decide where a seed leads: changing any of them gives old seeds a different walk.
MonkeyWalk::Action MonkeyWalk::RandomAction(QWidget* target) {
  std::vector<Option> options;
  const auto add = [&options](int weight, std::function<Action()> make) {
    options.push_back({weight, std::move(make)});
  };
  // The position is fixed when the action is built, so the logged text and the click that follows
  // agree.
  const auto click = [this](QWidget* widget, bool onIndicator) -> Action {
    // Radio items mostly on their indicator, where a user aims; otherwise
    // anywhere on the control, which for a radio item may miss its text.
    const QPoint at = onIndicator ? QPoint(8, widget->height() / 2)
                                  : QPoint(Below(widget->width()), Below(widget->height()));
    return {
        "click " + NameOf(widget) + " at " + std::to_string(at.x()) + "," + std::to_string(at.y()),
        [widget, at] { QTest::mouseClick(widget, Qt::LeftButton, {}, at); }};
  };

  for (QWidget* widget : target->findChildren<QWidget*>()) {
    if (!widget->isVisible()) {
      continue;
    }
    // Greyed controls get the odd click too: nothing may come of it.
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
      add(radio->isEnabled() ? 6 : 1, [=, this] { return click(radio, Below(10) < 7); });
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
      // Enabled buttons outside the main form, such as those of message boxes, keep this weight.
      // The greyed case is tested first, so a greyed btnPick weighs 1 and not 4.
      int weight = 3;
      if (!button->isEnabled()) {
        weight = 1;
      } else if (button == frmMain->btnRandom) {
        weight = 16;
      } else if (button == frmMain->btnPick) {
        weight = 4;
      } else if (button == frmMain->btnAbout || button == frmMain->btnExit) {
        weight = 1;
      }
      add(weight, [=] { return click(button, false); });
    } else if (qobject_cast<QLineEdit*>(widget) != nullptr ||
               qobject_cast<QPlainTextEdit*>(widget) != nullptr) {
      add(2, [=] { return click(widget, false); });
    } else if (qobject_cast<QListWidget*>(widget) != nullptr) {
      // A single click is six times as likely as the double click added next.
      add(12, [=, this] { return ClickRow(widget, false); });
      add(2, [=, this] { return ClickRow(widget, true); });
    }
  }

  QWidget* focus = FocusIn(target);
  const auto key = [&](int weight, int code, Qt::KeyboardModifiers modifiers, const char* name) {
    add(weight, [=, this] { return PressKey(target, code, modifiers, name); });
  };
  key(5, Qt::Key_Tab, Qt::NoModifier, "Tab");
  key(3, Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab");
  key(3, Qt::Key_Down, Qt::NoModifier, "Down");
  key(2, Qt::Key_Up, Qt::NoModifier, "Up");
  key(1, Qt::Key_Left, Qt::NoModifier, "Left");
  key(1, Qt::Key_Right, Qt::NoModifier, "Right");
  key(4, Qt::Key_Space, Qt::NoModifier, "Space");
  key(2, Qt::Key_Return, Qt::NoModifier, "Return");
  key(1, Qt::Key_Enter, Qt::KeypadModifier, "Enter");
  key(1, Qt::Key_Escape, Qt::NoModifier, "Escape");
  key(1, Qt::Key_Backspace, Qt::NoModifier, "Backspace");
  // The paging keys are offered only while the list has the focus.
  if (qobject_cast<QListWidget*>(focus) != nullptr) {
    key(2, Qt::Key_PageDown, Qt::NoModifier, "PageDown");
    key(1, Qt::Key_PageUp, Qt::NoModifier, "PageUp");
    key(1, Qt::Key_Home, Qt::NoModifier, "Home");
    key(1, Qt::Key_End, Qt::NoModifier, "End");
  }
  add(3, [=, this] {
    static constexpr char kLetters[] = "aeiknrsxyz";
    // The size of the array counts the closing zero byte, so 11 - 1 gives a draw from 0 to 9 over
    // the ten letters.
    return TypeLetter(target, kLetters[Below(static_cast<int>(std::size(kLetters)) - 1)]);
  });
  // Left out when nothing is underlined, since the maker would then draw from an empty range.
  if (const std::string mnemonics = MnemonicsOf(target); !mnemonics.empty()) {
    add(3, [=, this] {
      const char letter =
          mnemonics[static_cast<std::size_t>(Below(static_cast<int>(mnemonics.size())))];
      return PressKey(target, KeyOfLetter(letter), Qt::AltModifier,
                      std::string("Alt+") + static_cast<char>(letter - 'a' + 'A'));
    });
  }
  // Any letter, underlined or not, so combinations that belong to no visible button are tried too.
  add(1, [=, this] {
    const char letter = static_cast<char>('a' + Below(26));
    return PressKey(target, KeyOfLetter(letter), Qt::AltModifier,
                    std::string("Alt+") + static_cast<char>(letter - 'a' + 'A'));
  });
  add(target == frmMain ? 1 : 2, [=, this] { return RequestClose(target); });

  // The roll walks down the weights. With weights 6, 3 and 2 the total is 11; a roll of 7 is not
  // under 6, drops to 1, and 1 is under 3, so the second option is taken.
  int total = 0;
  for (const Option& option : options) {
    total += option.weight;
  }
  int roll = Below(total);
  for (const Option& option : options) {
    if (roll < option.weight) {
      return option.make();
    }
    roll -= option.weight;
  }
  // A roll below the total is used up inside the loop, so this return is just the fallback the
  // function needs. The list is not empty, because the keys above are added unconditionally.
  return options.back().make();
}

// Builds an action meant to end the given dialog. With gently set, as during winding down, it
// takes the plainest way out and answers No to the exit question; otherwise it draws among several
// ways, some of which can leave the picker open.
MonkeyWalk::Action MonkeyWalk::Answer(const Showing& showing, bool gently) {
  QWidget* window = showing.window;
  const auto press = [](QAbstractButton* button) -> Action {
    return {"click " + NameOf(button), [button] { QTest::mouseClick(button, Qt::LeftButton); }};
  };
  // Joins two actions into one step, so no tick comes between choosing a row and closing the
  // picker unless the first action itself runs an event loop.
  const auto then = [](Action first, Action second) -> Action {
    return {first.what + ", then " + second.what, [first, second] {
              first.run();
              second.run();
            }};
  };
  switch (showing.kind) {
    case DialogKind::Picker: {
      QWidget* list = frmPicker->lbList;
      if (gently) {
        // Chooses a row only when there is none yet, because OK without one brings up the refusal
        // and winding down would need more steps.
        return frmPicker->ItemIndex() < 0 ? then(ClickRow(list, false), press(frmPicker->btnOK))
                                          : press(frmPicker->btnOK);
      }
      // Of the eight values, 0 to 3 choose a row and press OK, 4 and 5 choose a row and close the
      // window, 6 double-clicks a row and 7 presses OK alone.
      const int how = Below(8);
      if (how == 7) {
        // OK as it stands: with no row chosen yet the picker refuses.
        return press(frmPicker->btnOK);
      }
      if (how == 6) {
        return ClickRow(list, true);
      }
      return then(ClickRow(list, false), how < 4 ? press(frmPicker->btnOK) : RequestClose(window));
    }
    case DialogKind::About: {
      // Values 0 to 6 press OK, 7 and 8 close the window, and 9 sends Return, but only if OK has
      // the focus; otherwise 9 closes the window as well.
      const int how = gently ? 0 : Below(10);
      if (how < 7) {
        return press(frmAbout->btnOK);
      }
      if (how < 9 || !frmAbout->btnOK->hasFocus()) {
        return RequestClose(window);
      }
      return PressKey(window, Qt::Key_Return, Qt::NoModifier, "Return");
    }
    case DialogKind::ExitQuestion: {
      // Mostly No, so that the walk goes on in the same run; now and then
      // Yes, so that the program's end comes up too.
      const bool yes = !gently && Below(100) < 15;
      QAbstractButton* button = ButtonLabelled(window, yes ? "Yes" : "No");
      // Yes is clicked for 0 and 1 and sent as Alt+Y for 2 and 3. No is clicked for 0 and 1, given
      // by Escape for 2 and by closing the window for 3. The keys and the close request also stand
      // in when no button has the label.
      const int how = gently ? 0 : Below(4);
      if (button == nullptr || how == 3) {
        return yes ? PressKey(window, Qt::Key_Y, Qt::AltModifier, "Alt+Y") : RequestClose(window);
      }
      if (how == 2) {
        return yes ? PressKey(window, Qt::Key_Y, Qt::AltModifier, "Alt+Y")
                   : PressKey(window, Qt::Key_Escape, Qt::NoModifier, "Escape");
      }
      return press(button);
    }
    case DialogKind::Refusal: {
      QAbstractButton* ok = ButtonLabelled(window, "OK");
      // The four ways are equally likely: a click on OK, Return, Escape or a close request.
      // Without an OK button the close request is used.
      const int how = gently ? 0 : Below(4);
      if (ok == nullptr || how == 3) {
        return RequestClose(window);
      }
      if (how == 2) {
        return PressKey(window, Qt::Key_Escape, Qt::NoModifier, "Escape");
      }
      if (how == 1) {
        return PressKey(window, Qt::Key_Return, Qt::NoModifier, "Return");
      }
      return press(ok);
    }
    case DialogKind::Unknown:
      break;
  }
  return RequestClose(window);
}

// ---------------------------------------------------------------- steps

void MonkeyWalk::Activate(QWidget* window) {
  // A user clicks a window before working in it. The offscreen platform
  // activates windows later, and none at all once a modal one has closed,
  // so the walk makes the window on top active itself, at a known point.
  if (QApplication::activeWindow() != window) {
    QApplication::setActiveWindow(window);
  }
}

// Gives the focus widget when it lies in this window and otherwise the window itself, so a key has
// a receiver even when nothing there holds the focus.
QWidget* MonkeyWalk::FocusIn(QWidget* window) const {
  QWidget* focus = QApplication::focusWidget();
  return focus != nullptr && focus->window() == window ? focus : window;
}

void MonkeyWalk::FinishAnimatedClicks(QWidget* window) {
  // An underlined letter (or a message box's plain letter) presses its
  // button visibly: down at once, clicked when a 100 ms timer comes due.
  // The walk delivers that timer now, so the click lands within the step on
  // every run instead of whenever the timer happens to fire.
  if (window == nullptr) {
    return;
  }
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    // A button that is up has no click pending, so after an ordinary mouse click this loop usually
    // finds nothing to do.
    if (!button->isDown()) {
      continue;
    }
    // The click delivered below can close the window and delete the button, so its state may be
    // read only through the guard.
    QPointer<QAbstractButton> guard = button;
    // Which of the button's timers belongs to the animation is not known here, so each gets its
    // event in turn until the button comes up or is gone.
    for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(button)) {
      QTimerEvent event(timer.timerId);
      QCoreApplication::sendEvent(button, &event);
      if (guard.isNull() || !guard->isDown()) {
        break;
      }
    }
    // Stops after the first pressed button. Its click may have destroyed the window, and the rest
    // of this child list would then point at deleted buttons.
    return;
  }
}

// The row is drawn while the action is built, so the log can name it. Its place on screen is
// worked out when the action runs, because scrolling moves it.
MonkeyWalk::Action MonkeyWalk::ClickRow(QWidget* widget, bool twice) {
  auto* list = qobject_cast<QListWidget*>(widget);
  // An empty list has no row to draw, and Below must not be given 0.
  if (list->count() == 0) {
    return {"click the empty list",
            [list] { QTest::mouseClick(list->viewport(), Qt::LeftButton); }};
  }
  const int row = Below(list->count());
  // Scrolled into view first, as a user would before clicking it.
  return {std::string(twice ? "double-click" : "click") + " row " + std::to_string(row) + " " +
              Quoted(list->item(row)->text().toStdString()),
          [list, row, twice] {
            QListWidgetItem* item = list->item(row);
            list->scrollToItem(item);
            const QPoint at = list->visualItemRect(item).center();
            if (twice) {
              // Mouse events go to the viewport: it is the widget that shows the rows, and
              // visualItemRect gives its coordinates relative to it.
              QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            } else {
              QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            }
          }};
}

// The focus is looked up twice: once for the logged name while the action is built, and again when
// it runs, so that the key goes to whatever holds the focus at that moment.
MonkeyWalk::Action MonkeyWalk::PressKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers,
                                        const std::string& name) {
  return {"key " + name + " on " + NameOf(FocusIn(window)), [this, window, key, modifiers] {
            QWidget* receiver = FocusIn(window);
            SendKey(receiver,
                    [=] { QTest::keyClick(receiver, static_cast<Qt::Key>(key), modifiers); });
          }};
}

MonkeyWalk::Action MonkeyWalk::TypeLetter(QWidget* window, char letter) {
  return {std::string("type ") + letter + " on " + NameOf(FocusIn(window)), [this, window, letter] {
            QWidget* receiver = FocusIn(window);
            SendKey(receiver, [=] { QTest::keyClick(receiver, letter); });
          }};
}

void MonkeyWalk::SendKey(QWidget* receiver, const std::function<void()>& send) {
  // Every key with a text (a letter, Space, Backspace) searches the list
  // for a row that starts with it, and joins the previous key's search when
  // it comes within the keyboard input interval. With that interval at 0
  // (see Run) and a few milliseconds kept between keys, each key starts a
  // search of its own on every run, however fast the machine.
  const bool list = qobject_cast<QAbstractItemView*>(receiver) != nullptr;
  if (list) {
    // After 1 ms the wait is 2 and the sleep 3 ms; from 3 ms on there is no sleep. The extra
    // millisecond makes up for elapsed() counting whole milliseconds.
    if (const qint64 wait = 3 - sinceListKey_.elapsed(); wait > 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(wait + 1));
    }
  }
  send();
  // Uses the flag taken before the key was sent, because the key may have closed and destroyed the
  // receiver. The stopwatch restarts after the key was handled, so that the gap is measured from
  // its end.
  if (list) {
    sinceListKey_.restart();
  }
}

MonkeyWalk::Action MonkeyWalk::RequestClose(QWidget* window) {
  // What the close box, the system menu and Alt+F4 deliver: a close event
  // to the platform window, which passes it on to the form.
  return {"close the window", [window] {
            // A widget that has no platform window yet has a null handle, and close() is then the
            // way to ask.
            if (QWindow* handle = window->windowHandle(); handle != nullptr) {
              QCloseEvent event;
              QCoreApplication::sendEvent(handle, &event);
            } else {
              window->close();
            }
          }};
}

// ------------------------------------------------------- the program's life

void MonkeyWalk::StartProgram() {
  // Through the entry's own start, so that a program started again after its end shows
  // whether that end left anything behind.
  tald::StartProgram();
  // Has to follow the program's start, as it connects to the forms that start sets up.
  Attach();
  // The baseline for the first Check. What is cleared after it belongs to the previous run: a
  // leftover Yes or a half-done pick would otherwise be held against the new one.
  last_ = Observe();
  regionChosen_ = false;
  expectedText_.clear();
  randomClicks_ = 0;
  rolls_.clear();
  userEdited_ = false;
  pickStage_ = PickStage::Idle;
  exitConfirmed_ = false;
}

void MonkeyWalk::EndProgram() { tald::EndProgram(); }

void MonkeyWalk::Attach() {
  // Connected after the program's own handlers, so they run after them.
  connect(frmMain->btnRandom, &QPushButton::clicked, this, [this] { ++randomClicks_; });
  // textEdited is sent for typing and not for setText, so names the program writes into the box do
  // not count as edits by the user.
  connect(frmMain->edtName, &QLineEdit::textEdited, this, [this] { userEdited_ = true; });
  connect(frmPicker, &QDialog::finished, this, [this] { OnPickerFinished(); });
  // Kept so that each later showing of the About window can be compared with the label as it was
  // at the start.
  versionLabel_ = frmAbout->lblVersion->text();
}

// Reached from Check when the main window is gone with no dialog open. It ends the program, looks
// for data left behind and starts it again, so the walk continues with its step numbers and digest
// unbroken.
void MonkeyWalk::OnProgramExited() {
  if (!exitConfirmed_) {
    Fail("the main window closed without a Yes to the exit question");
  }
  ++restarts_;
  EndProgram();
  for (RegionCode region : RegionCodesOfItems()) {
    const RegionLists lists = ListsOfRegion(region);
    for (const NameList* list : {&lists.maleForenames, &lists.femaleForenames, &lists.surnames}) {
      // Positions in a NameList run from 1 to Count(), not from 0.
      for (int position = 1; position <= list->Count(); ++position) {
        if (!(*list)[position].empty()) {
          Fail("a name list keeps its entries after the program's end");
          // Leaves just the innermost loop. The remaining lists are still scanned, but Fail
          // ignores whatever they add.
          break;
        }
      }
    }
  }
  if (!Mother.Forename.empty() || !Father.Forename.empty() || Mother.Mark != 0 ||
      Father.Mark != 0) {
    Fail("the parent records keep their values after the program's end");
  }
  StartProgram();
  CheckStartState();
}

// ---------------------------------------------------------------- checks

MonkeyWalk::Observed MonkeyWalk::Observe() const {
  // A snapshot that Check keeps in last_, so that changes made by the next step stand out.
  Observed now;
  now.race = frmMain->RaceGroup->ItemIndex();
  now.gender = frmMain->GenderGroup->ItemIndex();
  now.region = frmMain->RegionGroup->ItemIndex();
  now.text = frmMain->edtName->text().toStdString();
  now.motherForename = Mother.Forename;
  now.motherMark = Mother.Mark;
  now.fatherForename = Father.Forename;
  now.fatherMark = Father.Mark;
  return now;
}

void MonkeyWalk::CheckStartState() {
  const platform::TRadioGroup* groups[] = {frmMain->RaceGroup, frmMain->GenderGroup,
                                           frmMain->RegionGroup};
  for (const platform::TRadioGroup* group : groups) {
    if (group->ItemIndex() != 0 || !group->isEnabled()) {
      Fail("the program starts without the first item chosen and enabled in " +
           group->title().toStdString());
    }
  }
  // The region code starts at 0 although the group already shows its first item as chosen; Check
  // expects the item's own code only after the group has changed for the first time.
  if (SelectedRace != race::Human || SelectedGender != gender::Male || SelectedRegion != 0) {
    Fail("the program starts with a selection other than Human, Male and region code 0");
  }
  for (QPushButton* button :
       {frmMain->btnRandom, frmMain->btnPick, frmMain->btnAbout, frmMain->btnExit}) {
    if (!button->isEnabled()) {
      Fail("the program starts with " + NameOf(button) + " disabled");
    }
  }
  if (!frmMain->edtName->text().isEmpty() || !frmMain->isVisible() || frmAbout->isVisible() ||
      frmPicker->isVisible()) {
    Fail("the program starts with text in the edit box or the wrong windows shown");
  }
  if (Mother.Gender != 1 || Father.Gender != 0) {
    Fail("the parent records start with the wrong genders");
  }
  // The list counts from 1 and the table from 0, so position 1 is compared with rows[0]. The sizes
  // are compared first, which keeps the index inside the table.
  const auto filledFrom = [](const NameList& list, const std::vector<std::string_view>& rows) {
    if (list.Count() != static_cast<int>(rows.size())) {
      return false;
    }
    for (int position = 1; position <= list.Count(); ++position) {
      if (list[position] != rows[static_cast<std::size_t>(position - 1)]) {
        return false;
      }
    }
    return true;
  };
  for (RegionCode region : RegionCodesOfItems()) {
    const RegionLists lists = ListsOfRegion(region);
    if (!filledFrom(lists.maleForenames, forms_.PickForenames(gender::Male, region)) ||
        !filledFrom(lists.femaleForenames, forms_.PickForenames(gender::Female, region)) ||
        !filledFrom(lists.surnames, forms_.PickSurnames(region))) {
      Fail("a name list was not filled from its table when the program started");
    }
  }
}

// Runs after each step and compares the program with last_, expectedText_ and the events gathered
// since the previous Check. blame_ names the step being checked, so a failure is charged to it
// even when later steps ran inside its window. It is reset on both ways out.
void MonkeyWalk::Check(int number, int depth) {
  blame_ = number;
  if (frmMain == nullptr || !frmMain->isVisible()) {
    // The main window may go only when no outer step is waiting and no dialog is open. After a
    // proper exit the restart has already set a new baseline, so the comparisons below are
    // skipped.
    if (depth > 0 || !showings_.empty()) {
      Fail("the main window closed while " + WhereIs(TopDialog()) + " was still open");
    } else {
      OnProgramExited();
    }
    blame_ = 0;
    return;
  }
  // Judged only at depth 0: when the step that clicked Yes returns, the step that asked the
  // question is still under way and has not closed the main window yet.
  if (exitConfirmed_ && depth == 0 && showings_.empty()) {
    Fail("Yes was answered to the exit question, but the main window stays open");
    exitConfirmed_ = false;
  }

  const Observed now = Observe();
  const std::string selection = DescribeState();
  if (SelectedRace != now.race || SelectedGender != now.gender) {
    Fail("the selection held (race " + std::to_string(SelectedRace) + ", gender " +
         std::to_string(SelectedGender) + ") is not what the groups show: " + selection);
  }
  if (now.region != last_.region) {
    // Both the old and the new race have to be Human, since one step carries out one action and
    // should not change race and region together.
    if (last_.race != race::Human || now.race != race::Human) {
      Fail("the Region group changed while the race was not Human");
    }
    // Stays true until the program restarts, so going back to the first region yields that item's
    // code and not 0 again.
    regionChosen_ = true;
  }
  // Code 0 until the Region group is first changed, then the item's code.
  const RegionCode region = regionChosen_ && now.region >= 0
                                ? RegionCodesOfItems()[static_cast<std::size_t>(now.region)]
                                : RegionCode{0};
  if (SelectedRegion != region) {
    Fail("the region code held is " + std::to_string(SelectedRegion) + ", but the groups say " +
         std::to_string(region));
  }

  const bool human = SelectedRace == race::Human;
  if (frmMain->RegionGroup->isEnabled() != human) {
    Fail(std::string("the Region group is ") + (human ? "disabled" : "enabled") + " with race " +
         RaceName(SelectedRace));
  }
  // Picking needs a Human and a region other than Norsca, so the button is expected to grey and
  // recover as either group changes.
  const bool pickable = human && SelectedRegion != region::Norsca;
  if (frmMain->btnPick->isEnabled() != pickable) {
    Fail(std::string("Pick a Name is ") + (pickable ? "disabled" : "enabled") + " with " +
         selection);
  }
  for (QWidget* control :
       std::initializer_list<QWidget*>{frmMain->btnRandom, frmMain->btnAbout, frmMain->btnExit,
                                       frmMain->RaceGroup, frmMain->edtName}) {
    if (!control->isEnabled() || !control->isVisible()) {
      Fail(NameOf(control) + " is not enabled and shown");
    }
  }
  // Only a race of one's own may lack genders, and then the Gender group says so, greyed.
  const NameForms::OwnRaceDefinition* own = forms_.OwnRaceOf(SelectedRace);
  // A race that is not one of the fixture's own gives null and counts as having genders.
  const bool genders = own == nullptr || own->hasMale || own->hasFemale;
  if (frmMain->GenderGroup->isEnabled() != genders || !frmMain->GenderGroup->isVisible()) {
    Fail(std::string("the Gender group is ") + (genders ? "greyed" : "enabled") + " with race " +
         std::to_string(SelectedRace));
  }

  const bool selectionChanged =
      now.race != last_.race || now.gender != last_.gender || now.region != last_.region;
  // The first case that applies explains the edit box, so their order matters. A changed selection
  // must leave it empty, Random Name must leave a fitting name, a finished pick must leave the
  // chosen rows, and typing may leave anything. Otherwise the text must equal expectedText_.
  if (selectionChanged) {
    if (!now.text.empty()) {
      Fail("the edit box still holds " + Quoted(now.text) + " after the selection changed");
    }
    expectedText_.clear();
  } else if (randomClicks_ > 0) {
    const std::string fault = forms_.RandomNameFault(SelectedRace, SelectedGender, SelectedRegion,
                                                     Mother, Father, now.text);
    if (!fault.empty()) {
      Fail("Random Name gave a name that does not fit " + selection + ": " + fault);
    }
    // The dice can be matched to the name only after a single click. With two, rolls_ would hold
    // the throws for both names while the edit box shows just the last.
    if (randomClicks_ == 1) {
      if (const std::string diceFault = forms_.DiceFault(
              SelectedRace, SelectedGender, SelectedRegion, Mother, Father, rolls_, now.text);
          !diceFault.empty()) {
        Fail("Random Name for " + selection + ": " + diceFault);
      }
    }
    names_ += randomClicks_;
    expectedText_ = now.text;
  } else if (pickStage_ == PickStage::Returning && depth == 0) {
    // Waits for depth 0, when the step that pressed Pick a Name has returned.
    CheckPickResult();
  } else if (userEdited_) {
    expectedText_ = now.text;
  } else if (now.text != expectedText_) {
    Fail("the edit box changed from " + Quoted(expectedText_) + " to " + Quoted(now.text) +
         " with nothing to change it");
    expectedText_ = now.text;
  }

  // Rolls are gathered by the observer set up in Run and clicks by the handler from Attach. Throws
  // without a click mean that something other than Random Name used the dice.
  if (randomClicks_ == 0 && !rolls_.empty()) {
    Fail("dice were rolled (1D" + std::to_string(rolls_.front().sides) +
         " first) with no Random Name");
  }
  // A Dwarf name may rewrite the parent records, so they are checked for sense and not for
  // equality. In every other case they must match the previous snapshot.
  if (randomClicks_ > 0 && SelectedRace == race::Dwarf) {
    if (const std::string fault = forms_.ParentFault(Mother, Father); !fault.empty()) {
      Fail(fault);
    }
  } else if (now.motherForename != last_.motherForename || now.motherMark != last_.motherMark ||
             now.fatherForename != last_.fatherForename || now.fatherMark != last_.fatherMark) {
    Fail("the parent records changed without a Dwarf name being made");
  }
  if (Mother.Gender != 1 || Father.Gender != 0) {
    Fail("the parent records' genders changed");
  }
  // Placed after the edit box checks, because CheckPickResult there returns a completed flow to
  // Idle. A stage left over at this point means that the flow broke off halfway.
  if (depth == 0 && showings_.empty() && pickStage_ != PickStage::Idle) {
    Fail("Pick a Name came back before both of its showings had ended");
    pickStage_ = PickStage::Idle;
  }
  // Holds the walk's own stack, built from Show and Hide events, against the modal window Qt
  // reports. With no dialog open both are null.
  if (QWidget* modal = QApplication::activeModalWidget(); modal != TopDialog()) {
    Fail("the modal window on top is " + WhereIs(modal) + ", where the walk saw " +
         WhereIs(TopDialog()));
  }

  // What was gathered covers the time since the last Check, nested ones included. A step that
  // opened a dialog therefore answers only for what happened after the last step inside it.
  last_ = now;
  randomClicks_ = 0;
  rolls_.clear();
  userEdited_ = false;
  blame_ = 0;
}

// Compares the edit box with the name put together from the two rows chosen, then with the rules
// for picked names. Going back to Idle lets the next showing of the picker count as the start of a
// new flow.
void MonkeyWalk::CheckPickResult() {
  const std::string text = frmMain->edtName->text().toStdString();
  if (text != expectedPick_) {
    Fail("Pick a Name put " + Quoted(text) + " into the edit box, but the rows chosen give " +
         Quoted(expectedPick_));
  } else if (const std::string fault = forms_.PickedNameFault(SelectedGender, SelectedRegion, text);
             !fault.empty()) {
    Fail("Pick a Name gave a name that does not fit " + DescribeState() + ": " + fault);
  }
  expectedText_ = text;
  ++picks_;
  pickStage_ = PickStage::Idle;
}

// Gives the race first, then for example Male/The Empire(0) edit "" and, with the About window
// open, " | about". NoteAfter adds this text to the digest, so its format is part of what makes
// two runs equal.
std::string MonkeyWalk::DescribeState() const {
  if (frmMain == nullptr) {
    return "no main window";
  }
  std::string state = RaceName(frmMain->RaceGroup->ItemIndex());
  state += "/";
  state += NameIn(kGenders, frmMain->GenderGroup->ItemIndex());
  state += "/";
  state += NameIn(kRegions, frmMain->RegionGroup->ItemIndex());
  state += "(" + std::to_string(SelectedRegion) + ") edit " +
           Quoted(frmMain->edtName->text().toStdString());
  for (const Showing& showing : showings_) {
    state += " | " + WhereIs(showing.window);
  }
  return state;
}

// Keeps the first failure only, since later ones are often its consequences. It does not stop
// anything itself: Tick sees the failure and starts winding down.
void MonkeyWalk::Fail(const std::string& message) {
  if (Failed()) {
    return;
  }
  failure_ = message;
  // During Check this is the step being checked, otherwise the innermost one running, or the last
  // one numbered if none is. If step 12 fails its check after steps 13 to 15 ran in its window,
  // the report says step 12 and that 15 was reached.
  failedStep_ = blame_ != 0 ? blame_ : (activeSteps_.empty() ? stepNumber_ : activeSteps_.back());
  reachedAtFailure_ = stepNumber_;
}

// --------------------------------------------------------- modal windows

bool MonkeyWalk::eventFilter(QObject* watched, QEvent* event) {
  // Message boxes are dialogs too, so this cast covers them. The event is only observed and then
  // passed on, so the window still gets it.
  if (started_ && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
    auto* window = qobject_cast<QDialog*>(watched);
    if (window != nullptr && window->isWindow() && window != frmMain) {
      if (event->type() == QEvent::Show) {
        OnShown(window);
      } else {
        OnHidden(window);
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

// Works out which dialog is coming up, checks that it may appear here and gives it a budget of
// random steps.
void MonkeyWalk::OnShown(QWidget* window) {
  Showing showing{window, DialogKind::Unknown};
  auto* box = qobject_cast<QMessageBox*>(window);
  if (window == frmPicker) {
    showing.kind = DialogKind::Picker;
  } else if (window == frmAbout) {
    showing.kind = DialogKind::About;
  } else if (box != nullptr && box->text() == QLatin1String(kExitQuestion)) {
    showing.kind = DialogKind::ExitQuestion;
  } else if (box != nullptr && box->text() == QLatin1String(kRefusal)) {
    showing.kind = DialogKind::Refusal;
  }
  // Tick takes each showing to hold one step in its event loop, which is true only of modal
  // windows.
  if (!window->isModal()) {
    Fail(WhereIs(window) + " came up without being modal");
  }

  switch (showing.kind) {
    case DialogKind::Picker:
      // Between 0 and 9 random steps are taken in the picker before it is answered.
      showing.budget = Below(10);
      InspectPicker();
      break;
    case DialogKind::About: {
      showing.budget = Below(5);
      ++aboutShowings_;
      if (!showings_.empty()) {
        Fail("the About window came up over " + WhereIs(TopDialog()));
      }
      // Read from the platform windows: on a first showing the form's own
      // frame catches up with them only after the platform has answered.
      const QPoint main = frmMain->windowHandle()->frameGeometry().topLeft();
      const QPoint about = frmAbout->windowHandle()->frameGeometry().topLeft();
      if (about != main + QPoint(20, 20)) {
        Fail("the About window opened at " + std::to_string(about.x()) + "," +
             std::to_string(about.y()) + ", not 20 pixels right of and below the main window at " +
             std::to_string(main.x()) + "," + std::to_string(main.y()));
      }
      if (frmAbout->lblVersion->text() != versionLabel_) {
        Fail("the About window's version label changed to " +
             Quoted(frmAbout->lblVersion->text().toStdString()));
      }
      break;
    }
    case DialogKind::ExitQuestion:
      // Mostly answered at once: the walk's own keys and clicks would say
      // Yes to it too often to get far in one run.
      showing.budget = Below(6) == 0 ? 1 : 0;
      ++exitQuestions_;
      if (!showings_.empty()) {
        Fail("the exit question came up over " + WhereIs(TopDialog()));
      }
      if (exitConfirmed_) {
        Fail("the exit question came up again after it was answered Yes");
      }
      if (box->windowTitle() != QLatin1String("Confirm") || box->icon() != QMessageBox::Question ||
          ButtonLabelled(box, "Yes") == nullptr || ButtonLabelled(box, "No") == nullptr) {
        Fail("the exit question is not a confirmation with Yes and No");
      }
      // Listens to the box instead of looking at the action sent, so that a Yes counts whether it
      // came from the mouse, a key or a random step.
      connect(box, &QMessageBox::buttonClicked, this, [this](QAbstractButton* button) {
        if (Plain(button->text()) == "Yes") {
          exitConfirmed_ = true;
        }
      });
      break;
    case DialogKind::Refusal:
      showing.budget = Below(3);
      ++refusals_;
      // The picker still has to be the newest showing at this point, as the refusal itself is
      // added further down.
      if (showings_.empty() || showings_.back().window != frmPicker) {
        Fail("the picker's refusal came up without the picker under it");
      } else if (frmPicker->ItemIndex() != -1) {
        Fail("the picker refused to close with row " + std::to_string(frmPicker->ItemIndex()) +
             " chosen");
      }
      if (box->windowTitle() != QLatin1String("Information") ||
          box->icon() != QMessageBox::Information) {
        Fail("the picker's refusal is not an information box");
      }
      break;
    case DialogKind::Unknown:
      // The window is still added to showings_, so winding down can close it with a request like
      // any other.
      Fail("an unexpected window came up: " + WhereIs(window) +
           (box != nullptr ? " saying " + Quoted(box->text().toStdString()) : std::string()));
      break;
  }
  // Added last, because the checks above read showings_ as the windows underneath this one.
  showings_.push_back(showing);
}

// Searches from the newest entry and removes one at most. A window that is not in the list changes
// nothing.
void MonkeyWalk::OnHidden(QWidget* window) {
  for (auto it = showings_.rbegin(); it != showings_.rend(); ++it) {
    if (it->window == window) {
      // erase needs a forward iterator, and the base of the next reverse iterator points at the
      // same entry as it.
      showings_.erase(std::next(it).base());
      return;
    }
  }
}

// Checks the picker each time it appears and moves the flow along. One flow runs from Idle through
// ForenameShown, ForenameChosen, SurnameShown and Returning back to Idle; this method makes the
// steps into the two Shown stages, and OnPickerFinished makes the ones that follow them.
void MonkeyWalk::InspectPicker() {
  const std::string caption = frmPicker->windowTitle().toStdString();
  const std::string prompt = frmPicker->lblText->text().toStdString();
  if (pickStage_ == PickStage::Returning) {
    // A second flow within the same step: the first one's name is in the
    // edit box by now.
    CheckPickResult();
  }
  const std::vector<std::string_view>* rows = nullptr;
  if (pickStage_ == PickStage::Idle) {
    if (SelectedRace != race::Human) {
      Fail("the picker came up for race " + std::string(RaceName(SelectedRace)));
    }
    if (caption != "Forename?" || prompt != "Pick the character's forename.") {
      Fail("the picker's first showing reads " + Quoted(caption) + " / " + Quoted(prompt));
    }
    rows = &forms_.PickForenames(SelectedGender, SelectedRegion);
    pickStage_ = PickStage::ForenameShown;
  } else if (pickStage_ == PickStage::ForenameChosen) {
    if (caption != pickForename_ + " who?" || prompt != "Now pick the character's surname.") {
      Fail("the picker's second showing reads " + Quoted(caption) + " / " + Quoted(prompt) +
           " after the forename " + Quoted(pickForename_));
    }
    rows = &forms_.PickSurnames(SelectedRegion);
    pickStage_ = PickStage::SurnameShown;
  } else {
    // Reached when the picker shows again in a stage where it has not yet finished. There is no
    // table to compare with then, so the method returns while rows is still null.
    Fail("the picker came up a third time in one Pick a Name flow");
    return;
  }
  if (frmPicker->ItemIndex() != -1) {
    Fail("the picker opened with row " + std::to_string(frmPicker->ItemIndex()) +
         " already chosen");
  }
  const int count = frmPicker->lbList->count();
  if (count != static_cast<int>(rows->size())) {
    Fail("the picker lists " + std::to_string(count) + " rows where its list has " +
         std::to_string(rows->size()) + " for " + DescribeState());
    // Rows are compared one by one only when the counts agree, which keeps the index below inside
    // the table.
    return;
  }
  for (int row = 0; row < count; ++row) {
    const std::string text = frmPicker->lbList->item(row)->text().toStdString();
    if (text != (*rows)[static_cast<std::size_t>(row)]) {
      Fail("the picker's row " + std::to_string(row) + " reads " + Quoted(text) + ", not " +
           Quoted(std::string((*rows)[static_cast<std::size_t>(row)])));
      return;
    }
  }
}

// Turns the row chosen into the text expected later in the edit box. The text comes from the
// fixture's tables and not from the list widget, and how the picker was closed does not matter,
// only which row is chosen.
void MonkeyWalk::OnPickerFinished() {
  const int row = frmPicker->ItemIndex();
  if (row < 0) {
    Fail("the picker closed with no row chosen");
    pickStage_ = PickStage::Idle;
    return;
  }
  const auto at = static_cast<std::size_t>(row);
  if (pickStage_ == PickStage::ForenameShown) {
    const auto& rows = forms_.PickForenames(SelectedGender, SelectedRegion);
    // A row beyond the table yields an empty name instead of a read past its end.
    pickForename_ = at < rows.size() ? std::string(rows[at]) : std::string();
    pickStage_ = PickStage::ForenameChosen;
  } else if (pickStage_ == PickStage::SurnameShown) {
    const auto& rows = forms_.PickSurnames(SelectedRegion);
    // Forename and surname are joined with one space, and CheckPickResult compares the result
    // exactly.
    expectedPick_ = pickForename_ + " " + (at < rows.size() ? std::string(rows[at]) : "");
    pickStage_ = PickStage::Returning;
  } else {
    Fail("the picker closed outside a Pick a Name flow");
  }
}

// Null when no dialog is open, and also when the newest one was destroyed and Tick has not yet
// removed its entry.
QWidget* MonkeyWalk::TopDialog() const {
  return showings_.empty() ? nullptr : showings_.back().window.data();
}

// The null test comes first, because frmMain can be null too and the next comparison would then
// report a missing window as the main one.
std::string MonkeyWalk::WhereIs(QWidget* window) const {
  if (window == nullptr) {
    return "no window";
  }
  if (window == frmMain) {
    return "main";
  }
  if (window == frmPicker) {
    return "picker " + Quoted(frmPicker->windowTitle().toStdString());
  }
  if (window == frmAbout) {
    return "about";
  }
  if (auto* box = qobject_cast<QMessageBox*>(window)) {
    if (box->text() == QLatin1String(kExitQuestion)) {
      return "exit question";
    }
    if (box->text() == QLatin1String(kRefusal)) {
      return "refusal";
    }
  }
  return "window " + Quoted(window->windowTitle().toStdString());
}

// ---------------------------------------------------------------- records

void MonkeyWalk::Note(int number, const std::string& what) {
  const std::string line = "#" + std::to_string(number) + " " + what;
  AddToDigest(digest_, line);
  if (trace_ != nullptr) {
    std::fprintf(trace_, "%s\n", line.c_str());
    // Flushed before the step runs, so a crash or a hang leaves the step that caused it as the
    // last line of the trace.
    std::fflush(trace_);
  }
  if (settings_.keepLog) {
    log_.push_back(line);
  }
  // The lock covers recent_ alone, which the guard thread reads. The digest, the trace and the log
  // stay on the walk's own thread.
  std::lock_guard lock(recentMutex_);
  recent_.push_back({number, what, {}});
  if (recent_.size() > kRecentSteps) {
    recent_.pop_front();
  }
}

void MonkeyWalk::NoteAfter(int number, const std::string& after) {
  const std::string line = "#" + std::to_string(number) + " => " + after;
  AddToDigest(digest_, line);
  if (trace_ != nullptr) {
    std::fprintf(trace_, "%s\n", line.c_str());
  }
  if (settings_.keepLog) {
    log_.push_back(line);
  }
  std::lock_guard lock(recentMutex_);
  // Searches from the newest record. A step that had a long run of others inside its window may
  // already have dropped out of recent_, and its closing state is then missing from the report but
  // not from the digest.
  for (auto it = recent_.rbegin(); it != recent_.rend(); ++it) {
    if (it->number == number) {
      it->after = after;
      break;
    }
  }
}

std::string MonkeyWalk::Recent() const {
  std::lock_guard lock(recentMutex_);
  std::string text;
  for (const Record& record : recent_) {
    text += "  #" + std::to_string(record.number) + " " + record.what + "\n";
    // The state is empty for a step that has not returned, so in a hang report the steps without
    // one are those still under way.
    if (!record.after.empty()) {
      text += "      => " + record.after + "\n";
    }
  }
  return text;
}

// Empty after a walk without failure, so callers can use it as the verdict as well as the message.
std::string MonkeyWalk::Report() const {
  if (!Failed()) {
    return {};
  }
  const std::string seed = std::to_string(settings_.seed);
  // A step that opened a window is checked when it returns, after the
  // steps taken in that window: the replay must run up to the last of them.
  const std::string reached = std::to_string(std::max(stepsChosen_.load(), 1));
  // The step numbers include winding steps, while the count to replay holds just the chosen ones,
  // so the two can differ.
  return "monkey: seed " + seed + " failed in step " + std::to_string(failedStep_) +
         " (the walk had reached step " + std::to_string(reachedAtFailure_) + "): " + failure_ +
         "\nreplay: TALD_MONKEY_SEED=" + seed + " TALD_MONKEY_STEPS=" + reached + " " +
         programPath_ + " walk\nthe last steps (=> the state after each):\n" + Recent();
}

std::string MonkeyWalk::Summary() const {
  // Sixteen hexadecimal digits for 64 bits, and the closing zero.
  char digest[17];
  std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(digest_));
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(sinceStart_.elapsed()) / 1000);
  return "monkey: seed " + std::to_string(settings_.seed) + ": " + std::to_string(stepNumber_) +
         " steps (" + std::to_string(answers_) + " answered by the watchdog), " +
         std::to_string(names_) + " random names, " + std::to_string(picks_) + " picked names, " +
         std::to_string(aboutShowings_) + " About showings, " + std::to_string(exitQuestions_) +
         " exit questions, " + std::to_string(restarts_) + " restarts after Yes, " +
         std::to_string(refusals_) + " refusals by the picker; " + "digest " + digest + "; " +
         seconds + " s";
}

// Called by clock_ every half second, also from within a dialog's event loop. It therefore catches
// a walk that makes no progress while events still flow; the guard thread covers the case where
// none do.
void MonkeyWalk::WatchTime() {
  if (finished_) {
    return;
  }
  // sinceStep_ restarts only when a step begins, so ticks that return early because of the depth
  // test do not count as progress.
  if (sinceStep_.elapsed() > kStallSeconds * 1000) {
    Fail("no step could run for " + std::to_string(kStallSeconds) +
         " s: a step is held in the event loop of " + WhereIs(TopDialog()));
    // Set before leaving, so that Run does not take the exit for one from outside and later ticks
    // do nothing.
    finished_ = true;
    QCoreApplication::exit(1);
    return;
  }
  // Running out of time is only recorded, and Tick then winds the walk down in the usual way. A
  // deadline of 0 or less means none, and the LL suffix makes the product 64 bits wide.
  if (!Failed() && settings_.deadlineSeconds > 0 &&
      sinceStart_.elapsed() > settings_.deadlineSeconds * 1000LL) {
    Fail("the walk did not end within " + std::to_string(settings_.deadlineSeconds) + " s");
  }
}

}  // namespace tald::testing
