// What a screen reader says about the table: the words for the dice, a roll, the turn's points, the
// current player, the score pad's rows and the winner; and of the help, its links. Plain functions
// of what the windows show.
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace Spoken {

// "one" to "six"; "" for anything else.
QString FaceWord(int face);

// A number as it is read out, its thousands grouped: 1350 -> "1,350", -2500 -> "-2,500".
QString Points(std::int64_t points);

// A die picture: "Roll tray, die 2: five, scores", "Held tray, die 1: one", "Roll tray, die 3:
// empty". slot is 0..5, face 0 for an empty slot; scores is told only of the roll tray.
QString DieName(bool heldTray, int slot, int face, bool scores);

// The dice of a roll at rest, faces and tags alike (the tags of Scoring.h), told in ascending
// order of face with what scores in them: "Rolled 1, 3, 4, 5, 5, 6; 1 and 5s score",
// "Rolled 2, 2, 2, 6; three 2s score", "Rolled 3, 4; nothing scores". A computer's roll has its
// name first, and "rolls on" after its first roll: "Computer rolled 1, 5; 1 and 5 score",
// "Computer rolls on: 2, 3; nothing scores".
QString RollSummary(const std::vector<int>& faces, const std::vector<std::string>& tags,
                    const QString& computer = {}, bool again = false);

// The held tray: "Set aside: 1, 5, 5", or "Nothing set aside".
QString HeldSummary(const std::vector<int>& faces);

// The turn's points: "Score this Turn: 1,350". A text that is not a number is told as it stands.
QString TurnScore(const QString& shown);

// The seat to play: "Current Player: Player2", "Current Player: Computer, computer player";
// a seat whose name is empty is told by its number ("Current Player: seat 3, no name"); no seat
// at all (seat < 0) gives "Current Player: none".
QString CurrentPlayer(int seat, const QString& name, bool computer);

// A row of the score pad: "Player1, 1,350 points, current player",
// "Computer, 500 points, computer player".
QString PadRow(int seat, const QString& name, std::int64_t score, bool current, bool computer);

// The plaque of the winner window: "Farkle Champion: Player3" ("... no name" for an empty name).
QString Champion(const QString& name);

// A link of the help reached with Tab, by its words: "Scoring, link".
QString Link(const QString& words);

// What is said as the game goes on.
//
// Dice set aside or taken back, with the turn's points: "Set aside 5, 5, 5. Score this Turn:
// 650", "Computer set aside 1. Score this Turn: 100", "Taken back 1, 5. Score this Turn: 0".
QString SetAside(const std::vector<int>& faces, std::int64_t turn, const QString& computer = {});
QString TakenBack(const std::vector<int>& faces, std::int64_t turn);
// A bank: "Player1 banks 650 points: 1,150 in all".
QString Banked(int seat, const QString& name, std::int64_t points, std::int64_t score);
// A computer turn told at once (at the faster speeds): "Computer rolled 3 times, set aside 1, 5,
// 5, 5 and banked 700 points: 1,950 in all", "Computer rolled 2 times, set aside 5, and
// farkled: no points". setAside in the order the dice went aside.
QString ComputerTurn(const QString& name, int rolls, const std::vector<int>& setAside, bool farkled,
                     std::int64_t banked, std::int64_t score);
// A seat gone out where no box tells it (every seat a computer's): "Computer has gone out with
// 5,050 points. Last Roll: everybody else gets one more turn".
QString GoneOut(int seat, const QString& name, std::int64_t score);
// The winner and every seat's final score: "Farkle Champion: Player1. Final scores: Player1,
// 5,150 points; Computer, 4,800 points".
struct FinalScore {
  QString name;
  std::int64_t score = 0;
};
QString FinalScores(const QString& winner, const std::vector<FinalScore>& scores);

// Why R or P did nothing.
struct TurnFacts {
  bool game = false;               // a game runs
  QString computer;                // the name of the computer whose turn it is; empty for a person
  bool anyInPlay = false;          // the roll tray holds dice of the last roll
  bool everyInPlayScores = false;  // ... and each of them scores
  bool setAsideThisRoll = false;   // a die of the last roll has been set aside
  bool heldAny = false;            // the held tray holds dice
  bool mayBank = false;            // banked and turn points allow a bank
  std::int64_t turn = 0;           // the turn's points
};
QString RefusedRoll(const TurnFacts& facts);
QString RefusedPass(const TurnFacts& facts);

}  // namespace Spoken
