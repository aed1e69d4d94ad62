// The key map: what each key does in the table and in the options dialog, on the main keyboard
// and on the numeric pad.
#include <gtest/gtest.h>

#include <Qt>

#include "windows/KeyMap.h"

namespace {

TEST(KeyMapTest, EachKeyOfTheTableHasItsCommandAndOthersNone) {
  struct Case {
    int key;
    bool keypad;
    KeyCommand command;
    int face;
  };
  const Case cases[] = {
      {Qt::Key_Backspace, false, KeyCommand::TakeBack, 0},
      {Qt::Key_Escape, false, KeyCommand::Leave, 0},
      {Qt::Key_1, false, KeyCommand::TakeDie, 1},
      {Qt::Key_6, false, KeyCommand::TakeDie, 6},
      {Qt::Key_Exclam, false, KeyCommand::TakeDie, 1},
      {Qt::Key_AsciiCircum, false, KeyCommand::TakeDie, 6},
      {Qt::Key_1, true, KeyCommand::TakeDie, 1},
      {Qt::Key_6, true, KeyCommand::TakeDie, 6},
      {Qt::Key_P, false, KeyCommand::Pass, 0},
      {Qt::Key_Period, true, KeyCommand::Pass, 0},
      {Qt::Key_Comma, true, KeyCommand::Pass, 0},
      {Qt::Key_Delete, true, KeyCommand::Pass, 0},
      {Qt::Key_R, false, KeyCommand::Roll, 0},
      {Qt::Key_0, true, KeyCommand::Roll, 0},
      {Qt::Key_Insert, true, KeyCommand::Roll, 0},
      {Qt::Key_F2, false, KeyCommand::NewGame, 0},
      {Qt::Key_F1, false, KeyCommand::Help, 0},
      {Qt::Key_H, false, KeyCommand::Hint, 0},
      // Keys with no command: the pad's twins are only the pad's, the digits only 1 to 6.
      {Qt::Key_0, false, KeyCommand::None, 0},
      {Qt::Key_7, false, KeyCommand::None, 0},
      {Qt::Key_7, true, KeyCommand::None, 0},
      {Qt::Key_Period, false, KeyCommand::None, 0},
      {Qt::Key_Delete, false, KeyCommand::None, 0},
      {Qt::Key_Insert, false, KeyCommand::None, 0},
      {Qt::Key_X, false, KeyCommand::None, 0},
  };
  for (const Case& c : cases) {
    const KeyAction action = KeyActionOf(KeyWindow::Table, c.key, c.keypad);
    EXPECT_EQ(action.command, c.command) << c.key << (c.keypad ? " on the pad" : "");
    EXPECT_EQ(action.face, c.face) << c.key;
    EXPECT_EQ(action.key != 0, c.command != KeyCommand::None) << c.key;
  }
}

TEST(KeyMapTest, AKeyIsTheSameKeyWithShiftAndEachPadTwinIsOneKeyOfItsOwn) {
  const auto key = [](int qtKey, bool keypad) {
    return KeyActionOf(KeyWindow::Table, qtKey, keypad).key;
  };
  EXPECT_EQ(key(Qt::Key_1, false), key(Qt::Key_Exclam, false));
  EXPECT_NE(key(Qt::Key_1, false), key(Qt::Key_1, true));
  EXPECT_NE(key(Qt::Key_1, false), key(Qt::Key_2, false));
  EXPECT_EQ(key(Qt::Key_Period, true), key(Qt::Key_Delete, true)) << "Num Lock on and off";
  EXPECT_NE(key(Qt::Key_R, false), key(Qt::Key_0, true));
}

TEST(KeyMapTest, BackspaceRestoresInTheOptionsDialogWhereTheTablesKeysDoNothing) {
  EXPECT_EQ(KeyActionOf(KeyWindow::Options, Qt::Key_Backspace, false).command, KeyCommand::Restore);
  EXPECT_EQ(KeyActionOf(KeyWindow::Table, Qt::Key_Backspace, false).command, KeyCommand::TakeBack);
  for (int key : {Qt::Key_R, Qt::Key_P, Qt::Key_1, Qt::Key_Escape, Qt::Key_F2})
    EXPECT_EQ(KeyActionOf(KeyWindow::Options, key, false).command, KeyCommand::None) << key;
}

}  // namespace
