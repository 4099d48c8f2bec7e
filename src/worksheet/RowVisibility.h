#pragma once
// Hiding and showing worksheet rows without touching a cell: in the table form by row height 0,
// in the outline form by collapsing and expanding the outline nodes.
#include "platform/grid/Grid.h"

namespace hyd::worksheet {

struct VisibilityForm {
  bool outline = false;    // the outline form is on
  double rowHeight = 300;  // twips a shown row gets
};

// 隐藏显示行: the rows under the item at `row` (deeper levels and quota rows) hidden, or shown
// again when the row below is hidden. Nothing for a quota row.
void ToggleRowsUnder(grid::Grid& sheet, int row, const VisibilityForm& form);
// 显示行: the hidden run of rows directly below `row` (outline form: from `row` itself) shown.
void ShowRunBelow(grid::Grid& sheet, int row, const VisibilityForm& form);
// The rows whose level equals `level` hidden or shown (table form: shown at 300 twips).
void ShowLevel(grid::Grid& sheet, double level, bool show, const VisibilityForm& form);
// The quota rows hidden or shown.
void ShowQuotaRows(grid::Grid& sheet, bool show, const VisibilityForm& form);
// 全部显示: every collapsed node expanded (outline form) or every row of height 0 shown.
void ShowEveryRow(grid::Grid& sheet, const VisibilityForm& form);
// 隐藏部分二 / 显示部分二, by row heights in both forms: hiding the standard summary rows (RowId 5
// to 32) shows every row from RowId 80 on, and showing them hides those rows again.
void ShowSummaryRows(grid::Grid& sheet, bool show, double rowHeight);
// 显示全部列: every column of 200 twips or less, hidden ones too, widened to 800 twips.
void WidenNarrowColumns(grid::Grid& sheet);

}  // namespace hyd::worksheet
