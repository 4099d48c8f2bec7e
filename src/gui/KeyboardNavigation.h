#pragma once
// The keys every window answers the same way, as any desktop does: Tab and Shift+Tab walk the
// controls in reading order, Ctrl+Tab and Ctrl+Shift+Tab turn the pages of a tab control, and a
// window the program gave no focus opens with it on its first control that takes typing.
#include <vector>

namespace ui {
class Control;
class Form;
}  // namespace ui

namespace gui {

class FormWindow;

// The form's controls in reading order: each container's own controls line by line, top to
// bottom, and left to right within a line; what stands in a container follows it at once.
std::vector<ui::Control*> ReadingOrder(const ui::Form& form);

// Moves the focus to the next (or the previous) control on show that Tab reaches, round the
// window; false when none does.
bool FocusNextInReadingOrder(FormWindow& window, bool next);

// Turns the page of the tab control that holds the focus (else of the window's first tab control
// on show) to the next or previous enabled page, round; false when the window has none.
bool TurnTabPage(FormWindow& window, bool next);

// Gives the focus to the first control that takes typing (a tab strip is passed over) when the
// program put it on none of the window's controls.
void GiveFirstFocus(FormWindow& window);

// Ctrl+Tab and Ctrl+Shift+Tab on the window.
void InstallTabPageKeys(FormWindow& window);

}  // namespace gui
