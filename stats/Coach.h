// The coach: every choice a seat made in a game, weighed by the exact turn solver against the
// best choice at that moment. A choice is a moment after a roll with more than one move allowed:
// which dice to set aside, then bank or roll. Outside the last round a move is worth the points
// the turn banks on average from there, played on at its best; in the last round, its chance to
// win (LastRoundJudge).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "computer/TurnAdvice.h"
#include "record/RecordReader.h"
#include "stats/LastRoundJudge.h"

struct CoachMoment {
  int turn = 0;  // the seat's own turn: 1 for its first of the game
  int roll = 0;  // the roll of that turn: 1 for the first
  bool lastRound = false;
  std::vector<int> faces;      // what the roll showed
  std::int32_t turnScore = 0;  // the turn's points before the roll
  TurnChoice chosen;
  TurnChoice best;
  std::vector<int> chosenDice;  // the faces each sets aside, ascending
  std::vector<int> bestDice;

  // What the choice gave away: points, or in the last round a chance to win.
  double Cost() const { return best.value - chosen.value; }
  bool IsBest() const;
};

struct CoachReport {
  int seat = 0;
  std::string name;
  std::vector<CoachMoment> moments;  // every choice, in the order played

  // Outside the last round.
  int choices = 0;
  int bestChoices = 0;
  double chosenPoints = 0;  // the worth of the choices made, added up
  double bestPoints = 0;    // the worth of the best choices at those moments
  // In the last round.
  int lastRoundChoices = 0;
  int lastRoundBest = 0;
  double chanceGivenUp = 0;  // the chances to win given up, added up (0.25: 25 points in 100)

  // The worth of the choices made over that of the best ones ("96.4% of the best play"); nothing
  // without a choice outside the last round.
  std::optional<double> Share() const;
  double PointsGivenAway() const { return bestPoints - chosenPoints; }
  // The costliest moments, costliest first, that gave something away: outside the last round or
  // in it.
  std::vector<CoachMoment> Costliest(std::size_t count, bool lastRound) const;
};

// The seat's choices in the game, weighed. A roll the record cannot match to a move the rules
// allow ends the weighing of its turn.
CoachReport CoachSeat(const RecordedGame& game, int seat,
                      const LastRoundJudge& judge = ChancesToWin);

// Every person's seat of the game, in seat order.
std::vector<CoachReport> CoachGame(const RecordedGame& game,
                                   const LastRoundJudge& judge = ChancesToWin);

// The moment in words: "Turn 7: you banked 350 with 3 dice left; rolling was worth 62 points
// more", "Turn 12, the last round: you banked 1,350 with 2 dice left; rolling had a 31.6% chance
// to win, not 4.4%".
Message MomentWords(const CoachMoment& moment);

// The seat's figures in words, a sentence a line: "31 of 34 choices were the best: 96.4% of the
// best play, 312 points given away." and, when it played in the last round, "In the last round, 1
// of 2 choices was the best: a 12.3% chance to win given up."
std::vector<Message> SummaryWords(const CoachReport& report);

// Dice in words: "a 1", "a 1 and a 5", "three 2s and a 5".
Message DiceWords(const std::vector<int>& faces);
