// A person's keys at the grid: one path for every key, through the form when the grid has one,
// to the grid's key events or to its open editor; and the moves the keys make.
//
// After every event call the code checks what Fire returned: false means the grid is gone or
// being destroyed, and the member returns at once without touching anything of the grid.
#include <cstdlib>

#include "platform/grid/Grid.h"
#include "platform/grid/Utf8.h"

namespace grid {
namespace {

// The key code and shift state of the key that types a character on a US layout; characters from
// the input method come as the process key.
struct TypedKey {
  int code;
  int shift;
};

TypedKey KeyOf(char32_t ch) {
  if (ch >= 'a' && ch <= 'z') return {static_cast<int>(ch - 'a' + 'A'), 0};
  if (ch >= 'A' && ch <= 'Z') return {static_cast<int>(ch), ui::kShiftMask};
  if (ch >= '0' && ch <= '9') return {static_cast<int>(ch), 0};
  struct Oem {
    char plain, shifted;
    int code;
  };
  static constexpr Oem kOem[] = {{';', ':', 186}, {'=', '+', 187}, {',', '<', 188},
                                 {'-', '_', 189}, {'.', '>', 190}, {'/', '?', 191},
                                 {'`', '~', 192}, {'[', '{', 219}, {'\\', '|', 220},
                                 {']', '}', 221}, {'\'', '"', 222}};
  for (const Oem& k : kOem) {
    if (ch == static_cast<char32_t>(k.plain)) return {k.code, 0};
    if (ch == static_cast<char32_t>(k.shifted)) return {k.code, ui::kShiftMask};
  }
  static constexpr char kShiftedDigits[] = ")!@#$%^&*(";
  for (int d = 0; d < 10; ++d)
    if (ch == static_cast<char32_t>(kShiftedDigits[d])) return {'0' + d, ui::kShiftMask};
  return {kKeyProcess, 0};
}

}  // namespace

// ---- Keys ----------------------------------------------------------------------------------------

// One path for every key: on a form the stroke goes through the form (menu shortcuts, KeyPreview),
// which hands each part to DeliverKeyDown/DeliverKeyPress/DeliverKeyUp; on no form KeyStroke hands
// the parts over itself.
bool Grid::UserKeyDown(int keyCode, int shift) {
  ui::EventScope scope(*this);
  if (const Reach reach = PersonReach(); reach != Reach::kYes) return reach == Reach::kIgnored;
  if (!TakeFocus()) return false;
  if (!ParentForm()) return KeyStroke(keyCode, shift, ui::KeyAsciiFor(keyCode, shift));
  std::shared_ptr<Life> life = life_;
  ui::Control::UserKey(keyCode, shift);
  return life->alive && !life->closing && !FormUnloaded();
}

bool Grid::UserKeyPress(char32_t ch) {
  switch (ch) {
    case U'\r':
    case U'\n':
      return UserKeyDown(ui::kKeyReturn);
    case U'\t':
      return UserKeyDown(ui::kKeyTab);
    case U'\b':
      return UserKeyDown(ui::kKeyBack);
    case 27:
      return UserKeyDown(ui::kKeyEscape);
    case U' ':
      return UserKeyDown(ui::kKeySpace);
    default:
      break;
  }
  ui::EventScope scope(*this);
  if (const Reach reach = PersonReach(); reach != Reach::kYes) return reach == Reach::kIgnored;
  if (!TakeFocus()) return false;
  const TypedKey typed = KeyOf(ch);
  const int keyAscii = static_cast<int>(ch);
  if (!ParentForm()) return KeyStroke(typed.code, typed.shift, keyAscii);
  std::shared_ptr<Life> life = life_;
  UserKeyStroke(typed.code, typed.shift, keyAscii);
  return life->alive && !life->closing && !FormUnloaded();
}

bool Grid::KeyStroke(int keyCode, int shift, int keyAscii) {
  std::shared_ptr<Life> life = life_;
  auto going = [&] { return life->alive && !life->closing; };
  int code = keyCode;
  DeliverKeyDown(code, shift);
  if (!going()) return false;
  if (keyAscii != 0) {
    int ascii = keyAscii;
    DeliverKeyPress(ascii);
    if (!going()) return false;
  }
  code = keyCode;
  DeliverKeyUp(code, shift);
  return going();
}

bool Grid::UserTypeText(std::string_view text) {
  for (char32_t ch : utf8::Decode(text))
    if (!UserKeyPress(ch)) return false;
  return true;
}

void Grid::UserKey(int keyCode, int shift) { UserKeyDown(keyCode, shift); }

// The open editor takes the whole stroke: KeyDownEdit, then the key's editing; the character the
// stroke types goes in at the caret unless KeyDownEdit cancelled the key.
void Grid::DeliverKeyDown(int& keyCode, int shift) {
  if (life_->closing) return;
  if (editing_) {
    keyOwner_ = KeyOwner::kEditor;
    if (!Fire(KeyDownEdit, editRow_, editCol_, keyCode, shift)) return;
    if (keyCode == 0) {
      keyOwner_ = KeyOwner::kSpent;
      return;
    }
    if (editing_) EditorKey(keyCode, shift);
    return;
  }
  keyOwner_ = KeyOwner::kGrid;
  if (!Fire(KeyDown, keyCode, shift)) return;
  // A handler that opened the editor itself has the key spent; so has F2, which opened it.
  if (!editing_ && keyCode != 0 && NavigateKey(keyCode, shift) == Flow::kHalt) return;
  if (editing_) keyOwner_ = KeyOwner::kSpent;
}

void Grid::DeliverKeyPress(int& keyAscii) {
  if (life_->closing) return;
  switch (keyOwner_) {
    case KeyOwner::kSpent:
      return;
    case KeyOwner::kEditor:
      // Enter, Esc, Tab and Backspace did their part at KeyDown; the editor may be closed now.
      if (editing_ && keyAscii >= 32) TypeIntoEditor(static_cast<char32_t>(keyAscii));
      return;
    case KeyOwner::kGrid:
      break;
  }
  if (editing_) {
    // A character that came with no key of its own (input-method text) into the open editor.
    int key = kKeyProcess;
    if (!Fire(KeyDownEdit, editRow_, editCol_, key, 0)) return;
    if (key != 0 && editing_ && keyAscii >= 32) TypeIntoEditor(static_cast<char32_t>(keyAscii));
    return;
  }
  if (!Fire(KeyPress, keyAscii)) return;
  CharacterKey(keyAscii);
}

// KeyUp reaches the grid unless the key belonged to the editor or opened it.
void Grid::DeliverKeyUp(int& keyCode, int shift) {
  if (life_->closing) return;
  const KeyOwner owner = keyOwner_;
  keyOwner_ = KeyOwner::kGrid;
  if (owner != KeyOwner::kGrid || editing_) return;
  Fire(KeyUp, keyCode, shift);
}

// What a character does once KeyPress let it through (0 swallowed it): Enter and Space open the
// editor keeping the text selected whole, so that what is typed next replaces it rather than
// joining it ("1250" and "=1000+250" would make "1250=1000+250"); Space ticks a check box
// instead; a printable character opens it with that character as the new text.
Grid::Flow Grid::CharacterKey(int keyAscii) {
  if (keyAscii == 0 || editing_ || row_ < 0 || col_ < 0 || editable_ == kEditNone)
    return Flow::kGo;
  if (keyAscii == ui::kKeyReturn) return BeginEdit(std::nullopt, true);
  if (keyAscii < 32) return Flow::kGo;
  if (keyAscii == ui::kKeySpace) {
    if (ToggleChecked(row_, col_)) {
      Tell(kAspectCells, row_, col_, row_, col_);
      return Flow::kGo;
    }
    return BeginEdit(std::nullopt, true);
  }
  return BeginEdit(static_cast<char32_t>(keyAscii));
}

Grid::Flow Grid::NavigateKey(int keyCode, int shift) {
  const bool extend = (shift & ui::kShiftMask) != 0;
  const bool ctrl = (shift & ui::kCtrlMask) != 0;
  switch (keyCode) {
    case ui::kKeyF2:
      if (editable_ == kEditNone || row_ < 0 || col_ < 0) return Flow::kGo;
      return BeginEdit(std::nullopt);
    case ui::kKeyUp:
      return MoveBy(-1, 0, extend);
    case ui::kKeyDown:
      return MoveBy(1, 0, extend);
    case ui::kKeyLeft:
      return MoveBy(0, -1, extend);
    case ui::kKeyRight:
      return MoveBy(0, 1, extend);
    case ui::kKeyTab:
      return MoveBy(0, extend ? -1 : 1, false);
    case ui::kKeyPageUp:
      return MoveBy(-PageRows(), 0, extend);
    case ui::kKeyPageDown:
      return MoveBy(PageRows(), 0, extend);
    case ui::kKeyHome:
      return MoveBy(ctrl ? -Rows() : 0, -Cols(), extend);
    case ui::kKeyEnd:
      return MoveBy(ctrl ? Rows() : 0, Cols(), extend);
    case 'V':
      return ctrl && !extend && !(shift & ui::kAltMask) ? PasteIntoCell() : Flow::kGo;
    case ui::kKeyInsert:
      return extend && !ctrl && !(shift & ui::kAltMask) ? PasteIntoCell() : Flow::kGo;
    default:
      return Flow::kGo;
  }
}

// Steps over shown movable cells; stops at the edge. Shift stretches the block instead.
Grid::Flow Grid::MoveBy(int dRow, int dCol, bool extend) {
  if (row_ < 0 || col_ < 0) return Flow::kGo;
  extend = extend && selectionMode_ != kSelectionListBox;
  int r = extend ? rowSel_ : row_, c = extend ? colSel_ : col_;
  for (int n = std::abs(dRow), step = dRow > 0 ? 1 : -1; n > 0; --n) {
    const int next = NextShownRow(r, step);
    if (next < 0) break;
    r = next;
  }
  for (int n = std::abs(dCol), step = dCol > 0 ? 1 : -1; n > 0; --n) {
    const int next = NextShownCol(c, step);
    if (next < 0) break;
    c = next;
  }
  if (extend) {
    rowSel_ = r;
    colSel_ = c;
    ScrollIntoView(r, c);
    Tell(kAspectCurrentCell);
    return Flow::kGo;
  }
  return MoveCurrent(r, c, true);
}

}  // namespace grid
