// The Qt host: posted work runs only once no handler is on the stack, and the end of the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <string>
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

// A clock that moves only when the host sleeps or the test spends time drawing.
class FakePauseClock final : public PauseClock {
 public:
  TimePoint Now() override { return now_; }
  void SleepUntil(TimePoint until) override {
    slept.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(until - now_).count());
    now_ = until;
  }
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

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
