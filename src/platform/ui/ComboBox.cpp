#include "platform/ui/ComboBox.h"

#include "platform/text/Str.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"

namespace ui {

void ComboBox::SetText(std::string_view text) {
  const bool changed = edit_.SetText(text);
  items_.SetIndex(items_.FindExact(edit_.Text()));
  Notify(kAspectText);
  if (changed) RaiseEvent(Change);
}

void ComboBox::SetListIndex(int i) {
  if (!items_.SetIndex(i)) return;
  edit_.SetText(items_.Item(i));
  Notify(kAspectText);
  RaiseEvent(Click);
}

void ComboBox::AddItem(std::string text, int at) {
  newIndex_ = items_.Add(std::move(text), at);
  itemEnabled_.insert(itemEnabled_.begin() + newIndex_, true);
  Notify(kAspectContent);
}

void ComboBox::AddItems(std::vector<std::string> texts) {
  if (texts.empty()) return;
  for (std::string& text : texts) newIndex_ = items_.Add(std::move(text));
  itemEnabled_.resize(items_.Items().size(), true);
  Notify(kAspectContent);
}

void ComboBox::RemoveItem(int i) {
  const bool wasCurrent = i == items_.Index();
  items_.Remove(i);
  itemEnabled_.erase(itemEnabled_.begin() + i);
  if (wasCurrent && style_ == kDropDownList) edit_.SetText({});
  Notify(kAspectContent);
}

void ComboBox::Clear() {
  items_.Clear();
  itemEnabled_.clear();
  edit_.SetText({});
  Notify(kAspectContent);
}

bool ComboBox::ItemEnabled(int i) const {
  return i >= 0 && i < static_cast<int>(itemEnabled_.size()) && itemEnabled_[static_cast<std::size_t>(i)];
}

void ComboBox::SetItemEnabled(int i, bool enabled) {
  if (i < 0 || i >= static_cast<int>(itemEnabled_.size()) || itemEnabled_[static_cast<std::size_t>(i)] == enabled) return;
  itemEnabled_[static_cast<std::size_t>(i)] = enabled;
  Notify(kAspectContent);
}

void ComboBox::UserSelect(int i) {
  EventScope scope(*this);
  if (!Visible() || !Enabled() || i < 0 || i >= ListCount() || !ItemEnabled(i)) return;
  SetFocus();
  items_.SetIndex(i);
  edit_.SetText(items_.Item(i));
  Notify(kAspectText);
  RaiseEvent(Click);
}

void ComboBox::Edited(bool changed) {
  if (!changed) return;
  items_.SetIndex(items_.FindExact(edit_.Text()));
  Notify(kAspectText);
  RaiseEvent(Change);
}

bool ComboBox::OwnsKey(int keyCode, int shift) const {
  return style_ != kDropDownList && IsEditFieldKey(keyCode, shift);
}

void ComboBox::Command(EditCommand command) {
  if (style_ == kDropDownList) return;
  Host* host = ParentForm() ? &ParentForm()->GetHost() : nullptr;
  const bool changed = ApplyEditCommand(command, edit_, host, EditFieldRules{locked_});
  if (!changed) Notify(kAspectText);
  Edited(changed);
}

void ComboBox::DefaultKeyDown(int& keyCode, int shift) {
  if (const EditCommand command = EditCommandOfKey(keyCode, shift); command != EditCommand::kNone) {
    Command(command);
    return;
  }
  if (keyCode == kKeyUp || keyCode == kKeyDown) {
    // The next entry that can be chosen, in the key's direction; none: the entry stays.
    const int step = keyCode == kKeyDown ? 1 : -1;
    int next = ListIndex() + step;
    if (ListIndex() < 0 && step < 0) next = 0;
    while (next >= 0 && next < ListCount() && !ItemEnabled(next)) next += step;
    if (next >= 0 && next < ListCount()) SetListIndex(next);
  } else if (keyCode == kKeyDelete && Editable()) {
    edit_.RememberForUndo(false);
    Edited(edit_.DeleteForward());
  }
}

void ComboBox::DefaultKeyPress(int& keyAscii) {
  if (style_ == kDropDownList) {
    // A typed character chooses the next entry that starts with it.
    if (keyAscii < 32 || ListCount() == 0) return;
    const std::string typed = text::LCase(text::FromCodePoint(static_cast<char32_t>(keyAscii)));
    for (int step = 1; step <= ListCount(); ++step) {
      const int i = (ListIndex() + step) % ListCount();
      if (ItemEnabled(i) && text::LCase(text::Left(List(i), 1)) == typed) {
        SetListIndex(i);
        return;
      }
    }
    return;
  }
  if (const EditCommand command = EditCommandOfChar(keyAscii); command != EditCommand::kNone) {
    Command(command);
    return;
  }
  if (!Editable()) return;
  if (keyAscii == kKeyBack) {
    edit_.RememberForUndo(false);
    Edited(edit_.Backspace());
  } else if (keyAscii >= 32) {
    edit_.RememberForUndo(true);
    Edited(edit_.ReplaceSelection(text::FromCodePoint(static_cast<char32_t>(keyAscii))));
  }
}

}  // namespace ui
