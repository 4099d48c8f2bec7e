#include "platform/ui/TextBox.h"

#include "platform/text/Str.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"

namespace ui {

void TextBox::Changed(bool changed) {
  Notify(kAspectText);
  if (changed) RaiseEvent(Change);
}

void TextBox::SetText(std::string_view text) { Changed(edit_.SetText(text)); }

void TextBox::SetSelText(std::string_view text) {
  edit_.ForgetUndo();
  Changed(edit_.ReplaceSelection(text));
}

bool TextBox::OwnsKey(int keyCode, int shift) const { return IsEditFieldKey(keyCode, shift); }

void TextBox::Command(EditCommand command) {
  const EditFieldRules rules{locked_, multiLine_, !passwordChar_.empty(), maxLength_};
  Host* host = ParentForm() ? &ParentForm()->GetHost() : nullptr;
  const bool changed = ApplyEditCommand(command, edit_, host, rules);
  // The selection moved even when the text stayed (select-all, a cut of nothing).
  if (!changed) Notify(kAspectFocus);
  Changed(changed);
}

void TextBox::DefaultKeyDown(int& keyCode, int shift) {
  if (const EditCommand command = EditCommandOfKey(keyCode, shift); command != EditCommand::kNone) {
    Command(command);
    return;
  }
  if (keyCode == kKeyDelete && !locked_) {
    edit_.RememberForUndo(false);
    Changed(edit_.DeleteForward());
  }
}

void TextBox::DefaultKeyPress(int& keyAscii) {
  if (const EditCommand command = EditCommandOfChar(keyAscii); command != EditCommand::kNone) {
    Command(command);
    return;
  }
  if (locked_) return;
  if (keyAscii == kKeyBack) {
    edit_.RememberForUndo(false);
    Changed(edit_.Backspace());
    return;
  }
  std::string typed;
  if (keyAscii == kKeyReturn) {
    if (!multiLine_) return;  // a one-line box beeps
    typed = "\r\n";
  } else if (keyAscii >= 32) {
    typed = text::FromCodePoint(static_cast<char32_t>(keyAscii));
  } else {
    return;  // other control characters type nothing
  }
  if (maxLength_ > 0 && text::Len(Text()) - SelLength() >= maxLength_) return;
  edit_.RememberForUndo(true);
  Changed(edit_.ReplaceSelection(typed));
}

}  // namespace ui
