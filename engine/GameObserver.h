// What the record hears of a game, told by the rules as it is played. Plain C++: the rules call
// it through a seam (TheObserver, engine/Seams.h) without knowing where, or whether, it is
// written; the record of games (record/GameRecorder.h) is the observer the program binds.
//
// The order of one turn: StyleDrawn (a Random seat only), then for each roll Rolled followed by
// any number of SetAside and TakenBack, and at the pass TurnEnded. A game begins with
// GameStarted and ends with GameWon or GameAbandoned; a game left by the end of the program (Esc,
// Exit, a kill) simply hears nothing more, and stays open in the record for Resume Game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RecordSeat {
  std::string name;  // as typed; may be empty
  bool computer = false;
  std::string style;  // a computer seat's style by name ("Normal" .. "Random"); "" for a person
};

// How a game starts: a new game, or one resumed at the start of the turn it was left in.
struct RecordSetUp {
  std::vector<RecordSeat> seats;  // in turn order, 2 to 8
  std::int32_t goal = 5000;
  std::vector<std::int32_t> banked;  // each seat's banked score as it starts; empty: all 0
  int toPlay = 0;                    // the seat whose turn comes first
  int outSeat = -1;                  // the seat that has gone out (the last round); -1: nobody
  std::int64_t continues = 0;        // a resumed game: its id in the record; 0: a new game
};

struct TurnEnd {
  int seat = 0;
  bool farkle = false;
  std::int32_t points = 0;  // the turn's points at the pass: banked, or forfeited by the Farkle
  std::int32_t banked = 0;  // the seat's banked score after the pass
  bool wentOut = false;     // this bank reached the goal first: the last round begins
};

class GameObserver {
 public:
  virtual ~GameObserver() = default;

  // A game is set up (New Game's OK, or Resume Game). A game of this program still running is
  // abandoned first.
  virtual void GameStarted(const RecordSetUp& setUp) = 0;
  // A Random seat drew the style that plays the turn now starting.
  virtual void StyleDrawn(const std::string& style) = 0;
  // The thrown dice came to rest: their faces 1..6 in roll-tray order, one to six of them. The
  // first roll of a turn may wait, briefly, for the previous turn to be on the disk.
  virtual void Rolled(const std::vector<int>& faces) = 0;
  // Dice of the last roll set aside by one click: a single die or a whole combination.
  virtual void SetAside(const std::vector<int>& faces) = 0;
  // Every die set aside since the last roll was taken back (the undo).
  virtual void TakenBack() = 0;
  // The dice were passed: the turn is over and is written to the record.
  virtual void TurnEnded(const TurnEnd& end) = 0;
  // The game is over: the winner's seat and the final banked score of every seat, in order.
  virtual void GameWon(int winner, const std::vector<std::int32_t>& scores) = 0;
  // The running game was given up for a new one; it can no longer be resumed.
  virtual void GameAbandoned() = 0;
};
