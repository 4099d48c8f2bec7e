#pragma once
// The report as plain text for the clipboard: the title, CR LF, then one line per grid row (every
// row, shown or not) with the cells from column 0 joined by "\", each line ended by CR LF. Cells
// are taken exactly as the grid holds them.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/grid/Grid.h"

namespace hyd {

// The right-hand working columns of the builders that the copy leaves out: 1 for reports 3, 26,
// 31, 51 and 52, 2 for report 21, else 0.
int ClipboardDroppedColumns(int16_t reportNo);

std::string ReportClipboardText(const grid::Grid& report, std::string_view title, int droppedColumns);

}  // namespace hyd
