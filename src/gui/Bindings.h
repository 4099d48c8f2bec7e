#pragma once
// The binding for a control of any kind; nullptr for kinds that show nothing (timers, image
// lists, menu items: the menu bar shows those).
#include <memory>

#include "gui/ControlBinding.h"

namespace gui {

std::unique_ptr<ControlBinding> MakeBinding(FormWindow& window, ui::Control& control);

// One factory per group of kinds, tried in turn.
std::unique_ptr<ControlBinding> MakeButtonBinding(FormWindow& window, ui::Control& control);
std::unique_ptr<ControlBinding> MakeStaticBinding(FormWindow& window, ui::Control& control);
std::unique_ptr<ControlBinding> MakeTextBinding(FormWindow& window, ui::Control& control);
std::unique_ptr<ControlBinding> MakeListBinding(FormWindow& window, ui::Control& control);
std::unique_ptr<ControlBinding> MakeTabBinding(FormWindow& window, ui::Control& control);
std::unique_ptr<ControlBinding> MakeTreeBinding(FormWindow& window, ui::Control& control);
std::unique_ptr<ControlBinding> MakeBarBinding(FormWindow& window, ui::Control& control);
std::unique_ptr<ControlBinding> MakeGridBinding(FormWindow& window, ui::Control& control);
// The print control of the preview window (PreviewBinding.cpp).
std::unique_ptr<ControlBinding> MakePreviewBinding(FormWindow& window, ui::Control& control);

}  // namespace gui
