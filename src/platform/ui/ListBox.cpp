#include "platform/ui/ListBox.h"

#include <algorithm>

#include "platform/ui/Keys.h"
#include "platform/vb/Error.h"

namespace ui {

void ListBox::CheckIndex(int i) const {
  if (i < 0 || i >= ListCount()) vb::Raise(vb::kInvalidPropertyIndex, "Invalid property array index");
}

void ListBox::SetListIndex(int i) {
  if (!items_.SetIndex(i)) return;
  Notify(kAspectContent);
  RaiseEvent(Click);
}

bool ListBox::Selected(int i) const {
  CheckIndex(i);
  return style_ == kListCheckbox ? checked_[static_cast<std::size_t>(i)] : i == ListIndex();
}

void ListBox::SetSelected(int i, bool selected) {
  CheckIndex(i);
  if (style_ != kListCheckbox) {
    if (selected) SetListIndex(i);
    else if (i == ListIndex()) SetListIndex(-1);
    return;
  }
  if (checked_[static_cast<std::size_t>(i)] == selected) return;
  checked_[static_cast<std::size_t>(i)] = selected;
  Notify(kAspectContent);
  RaiseEvent(Click);
}

void ListBox::AddItem(std::string text, int at) {
  newIndex_ = items_.Add(std::move(text), at);
  checked_.insert(checked_.begin() + newIndex_, false);
  Notify(kAspectContent);
}

void ListBox::AddItems(std::vector<std::string> texts) {
  if (texts.empty()) return;
  for (std::string& text : texts) newIndex_ = items_.Add(std::move(text));
  checked_.resize(items_.Items().size(), false);
  Notify(kAspectContent);
}

void ListBox::RemoveItem(int i) {
  items_.Remove(i);
  checked_.erase(checked_.begin() + i);
  topIndex_ = std::clamp(topIndex_, 0, std::max(0, ListCount() - 1));
  Notify(kAspectContent);
}

void ListBox::Clear() {
  items_.Clear();
  checked_.clear();
  topIndex_ = 0;
  Notify(kAspectContent);
}

void ListBox::SetTopIndex(int i) {
  if (i < 0) vb::Raise(vb::kInvalidPropertyValue, "Invalid property value");
  topIndex_ = std::min(i, std::max(0, ListCount() - 1));
  Notify(kAspectGeometry);
}

void ListBox::UserClickItem(int i) {
  EventScope scope(*this);
  if (!Visible() || !Enabled() || i < 0 || i >= ListCount()) return;
  SetFocus();
  RaiseEvent(MouseDown, 1, 0, 0.f, 0.f);
  RaiseEvent(MouseUp, 1, 0, 0.f, 0.f);
  items_.SetIndex(i);
  Notify(kAspectContent);
  RaiseEvent(Click);
}

void ListBox::UserCheckItem(int i) {
  EventScope scope(*this);
  if (!Visible() || !Enabled() || style_ != kListCheckbox || i < 0 || i >= ListCount()) return;
  SetFocus();
  items_.SetIndex(i);
  checked_[static_cast<std::size_t>(i)] = !checked_[static_cast<std::size_t>(i)];
  Notify(kAspectContent);
  RaiseEvent(Click);
}

void ListBox::DefaultKeyDown(int& keyCode, int shift) {
  if (ListCount() == 0) return;
  int next = ListIndex();
  switch (keyCode) {
    case kKeyUp: next = std::max(0, next - 1); break;
    case kKeyDown: next = std::min(ListCount() - 1, next + 1); break;
    case kKeyHome: next = 0; break;
    case kKeyEnd: next = ListCount() - 1; break;
    default: return;
  }
  SetListIndex(next);
}

void ListBox::DefaultKeyPress(int& keyAscii) {
  if (keyAscii == ' ' && style_ == kListCheckbox && ListIndex() >= 0) UserCheckItem(ListIndex());
}

}  // namespace ui
