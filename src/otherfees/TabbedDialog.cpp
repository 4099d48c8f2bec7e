/*
 * Sets up a row of captioned tabs and places controls on its pages.
 */
#include "otherfees/TabbedDialog.h"

namespace hyd::otherfees {

void SetUpTabs(ui::TabControl& tabs, std::initializer_list<const char*> captions) {
  const int pages = static_cast<int>(captions.size());
  tabs.SetTabs(pages);
  tabs.SetTabsPerRow(pages);
  int tab = 0;
  for (const char* caption : captions) tabs.SetTabCaption(tab++, caption);
}

void PutOnTab(ui::Form& form, ui::TabControl& tabs, ui::Control& control, ui::Control* container, int tab, float left,
              float top, float width, float height) {
  form.Add(control, container ? container : &tabs);
  // A control in a container appears with that container, so it is not placed on a page itself and
  // `tab` is ignored.
  if (!container) tabs.Place(control, tab);
  control.Move(left, top, width, height);
}

}  // namespace hyd::otherfees
