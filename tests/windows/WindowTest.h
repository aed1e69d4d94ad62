// The fixture of the window tests: a real table window under the offscreen platform, a host whose
// pauses are recorded instead of slept, scripted dice, and boxes answered by the test.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>

#include "FakeBoxes.h"
#include "engine/Seams.h"
#include "platform/QtHost.h"
#include "support/ScriptedRandom.h"
#include "support/Timeline.h"

class QAction;
class frmMain;

// The table's menu item with this caption ("&Options..."), or null.
QAction* MenuItem(const frmMain* table, const QString& caption);

// Time stands still: pauses, sounds and beeps go on the timeline; posted work and the end of the
// program behave as in the real program.
class RecordingHost final : public Host {
 public:
  RecordingHost(Timeline& timeline, ScriptedRandom& random)
      : timeline_(timeline), random_(random) {}
  void Pause(int ms) override;
  void Yield() override;
  void Post(std::function<void()> work) override { real_.Post(std::move(work)); }
  double Random() override { return random_.Next(); }
  bool PlayWave(const std::string& path) override;
  void Beep() override;
  void EndProgram() override;
  bool ended = false;
  int yields = 0;
  std::function<void()> onYield;  // a person acting in the middle of a computer turn
  std::function<void()> onPause;  // a look at the windows during a pause

 private:
  Timeline& timeline_;
  ScriptedRandom& random_;
  QtHost real_;
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Presses and releases a key in the table window.
  void Key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Runs pending events and posted work.
  void Settle();
  // Starts a game through the New Game dialog's OK: count seats, computers by row.
  void StartGame(int count, const std::vector<bool>& computers = {}, int goal = 5000);
  // Calls act(widget) as soon as a visible top-level widget of type T exists, polling.
  template <class T>
  void WhenShown(std::function<void(T*)> act);

  Timeline timeline;
  ScriptedRandom random;
  RecordingHost host{timeline, random};
  FakeBoxes boxes;
  // Whether a box showed this title and text, written "title|text".
  bool Showed(const QString& titleAndText) const;
  std::unique_ptr<frmMain> window;
};

void PollForWidget(std::function<bool()> tryAct);

template <class T>
void WindowTest::WhenShown(std::function<void(T*)> act) {
  PollForWidget([act] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) {
        act(t);
        return true;
      }
    }
    return false;
  });
}
