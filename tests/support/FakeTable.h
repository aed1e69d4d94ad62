// A table that remembers what it shows and records every change on the shared timeline.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/GameState.h"
#include "engine/Seams.h"
#include "support/Timeline.h"

class FakeTable final : public Table {
 public:
  explicit FakeTable(Timeline& timeline) : timeline_(timeline) {}

  // The table's language: English unless a test gives its own words for a message.
  std::function<std::string(const ::Message&)> words;
  std::string Words(const ::Message& message) const override {
    return words ? words(message) : Render(message);
  }

  void SetDie(int index, int face) override;
  bool ShowsDie(int index) const override;
  void ShowMarker(int slot, bool visible) override;
  void ShowDivider(int leftTwips) override;
  void HideDivider() override;
  void SetEnabled(Button button, bool enabled) override;
  bool IsEnabled(Button button) const override;
  void ShowStatus(std::string_view text) override;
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
  void Message(const std::string& text, const std::string& title = {}) override;
  std::optional<std::string> Input(const std::string& prompt, const std::string& answer,
                                   const std::string& title = {}) override;
  void ShowWinner() override;
  void HideNewGameDialog() override;

  // What the table shows now. Indexes outside 0..5 and 10..15 read as empty / hidden.
  int Face(int index) const;
  bool Marker(int slot) const;
  int Divider() const { return divider_; }  // -1 while hidden
  const std::string& Status() const { return status_; }
  const std::string& TurnScoreText() const { return turnScore_; }
  const std::string& PlayerText() const { return player_; }
  bool LastRound() const { return lastRound_; }
  bool Busy() const { return busy_; }
  std::int32_t PadScore(int seat) const { return padScore_.at(seat); }
  bool PadCurrent(int seat) const { return padCurrent_.at(seat); }
  bool PadComputer(int seat) const { return padComputer_.at(seat); }
  const std::string& LastMessageTitle() const { return lastTitle_; }

  // Answers the next input boxes in order; an empty optional is a Cancel. Without a queued answer
  // the box is confirmed with its default answer.
  std::deque<std::optional<std::string>> InputAnswers;
  // Run when the winner window is shown (while it is modal).
  std::function<void()> OnWinner;

 private:
  Timeline& timeline_;
  std::array<int, 16> faces_{};
  std::array<bool, 6> markers_{};
  int divider_ = -1;
  bool enabled_[2] = {false, false};
  std::string status_, turnScore_ = "0", player_, lastTitle_;
  bool lastRound_ = false, busy_ = false;
  std::array<std::int32_t, kSeats> padScore_{};
  std::array<bool, kSeats> padCurrent_{}, padComputer_{};
};
