// The table's key map: which virtual key each Qt key is, and what each virtual key does.
#include <gtest/gtest.h>

#include <Qt>

#include "windows/KeyMap.h"

namespace {

TEST(KeyMapTest, EachKeyOfTheTableHasItsCodeAndOthersNone) {
  struct Case {
    int key;
    bool keypad;
    int code;
  };
  const Case cases[] = {
      {Qt::Key_Backspace, false, 8}, {Qt::Key_Escape, false, 27}, {Qt::Key_1, false, 49},
      {Qt::Key_6, false, 54},        {Qt::Key_1, true, 97},       {Qt::Key_6, true, 102},
      {Qt::Key_P, false, 80},        {Qt::Key_Period, true, 110}, {Qt::Key_R, false, 82},
      {Qt::Key_0, true, 96},         {Qt::Key_F2, false, 113},    {Qt::Key_Exclam, false, 49},
      {Qt::Key_0, false, 48},        {Qt::Key_Period, false, 0},  {Qt::Key_X, false, 0},
      {Qt::Key_F1, false, 112},      {Qt::Key_H, false, 72},
  };
  for (const Case& c : cases) EXPECT_EQ(VirtualKeyOf(c.key, c.keypad), c.code) << c.key;
}

TEST(KeyMapTest, EachCodeDoesWhatTheTableSays) {
  struct Case {
    int code;
    KeyCommand command;
    int face;
  };
  const Case cases[] = {
      {8, KeyCommand::TakeBack, 0}, {27, KeyCommand::Leave, 0},    {49, KeyCommand::TakeDie, 1},
      {54, KeyCommand::TakeDie, 6}, {97, KeyCommand::TakeDie, 1},  {102, KeyCommand::TakeDie, 6},
      {80, KeyCommand::Pass, 0},    {110, KeyCommand::Pass, 0},    {82, KeyCommand::Roll, 0},
      {96, KeyCommand::Roll, 0},    {113, KeyCommand::NewGame, 0}, {48, KeyCommand::None, 0},
      {55, KeyCommand::None, 0},    {103, KeyCommand::None, 0},    {0, KeyCommand::None, 0},
      {112, KeyCommand::Help, 0},   {72, KeyCommand::Hint, 0},
  };
  for (const Case& c : cases) {
    const KeyAction action = KeyActionOf(c.code);
    EXPECT_EQ(action.command, c.command) << c.code;
    EXPECT_EQ(action.face, c.face) << c.code;
  }
}

}  // namespace
