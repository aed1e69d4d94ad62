// The Qt host: posted work runs only once no handler is on the stack, and the end of the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <string>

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

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
