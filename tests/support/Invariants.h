// Checks that hold between any two operations of the game, whatever was called before.
#pragma once

#include <cstdint>
#include <string>

class FakeTable;

// The points a tag is worth, worked out from the scoring rule itself (a set of three scores 100
// times the face, 1000 for 1s, and doubles with each further die), not from the game's table.
std::int32_t OraclePoints(const std::string& tag);

// Keeps its own count of the points set aside in the turn, by watching what each operation did.
// Perform the operations through it to have TurnScore checked.
class TurnShadow {
 public:
  void NewGame() { points_ = atRoll_ = 0; }
  void Roll();            // cmdRoll_Click
  void Click(int index);  // Picture1_Click
  void Pass();            // cmdPassDice_Click
  std::int32_t Points() const { return points_; }

 private:
  std::int32_t points_ = 0;
  std::int32_t atRoll_ = 0;
};

// The held tray is filled from the left without gaps and holds faces; DieInPlay only on slots
// holding a face; CurrentPlayer and OutPlayer name a seat of the game or 99; Actions is one of the
// known strings; TurnScore is never negative and, given a shadow, equals its count. Given a table,
// its die pictures match the two trays.
void ExpectInvariants(const TurnShadow* shadow = nullptr, const FakeTable* table = nullptr);
