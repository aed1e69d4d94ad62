/*
 * Checks the set-up a record kept for an unfinished game and turns it into a NewGameSetup,
 * rejecting the whole game at the first value out of range; each computer seat's style name is
 * turned into its code through SeatStyleNamed.
 */
#include "computer/ResumeGame.h"

#include "computer/Computer.h"

std::optional<NewGameSetup> SetUpToResume(const RecordSetUp& left) {
  const int count = static_cast<int>(left.seats.size());
  if (count < 2 || count > kSeats) return std::nullopt;
  if (left.goal != 5000 && left.goal != 10000) return std::nullopt;
  if (left.toPlay < 0 || left.toPlay >= count) return std::nullopt;
  // An outSeat of -1 means nobody has gone out yet; the seat to play may never be the one that
  // went out.
  if (left.outSeat < -1 || left.outSeat >= count || left.outSeat == left.toPlay)
    return std::nullopt;
  // An empty banked list is allowed and starts every seat at 0.
  if (!left.banked.empty() && static_cast<int>(left.banked.size()) != count) return std::nullopt;

  NewGameSetup setup;
  for (int i = 0; i < count; ++i) {
    const RecordSeat& seat = left.seats[i];
    SeatSetup& into = setup.Seats[i];
    into.Name = seat.name;
    into.Computer = seat.computer;
    if (seat.computer) {
      const SeatStyle* style = SeatStyleNamed(seat.style);
      // An unknown style name rejects the whole game.
      if (!style) return std::nullopt;
      into.Style = static_cast<std::uint8_t>(style->code);
    }
    into.Score = left.banked.empty() ? 0 : left.banked[i];
    if (into.Score < 0) return std::nullopt;
  }
  // The rows after the game's seats keep what they hold, as after a test game.
  setup.Rows = setup.Count = count;
  setup.Goal = static_cast<std::int16_t>(left.goal);
  setup.CurrentPlayer = static_cast<std::uint8_t>(left.toPlay);
  // The record's -1 becomes kNobody.
  setup.OutPlayer = left.outSeat < 0 ? kNobody : static_cast<std::uint8_t>(left.outSeat);
  setup.Continues = left.continues;
  return setup;
}
