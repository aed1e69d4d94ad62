// Actions read as the moves it allows, and the texts the turn's table sets.
#include <gtest/gtest.h>

#include <string>

#include "engine/TurnState.h"

namespace {

TEST(TurnStateTest, ActionsReadAsTheMovesItAllows) {
  struct Row {
    const char* actions;
    bool known, roll, select, pass;
  };
  const Row rows[] = {
      {"r", true, true, false, false},      {"s", true, false, true, false},
      {"p", true, false, false, true},      {"sp", true, false, true, true},
      {"rp", true, true, false, true},      {"rs", true, true, true, false},
      {"rsp", true, true, true, true},      {"", false, false, false, false},
      {"pr", false, false, false, false},   {"rr", false, false, false, false},
      {"rsp ", false, false, false, false}, {"R", false, false, false, false},
      {"x", false, false, false, false},
  };
  for (const Row& r : rows) {
    const AllowedMoves moves = Allowed(r.actions);
    EXPECT_EQ(moves.known, r.known) << '"' << r.actions << '"';
    EXPECT_EQ(moves.roll, r.roll) << r.actions;
    EXPECT_EQ(moves.select, r.select) << r.actions;
    EXPECT_EQ(moves.pass, r.pass) << r.actions;
    // The texts the moves know are exactly those the table sets, each with the status of an undo.
    EXPECT_EQ(UndoStatus(r.actions) != MessageId::None, r.known) << r.actions;
  }
}

}  // namespace
