// What a screen reader says, unprompted and in order, as the game on the table goes on: each roll
// and what scores in it, the dice set aside or taken back with the turn's points, the status line,
// a bank and the new score, whose turn it is, the last round; and why a key did nothing. A
// computer's turn is told step by step at Normal speed (its roll, what it set aside, its roll on,
// its bank or its Farkle; the status line's words are the person's and are left out), and at the
// faster speeds in one sentence once the turn is banked or farkled.
//
// The table tells it what it shows; it reads the record for whose turn it is and hands each
// sentence to say. Nothing is said that the table did not show, but for a refused key.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

class TableSpeech {
 public:
  explicit TableSpeech(std::function<void(const QString&)> say) : say_(std::move(say)) {}

  // A new message of the status line (not a step of its animation). repeated: the same text was
  // shown again (only a hint is said again).
  void Status(const QString& text, bool repeated);
  // The thrown dice at rest, in slot order, with their tags; the held tray's faces after the roll
  // (emptied when it held all six).
  void Rolled(const std::vector<int>& faces, const std::vector<std::string>& tags,
              const std::vector<int>& held);
  // The turn's points shown, with the held tray's faces as they are now (left to right), those
  // set aside before the last roll, and whether the roll tray holds any die.
  void TurnPoints(std::int64_t turn, const std::vector<int>& held,
                  const std::vector<int>& heldBeforeRoll, bool rollTrayHoldsDice);
  // A seat's new banked score, the points of the turn just banked in it.
  void Banked(int seat, std::int64_t points, std::int64_t score);
  // The seat whose turn it is now (-1 for none).
  void Player(int seat);
  // The last round began (true) or ended.
  void LastRound(bool lastRound);
  // R or P pressed while its button is disabled.
  void RefusedRoll();
  void RefusedPass();

 private:
  // The name of the computer whose turn it is; empty in a person's turn or between games.
  static QString ComputerPlaying();
  // The computer's turn is told in one sentence at its end.
  static bool TellsTurnAtOnce();
  void Say(const QString& text);

  std::function<void(const QString&)> say_;
  std::vector<int> heldTold_;   // the held tray as last told
  std::vector<int> heldShown_;  // the held tray when the turn's points were last shown
  int rolls_ = 0;               // rolls of the turn so far
  std::vector<int> setAside_;   // the dice a computer set aside this turn, in order
};
