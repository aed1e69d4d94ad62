// The Table the rules draw on, made of the table window's controls: the dice, their marks and the
// divider, the two buttons, the status line and the labels, the score pad, the boxes and the
// winner window. It also keeps what a screen reader is told of the dice.
#pragma once

#include <array>

#include "engine/Seams.h"
#include "windows/TableSpeech.h"

class QWidget;
class frmMain;

class TableAdapter final : public Table {
 public:
  explicit TableAdapter(frmMain& window);

  void SetDie(int index, int face) override;
  bool ShowsDie(int index) const override;
  void ShowMarker(int slot, bool visible) override;
  void ShowDivider(int leftTwips) override;
  void HideDivider() override;
  void SetEnabled(Button button, bool enabled) override;
  bool IsEnabled(Button button) const override;
  using Table::Message;
  using Table::ShowStatus;
  std::string Words(const ::Message& message) const override;
  void ShowStatus(std::string_view text) override;
  void ShowStatusStep(std::string_view text) override;
  void RollShown() override;
  void SetTurnScoreText(const std::string& text) override;
  void SetPlayerText(const std::string& text) override;
  void SetLastRound(bool lastRound) override;
  void SetBusy(bool busy) override;
  void FocusTable() override;
  void PadSetScore(int seat, std::int32_t score) override;
  void PadSetCurrent(int seat, bool current) override;
  void PadSetComputer(int seat, bool computer) override;
  void PadRepaint() override;
  void PadShowAndPlace() override;
  void Message(const std::string& text, const std::string& title) override;
  std::optional<std::string> Input(const std::string& prompt, const std::string& answer,
                                   const std::string& title) override;
  void ShowWinner() override;
  void HideNewGameDialog() override;

  // What a screen reader is told of the dice: every die picture's name, the held tray's summary.
  void RefreshDiceNames();
  // The hint's words on the status line, said even when they are what it showed.
  void ShowHint(std::string_view text);
  // R or P pressed while its button is disabled: why, said.
  void Refused(Button button);
  // Where the keyboard goes when a focused game button is disabled under it: the leftmost scoring
  // die of the roll tray, else its leftmost die, else its first place.
  QWidget* FocusHome() const;

 private:
  void RefreshDieName(int index);
  void Status(std::string_view text, bool sayEvenIfSame);

  frmMain& window_;
  TableSpeech speech_;
  // The roll tray's dice lie as their tags tell (not tumbling, not on their way back): only then
  // is a die said to score.
  bool diceAtRest_ = true;
};
