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
// "Rolled 2, 2, 2, 6; three 2s score", "Rolled 3, 4; nothing scores".
QString RollSummary(const std::vector<int>& faces, const std::vector<std::string>& tags);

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

}  // namespace Spoken
