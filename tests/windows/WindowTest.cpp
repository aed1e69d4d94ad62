/*
 * Implements the window-test fixture and its recording host. Each test's SetUp clears the shared
 * game, settings and box state, binds the fake boxes, the recording host and a fresh table window,
 * and TearDown unbinds them in reverse order and deletes every top-level widget. The host puts
 * pauses, sounds and beeps on the timeline instead of acting, but hands posted work and the end of
 * the program to a real QtHost. PollForWidget and Settle let a test reach modal dialogs, which run
 * their own event loops.
 */
#include "WindowTest.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "computer/Computer.h"
#include "engine/GameState.h"
#include "engine/Settings.h"
#include "windows/Look.h"
#include "windows/frmMain.h"
#include "windows/frmNewGame.h"

void RecordingHost::Pause(int ms) {
  timeline_.Add("pause " + std::to_string(ms));
  if (onPause) onPause();
}
void RecordingHost::Yield() {
  ++yields;
  if (onYield) onYield();
  QCoreApplication::processEvents();
}

bool RecordingHost::PlayWave(const std::string& path) {
  // When the path has no slash, find_last_of gives npos and npos + 1 wraps to 0, so the whole name
  // is kept; "sounds/roll.wav" records "sound roll.wav".
  timeline_.Add("sound " + path.substr(path.find_last_of('/') + 1));
  return true;
}

void RecordingHost::Beep() { timeline_.Add("beep"); }

void RecordingHost::EndProgram() {
  ended = true;
  timeline_.Add("end");
  real_.EndProgram();
}

QAction* MenuItem(const frmMain* table, const QString& caption) {
  for (QAction* a : table->findChildren<QAction*>())
    if (a->text() == caption) return a;
  return nullptr;
}

void PollForWidget(std::function<bool()> tryAct) {
  // Parented to qApp so it outlives the caller; it retries every 5 ms and deletes itself once
  // tryAct succeeds, which lets a test act on a dialog that opens modally later.
  auto* timer = new QTimer(qApp);
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, tryAct] {
    if (tryAct()) {
      timer->stop();
      timer->deleteLater();
    }
  });
  timer->start();
}

void WindowTest::SetUp() {
  QtHost::ResetForTests();
  // An earlier test may have ended the program, which leaves every event loop; a turn of the main
  // loop lets modal windows run again.
  QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
  host.ended = false;
  host.yields = 0;
  host.onYield = nullptr;
  host.onPause = nullptr;
  timeline.Clear();
  boxes.shown.clear();
  boxes.yes.clear();
  ResetGameState();
  ResetSettings();
  Settings.DieColorBase = 100;
  random.FallBackTo(7);
  SetBoxes(&boxes);
  BindHost(&host);
  InstallComputerPlayers();
  window = std::make_unique<frmMain>();
  BindTable(&window->AsTable());
  window->show();
  Settle();
}

void WindowTest::TearDown() {
  Settle();
  BindTable(nullptr);
  window.reset();
  // Leftover dialogs must go, or the next test's polling could find a stale one.
  for (QWidget* w : QApplication::topLevelWidgets()) delete w;
  BindHost(nullptr);
  Hooks() = EngineHooks{};
  QtHost::ResetForTests();
}

bool WindowTest::Showed(const QString& titleAndText) const {
  for (const FakeBoxes::Box& box : boxes.shown)
    if (box.title + "|" + box.text == titleAndText) return true;
  return false;
}

void WindowTest::Key(int qtKey, Qt::KeyboardModifiers modifiers) {
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
  QTest::keyPress(target, static_cast<Qt::Key>(qtKey), modifiers);
  QTest::keyRelease(target, static_cast<Qt::Key>(qtKey), modifiers);
  Settle();
}

void WindowTest::Settle() {
  // Deferred deletes are sent explicitly so objects released with deleteLater, such as finished
  // poll timers, are gone; three rounds let work posted in one round run in the next.
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void WindowTest::StartGame(int count, const std::vector<bool>& computers, int goal) {
  auto* dialog = new frmNewGame(window.get());
  // Options are indexed from zero: two seats clicks option 1.
  dialog->NumPlayersOption(count - 1)->click();
  for (std::size_t i = 0; i < computers.size(); ++i)
    dialog->ComputerBox(int(i))->setChecked(computers[i]);
  // Any goal other than 5000 picks the second option, so 10000 gives option 1.
  dialog->PlayToOption(goal == 5000 ? 0 : 1)->setChecked(true);
  {
    HandlerScope scope;
    dialog->cmdPlay_Click();
  }
  delete dialog;
  Settle();
  // Tests then see only what happens after the game has started.
  timeline.Clear();
}

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Look::InstallFontSubstitutions();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
