#pragma once
// The column set-up of the worksheet for the project's kind, the statistics of a selected block
// and the expansion of every outline node: the grid side of the main window's Qdsbgsz,
// GetSelection1 and ZXbsjzk.
#include <array>
#include <string>
#include <string_view>

#include "platform/grid/Grid.h"
#include "shared/RowsSetUp.h"
#include "shared/WorksheetColumns.h"
#include "shared/records/DisplaySettings.h"

namespace hyd::worksheet {

extern const std::array<std::string_view, kWorksheetColumnCount> kColumnCaptions;

struct WorksheetSetupOptions {
  int projectKind = 1;         // 1 estimate, 3 bill of quantities
  bool starting = false;       // the main window is still starting: the first widths are given
  RowsSetUp readSetUp;         // rows the open's reading set up already
};

// Columns, widths, captions, alignments and the per-row set-up (serial, name alignment, height,
// no check box in column 2). A grid with only the caption row gets no row touched.
void SetUpWorksheetGrid(grid::Grid& sheet, const WorksheetSetupOptions& options,
                        const DisplaySettings& display);

// The hint panel 4 of the status bar shows after a set-up; empty for another kind.
std::string_view StartingHint(int projectKind);

// "计数:" + rows + " 累计:" + sum + " 平均:" + average, for the block r1..r2 × c1..c2.
std::string SelectionStatisticsText(const grid::Grid& sheet, int r1, int c1, int r2, int c2);

// Every outline node that is collapsed or shows subtotals only is expanded.
void ExpandEveryNode(grid::Grid& sheet);

}  // namespace hyd::worksheet
