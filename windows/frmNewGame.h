// The New Game dialog: how many seats, their names, which the computer plays and in which style,
// and the goal. OK sets up the game; the dialog then stays in memory, hidden, with its entries.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "engine/GameState.h"

class frmNewGame : public QDialog {
  Q_OBJECT
 public:
  explicit frmNewGame(QWidget* table);

  static int HeightTwips(int chosenPlayers);
  int ChosenPlayers() const { return chosen_; }

  void optNumPlayers_Click(int index);
  void chkComputer_Click(int index);
  void cmdPlay_Click();
  // The hidden test run: only while the Up arrow is held, and only after a Yes to the question.
  void lblComputer_DblClick();

  QRadioButton* NumPlayersOption(int index) const { return optNumPlayers_[index]; }
  QRadioButton* PlayToOption(int index) const { return optPlayTo_[index]; }
  QLineEdit* NameBox(int row) const { return txtPlayerName_[row]; }
  QCheckBox* ComputerBox(int row) const { return chkComputer_[row]; }
  QComboBox* StyleList(int row) const { return cboStyle_[row]; }
  QPushButton* OkButton() const { return cmdPlay_; }
  QLabel* ComputerLabel() const { return lblComputer_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Load();
  void Form_Activate();
  void SetOuterHeight(int twips);

  QWidget* table_;
  int chosen_ = 1;
  std::array<QRadioButton*, kSeats> optNumPlayers_{};
  std::array<QRadioButton*, 2> optPlayTo_{};
  QPushButton* cmdPlay_ = nullptr;
  QLabel* lblComputer_ = nullptr;
  std::array<QLineEdit*, kSeats> txtPlayerName_{};
  std::array<QCheckBox*, kSeats> chkComputer_{};
  std::array<QComboBox*, kSeats> cboStyle_{};
};
