#include "gui/KeyInput.h"

#include "gui/Fonts.h"
#include "platform/grid/Grid.h"
#include "platform/ui/Control.h"
#include "platform/ui/Keys.h"

namespace gui {

int ToVbShift(Qt::KeyboardModifiers m) {
  int shift = 0;
  if (m & Qt::ShiftModifier) shift |= ui::kShiftMask;
  if (m & Qt::ControlModifier) shift |= ui::kCtrlMask;
  if (m & Qt::AltModifier) shift |= ui::kAltMask;
  return shift;
}

int ToVbButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

VbKey ToVbKey(const QKeyEvent& event) {
  VbKey key;
  key.shift = ToVbShift(event.modifiers());
  const int k = event.key();
  if (k >= Qt::Key_A && k <= Qt::Key_Z) key.code = 'A' + (k - Qt::Key_A);
  else if (k >= Qt::Key_0 && k <= Qt::Key_9) key.code = '0' + (k - Qt::Key_0);
  else if (k >= Qt::Key_F1 && k <= Qt::Key_F12) key.code = ui::kKeyF1 + (k - Qt::Key_F1);
  else {
    switch (k) {
      case Qt::Key_Backspace: key.code = ui::kKeyBack; break;
      case Qt::Key_Tab: case Qt::Key_Backtab: key.code = ui::kKeyTab; break;
      case Qt::Key_Return: case Qt::Key_Enter: key.code = ui::kKeyReturn; break;
      case Qt::Key_Escape: key.code = ui::kKeyEscape; break;
      case Qt::Key_Space: key.code = ui::kKeySpace; break;
      case Qt::Key_PageUp: key.code = ui::kKeyPageUp; break;
      case Qt::Key_PageDown: key.code = ui::kKeyPageDown; break;
      case Qt::Key_End: key.code = ui::kKeyEnd; break;
      case Qt::Key_Home: key.code = ui::kKeyHome; break;
      case Qt::Key_Left: key.code = ui::kKeyLeft; break;
      case Qt::Key_Up: key.code = ui::kKeyUp; break;
      case Qt::Key_Right: key.code = ui::kKeyRight; break;
      case Qt::Key_Down: key.code = ui::kKeyDown; break;
      case Qt::Key_Insert: key.code = ui::kKeyInsert; break;
      case Qt::Key_Delete: key.code = ui::kKeyDelete; break;
      case Qt::Key_Shift: key.code = ui::kKeyShift; break;
      case Qt::Key_Control: key.code = ui::kKeyControl; break;
      case Qt::Key_Menu: key.code = 93; break;
      case Qt::Key_Equal: key.code = 187; break;  // the legacy codes of the punctuation keys
      case Qt::Key_Plus: key.code = 187; break;
      case Qt::Key_Comma: key.code = 188; break;
      case Qt::Key_Minus: key.code = 189; break;
      case Qt::Key_Period: key.code = 190; break;
      case Qt::Key_Slash: key.code = 191; break;
      case Qt::Key_Semicolon: key.code = 186; break;
      default: break;
    }
  }
  // The keypad's keys keep their own codes (a tree opens and closes a node by its + and -).
  if (event.modifiers() & Qt::KeypadModifier) {
    if (k >= Qt::Key_0 && k <= Qt::Key_9) key.code = 96 + (k - Qt::Key_0);
    else if (k == Qt::Key_Asterisk) key.code = 106;
    else if (k == Qt::Key_Plus) key.code = 107;
    else if (k == Qt::Key_Minus) key.code = 109;
    else if (k == Qt::Key_Period) key.code = 110;
    else if (k == Qt::Key_Slash) key.code = 111;
  }
  return key;
}

namespace {

// The text a key typed that its key code does not type by itself.
QString ExtraText(const QKeyEvent& event, const VbKey& key) {
  if (key.shift & (ui::kCtrlMask | ui::kAltMask)) return {};
  const int ascii = key.code ? ui::KeyAsciiFor(key.code, key.shift) : 0;
  if (ascii != 0) return {};
  QString text = event.text();
  if (text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127) return {};
  return text;
}

}  // namespace

void DeliverKey(ui::Control& control, const QKeyEvent& event) {
  const VbKey key = ToVbKey(event);
  const QString extra = ExtraText(event, key);
  if (key.code != 0) control.UserKey(key.code, key.shift);
  if (!extra.isEmpty()) control.UserType(ToStd(extra));
}

void DeliverGridKey(grid::Grid& grid, const QKeyEvent& event) {
  const VbKey key = ToVbKey(event);
  const int ascii = key.code ? ui::KeyAsciiFor(key.code, key.shift) : 0;
  // Keys that type a letter or digit go in as the character, so the editor gets it too.
  if (ascii >= 32 && !(key.shift & (ui::kCtrlMask | ui::kAltMask)) && key.code != ui::kKeySpace) {
    const QString text = event.text();
    if (!text.isEmpty() && text.at(0).unicode() >= 32) {
      grid.UserTypeText(ToStd(text));
      return;
    }
  }
  const QString extra = ExtraText(event, key);
  // Punctuation and the keypad's digits and signs type their character (a quantity typed on the
  // keypad went nowhere).
  const bool keypad = key.code >= 96 && key.code <= 111;
  if (!extra.isEmpty() && (key.code == 0 || key.code >= 186 || keypad)) {
    grid.UserTypeText(ToStd(extra));
    return;
  }
  if (key.code != 0) grid.UserKeyDown(key.code, key.shift);
}

}  // namespace gui
