#pragma once
// The statistics lists of the data-information window, built from the worksheet into its grid:
// item amounts with their shares of the project total, chapter amounts, the direct quota amounts
// of each item, the quantities of all rows, and the shares of the rows the user ticked.
#include <string>

#include "platform/grid/Grid.h"

namespace hyd::calc {

// Columns of the statistics grid.
namespace stats_col {
inline constexpr int Label = 0, Name = 1, Unit = 2, Amount = 3, Share = 4, Spare = 5, RowId = 6;
}

// "  1  一" in an estimate, "1一" in a bill (kind 3).
std::string RowLabel(const grid::Grid& sheet, int row, int projectKind);
// Int(v × 1000 / total + 0.5) / 1000 as number text.
std::string ShareText(double v, double total);

// Captions, widths and alignment of the 7 columns (the colours are the window's).
void SetUpStatisticsGrid(grid::Grid& stats);

// 所有项费用比例, and with chaptersOnly 章项费用比例.
void ListItemCosts(const grid::Grid& sheet, int projectKind, grid::Grid& stats, bool chaptersOnly);
// 项目费用比例.
void ListItemQuotaCosts(const grid::Grid& sheet, int projectKind, grid::Grid& stats);
// 所有项数量.
void ListQuantities(const grid::Grid& sheet, int projectKind, grid::Grid& stats);
// 分析选定项比例: false (nothing changed) when the ticked rows sum to 0.
bool ShareOfTickedRows(grid::Grid& stats);

// The worksheet row the statistics row names by its RowId; 0 for none.
int SourceRow(const grid::Grid& sheet, const grid::Grid& stats, int statsRow);

}  // namespace hyd::calc
