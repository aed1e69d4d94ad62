// The fixture of the computer players' tests: the rules fixture with seat 0 a computer of a given
// style at "Ridiculous" speed, seat 1 a person, and ways to stop a driver at a chosen yield.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "computer/BotStyle.h"
#include "computer/Computer.h"
#include "support/EngineTest.h"

class ComputerTest : public EngineTest {
 protected:
  // A game of two seats: seat 0 the computer, seat 1 a person (or a computer of the same style).
  void StartComputerGame(int style, std::int32_t banked, bool secondIsComputer = false) {
    Settings.ComputerSpeed = 2;
    StartGame(2, {true, secondIsComputer}, 5000, static_cast<std::uint8_t>(style));
    GameState.PlayerScore[0] = banked;
  }

  // Sets h dice aside from earlier rolls (100, 200, 250, 300 or 400 points for h = 1..5).
  void Hold(int h) {
    if (h <= 0) return;
    Roll({1, 1, 5, 5, 2, 3});
    for (int i = 0; i < h && i < 4; ++i) Click(i);
    if (h == 5) {
      Roll({1, 2});
      Click(0);
    }
    GameState.BotPicked.fill(false);
  }

  // Ends the computer's turn as a new game would, at the first yield where stop() holds.
  void StopWhen(std::function<bool()> stop) {
    host.OnYield = [stop] {
      if (stop()) AbandonGame();
    };
  }

  // Counts the dice of the last roll: the slots holding a face of this roll.
  static int Thrown() {
    int n = 0;
    for (int i = 0; i < kDice; ++i) n += GameState.DieValue[i] != kNoDie;
    return n;
  }

  bool RolledSince(std::size_t mark) const {
    const auto& all = timeline.All();
    for (std::size_t i = mark; i < all.size(); ++i) {
      if (all[i] == "status Rolling...") return true;
    }
    return false;
  }
};
