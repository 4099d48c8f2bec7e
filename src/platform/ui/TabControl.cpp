#include "platform/ui/TabControl.h"

#include <algorithm>

#include "platform/vb/Error.h"

namespace ui {

void TabControl::SetTabs(int count) {
  if (count < 1) vb::Raise(vb::kInvalidPropertyValue, "Invalid property value");
  while (Tabs() < count) pages_.push_back({"Tab " + std::to_string(Tabs()), true, true});
  pages_.resize(static_cast<std::size_t>(count));
  if (tab_ >= count) tab_ = count - 1;
  Notify(kAspectContent);
}

void TabControl::SetTab(int tab) {
  if (tab < 0 || tab >= Tabs()) vb::Raise(vb::kInvalidPropertyValue, "Invalid property value");
  if (tab == tab_) return;
  const int previous = tab_;
  tab_ = tab;
  Notify(kAspectContent);
  RaiseEvent(Click, previous);
}

int TabControl::PageIndex(int tab) const {
  if (tab < 0 || tab >= Tabs()) vb::Raise(vb::kInvalidPropertyIndex, "Invalid property array index");
  return tab;
}

const TabControl::Page& TabControl::PageAt(int tab) const { return pages_[static_cast<std::size_t>(PageIndex(tab))]; }

const std::string& TabControl::TabCaption(int tab) const { return PageAt(tab).caption; }
bool TabControl::TabVisible(int tab) const { return PageAt(tab).visible; }
bool TabControl::TabEnabled(int tab) const { return PageAt(tab).enabled; }

// A page set as it stands tells nobody: the windows set their tabs on every report chosen, and
// a strip told of a change lays itself out and repaints its whole panel with what stands on it.
void TabControl::SetTabCaption(int tab, std::string caption) {
  std::string& now = pages_[static_cast<std::size_t>(PageIndex(tab))].caption;
  if (now == caption) return;
  now = std::move(caption);
  Notify(kAspectText);
}

void TabControl::SetTabVisible(int tab, bool visible) {
  bool& now = pages_[static_cast<std::size_t>(PageIndex(tab))].visible;
  if (now == visible) return;
  now = visible;
  Notify(kAspectContent);
}

void TabControl::SetTabEnabled(int tab, bool enabled) {
  bool& now = pages_[static_cast<std::size_t>(PageIndex(tab))].enabled;
  if (now == enabled) return;
  now = enabled;
  Notify(kAspectContent);
}

void TabControl::Place(Control& control, int tab) {
  PageAt(tab);
  control.SetContainer(this);
  for (auto& p : placed_) {
    if (p.first == &control) {
      p.second = tab;
      return;
    }
  }
  placed_.emplace_back(&control, tab);
}

int TabControl::PageOf(const Control& control) const {
  for (const auto& p : placed_)
    if (p.first == &control) return p.second;
  return -1;
}

void TabControl::UserSelectTab(int tab) {
  EventScope scope(*this);
  if (!Visible() || !Enabled() || tab < 0 || tab >= Tabs()) return;
  if (!TabVisible(tab) || !TabEnabled(tab)) return;
  SetFocus();
  RaiseEvent(MouseDown, 1, 0, 0.f, 0.f);
  RaiseEvent(MouseUp, 1, 0, 0.f, 0.f);
  SetTab(tab);
}

}  // namespace ui
