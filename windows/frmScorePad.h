// The score pad: every seat with its banked score, under the goal of the game. The seat whose turn
// it is stands out in red and bold; computer seats are in italics.
#pragma once

#include <QLabel>
#include <QWidget>
#include <array>
#include <cstdint>

#include "engine/GameState.h"

class frmScorePad : public QWidget {
  Q_OBJECT
 public:
  explicit frmScorePad(QWidget* table);

  void SetScore(int seat, std::int32_t score);
  void SetCurrent(int seat, bool current);
  void SetComputer(int seat, bool computer);
  // Shows the pad and places it 175 twips right of the table, its top 350 above the table's,
  // or left of the table when the right edge of the screen is in the way.
  void ShowBeside(QWidget* table);
  // Redraws every row from the game: the goal, names, scores and the current seat.
  void Form_Activate();

  // Outer height in twips for a game of this many seats.
  static int HeightTwips(int playerCount);

  QLabel* GoalLabel() const { return lblGoal_; }
  QLabel* PlayerLabel(int seat) const { return lblPlayer_[seat]; }
  QLabel* ScoreLabel(int seat) const { return lblScore_[seat]; }

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void SetRowLook(int seat, bool current);
  // The row as a screen reader tells it, from what the row shows.
  void RefreshRowName(int seat);
  QLabel* lblGoal_ = nullptr;
  std::array<QLabel*, kSeats> lblPlayer_{};
  std::array<QLabel*, kSeats> lblScore_{};
  std::array<bool, kSeats> current_{};
  std::array<bool, kSeats> computer_{};
};
