#include "windows/TableKeys.h"

#include <QApplication>
#include <QKeyEvent>

#include "engine/Rules.h"
#include "platform/QtHost.h"
#include "windows/frmMain.h"

TableKeys::TableKeys(frmMain& window) : window_(window) { qApp->installEventFilter(this); }

TableKeys::~TableKeys() { qApp->removeEventFilter(this); }

bool TableKeys::eventFilter(QObject* watched, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) {
    return false;
  }
  auto* key = static_cast<QKeyEvent*>(event);
  const KeyAction action = KeyActionOf(KeyWindow::Table, *key);
  const int code = action.key;
  // Key preview: every key of the table window, whichever control has the focus.
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window_;
  const bool inTable = w == target && w->window() == &window_;
  if (event->type() == QEvent::KeyPress) {
    if (inTable && code) pressedHere_.insert(code);
  } else if (code && !key->isAutoRepeat()) {
    // Each key acts once, on the release that ends a press the table itself received: the
    // release of an Esc that closed a dialog or a menu arrives here, and must do nothing.
    if (inTable) {
      if (pressedHere_.erase(code)) {
        // With the handler depth raised, so that posted work waits for it.
        HandlerScope scope;
        Form_KeyUp(action);
      }
      // Consumed, so that the release does not travel on to the parents and act again.
      return true;
    }
    if (w->window() != &window_) pressedHere_.erase(code);  // that press ended elsewhere
  }
  return false;
}

void TableKeys::Form_KeyUp(const KeyAction& action) {
  if (action.command != KeyCommand::Hint && action.command != KeyCommand::None) {
    window_.ClearHint();
  }
  switch (action.command) {
    case KeyCommand::TakeBack:
      if (APersonPlays()) TakeBackSelection();
      break;
    case KeyCommand::Leave:
      window_.LeaveAtOnce();
      break;
    case KeyCommand::TakeDie:
      if (APersonPlays()) TakeDieShowing(action.face);
      break;
    case KeyCommand::Pass:
      if (window_.PassButton()->isEnabled())
        cmdPassDice_Click();
      else
        window_.RefusedKey(Button::Pass);
      break;
    case KeyCommand::Roll:
      if (window_.RollButton()->isEnabled())
        cmdRoll_Click();
      else
        window_.RefusedKey(Button::Roll);
      break;
    case KeyCommand::NewGame:
      window_.NewGameCommand();
      break;
    case KeyCommand::Help:
      window_.mnuGoHelp_Click();
      break;
    case KeyCommand::Hint:
      window_.HintCommand();
      break;
    case KeyCommand::None:
    case KeyCommand::Restore:
      break;
  }
}
