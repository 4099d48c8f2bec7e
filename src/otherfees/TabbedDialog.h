#pragma once
// The tabbed layout the other-fee windows share: one tab control with a caption per page, and
// controls placed on one of its pages or inside a frame already placed there.
#include <initializer_list>

#include "platform/ui/Form.h"
#include "platform/ui/TabControl.h"

namespace hyd::otherfees {

// As many pages as captions, all in one row.
void SetUpTabs(ui::TabControl& tabs, std::initializer_list<const char*> captions);

// Adds `control` to `form` inside `container`, or, without one, on page `tab` of `tabs`; then
// moves it to its place.
void PutOnTab(ui::Form& form, ui::TabControl& tabs, ui::Control& control, ui::Control* container, int tab, float left,
              float top, float width, float height);

}  // namespace hyd::otherfees
