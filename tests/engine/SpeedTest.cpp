// What each computer speed changes, as engine/Pacing.h answers it for every stored setting.
#include <gtest/gtest.h>

#include "engine/Pacing.h"

namespace {

using Pacing::Speed;

// The stored setting is a byte: 0 reads as Normal and 1 as Fast, and every value from 2 up to 255
// reads as Ridiculous, so no stored value is left without a speed.
TEST(SpeedTest, EverySettingAboveFastPlaysAsRidiculous) {
  EXPECT_EQ(Pacing::SpeedOf(0), Speed::Normal);
  EXPECT_EQ(Pacing::SpeedOf(1), Speed::Fast);
  for (int setting : {2, 3, 255}) EXPECT_EQ(Pacing::SpeedOf(setting), Speed::Ridiculous);
}

TEST(SpeedTest, EachSpeedChangesThePausesOfTheTable) {
  struct Row {
    Speed speed;
    bool computerTurn;
    bool skipsPauses, animatesRoll, farkleInFull;
    int afterPassSound, beforeBotTurn, botLoop, afterBotRoll, afterBotClick;
  };
  // The five pause columns depend on speed alone, so each speed has the same numbers for a person
  // and a computer. Only the three flags change with computerTurn: at Fast a computer's Farkle is
  // not shown in full, and at Ridiculous a computer's turn skips pauses and does not animate its
  // roll.
  const Row rows[] = {
      {Speed::Normal, false, false, true, true, 1000, 1000, 100, 1000, 200},
      {Speed::Fast, false, false, true, true, 1000, 0, 100, 0, 100},
      {Speed::Ridiculous, false, false, true, true, 0, 0, 0, 0, 0},
      {Speed::Normal, true, false, true, true, 1000, 1000, 100, 1000, 200},
      {Speed::Fast, true, false, true, false, 1000, 0, 100, 0, 100},
      {Speed::Ridiculous, true, true, false, false, 0, 0, 0, 0, 0},
  };
  for (const Row& r : rows) {
    // The enum is cast to an int so the trace prints a number.
    const int speed = static_cast<int>(r.speed);
    // Rows of one speed differ only in computerTurn, so both values tag every failure inside the
    // loop.
    SCOPED_TRACE(testing::Message() << "speed " << speed << ", computer " << r.computerTurn);
    EXPECT_EQ(Pacing::SkipsPauses(r.speed, r.computerTurn), r.skipsPauses);
    EXPECT_EQ(Pacing::AnimatesRoll(r.speed, r.computerTurn), r.animatesRoll);
    EXPECT_EQ(Pacing::ShowsFarkleInFull(r.speed, r.computerTurn), r.farkleInFull);
    EXPECT_EQ(Pacing::AfterPassSoundAt(r.speed), r.afterPassSound);
    EXPECT_EQ(Pacing::BeforeBotTurnAt(r.speed), r.beforeBotTurn);
    EXPECT_EQ(Pacing::BotLoopAt(r.speed), r.botLoop);
    EXPECT_EQ(Pacing::AfterBotRollAt(r.speed), r.afterBotRoll);
    EXPECT_EQ(Pacing::AfterBotClickAt(r.speed), r.afterBotClick);
  }
}

}  // namespace
