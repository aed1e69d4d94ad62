// The fixture of every rules test: fresh GameState and Settings, a recording table and host bound
// in place of the windows, no hooks; everything unbound again afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/NewGame.h"
#include "engine/Settings.h"
#include "support/FakeHost.h"
#include "support/FakeTable.h"
#include "support/Invariants.h"
#include "support/ScriptedRandom.h"
#include "support/Timeline.h"

class EngineTest : public ::testing::Test {
 protected:
  static constexpr const char* kSoundDir = "/snd/";

  void SetUp() override;
  void TearDown() override;

  // Starts a game through SetUpNewGame: seats named "P0".."P7"; computers[i] makes seat i a
  // computer of the given style. The timeline is cleared afterwards.
  void StartGame(int count, std::vector<bool> computers = {}, std::int16_t goal = 5000,
                 std::uint8_t style = 1);
  // Scripts the faces and rolls (through the shadow).
  void Roll(const std::vector<int>& faces);
  void Click(int index) { shadow.Click(index); }
  void Pass() { shadow.Pass(); }
  void CheckInvariants() { ExpectInvariants(&shadow, &table); }
  std::vector<std::string> Events(std::initializer_list<std::string> kinds) const {
    return timeline.Only(kinds);
  }

  Timeline timeline;
  ScriptedRandom random;
  FakeTable table{timeline};
  FakeHost host{timeline, random, kSoundDir};
  TurnShadow shadow;
};
