#pragma once
// A window that opens on a grid of many columns (a report, a price build-up sheet) opens wide
// enough to show them all, as far as the screen allows, rather than at its designed width with
// the last columns out of sight.
#include "platform/grid/Grid.h"
#include "platform/ui/Form.h"

namespace grid {

// The width the grid needs to show every column on show: the columns, its frame and a vertical
// scroll bar, in twips.
double WidthForAllColumns(const Grid& g);

// Widens `form` by what `g` lacks of that width, no wider than the screen; the form's own Resize
// then lays the grid out at the new width. A grid that shows all its columns changes nothing.
void WidenToShowColumns(ui::Form& form, const Grid& g);

}  // namespace grid
