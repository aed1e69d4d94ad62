/*
 * Looks a key up in one table of bindings, each row mapping a window and up to two main-keyboard
 * keys and three numeric-pad keys to a command and a face. KeyActionOf tries, in order, the pad
 * column for a pad key, the top-row digit its native scan code names, then its Qt key on the main
 * keyboard. The first matching row gives the answer, with a key number that tells the row and the
 * column apart. PlatformScanCodes picks the numbering from the platform plug-in unless
 * SetScanCodes fixed one.
 */
#include "windows/KeyMap.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <Qt>

namespace {

// Set by SetScanCodes; while empty, the platform's own numbering is used.
std::optional<ScanCodes> chosenScanCodes;

struct KeyBinding {
  KeyWindow window;
  KeyCommand command;
  int face;
  int keys[2];  // on the main keyboard: the key, and what Shift makes of a digit on a US layout
  int pad[3];   // its twins on the numeric pad, with Num Lock on and off
};

using C = KeyCommand;
constexpr KeyWindow T = KeyWindow::Table;

// clang-format off
constexpr KeyBinding kKeys[] = {
  // window  command      face  keys                                   numeric pad
  {T,        C::TakeBack, 0,    {Qt::Key_Backspace},                   {}},
  {T,        C::Leave,    0,    {Qt::Key_Escape},                      {}},
  {T,        C::TakeDie,  1,    {Qt::Key_1, Qt::Key_Exclam},           {Qt::Key_1}},
  {T,        C::TakeDie,  2,    {Qt::Key_2, Qt::Key_At},               {Qt::Key_2}},
  {T,        C::TakeDie,  3,    {Qt::Key_3, Qt::Key_NumberSign},       {Qt::Key_3}},
  {T,        C::TakeDie,  4,    {Qt::Key_4, Qt::Key_Dollar},           {Qt::Key_4}},
  {T,        C::TakeDie,  5,    {Qt::Key_5, Qt::Key_Percent},          {Qt::Key_5}},
  {T,        C::TakeDie,  6,    {Qt::Key_6, Qt::Key_AsciiCircum},      {Qt::Key_6}},
  {T,        C::Pass,     0,    {Qt::Key_P},
                                {Qt::Key_Period, Qt::Key_Comma, Qt::Key_Delete}},
  {T,        C::Roll,     0,    {Qt::Key_R},                           {Qt::Key_0, Qt::Key_Insert}},
  {T,        C::NewGame,  0,    {Qt::Key_F2},                          {}},
  {T,        C::Help,     0,    {Qt::Key_F1},                          {}},
  {T,        C::Hint,     0,    {Qt::Key_H},                           {}},
  {KeyWindow::Options, C::Restore, 0, {Qt::Key_Backspace},             {}},
};
// clang-format on

template <int N>
bool Holds(const int (&keys)[N], int qtKey) {
  for (int k : keys) {
    // Unused slots of keys and pad are zero, so the k != 0 test keeps a Qt key of 0 from ever
    // matching them.
    if (k != 0 && k == qtKey) return true;
  }
  return false;
}

KeyAction Find(KeyWindow window, int qtKey, bool onPad) {
  constexpr int count = sizeof(kKeys) / sizeof(kKeys[0]);
  for (int row = 0; row < count; ++row) {
    const KeyBinding& b = kKeys[row];
    if (b.window == window && (onPad ? Holds(b.pad, qtKey) : Holds(b.keys, qtKey))) {
      // Odd numbers for the main keyboard, even for the pad. Row 2 (face 1) gives 5 on the main
      // keyboard and 6 on the pad; the number is never 0, which means unknown.
      return {b.command, b.face, 1 + 2 * row + (onPad ? 1 : 0)};
    }
  }
  return {};
}

}  // namespace

KeyAction KeyActionOf(KeyWindow window, int qtKey, bool keypad, int topRowDigit) {
  if (keypad) {
    const KeyAction onPad = Find(window, qtKey, true);
    // A pad key without a pad binding falls through to the main-keyboard lookup at the end.
    if (onPad.key != 0) return onPad;
  } else if (topRowDigit >= 0 && topRowDigit <= 9) {
    const KeyAction digit = Find(window, Qt::Key_0 + topRowDigit, false);
    if (digit.key != 0) return digit;
  }
  return Find(window, qtKey, false);
}

int TopRowDigit(ScanCodes codes, quint32 nativeScanCode) {
  // Both number the top row 1, 2, ... 9, 0 from left to right, one code apart.
  quint32 one = 0;
  switch (codes) {
    case ScanCodes::Xkb:
      one = 10;
      break;
    case ScanCodes::Windows:
      one = 0x02;
      break;
    case ScanCodes::Unknown:
      return -1;
  }
  if (nativeScanCode < one || nativeScanCode > one + 9) return -1;
  // (code − one + 1) % 10 turns the tenth key into 0. Examples: Xkb 10 → 1, Xkb 19 → 0; Windows
  // 0x0B → 0.
  return static_cast<int>((nativeScanCode - one + 1) % 10);
}

ScanCodes PlatformScanCodes() {
  if (chosenScanCodes) return *chosenScanCodes;
  const QString platform = QGuiApplication::platformName();
  // X11 and every Wayland plug-in report XKB codes.
  if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")))
    return ScanCodes::Xkb;
  if (platform == QLatin1String("windows")) return ScanCodes::Windows;
  return ScanCodes::Unknown;
}

void SetScanCodes(std::optional<ScanCodes> codes) { chosenScanCodes = codes; }

KeyAction KeyActionOf(KeyWindow window, const QKeyEvent& event) {
  // Qt marks pad keys with KeypadModifier; the scan code supplies the top-row digit.
  return KeyActionOf(window, event.key(), event.modifiers() & Qt::KeypadModifier,
                     TopRowDigit(PlatformScanCodes(), event.nativeScanCode()));
}
