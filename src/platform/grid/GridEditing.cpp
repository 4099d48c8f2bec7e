// The cell editor: opening (BeforeEdit → StartEdit), typing (ChangeEdit), commit (AfterEdit),
// combo lists, cell buttons and check boxes.
#include <algorithm>

#include "platform/grid/Grid.h"
#include "platform/grid/Utf8.h"
#include "platform/ui/EditKeys.h"
#include "platform/ui/Form.h"
#include "platform/ui/Host.h"
#include "platform/vb/Error.h"

namespace grid {
namespace {

using utf8::ByteOffset;
using utf8::CharCount;

// Runs the single cell editor of a grid. The pending text, the caret, the whole-text selection and
// one undo text live in fields apart from the cell, which is written only when CommitEdit runs.
// BeginEdit fills these fields, TypeIntoEditor, EditorKey and EditorCommand change them, and
// CommitEdit or CloseEditor empties them. A change is stored and told to the host before its event
// fires, because a handler may destroy the grid. Flow::kHalt, or false from a User member, carries
// that news up, and the caller must then touch nothing of the grid.
char32_t AsciiUpper(char32_t c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

// The editor's command of a key: Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+Z, Ctrl+A by the letter, and
// Shift+Del, Ctrl+Ins, Shift+Ins.
ui::EditCommand CommandOfKey(int keyCode, int shift) {
  if (const ui::EditCommand c = ui::EditCommandOfKey(keyCode, shift); c != ui::EditCommand::kNone) return c;
  // Ctrl together with Alt is no command: on many keyboard layouts that pair is AltGr and types a
  // character.
  if ((shift & ui::kCtrlMask) && !(shift & ui::kAltMask)) return ui::EditCommandOfChar(ui::KeyAsciiFor(keyCode, shift));
  return ui::EditCommand::kNone;
}

}  // namespace

void Grid::SetEditable(int setting) {
  if (setting < kEditNone || setting > kEditKeyboardMouse) vb::Raise(vb::kInvalidPropertyValue);
  editable_ = setting;
}

// While the editor is open this is the pending text, which the cell doesn't hold yet; otherwise it
// is the current cell's text, or empty without a current cell.
std::string Grid::EditText() const {
  if (editing_) return editText_;
  if (row_ < 0 || col_ < 0) return {};
  if (col_ == numbering_.col) SettleNumbersFor(row_);
  return std::string(TextAt(rows_[row_], col_));
}

// Does nothing without an open editor. Unlike UserChangeEditText it fires no ChangeEdit, and it
// leaves editUndo_ alone, so Ctrl+Z still goes back to the older text.
void Grid::SetEditText(std::string_view text) {
  if (!editing_) return;
  editText_.assign(text);
  editCaret_ = CharCount(editText_);
  editAllSelected_ = false;
  Tell(kAspectEditor, editRow_, editCol_, editRow_, editCol_);
}

// editable_ isn't checked here, so code can open the editor even under kEditNone; BeforeEdit and
// StartEdit can still refuse it.
void Grid::EditCell() {
  if (editing_ || row_ < 0 || col_ < 0) return;
  BeginEdit(std::nullopt);
}

// Without commit the typed text is dropped: the cell keeps its value and AfterEdit doesn't fire.
void Grid::FinishEditing(bool commit) {
  if (!editing_) return;
  if (commit) CommitEdit();
  else CloseEditor();
}

void Grid::SetComboList(std::string list) {
  if (list == comboList_) return;
  comboList_ = std::move(list);
  // Nothing fires; the host redraws the current cell's drop-down button (a batch's own redraw
  // at its end does that too).
  if (!NoticesHeld()) Tell(kAspectEditor, row_, col_, row_, col_);
}

const std::string& Grid::ComboList(int r, int c) const {
  // The result is a reference, so a cell without a style needs an empty string that outlives the
  // call.
  static const std::string kNone;
  const CellStyle* s = StyleAt(r, c);
  return s ? s->comboList : kNone;
}

// A cell's own list wins over the grid's. The list is parsed anew on each call, so one changed by
// an event handler counts from the next call on; callers that fire events must ask again.
ComboSpec Grid::EditorList() const {
  const int r = editing_ ? editRow_ : row_, c = editing_ ? editCol_ : col_;
  if (r < 0 || c < 0) return {};
  const std::string& own = ComboList(r, c);
  return ParseComboList(own.empty() ? comboList_ : own);
}

void Grid::SetExplorerBar(int setting) {
  if (setting != kExplorerBarNone && setting != kExplorerBarMoveRows)
    vb::Raise(vb::kInvalidPropertyValue);
  explorerBar_ = setting;
}

// ---- The editor's life ---------------------------------------------------------------------------

// typed: the key that started the edit replaces the text; without it the text is kept, selected
// whole when selectText says so.
Grid::Flow Grid::BeginEdit(std::optional<char32_t> typed, bool selectText) {
  // The cell is remembered because handlers may move the current cell. If BeforeEdit moves it from
  // (2,1) to (3,1), the check after the event refuses the edit, as it does when the handler
  // cancels or opens an editor itself.
  const int r = row_, c = col_;
  bool cancel = false;
  if (!Fire(BeforeEdit, r, c, cancel)) return Flow::kHalt;
  if (cancel || editing_ || r != row_ || c != col_) return Flow::kRefused;
  if (!Fire(StartEdit, r, c, cancel)) return Flow::kHalt;
  if (cancel || editing_ || r != row_ || c != col_) return Flow::kRefused;
  editing_ = true;
  editRow_ = r;
  editCol_ = c;
  if (c == numbering_.col) SettleNumbersFor(r);
  editText_ = TextAt(rows_[r], c);
  editCaret_ = CharCount(editText_);
  editAllSelected_ = selectText && !typed && !editText_.empty();
  // The undo text is taken before a typed key replaces anything, so Ctrl+Z brings the cell's value
  // back.
  editUndo_ = editText_;
  Tell(kAspectEditor, r, c, r, c);
  if (!typed) return Flow::kGo;
  // A pick list keeps its text here, since TypeIntoEditor searches onward from the entry that is
  // current.
  if (EditorList().kind != ComboSpec::kPickList) {
    editText_.clear();
    editCaret_ = 0;
  }
  return TypeIntoEditor(*typed);
}

void Grid::CloseEditor() {
  // Copied first: the fields become -1 below, but the host must be told which cell to redraw.
  const int r = editRow_, c = editCol_;
  editing_ = false;
  editRow_ = editCol_ = -1;
  editText_.clear();
  editUndo_.clear();
  editCaret_ = 0;
  editAllSelected_ = false;
  Tell(kAspectEditor, r, c, r, c);
}

// Commit: the cell takes the editor's text, the editor closes, then AfterEdit (also when unchanged).
Grid::Flow Grid::CommitEdit() {
  if (!editing_) return Flow::kGo;
  const int r = editRow_, c = editCol_;
  // The text has to be moved out before CloseEditor, which clears editText_.
  std::string text = std::move(editText_);
  // With the editor closed before AfterEdit, the handler sees the new cell text, may open another
  // editor, and a nested commit does nothing.
  CloseEditor();
  PutText(rows_[r], c, text);
  KeepWrittenNumber(r, c);
  ++textVersion_;
  Tell(kAspectCells, r, c, r, c);
  if (!Fire(AfterEdit, r, c)) return Flow::kHalt;
  return Flow::kGo;
}

// A typed character at the caret. A pick list takes no free text: the key picks the next entry
// that starts with it.
Grid::Flow Grid::TypeIntoEditor(char32_t ch) {
  const ComboSpec list = EditorList();
  if (list.kind == ComboSpec::kPickList) {
    const std::string key = utf8::Encode(AsciiUpper(ch));
    const int n = static_cast<int>(list.items.size());
    // Stays -1 when the text is no entry of the list; the search below then starts at entry 0.
    int at = -1;
    for (int i = 0; i < n; ++i)
      if (list.items[i] == editText_) at = i;
    // Goes once round the list, reaching the current entry last. With Red, Green, Rose and Red
    // current (at 0), R skips Green and takes index (0+2+3)%3 = 2, Rose; the next R takes
    // (2+1+3)%3 = 0, Red again.
    for (int step = 1; step <= n; ++step) {
      const std::string& item = list.items[(at + step + n) % n];
      if (ComboSpec::IsSeparator(item) || item.empty()) continue;
      std::string first = item.substr(0, ByteOffset(item, 1));
      // Only a one-byte first character is ASCII and gets folded; a longer UTF-8 sequence must
      // match the typed character exactly, case included.
      if (first.size() == 1) first[0] = static_cast<char>(AsciiUpper(first[0]));
      if (first != key) continue;
      // Reached when no other entry starts with the key: nothing changes, so ChangeEdit doesn't
      // fire.
      if (item == editText_) return Flow::kGo;
      editText_ = item;
      editCaret_ = CharCount(item);
      Tell(kAspectEditor, editRow_, editCol_, editRow_, editCol_);
      return Fire(ChangeEdit) ? Flow::kGo : Flow::kHalt;
    }
    return Flow::kGo;
  }
  if (editAllSelected_) {
    editAllSelected_ = false;
    editText_.clear();
    editCaret_ = 0;
  }
  // The caret counts characters while the string is indexed in bytes: in "é1" caret 1 is byte 2.
  // Inserting at the bare caret could split a character.
  editText_.insert(ByteOffset(editText_, editCaret_), utf8::Encode(ch));
  ++editCaret_;
  Tell(kAspectEditor, editRow_, editCol_, editRow_, editCol_);
  return Fire(ChangeEdit) ? Flow::kGo : Flow::kHalt;
}

// A key the editor got after KeyDownEdit left it alone.
Grid::Flow Grid::EditorKey(int keyCode, int shift) {
  const bool freeText = EditorList().kind != ComboSpec::kPickList;
  const int length = CharCount(editText_);
  // AfterEdit runs inside the commit and may end the grid, so the move happens only on kGo.
  auto commitAndMove = [&](int dRow, int dCol) {
    Flow f = CommitEdit();
    if (f != Flow::kGo) return f;
    return MoveBy(dRow, dCol, false);
  };
  auto changed = [&] {
    Tell(kAspectEditor, editRow_, editCol_, editRow_, editCol_);
    return Fire(ChangeEdit) ? Flow::kGo : Flow::kHalt;
  };
  // kRefused means the key is no clipboard, undo or select-all command, and only then is it
  // handled as a plain key.
  if (const Flow f = EditorCommand(keyCode, shift); f != Flow::kRefused) return f;
  // With the whole text selected, Left and Right only drop the selection; without this block they
  // could commit and leave the cell. Keys not listed go on to the switch below.
  if (editAllSelected_ && freeText) {
    switch (keyCode) {
      case ui::kKeyBack:
      case ui::kKeyDelete:
        editAllSelected_ = false;
        editText_.clear();
        editCaret_ = 0;
        return changed();
      case ui::kKeyLeft:
      case ui::kKeyRight:
      case ui::kKeyHome:
      case ui::kKeyEnd:
        // The selection ends at its start or its end; the caret stays in the editor.
        editAllSelected_ = false;
        editCaret_ = keyCode == ui::kKeyLeft || keyCode == ui::kKeyHome ? 0 : length;
        Tell(kAspectEditor, editRow_, editCol_, editRow_, editCol_);
        return Flow::kGo;
      default:
        break;
    }
  }
  switch (keyCode) {
    case ui::kKeyReturn:
      return CommitEdit();
    case ui::kKeyEscape:
      CloseEditor();
      return Flow::kGo;
    case ui::kKeyTab:
      return commitAndMove(0, (shift & ui::kShiftMask) ? -1 : 1);
    case ui::kKeyUp:
      return commitAndMove(-1, 0);
    case ui::kKeyDown:
      return commitAndMove(1, 0);
    case ui::kKeyPageUp:
      return commitAndMove(-PageRows(), 0);
    case ui::kKeyPageDown:
      return commitAndMove(PageRows(), 0);
    case ui::kKeyLeft:
      // At the start of the text, or in a pick list, the arrow commits and moves to the next cell.
      // With "abc" and caret 3, Left goes to caret 2 while Right leaves the cell.
      if (!freeText || editCaret_ == 0) return commitAndMove(0, -1);
      --editCaret_;
      Tell(kAspectEditor, editRow_, editCol_, editRow_, editCol_);
      return Flow::kGo;
    case ui::kKeyRight:
      if (!freeText || editCaret_ >= length) return commitAndMove(0, 1);
      ++editCaret_;
      Tell(kAspectEditor, editRow_, editCol_, editRow_, editCol_);
      return Flow::kGo;
    case ui::kKeyHome:
    case ui::kKeyEnd:
      editCaret_ = keyCode == ui::kKeyHome ? 0 : length;
      Tell(kAspectEditor, editRow_, editCol_, editRow_, editCol_);
      return Flow::kGo;
    case ui::kKeyBack:
      if (!freeText || editCaret_ == 0) return Flow::kGo;
      {
        // Both ends are converted to bytes so that a whole character goes: in "aé" with caret 2
        // the range runs from byte 1 to byte 3.
        const size_t from = ByteOffset(editText_, editCaret_ - 1);
        editText_.erase(from, ByteOffset(editText_, editCaret_) - from);
        --editCaret_;
      }
      return changed();
    case ui::kKeyDelete:
      if (!freeText || editCaret_ >= length) return Flow::kGo;
      {
        const size_t from = ByteOffset(editText_, editCaret_);
        editText_.erase(from, ByteOffset(editText_, editCaret_ + 1) - from);
      }
      return changed();
    default:
      return Flow::kGo;
  }
}

// Takes the complete new text of the field, not a single character. An ignored gesture returns
// true, since false is kept for a grid that is gone.
bool Grid::UserChangeEditText(std::string_view text) {
  ui::EventScope scope(*this);
  if (const Reach reach = PersonReach(); reach != Reach::kYes) return reach == Reach::kIgnored;
  if (!editing_) return true;
  editText_.assign(text);
  editCaret_ = CharCount(editText_);
  editAllSelected_ = false;
  Tell(kAspectEditor, editRow_, editCol_, editRow_, editCol_);
  return Fire(ChangeEdit);
}

bool Grid::UserPickCombo(int i) {
  ui::EventScope scope(*this);
  if (const Reach reach = PersonReach(); reach != Reach::kYes) return reach == Reach::kIgnored;
  ComboSpec list = EditorList();
  if (!list.HasList()) return true;
  if (i < 0 || i >= static_cast<int>(list.items.size())) vb::Raise(vb::kInvalidPropertyIndex);
  if (ComboSpec::IsSeparator(list.items[i])) return true;
  if (!editing_) {
    // The drop-down button opens the editor first, keeping the text.
    if (editable_ == kEditNone || row_ < 0 || col_ < 0) return true;
    Flow f = BeginEdit(std::nullopt);
    if (f == Flow::kHalt) return false;
    if (!editing_) return true;
    // BeforeEdit and StartEdit may have changed the list, so it is read again and the index
    // checked again. An index now too large leaves the editor open with its text and raises no
    // error.
    list = EditorList();
    if (i >= static_cast<int>(list.items.size())) return true;
  }
  editText_ = list.items[i];
  editCaret_ = CharCount(editText_);
  editAllSelected_ = false;
  Tell(kAspectEditor, editRow_, editCol_, editRow_, editCol_);
  return Fire(ChangeEdit);
}

bool Grid::ShowsDropDownButton() const {
  // Cells in fixed rows and columns show no button, nor does a cell while it is being edited.
  if (editing_ || editable_ == kEditNone || row_ < FixedRows() || col_ < FixedCols()) return false;
  return EditorList().HasList();
}

bool Grid::UserDropDown() {
  ui::EventScope scope(*this);
  if (const Reach reach = PersonReach(); reach != Reach::kYes) return reach == Reach::kIgnored;
  if (editing_ || editable_ == kEditNone || row_ < 0 || col_ < 0 || !EditorList().HasList()) return true;
  if (!TakeFocus()) return false;
  return BeginEdit(std::nullopt) != Flow::kHalt;
}

// Only answers whether the open editor would use the key; it changes nothing.
bool Grid::OwnsKey(int keyCode, int shift) const {
  return editing_ && (ui::IsEditFieldKey(keyCode, shift) || CommandOfKey(keyCode, shift) != ui::EditCommand::kNone);
}

Grid::Flow Grid::EditorCommand(int keyCode, int shift) {
  const ui::EditCommand command = CommandOfKey(keyCode, shift);
  if (command == ui::EditCommand::kNone) return Flow::kRefused;
  ui::Host* host = ParentForm() ? &ParentForm()->GetHost() : nullptr;
  const bool freeText = EditorList().kind != ComboSpec::kPickList;
  auto changed = [&](std::string text) {
    editText_ = std::move(text);
    editCaret_ = CharCount(editText_);
    editAllSelected_ = false;
    Tell(kAspectEditor, editRow_, editCol_, editRow_, editCol_);
    return Fire(ChangeEdit) ? Flow::kGo : Flow::kHalt;
  };
  switch (command) {
    case ui::EditCommand::kSelectAll:
      editAllSelected_ = !editText_.empty();
      editCaret_ = CharCount(editText_);
      Tell(kAspectEditor, editRow_, editCol_, editRow_, editCol_);
      return Flow::kGo;
    case ui::EditCommand::kCopy:
    case ui::EditCommand::kCut:
      // The editor keeps no selection but the whole text: that is what is copied.
      if (!editAllSelected_) return Flow::kGo;
      if (host) host->ClipboardSetText(editText_);
      // A pick list takes no free text, so there a cut only copies.
      if (command == ui::EditCommand::kCopy || !freeText) return Flow::kGo;
      editUndo_ = editText_;
      return changed({});
    case ui::EditCommand::kPaste: {
      if (!freeText || !host) return Flow::kGo;
      const std::string pasted = ui::PastableText(host->ClipboardGetText(), {});
      std::string text = editAllSelected_ ? std::string() : editText_;
      const int caret = editAllSelected_ ? 0 : editCaret_;
      text.insert(ByteOffset(text, caret), pasted);
      editUndo_ = editText_;
      const Flow f = changed(std::move(text));
      if (f == Flow::kGo && editing_) {
        // The change put the caret at the end of the text; it belongs after the pasted part.
        // Pasting "XY" into "abcd" at caret 2 gives "abXYcd" with caret 4, not 6. If ChangeEdit
        // closed the editor, the caret is left alone.
        editCaret_ = caret + CharCount(pasted);
        Tell(kAspectEditor, editRow_, editCol_, editRow_, editCol_);
      }
      return f;
    }
    case ui::EditCommand::kUndo: {
      if (!freeText || editUndo_ == editText_) return Flow::kGo;
      // Current and undo text swap, so a second Ctrl+Z redoes. Typing doesn't update the undo
      // text: open "10", type 5 to get "105", and Ctrl+Z gives "10", then "105" again. The copy is
      // needed because editUndo_ is overwritten next.
      std::string before = editUndo_;
      editUndo_ = editText_;
      return changed(std::move(before));
    }
    case ui::EditCommand::kNone:
      break;
  }
  return Flow::kGo;
}

// Pastes over the cell's whole value by opening the editor and sending it Ctrl+V. The editor stays
// open, so the cell changes only at commit and Escape still drops the paste.
Grid::Flow Grid::PasteIntoCell() {
  if (editing_ || editable_ == kEditNone || row_ < 0 || col_ < 0 || !ParentForm()) return Flow::kGo;
  if (EditorList().kind == ComboSpec::kPickList || EditorList().kind == ComboSpec::kButton) return Flow::kGo;
  const Flow f = BeginEdit(std::nullopt, true);
  if (f != Flow::kGo || !editing_) return f;
  editAllSelected_ = true;
  return EditorCommand('V', ui::kCtrlMask);
}

bool Grid::UserClickCellButton() {
  ui::EventScope scope(*this);
  if (const Reach reach = PersonReach(); reach != Reach::kYes) return reach == Reach::kIgnored;
  if (row_ < 0 || col_ < 0 || editable_ == kEditNone) return true;
  if (EditorList().kind != ComboSpec::kButton) return true;
  // An open editor's cell takes precedence over the current one, and the edit isn't committed
  // before the event.
  const int r = editing_ ? editRow_ : row_, c = editing_ ? editCol_ : col_;
  return Fire(CellButtonClick, r, c);
}

}  // namespace grid
