// The key map: what each key does in the table and in the options dialog, on the main keyboard
// and on the numeric pad.
#include <gtest/gtest.h>

#include <Qt>
#include <utility>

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

TEST(KeyMapTest, TheTopRowsDigitsAreKnownByTheirPlaceInBothNumberings) {
  // X11 and Wayland: 1..9 and 0 are XKB key codes 10..19; Windows: set-1 scan codes 2..11.
  const std::pair<quint32, int> xkb[] = {{10, 1},  {11, 2}, {15, 6},  {18, 9},  {19, 0},   {9, -1},
                                         {20, -1}, {0, -1}, {24, -1}, {87, -1}, {0x02, -1}};
  for (const auto& [code, digit] : xkb) EXPECT_EQ(TopRowDigit(ScanCodes::Xkb, code), digit) << code;
  const std::pair<quint32, int> windows[] = {{0x02, 1},  {0x07, 6},  {0x0A, 9},  {0x0B, 0},
                                             {0x01, -1}, {0x0C, -1}, {0x4F, -1}, {0x102, -1}};
  for (const auto& [code, digit] : windows)
    EXPECT_EQ(TopRowDigit(ScanCodes::Windows, code), digit) << code;
  for (quint32 code : {0u, 2u, 10u, 15u}) EXPECT_EQ(TopRowDigit(ScanCodes::Unknown, code), -1);
}

TEST(KeyMapTest, ATopRowKeyTakesItsDieWhateverItTypesOnEachLayout) {
  // What the top row's keys 1 to 6 type on each layout, without Shift and with it, where that is
  // not the digit itself or what it is with Shift on a US keyboard.
  struct Case {
    const char* layout;
    int digit;
    int qtKey;
  };
  const Case cases[] = {
      {"French", 1, Qt::Key_Ampersand},       {"French", 2, Qt::Key_Eacute},
      {"French", 3, Qt::Key_QuoteDbl},        {"French", 4, Qt::Key_Apostrophe},
      {"French", 5, Qt::Key_ParenLeft},       {"French", 6, Qt::Key_Minus},
      {"German", 2, Qt::Key_QuoteDbl},        {"German", 3, Qt::Key_section},
      {"German", 6, Qt::Key_Ampersand},       {"Spanish", 1, Qt::Key_Bar},
      {"Spanish", 3, Qt::Key_periodcentered}, {"Italian", 3, Qt::Key_sterling},
      {"Italian", 6, Qt::Key_Ampersand},      {"US", 1, Qt::Key_1},
      {"US", 6, Qt::Key_AsciiCircum},
  };
  for (const Case& c : cases) {
    const KeyAction action = KeyActionOf(KeyWindow::Table, c.qtKey, false, c.digit);
    EXPECT_EQ(action.command, KeyCommand::TakeDie) << c.layout << " " << c.digit;
    EXPECT_EQ(action.face, c.digit) << c.layout << " " << c.digit;
    EXPECT_EQ(action.key, KeyActionOf(KeyWindow::Table, Qt::Key_0 + c.digit, false).key)
        << "one key with the digit's own, for its press and release alike";
  }
  // Without its place on the top row such a key is what it types: the US keyboard's ' and -
  // right of the letters take no die.
  for (int qtKey : {Qt::Key_Ampersand, Qt::Key_Apostrophe, Qt::Key_Minus, Qt::Key_QuoteDbl})
    EXPECT_EQ(KeyActionOf(KeyWindow::Table, qtKey, false).command, KeyCommand::None) << qtKey;
}

TEST(KeyMapTest, TheTopRowGivesNothingTheDigitsDoNotAndLeavesOtherKeysAlone) {
  // 7, 8, 9 and 0 take no die, wherever they are; a key whose place is not known is its Qt key.
  for (int digit : {7, 8, 9, 0})
    EXPECT_EQ(KeyActionOf(KeyWindow::Table, Qt::Key_Egrave, false, digit).command, KeyCommand::None)
        << digit;
  EXPECT_EQ(KeyActionOf(KeyWindow::Table, Qt::Key_1, false, 9).command, KeyCommand::TakeDie)
      << "a layout typing 1 elsewhere still takes die 1 by its Qt key";
  // The numeric pad keeps its twins; the options dialog knows no digit.
  EXPECT_EQ(KeyActionOf(KeyWindow::Table, Qt::Key_0, true, 1).command, KeyCommand::Roll);
  EXPECT_EQ(KeyActionOf(KeyWindow::Options, Qt::Key_Ampersand, false, 1).command, KeyCommand::None);
  EXPECT_EQ(KeyActionOf(KeyWindow::Options, Qt::Key_Backspace, false, -1).command,
            KeyCommand::Restore);
}

TEST(KeyMapTest, BackspaceRestoresInTheOptionsDialogWhereTheTablesKeysDoNothing) {
  EXPECT_EQ(KeyActionOf(KeyWindow::Options, Qt::Key_Backspace, false).command, KeyCommand::Restore);
  EXPECT_EQ(KeyActionOf(KeyWindow::Table, Qt::Key_Backspace, false).command, KeyCommand::TakeBack);
  for (int key : {Qt::Key_R, Qt::Key_P, Qt::Key_1, Qt::Key_Escape, Qt::Key_F2})
    EXPECT_EQ(KeyActionOf(KeyWindow::Options, key, false).command, KeyCommand::None) << key;
}

}  // namespace
