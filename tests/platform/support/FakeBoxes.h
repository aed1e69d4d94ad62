// A box service for tests: records every box it is asked to show and answers from queues
// instead of waiting for a player. Installed for its lifetime.
#pragma once

#include <QString>
#include <deque>
#include <optional>
#include <vector>

#include "platform/Boxes.h"

class FakeBoxes final : public BoxService {
 public:
  enum class Kind { Message, Question, MessageWithButton, Notice, Input };
  struct Box {
    Kind kind;
    QString text;
    QString title;   // as shown: "BriskFarkle" when the caller gave none
    QString answer;  // an input box's default answer, or the extra button's label
  };

  FakeBoxes();   // installs itself
  ~FakeBoxes();  // puts the Qt boxes back

  void Message(const QString& text, const QString& title = {}) override;
  // Answers from `yes` in order; No once it is empty.
  bool Question(const QString& text, const QString& title = {}) override;
  // Answers from `yes` as well: true presses the extra button.
  bool MessageWithButton(const QString& text, const QString& button,
                         const QString& title = {}) override;
  void Notice(const QString& text, const QString& title = {}) override;
  // Answers from `inputs` in order (nothing = Cancel); the default answer once it is empty.
  std::optional<QString> Input(const QString& prompt, const QString& answer,
                               const QString& title = {}) override;

  std::vector<Box> shown;
  std::deque<bool> yes;
  std::deque<std::optional<QString>> inputs;
};
