#pragma once
// Commands on single worksheet cells and on the worksheet's columns that need no window of their
// own: the note of a cell, the format toggles of 编辑, the column freeze and the restore of the
// reserved item names.
#include <cstdint>

#include "platform/grid/Grid.h"
#include "project/ProjectData.h"

namespace hyd::worksheet {

// Gives the cell an empty note unless it has one; a note already there stays as it is.
void InsertCellNote(grid::Grid& sheet, int row, int col);

// The light-blue fill of 单元格颜色, RGB(225, 225, 255).
inline constexpr int32_t kToggleFill = 0xFFE1E1;

enum class CellToggle { kBold = 0, kItalic = 1, kFill = 2 };
// Turns bold or italic over, or the light-blue fill on and off, on the one cell.
void ToggleCellFormat(grid::Grid& sheet, int row, int col, CellToggle toggle);

// Freezes the columns and rows up to the current cell (on) or releases them (off).
void FreezeToCurrentCell(grid::Grid& sheet, bool on);

// Puts back the reserved texts of the standard rows of an estimate (kind 1) or a bill (kind 3),
// both ids of every part head of an estimate, and re-applies the text colour of every item row
// of level 1 to 49.
void RestoreItemNames(const ProjectData& data);

}  // namespace hyd::worksheet
