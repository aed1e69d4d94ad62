/*
 * Stands in for the table window: each setter stores what it shows and adds a line to the
 * timeline, and the getters read those stores back so tests can compare the display with the game
 * state. An index or seat out of range fails the test through a non-fatal expectation, leaves the
 * stores untouched, and is still recorded.
 */
#include "support/FakeTable.h"

#include <gtest/gtest.h>

#include "engine/GameState.h"

namespace {
// Pictures 0..5 show the dice in play and 10..15 the held tray.
bool ValidPicture(int index) { return (index >= 0 && index < 6) || (index >= 10 && index < 16); }
const char* OnOff(bool on) { return on ? "on" : "off"; }
}  // namespace

void FakeTable::SetDie(int index, int face) {
  // A picture index outside the two trays, or a face the dice do not have, is a fault of the rules.
  EXPECT_TRUE(ValidPicture(index)) << "SetDie index " << index;
  // Face 0 is allowed: it clears the picture, which ShowsDie then reports as hidden.
  EXPECT_TRUE(face >= 0 && face <= 6) << "SetDie face " << face;
  if (ValidPicture(index)) faces_[index] = face;
  timeline_.Add("die " + std::to_string(index) + " " + std::to_string(face));
}

bool FakeTable::ShowsDie(int index) const { return Face(index) != 0; }

// An index outside both trays reads as 0, an empty picture.
int FakeTable::Face(int index) const { return ValidPicture(index) ? faces_[index] : 0; }

bool FakeTable::Marker(int slot) const { return slot >= 0 && slot < 6 && markers_[slot]; }

void FakeTable::ShowMarker(int slot, bool visible) {
  EXPECT_TRUE(slot >= 0 && slot < 6) << "marker " << slot;
  if (slot >= 0 && slot < 6) markers_[slot] = visible;
  timeline_.Add("marker " + std::to_string(slot) + " " + OnOff(visible));
}

void FakeTable::ShowDivider(int leftTwips) {
  divider_ = leftTwips;
  timeline_.Add("divider " + std::to_string(leftTwips));
}

void FakeTable::HideDivider() {
  divider_ = -1;
  timeline_.Add("divider hidden");
}

void FakeTable::SetEnabled(Button button, bool enabled) {
  // The bool comparison picks the slot: 0 for Roll, 1 for Pass.
  enabled_[button == Button::Pass] = enabled;
  timeline_.Add(std::string("button ") + (button == Button::Pass ? "pass " : "roll ") +
                OnOff(enabled));
}

bool FakeTable::IsEnabled(Button button) const { return enabled_[button == Button::Pass]; }

void FakeTable::ShowStatus(std::string_view text) {
  // Assigning the view to a string copies the text, so the stored status outlives the caller's
  // buffer.
  status_ = text;
  timeline_.Add("status " + status_);
}

void FakeTable::SetTurnScoreText(const std::string& text) {
  turnScore_ = text;
  timeline_.Add("turnscore " + text);
}

void FakeTable::SetPlayerText(const std::string& text) {
  player_ = text;
  timeline_.Add("player " + text);
}

void FakeTable::SetLastRound(bool lastRound) {
  lastRound_ = lastRound;
  timeline_.Add(std::string("lastround ") + OnOff(lastRound));
}

void FakeTable::SetBusy(bool busy) {
  busy_ = busy;
  timeline_.Add(std::string("busy ") + OnOff(busy));
}

void FakeTable::FocusTable() { timeline_.Add("focus"); }

void FakeTable::PadSetScore(int seat, std::int32_t score) {
  EXPECT_TRUE(seat >= 0 && seat < kSeats) << "pad seat " << seat;
  if (seat >= 0 && seat < kSeats) padScore_[seat] = score;
  timeline_.Add("pad score " + std::to_string(seat) + " " + std::to_string(score));
}

void FakeTable::PadSetCurrent(int seat, bool current) {
  EXPECT_TRUE(seat >= 0 && seat < kSeats) << "pad seat " << seat;
  if (seat >= 0 && seat < kSeats) padCurrent_[seat] = current;
  timeline_.Add("pad current " + std::to_string(seat) + " " + OnOff(current));
}

void FakeTable::PadSetComputer(int seat, bool computer) {
  EXPECT_TRUE(seat >= 0 && seat < kSeats) << "pad seat " << seat;
  if (seat >= 0 && seat < kSeats) padComputer_[seat] = computer;
  timeline_.Add("pad computer " + std::to_string(seat) + " " + OnOff(computer));
}

void FakeTable::PadRepaint() { timeline_.Add("pad repaint"); }
void FakeTable::PadShowAndPlace() { timeline_.Add("pad show"); }

void FakeTable::Message(const std::string& text, const std::string& title) {
  // Only the title is kept for LastMessageTitle; the text goes to the timeline alone.
  lastTitle_ = title;
  timeline_.Add("message " + text);
}

std::optional<std::string> FakeTable::Input(const std::string& prompt, const std::string& answer,
                                            const std::string&) {
  timeline_.Add("input " + prompt);
  // With no queued answer the default is returned; a queued empty optional comes back as a Cancel.
  if (InputAnswers.empty()) return answer;
  auto next = InputAnswers.front();
  InputAnswers.pop_front();
  return next;
}

void FakeTable::ShowWinner() {
  // The winner is read from GameState when the window is shown, and OnWinner then runs as if
  // inside the modal window.
  timeline_.Add("winner " + std::to_string(GameState.Winner));
  if (OnWinner) OnWinner();
}

void FakeTable::HideNewGameDialog() { timeline_.Add("hidenewgame"); }
