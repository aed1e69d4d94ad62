// The table window's keyboard: key preview of every key its controls receive, each key acting
// once on the release that ends a press the table itself received (KeyMap says what each does).
#pragma once

#include <QObject>
#include <set>

#include "windows/KeyMap.h"

class frmMain;

class TableKeys final : public QObject {
 public:
  // Watches every key event of the application for the window's controls.
  explicit TableKeys(frmMain& window);
  ~TableKeys() override;

  // Carries a key's command out.
  void Form_KeyUp(const KeyAction& action);
  // A key held while another window took over ends there, or outside the program.
  void ForgetPresses() { pressedHere_.clear(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  frmMain& window_;
  // Keys of the key map (KeyAction::key) whose press the table received and whose release is
  // still due.
  std::set<int> pressedHere_;
};
