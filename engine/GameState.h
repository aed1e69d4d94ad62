// The one process-wide record of the game: seats, scores, whose turn it is, the dice of the two
// trays, the points of the turn, the undo snapshot and the computer's bookkeeping.
#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr int kSeats = 8;               // seats at the table, 0..7
constexpr int kSeatSlots = kSeats + 1;  // seat arrays have nine entries; entry 8 is never used
constexpr int kDice = 6;                // slots of each tray
constexpr std::uint8_t kNobody = 99;    // no seat: no game, nobody gone out
constexpr std::int16_t kNoDie = 99;     // a roll-tray slot without a die of this roll

struct GameStateRecord {
  std::array<std::int16_t, kDice> DieValue{};   // face of roll-tray slot i, or kNoDie
  std::array<std::int16_t, kDice> HeldValue{};  // face resting in held slot 10 + k
  std::array<std::string, kDice> DieTag{"0", "0", "0", "0", "0", "0"};
  std::array<bool, kDice> DieInPlay{};
  std::array<bool, kDice> HeldFilled{};
  // Scores are held in 32 bits so that no bank ever wraps.
  std::array<std::int32_t, kSeatSlots> PlayerScore{};
  std::uint8_t PlayerCount = 0;
  std::array<std::string, kSeatSlots> PlayerName{};
  std::array<bool, kSeatSlots> PlayerIsComputer{};
  std::array<std::uint8_t, kSeatSlots> PlayerStyle{};  // 1 Normal .. 5 Random
  std::int16_t GoalScore = 5000;
  std::uint8_t Winner = 0;
  bool Farkled = false;
  std::uint8_t CurrentPlayer = kNobody;
  std::int32_t TurnScore = 0;
  std::string Actions;  // "r", "s", "p", "sp", "rp", "rs" or "rsp"
  std::string UndoActions;
  std::uint8_t OutPlayer = kNobody;
  bool GameOver = false;
  bool GameStarted = false;
  // The score pad's place while the table is minimised, in twips; 32 bits so that a place on a
  // wide screen (beyond 2184 pixels) is not wrapped.
  std::int32_t PadLeft = 0;
  std::int32_t PadTop = 0;
  bool TurnDone = false;
  std::uint8_t HeldAtRoll = 0;
  std::int32_t UndoTurnScore = 0;
  std::array<bool, kDice> BotPicked{};
  std::uint8_t BotDiceUp = 0;
  bool TestMode = false;
  std::int16_t TestGameNo = 0;
  std::int16_t TestGames = 0;
  std::array<std::uint8_t, kSeatSlots> TestWins{};
  std::int16_t NormalSeat = 0;
  bool PlayAgain = false;

  // Raised by every new game (and by the end of the program). Posted work and a computer turn's
  // loop carry the number they began under and do nothing once it has changed.
  std::uint32_t GameNumber = 0;
};

extern GameStateRecord GameState;

// Puts the record back to its start-up values (no game, empty trays). The game number keeps rising.
void ResetGameState();

// The reset of the dice fields shared by start-up, a new game, a test game and the pass:
// every tag "0", nothing in play, nothing held.
void ClearTrays();

// Leaves the game now running to itself, for a new game or the end of the program: work posted
// for it, and a computer turn in its loop, do nothing more. The record is left as it stands.
void AbandonGame();

// True when the seat whose turn it is is played by the computer.
bool CurrentIsComputer();
