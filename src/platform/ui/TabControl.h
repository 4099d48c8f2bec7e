#pragma once
// The tabbed dialog control: Tabs pages numbered from 0, the current one in Tab. It is the
// container of the controls on its pages (Place puts a control on a page; the host shows only
// the current page's). Option buttons on its pages share one group unless a frame holds them.
//
// Events: Click(previousTab) whenever Tab changes, by code or by a person; DblClick.
#include <string>
#include <vector>

#include "platform/ui/Control.h"

namespace ui {

class TabControl : public Control {
 public:
  explicit TabControl(std::string name = {}, int index = -1) : Control(std::move(name), index) {
    SetTabs(3);
  }

  int Tabs() const { return static_cast<int>(pages_.size()); }
  // New pages are captioned "Tab n"; the current tab stays inside the pages.
  void SetTabs(int count);
  int Tab() const { return tab_; }
  // 0..Tabs-1 (else error 380); Click(previousTab) when it changes.
  void SetTab(int tab);
  int TabsPerRow() const { return tabsPerRow_; }
  void SetTabsPerRow(int n) { tabsPerRow_ = n; Notify(kAspectLook); }

  // Page properties; a page that does not exist raises 381.
  const std::string& TabCaption(int tab) const;
  void SetTabCaption(int tab, std::string caption);
  bool TabVisible(int tab) const;
  void SetTabVisible(int tab, bool visible);
  bool TabEnabled(int tab) const;
  void SetTabEnabled(int tab, bool enabled);
  // The current page's caption.
  const std::string& Caption() const { return TabCaption(tab_); }

  // Puts a control (already added to the form with this as its container) on a page.
  void Place(Control& control, int tab);
  // The page a control is on, -1 when it is on none.
  int PageOf(const Control& control) const;

  // Person input: a click on a tab (a hidden or disabled tab does nothing).
  void UserSelectTab(int tab);

  Event<int /*previousTab*/> Click;

 private:
  struct Page {
    std::string caption;
    bool visible = true;
    bool enabled = true;
  };
  const Page& PageAt(int tab) const;
  // tab itself, raising 381 when there is no such page.
  int PageIndex(int tab) const;

  std::vector<Page> pages_;
  std::vector<std::pair<const Control*, int>> placed_;
  int tab_ = 0;
  int tabsPerRow_ = 3;
};

}  // namespace ui
