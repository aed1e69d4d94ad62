/*
 * Checks the game record against rules worked out separately: OraclePoints prices a tag from the
 * scoring rule, TurnShadow passes each operation to the game's handler and updates its own turn
 * total from how the dice in play changed, and ExpectInvariants compares the record and the fake
 * table against these. The shadow's count matches TurnScore only if every roll, click and pass
 * goes through it.
 */
#include "support/Invariants.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GameState.h"
#include "engine/Rules.h"
#include "support/FakeTable.h"

// Tag "1" is a single 1, "5" a single 5, "y" a straight and "z" three pairs; the letters 'a' to
// 'x' name a set.
std::int32_t OraclePoints(const std::string& tag) {
  if (tag == "1") return 100;
  if (tag == "5") return 50;
  if (tag == "y") return 1500;
  if (tag == "z") return 500;
  if (tag.size() != 1 || tag[0] < 'a' || tag[0] > 'x') return 0;
  // For 'h', index 7: one extra die, face 2, so 200 << 1 = 400 for four 2s.
  const int extraDice = (tag[0] - 'a') / 6;  // three, four, five or six of a kind
  const int face = (tag[0] - 'a') % 6 + 1;
  const std::int32_t three = face == 1 ? 1000 : 100 * face;
  return three << extraDice;
}

namespace {
int InPlayCount() {
  int n = 0;
  for (bool b : GameState.DieInPlay) n += b;
  return n;
}
bool InGame(int seat) { return seat < GameState.PlayerCount && seat < kSeats; }
}  // namespace

void TurnShadow::Roll() {
  // Read before the click, since the roll can pass the dice to the next seat.
  const bool person = !CurrentIsComputer();
  const bool inGame = InGame(GameState.CurrentPlayer);
  cmdRoll_Click();
  if (GameState.Farkled && person && inGame) {
    // Otherwise the total at the roll is remembered, so dice taken back from the held tray restore
    // it.
    points_ = atRoll_ = 0;  // a person's Farkle passes the dice at once
  } else {
    atRoll_ = points_;
  }
}

void TurnShadow::Click(int index) {
  const std::string tag = index >= 0 && index < kDice ? GameState.DieTag[index] : "";
  const int before = InPlayCount();
  Picture1_Click(index);
  const int after = InPlayCount();
  // The tag was read before the click; a die leaving play adds what the tag is worth.
  if (index >= 0 && index < kDice && after < before) points_ += OraclePoints(tag);
  // A held die returned to play resets the total to what it was at the roll.
  if (index > 5 && after > before) points_ = atRoll_;
}

void TurnShadow::Pass() {
  // Checked before the pass, which moves CurrentPlayer on.
  const bool inGame = GameState.CurrentPlayer < kSeats;
  cmdPassDice_Click();
  if (inGame) points_ = atRoll_ = 0;
}

void ExpectInvariants(const TurnShadow* shadow, const FakeTable* table) {
  const auto& g = GameState;
  for (int k = 0; k < kDice; ++k) {
    // Held slots fill from the left, so a filled slot needs a filled slot before it.
    if (k > 0 && g.HeldFilled[k]) {
      EXPECT_TRUE(g.HeldFilled[k - 1]) << "gap before held slot " << k;
    }
    if (g.HeldFilled[k]) {
      EXPECT_TRUE(g.HeldValue[k] >= 1 && g.HeldValue[k] <= 6) << "held slot " << k;
    }
    if (g.DieInPlay[k]) {
      EXPECT_TRUE(g.DieValue[k] >= 1 && g.DieValue[k] <= 6) << "slot " << k;
    }
  }
  EXPECT_LE(g.HeldAtRoll, 6);
  EXPECT_TRUE(g.CurrentPlayer == kNobody || InGame(g.CurrentPlayer))
      << "CurrentPlayer " << int{g.CurrentPlayer} << " of " << int{g.PlayerCount};
  EXPECT_TRUE(g.OutPlayer == kNobody || InGame(g.OutPlayer)) << "OutPlayer " << int{g.OutPlayer};
  // Each allowed string has r, s and p at most once, in that order.
  static const char* const kActions[] = {"", "r", "s", "p", "sp", "rp", "rs", "rsp"};
  EXPECT_NE(std::find(std::begin(kActions), std::end(kActions), g.Actions), std::end(kActions))
      << "Actions \"" << g.Actions << "\"";
  EXPECT_GE(g.TurnScore, 0);
  if (shadow) {
    EXPECT_EQ(g.TurnScore, shadow->Points());
  }
  if (table) {
    for (int i = 0; i < kDice; ++i) {
      EXPECT_EQ(table->Face(i), g.DieInPlay[i] ? g.DieValue[i] : 0) << "picture " << i;
      EXPECT_EQ(table->Face(10 + i), g.HeldFilled[i] ? g.HeldValue[i] : 0) << "picture " << 10 + i;
    }
  }
}
