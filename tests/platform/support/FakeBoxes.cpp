/*
 * Implements the test box service. Each call appends what it was asked to show to `shown`, with
 * the title passed through BoxTitle. The yes/no boxes take their answers from the front of `yes`,
 * and input boxes from the front of `inputs`, so a test queues answers in the order its boxes will
 * appear.
 */
#include "FakeBoxes.h"

FakeBoxes::FakeBoxes() { SetBoxes(this); }
FakeBoxes::~FakeBoxes() { SetBoxes(nullptr); }

void FakeBoxes::Message(const QString& text, const QString& title) {
  shown.push_back({Kind::Message, text, BoxTitle(title), {}});
}

bool FakeBoxes::Question(const QString& text, const QString& title) {
  shown.push_back({Kind::Question, text, BoxTitle(title), {}});
  // With no queued answer the box reads as No, so a question the test did not expect never says
  // yes.
  if (yes.empty()) return false;
  const bool answer = yes.front();
  yes.pop_front();
  return answer;
}

bool FakeBoxes::MessageWithButton(const QString& text, const QString& button,
                                  const QString& title) {
  shown.push_back({Kind::MessageWithButton, text, BoxTitle(title), button});
  // The extra button and a Question share one queue; an empty queue means the extra button was not
  // pressed.
  if (yes.empty()) return false;
  const bool answer = yes.front();
  yes.pop_front();
  return answer;
}

void FakeBoxes::Notice(const QString& text, const QString& title) {
  shown.push_back({Kind::Notice, text, BoxTitle(title), {}});
}

std::optional<QString> FakeBoxes::Input(const QString& prompt, const QString& answer,
                                        const QString& title) {
  shown.push_back({Kind::Input, prompt, BoxTitle(title), answer});
  // An empty queue behaves as if the player accepted the default answer; a queued nullopt comes
  // back as Cancel.
  if (inputs.empty()) return answer;
  std::optional<QString> reply = inputs.front();
  inputs.pop_front();
  return reply;
}
