#pragma once
// The look a row takes from its level when it comes back into the worksheet (undo, paste, bill
// rows from the clipboard): the name's alignment and the text colour of its level, quota rows with
// the quota level's colour and the quota-name indent.
#include "platform/grid/Grid.h"
#include "shared/records/DisplaySettings.h"

namespace hyd::worksheet {

enum class QuotaTest {
  kBeforeLevel,  // a row with a quota number is styled as a quota row whatever its level (undo)
  kAfterLevel,   // a level 1 to 49 wins; otherwise a quota number makes it a quota row (paste)
};

// A level's text colour runs from firstColumn to the last column: the level column on, or the
// whole row (0) for the rows the item pickers write.
void StyleRowByLevel(grid::Grid& sheet, int row, const DisplaySettings& display, QuotaTest order,
                     int firstColumn = 1);

// The row as an outline node of the level in its Level cell.
void MakeOutlineNode(grid::Grid& sheet, int row);

}  // namespace hyd::worksheet
