#include "platform/ui/EditKeys.h"

#include "platform/text/Str.h"
#include "platform/ui/Host.h"
#include "platform/ui/Keys.h"

namespace ui {

EditCommand EditCommandOfChar(int keyAscii) {
  switch (keyAscii) {
    case 1: return EditCommand::kSelectAll;
    case 3: return EditCommand::kCopy;
    case 22: return EditCommand::kPaste;
    case 24: return EditCommand::kCut;
    case 26: return EditCommand::kUndo;
    default: return EditCommand::kNone;
  }
}

EditCommand EditCommandOfKey(int keyCode, int shift) {
  if (shift & kAltMask) return EditCommand::kNone;
  const bool ctrl = shift & kCtrlMask, shifted = shift & kShiftMask;
  if (keyCode == kKeyDelete && shifted && !ctrl) return EditCommand::kCut;
  if (keyCode == kKeyInsert && ctrl && !shifted) return EditCommand::kCopy;
  if (keyCode == kKeyInsert && shifted && !ctrl) return EditCommand::kPaste;
  return EditCommand::kNone;
}

bool IsEditFieldKey(int keyCode, int shift) {
  if (shift & kAltMask) return false;
  if (keyCode == kKeyDelete || keyCode == kKeyBack) return true;
  if (EditCommandOfKey(keyCode, shift) != EditCommand::kNone) return true;
  return (shift & kCtrlMask) && EditCommandOfChar(KeyAsciiFor(keyCode, shift)) != EditCommand::kNone;
}

std::string PastableText(std::string_view clipboard, const EditFieldRules& rules) {
  std::string text;
  for (std::size_t i = 0; i < clipboard.size(); ++i) {
    const char c = clipboard[i];
    if (c != '\r' && c != '\n') {
      text += c;
      continue;
    }
    if (!rules.multiLine) break;  // a one-line field takes the first line
    text += "\r\n";
    if (c == '\r' && i + 1 < clipboard.size() && clipboard[i + 1] == '\n') ++i;
  }
  return text;
}

bool ApplyEditCommand(EditCommand command, EditBuffer& edit, Host* host, const EditFieldRules& rules) {
  switch (command) {
    case EditCommand::kNone:
      return false;
    case EditCommand::kSelectAll:
      edit.SelectAll();
      return false;
    case EditCommand::kCopy:
      if (host && !rules.hidden && edit.SelLength() > 0) host->ClipboardSetText(edit.SelText());
      return false;
    case EditCommand::kCut:
      // A password box lets nothing out, not even by cutting.
      if (rules.readOnly || rules.hidden || edit.SelLength() == 0) return false;
      if (host) host->ClipboardSetText(edit.SelText());
      edit.RememberForUndo(false);
      return edit.ReplaceSelection({});
    case EditCommand::kPaste: {
      if (rules.readOnly || !host) return false;
      std::string text = PastableText(host->ClipboardGetText(), rules);
      if (rules.maxLength > 0) {
        const long room = rules.maxLength - (text::Len(edit.Text()) - edit.SelLength());
        text = room > 0 ? text::Left(text, room) : std::string();
      }
      if (text.empty() && edit.SelLength() == 0) return false;
      edit.RememberForUndo(false);
      return edit.ReplaceSelection(text);
    }
    case EditCommand::kUndo:
      return !rules.readOnly && edit.Undo();
  }
  return false;
}

}  // namespace ui
