#pragma once
// 升级, 降级 and 向下等差填充 of the worksheet's context menu: an item moves one level up or down
// together with the rows under it, and a column is filled downward with a counting sequence.
#include <string>

#include "platform/grid/Grid.h"
#include "shared/records/DisplaySettings.h"

namespace hyd::worksheet {

// The row after the block of `anchor` (level a): the first later row that is not a quota row and
// has a level of a or less; Rows() when the block reaches the last row.
int LevelBlockEnd(const grid::Grid& sheet, int anchor, double anchorLevel);

// Whether removing rows first to last leaves rows of an item among them behind, to fall under the
// item above: an item row (a level, no quota number) whose block goes on past `last`.
bool DeletionStrandsRows(const grid::Grid& sheet, int first, int last);
// The first row of first..last that is no quota row and carries an amount of its own (a unit
// price × quantity or an other-fee setting, or an amount in its cell); 0 when there is none.
int PricedItemRowIn(const grid::Grid& sheet, int first, int last);

// Moves the anchor and every row of its block deeper than the anchor by `delta` (−1 promote, +1
// demote) and restyles them and the row that ended the block. Refuses, writing nothing, when the
// move is not allowed (promote below level 2, demote of a row without level) or when a restyled
// row's level would leave the display tables (0 to 101). Returns whether it moved anything.
bool ShiftLevelBlock(grid::Grid& sheet, int anchor, int delta, const DisplaySettings& display, bool outlineForm);

// Restyles one row by its new level `level` (alignment, colour, item-number indent, outline node).
void RestyleRowForLevel(grid::Grid& sheet, int row, int level, const DisplaySettings& display, bool outlineForm);

// How a downward fill counts on from its start text.
struct FillCounter {
  bool letters = false;  // the last character counts on in the GBK code page
  std::string stem;      // the text before the counter
  int start = 0;         // the counter's value (a GBK code for letters)
};

// Raises vb::Error 6 (overflow) for a counter past the 16-bit range, vb::Error 5 for an empty text.
FillCounter ReadFillCounter(const std::string& trimmedStart);
// The text of step k: raises vb::Error 6 when the counter leaves the 16-bit range.
std::string FillText(const FillCounter& counter, int step);

struct FillContext {
  grid::Grid& sheet;
  const DisplaySettings& display;
  bool bill;  // ProjectKind 3: standard rows end at RowId 80 instead of 99
};

// Fills column `col` from row `startRow` downward. Columns 4 and 7 on are never filled (false).
// Errors of the counter propagate; cells filled before them stay.
bool FillDown(const FillContext& ctx, int startRow, int col);

}  // namespace hyd::worksheet
