// The Qt host: posted work runs only once no handler is on the stack, and the end of the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/GameState.h"
#include "platform/QtHost.h"

namespace {

class QtHostTest : public ::testing::Test {
 protected:
  void SetUp() override { QtHost::ResetForTests(); }
  void TearDown() override { QtHost::ResetForTests(); }

  // Lets the event loop run until the queue is quiet.
  static void RunEventLoop() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }

  // Lets the event loop run until done, or for ten seconds at most (the wall clock as a deadline
  // only: a test never asserts on how long anything took).
  static void RunEventLoopUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      QCoreApplication::processEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  QtHost host_;
  std::string log_;
};

TEST_F(QtHostTest, WorkPostedInsideAHandlerRunsOnlyAfterTheHandlerHasReturned) {
  {
    HandlerScope handler;
    host_.Post([&] { log_ += "work;"; });
    log_ += "handler;";
  }
  log_ += "returned;";
  RunEventLoop();
  EXPECT_EQ(log_, "handler;returned;work;");
}

TEST_F(QtHostTest, WorkNeverRunsInsideANestedProcessEventsOfAHandler) {
  {
    HandlerScope outer;
    host_.Post([&] { log_ += "work;"; });
    {
      HandlerScope inner;  // a handler nested in the outer one
    }
    RunEventLoop();  // the yield of a computer turn
    log_ += "yielded;";
  }
  RunEventLoop();
  EXPECT_EQ(log_, "yielded;work;");
}

TEST_F(QtHostTest, WorkScheduledBeforeAHandlerStartsWaitsForThatHandler) {
  host_.Post([&] { log_ += "work;"; });  // the timer is due, but a click comes first
  {
    HandlerScope click;
    RunEventLoop();
    log_ += "click;";
  }
  RunEventLoop();
  EXPECT_EQ(log_, "click;work;");
}

TEST_F(QtHostTest, WorkNeverRunsInsideAModalDialogOpenedByAHandler) {
  host_.Post([&] { log_ += "early;"; });  // due before the handler began
  {
    HandlerScope handler;
    host_.Post([&] { log_ += "work;"; });
    QDialog dialog;
    QTimer::singleShot(50, &dialog, [&] {
      log_ += "dialog;";
      dialog.accept();
    });
    dialog.exec();
  }
  RunEventLoop();
  EXPECT_EQ(log_, "dialog;early;work;");
}

TEST_F(QtHostTest, EachPostedItemRunsInItsOwnScopeAndInOrder) {
  host_.Post([&] {
    log_ += "a" + std::to_string(HandlerScope::Depth()) + ";";
    host_.Post([&] { log_ += "c" + std::to_string(HandlerScope::Depth()) + ";"; });
  });
  host_.Post([&] { log_ += "b" + std::to_string(HandlerScope::Depth()) + ";"; });
  EXPECT_EQ(log_, "");
  RunEventLoop();
  EXPECT_EQ(log_, "a1;b1;c1;");
}

// Counts the paint events of one widget and the key presses anywhere.
class EventCounter : public QObject {
 public:
  explicit EventCounter(QWidget* watched) : watched_(watched) { qApp->installEventFilter(this); }
  ~EventCounter() override { qApp->removeEventFilter(this); }
  int paints = 0, keys = 0;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (object == watched_ && event->type() == QEvent::Paint) ++paints;
    if (event->type() == QEvent::KeyPress) ++keys;
    return false;
  }

 private:
  QWidget* watched_;
};

TEST_F(QtHostTest, APausePaintsWhatWaitsToBePaintedButHandlesNoInput) {
  QWidget window;
  auto* picture = new QWidget(&window);
  window.show();
  RunEventLoop();
  EventCounter counter(picture);
  picture->update();  // a die drawn just before the pause
  QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_R, Qt::NoModifier));
  host_.Pause(1);
  EXPECT_EQ(counter.paints, 1);
  EXPECT_EQ(counter.keys, 0) << "input waits for the yield";
  RunEventLoop();
  EXPECT_EQ(counter.keys, 1);
}

TEST_F(QtHostTest, EndingTheProgramStopsTheGameClosesWindowsAndLeavesTheLoops) {
  QWidget table;
  table.show();
  const auto game = GameState.GameNumber;
  bool innerLeft = false;
  QTimer::singleShot(0, [&] {
    QDialog dialog;  // a modal box open when the program ends
    QTimer::singleShot(0, [&] {
      HandlerScope handler;
      host_.Post([&] { log_ += "posted;"; });
      host_.EndProgram();
    });
    dialog.exec();
    innerLeft = true;
  });
  QTimer guard;  // fails the test rather than hanging it
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  guard.start(5000);
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_TRUE(innerLeft);
  EXPECT_TRUE(QtHost::Ending());
  EXPECT_EQ(GameState.GameNumber, game + 1);
  EXPECT_FALSE(table.isVisible());
  EXPECT_EQ(log_, "");  // queued work of the ended program is dropped

  // Once ending, pauses return at once and nothing more is queued.
  host_.Post([&] { log_ += "late;"; });
  host_.Pause(60000);
  RunEventLoop();
  EXPECT_EQ(log_, "");
}

// A clock that moves only when the host waits or the test spends time drawing.
class FakePauseClock final : public PauseClock {
 public:
  TimePoint Now() override { return now_; }
  void SleepUntil(TimePoint until) override {
    slept.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(until - now_).count());
    now_ = until;
  }
  void WakeAt(TimePoint until, std::function<void()> wake) override {
    SleepUntil(until);
    wake();
  }
  void Disarm() override {}
  void Spend(int ms) { now_ += std::chrono::milliseconds(ms); }
  std::vector<long> slept;  // each sleep, in milliseconds

 private:
  TimePoint now_ = TimePoint(std::chrono::hours(1));
};

TEST_F(QtHostTest, PausesWithin15MsOfEachOtherKeepTheirCadence) {
  FakePauseClock clock;
  QtHost host(clock);
  // Each row: time spent drawing before the pause, the pause, and what the host then sleeps.
  struct Step {
    int drawing, pause;
    long slept;  // -1: no sleep at all
  };
  const Step steps[] = {
      {0, 20, 20},   // the first pause of a run sleeps in full
      {3, 20, 17},   // the drawing since the last pause ended comes out of the next one
      {14, 20, 6},   // still within 15 ms of the last pause's end
      {15, 20, 20},  // 15 ms or more since: a new run starts
      {12, 10, -1},  // drawing longer than the pause: no sleep, the run goes on from now
      {5, 20, 15},  {40, 10, 10},
  };
  for (const Step& step : steps) {
    clock.slept.clear();
    clock.Spend(step.drawing);
    host.Pause(step.pause);
    const std::vector<long> expected =
        step.slept < 0 ? std::vector<long>{} : std::vector<long>{step.slept};
    EXPECT_EQ(clock.slept, expected) << "after " << step.drawing << " ms, pause " << step.pause;
  }
}

// The steady clock, with wakes from a thread of the test's own. It tells another thread when a
// pause begins to wait, and whether a pause waited until its time.
class WatchedClock final : public PauseClock {
 public:
  ~WatchedClock() override { Disarm(); }
  TimePoint Now() override { return std::chrono::steady_clock::now(); }
  void SleepUntil(TimePoint until) override { std::this_thread::sleep_until(until); }
  void WakeAt(TimePoint until, std::function<void()> wake) override {
    Disarm();
    armed_ = true;
    waker_ = std::thread([this, until, wake = std::move(wake)] {
      std::unique_lock<std::mutex> lock(mutex_);
      if (changed_.wait_until(lock, until, [this] { return !armed_; })) return;
      woke = true;
      wake();
    });
    if (!told_) {
      told_ = true;
      waiting_.set_value();
    }
  }
  void Disarm() override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      armed_ = false;
    }
    changed_.notify_all();
    if (waker_.joinable()) waker_.join();
  }
  // Ready once the first pause waits.
  std::shared_future<void> PauseWaits() { return waiting_future_; }
  std::atomic<bool> woke{false};  // a wake came at its time

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool armed_ = false;
  std::thread waker_;
  std::promise<void> waiting_;
  std::shared_future<void> waiting_future_ = waiting_.get_future().share();
  bool told_ = false;
};

// A window that writes down the keys it is given and its closing; with changes, also its
// minimising and activation.
class LoggingWindow : public QWidget {
 public:
  LoggingWindow(std::string& log, std::string name, bool changes = false)
      : log_(log), name_(std::move(name)), changes_(changes) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    log_ += name_ + " key " + event->text().toStdString() + ";";
  }
  void changeEvent(QEvent* event) override {
    if (changes_ && event->type() == QEvent::WindowStateChange) log_ += name_ + " minimised;";
    if (changes_ && event->type() == QEvent::ActivationChange) log_ += name_ + " activated;";
    QWidget::changeEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    log_ += name_ + " closed;";
    QWidget::closeEvent(event);
  }

 private:
  std::string& log_;
  std::string name_;
  bool changes_;
};

QKeyEvent* KeyPress(const QString& text) {
  return new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, text);
}

void PostClick(QWidget* w) {
  const QPointF centre = QRectF(w->rect()).center();
  QCoreApplication::postEvent(
      w, new QMouseEvent(QEvent::MouseButtonPress, centre, w->mapToGlobal(centre), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(
      w, new QMouseEvent(QEvent::MouseButtonRelease, centre, w->mapToGlobal(centre), Qt::LeftButton,
                         Qt::NoButton, Qt::NoModifier));
}

TEST_F(QtHostTest, EveryKindOfEventQueuedForAPauseRunsAfterItEndsInTheOrderItCame) {
  LoggingWindow table(log_, "table");
  LoggingWindow pad(log_, "pad");
  LoggingWindow help(log_, "help", true);  // never shown: it is told of changes by the test alone
  auto* button = new QPushButton(QStringLiteral("Roll Dice"), &table);
  QObject::connect(button, &QPushButton::clicked, [this] { log_ += "click;"; });
  table.show();
  pad.show();
  RunEventLoop();

  WatchedClock clock;
  QtHost host(clock);
  // Queued before the pause, in this order.
  QCoreApplication::postEvent(&table, KeyPress(QStringLiteral("r")));
  PostClick(button);
  host.Post([this] { log_ += "posted work;"; });
  QtHost::Later(&table, [this] { log_ += "later work;"; });
  QCoreApplication::postEvent(&help, new QWindowStateChangeEvent(Qt::WindowNoState));
  QCoreApplication::postEvent(&help, new QEvent(QEvent::ActivationChange));
  QCoreApplication::postEvent(table.windowHandle(), new QCloseEvent);  // the close box
  QTimer::singleShot(100, &pad, [this] { log_ += "timer;"; });         // due during the pause
  // Queued from another thread while the pause waits.
  std::thread elsewhere([&clock, &pad, this] {
    clock.PauseWaits().wait();
    QCoreApplication::postEvent(&pad, KeyPress(QStringLiteral("p")));
    QtHost::Later(&pad, [this] { log_ += "later work from a thread;"; });
  });

  host.Pause(300);
  log_ += "pause over;";
  elsewhere.join();
  RunEventLoopUntil([this] { return log_.find("timer;") != std::string::npos; });

  EXPECT_TRUE(clock.woke) << "the pause waited until its time";
  EXPECT_EQ(log_,
            "pause over;table key r;click;posted work;later work;help minimised;help activated;"
            "table closed;pad key p;later work from a thread;timer;");
  EXPECT_FALSE(table.isVisible()) << "the close box closed the window after the pause";
}

// What comes to be painted while a pause waits (a window exposed, a repaint asked for by a call
// of Qt's own from another thread) is painted before the pause ends.
TEST_F(QtHostTest, APaintAskedForWhileAPauseWaitsIsDoneBeforeItEnds) {
  QWidget window;
  auto* picture = new QWidget(&window);
  window.show();
  RunEventLoop();
  EventCounter counter(picture);
  WatchedClock clock;
  QtHost host(clock);
  std::thread elsewhere([&clock, picture] {
    clock.PauseWaits().wait();
    QMetaObject::invokeMethod(picture, qOverload<>(&QWidget::update), Qt::QueuedConnection);
  });
  host.Pause(300);
  const int paintedInThePause = counter.paints;
  elsewhere.join();
  EXPECT_TRUE(clock.woke) << "the pause waited until its time";
  EXPECT_GE(paintedInThePause, 1);
}

// Counts the firings of its timers.
class TimerCounter : public QObject {
 public:
  int fired = 0;

 protected:
  void timerEvent(QTimerEvent*) override { ++fired; }
};

// Where the event loop cannot leave timers for later (Windows), a pause holds their firings.
TEST_F(QtHostTest, ATimerThatFiresTwiceDuringAPauseFiresOnceAfterIt) {
  TimerCounter counter;
  QCoreApplication::postEvent(&counter, new QTimerEvent(42));
  QCoreApplication::postEvent(&counter, new QTimerEvent(42));
  QCoreApplication::postEvent(&counter, new QTimerEvent(43));
  host_.Pause(1);
  EXPECT_EQ(counter.fired, 0);
  RunEventLoop();
  EXPECT_EQ(counter.fired, 2) << "timer 42 once, timer 43 once";
}

// A widget that asks for a pause from its painting, which runs during a pause.
class PausingPainter : public QWidget {
 public:
  explicit PausingPainter(QtHost& host) : host_(host) {}
  bool pausedInAPause = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (pausedInAPause || !QtHost::Pausing()) return;
    pausedInAPause = true;
    host_.Pause(5);
  }

 private:
  QtHost& host_;
};

TEST_F(QtHostTest, APauseInAModalDialogInAYieldOrInsideAnotherPauseHoldsInputAsAnyPause) {
  // Each case makes its pause (pause(): a key queued, then a pause) from a place of its own.
  struct Case {
    const char* where;
    std::function<void(QtHost& host, QWidget& window, const std::function<void()>& pause)> run;
  };
  const Case cases[] = {
      {"in a modal dialog",
       [](QtHost&, QWidget& window, const std::function<void()>& pause) {
         QDialog dialog(&window);
         QtHost::Later(&dialog, [&] {
           pause();
           dialog.accept();
         });
         dialog.exec();
       }},
      {"in a yield of a handler",
       [](QtHost& host, QWidget&, const std::function<void()>& pause) {
         QtHost::Later(qApp, pause);
         HandlerScope handler;
         host.Yield();
       }},
      {"inside another pause",
       [](QtHost& host, QWidget& window, const std::function<void()>& pause) {
         auto* painter = new PausingPainter(host);
         painter->setParent(&window);
         painter->resize(20, 20);
         painter->show();
         pause();  // paints the new widget, which asks for a pause of its own
         EXPECT_TRUE(painter->pausedInAPause);
       }},
  };
  for (const Case& c : cases) {
    log_.clear();
    LoggingWindow window(log_, "table");
    window.show();
    RunEventLoop();
    QtHost host;
    c.run(host, window, [&] {
      QCoreApplication::postEvent(&window, KeyPress(QStringLiteral("r")));
      host.Pause(20);
      log_ += "paused;";
    });
    RunEventLoop();
    EXPECT_EQ(log_, "paused;table key r;") << c.where;
    EXPECT_FALSE(QtHost::Pausing()) << c.where;
  }
}

TEST_F(QtHostTest, AQueuedCallOfQtsOwnIsServedInAPauseAndTheEndOfTheProgramEndsThePauseAtOnce) {
  WatchedClock clock;
  QtHost host(clock);
  QObject target;
  LoggingWindow window(log_, "table");  // not shown: the end of the program closes it not
  QCoreApplication::postEvent(&window, KeyPress(QStringLiteral("r")));
  std::thread elsewhere([&clock, &target, &host, this] {
    clock.PauseWaits().wait();
    // A queued call of the kind Qt makes for its own objects (the accessibility bus's calls
    // among them): it cannot be copied, so it is served; here it ends the program.
    QMetaObject::invokeMethod(
        &target,
        [&host, this] {
          log_ += "queued call;";
          host.EndProgram();
        },
        Qt::QueuedConnection);
  });
  host.Pause(60000);
  log_ += "pause over;";
  elsewhere.join();
  RunEventLoop();
  EXPECT_FALSE(clock.woke) << "the pause ended before its time";
  EXPECT_TRUE(QtHost::Ending());
  EXPECT_EQ(log_, "queued call;pause over;") << "the ended program handles no held key";
  // Every event loop was told to leave: a turn of the main loop lets later ones run again.
  QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The windows of one test close; the application stays for the next.
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
