#pragma once
// A window that opens on a grid of many columns (a report, a price build-up sheet) opens wide
// enough to show them all, as far as the screen allows, rather than at its designed width with
// the last columns out of sight.
#include <initializer_list>

#include "platform/grid/Grid.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

namespace grid {

// The width the grid needs to show every column on show: the columns, its frame and a vertical
// scroll bar, in twips.
double WidthForAllColumns(const Grid& g);

// What `form` must grow by for `g` to show every column, no wider than the screen: 0 when the
// grid shows them all already, or the form is as wide as the screen.
double WidthLacking(const ui::Form& form, const Grid& g);

// Widens `form` by what `g` lacks of that width, no wider than the screen; the form's own Resize
// then lays the grid out at the new width. A grid that shows all its columns changes nothing.
void WidenToShowColumns(ui::Form& form, const Grid& g);

// The same for a window laid out once, with no Resize of its own: the form, the grid and each of
// `holders` (the frames the grid stands in) grow by what the grid lacks, and each of `followers`
// (what stands to the right of the grid, its buttons) moves right by as much.
void WidenLayoutToShowColumns(ui::Form& form, Grid& g, std::initializer_list<ui::Control*> holders,
                              std::initializer_list<ui::Control*> followers);

}  // namespace grid
