#include "windows/KeyMap.h"

#include <Qt>

using namespace VirtualKey;

int VirtualKeyOf(int qtKey, bool keypad) {
  if (keypad) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return kPad0 + (qtKey - Qt::Key_0);
    if (qtKey == Qt::Key_Period || qtKey == Qt::Key_Comma || qtKey == Qt::Key_Delete) {
      return kPadDecimal;
    }
    if (qtKey == Qt::Key_Insert) return kPad0;
  }
  switch (qtKey) {
    case Qt::Key_Backspace:
      return kBackspace;
    case Qt::Key_Escape:
      return kEscape;
    case Qt::Key_H:
      return kH;
    case Qt::Key_P:
      return kP;
    case Qt::Key_R:
      return kR;
    case Qt::Key_F1:
      return kF1;
    case Qt::Key_F2:
      return kF2;
    // Shift with the digits 1 to 6 on a US layout.
    case Qt::Key_Exclam:
      return kDigit0 + 1;
    case Qt::Key_At:
      return kDigit0 + 2;
    case Qt::Key_NumberSign:
      return kDigit0 + 3;
    case Qt::Key_Dollar:
      return kDigit0 + 4;
    case Qt::Key_Percent:
      return kDigit0 + 5;
    case Qt::Key_AsciiCircum:
      return kDigit0 + 6;
    default:
      break;
  }
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return kDigit0 + (qtKey - Qt::Key_0);
  return 0;
}

KeyAction KeyActionOf(int virtualKey) {
  if (virtualKey >= kDigit0 + 1 && virtualKey <= kDigit0 + 6) {
    return {KeyCommand::TakeDie, virtualKey - kDigit0};
  }
  if (virtualKey >= kPad0 + 1 && virtualKey <= kPad0 + 6) {
    return {KeyCommand::TakeDie, virtualKey - kPad0};
  }
  switch (virtualKey) {
    case kBackspace:
      return {KeyCommand::TakeBack};
    case kEscape:
      return {KeyCommand::Leave};
    case kP:
    case kPadDecimal:
      return {KeyCommand::Pass};
    case kR:
    case kPad0:
      return {KeyCommand::Roll};
    case kF2:
      return {KeyCommand::NewGame};
    case kF1:
      return {KeyCommand::Help};
    case kH:
      return {KeyCommand::Hint};
    default:
      return {};
  }
}
