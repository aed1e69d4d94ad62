// Message, question and input boxes, behind a small service so that tests answer them without
// a window. A box given no title shows the program's title "BriskFarkle".
#pragma once

#include <QString>
#include <optional>

class BoxService {
 public:
  virtual ~BoxService() = default;
  // An OK box.
  virtual void Message(const QString& text, const QString& title = {}) = 0;
  // A Yes/No box with the question icon; true for Yes.
  virtual bool Question(const QString& text, const QString& title = {}) = 0;
  // An OK box with one more button labelled `button`; true when the player pressed that one.
  // Its text can be selected, with the mouse or the keyboard, and copied.
  virtual bool MessageWithButton(const QString& text, const QString& button,
                                 const QString& title = {}) = 0;
  // An OK box that does not wait: it returns at once, the game goes on, and the box stays until
  // its OK. Its text can be selected and copied.
  virtual void Notice(const QString& text, const QString& title = {}) = 0;
  // An input box with its default answer; nothing when the player cancels.
  virtual std::optional<QString> Input(const QString& prompt, const QString& answer,
                                       const QString& title = {}) = 0;
};

// The title a box shows: its own, or "BriskFarkle" when it has none.
QString BoxTitle(const QString& title);

// The box service now in use (the Qt one unless a test installed another).
BoxService& Boxes();
// Installs a service; nullptr puts the Qt one back.
void SetBoxes(BoxService* service);

// The Qt boxes: QMessageBox and QInputDialog, modal over the active window.
class QtBoxService final : public BoxService {
 public:
  void Message(const QString& text, const QString& title = {}) override;
  bool Question(const QString& text, const QString& title = {}) override;
  bool MessageWithButton(const QString& text, const QString& button,
                         const QString& title = {}) override;
  void Notice(const QString& text, const QString& title = {}) override;
  std::optional<QString> Input(const QString& prompt, const QString& answer,
                               const QString& title = {}) override;
};
