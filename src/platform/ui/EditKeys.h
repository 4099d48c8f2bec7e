#pragma once
// The keys an edit field (a text box, the text of a drop-down combo, a grid's cell editor) uses
// itself: the clipboard, undo, select-all and delete keys. While such a field has the focus these
// keys are its own: no menu shortcut of the form and no key preview takes them, so that pasting
// into a box never also pastes into the worksheet behind it.
#include <string>
#include <string_view>

#include "platform/ui/EditBuffer.h"

namespace ui {

class Host;

enum class EditCommand { kNone, kCopy, kCut, kPaste, kUndo, kSelectAll };

// The command of the character a Ctrl+letter types (Ctrl+C 3, Ctrl+X 24, Ctrl+V 22, Ctrl+Z 26,
// Ctrl+A 1), as the legacy fields took them from the typed character: a KeyPress handler that
// cancels the character cancels the command.
EditCommand EditCommandOfChar(int keyAscii);
// The command of a key that types nothing: Shift+Del cuts, Ctrl+Ins copies, Shift+Ins pastes.
EditCommand EditCommandOfKey(int keyCode, int shift);
// Whether the key is one an edit field uses itself (the commands above, Delete, Backspace).
bool IsEditFieldKey(int keyCode, int shift);

struct EditFieldRules {
  bool readOnly = false;   // takes no change (copy and select-all still work)
  bool multiLine = false;  // pasted line breaks stay, as CR LF; otherwise the first line only
  bool hidden = false;     // a password field: nothing is copied out of it
  long maxLength = 0;      // 0: no limit
};

// The clipboard's text as a field of these rules takes it.
std::string PastableText(std::string_view clipboard, const EditFieldRules& rules);

// Carries out a command on a field's buffer; host null: no clipboard (a control on no form).
// True when the text changed.
bool ApplyEditCommand(EditCommand command, EditBuffer& edit, Host* host, const EditFieldRules& rules);

}  // namespace ui
