#include "worksheet/RowVisibility.h"

#include "platform/vb/Math.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd::worksheet {

namespace col = worksheet_columns;

namespace {

constexpr double kLevelShownHeight = 300;

double Level(const grid::Grid& sheet, int row) { return CellNumber(sheet, row, col::Level); }
bool QuotaRow(const grid::Grid& sheet, int row) { return CellNumber(sheet, row, col::QuotaNumber) >= 1; }
// The stored height, not the drawn one: a row inside a collapsed node keeps its own height.
bool Hidden(const grid::Grid& sheet, int row) { return sheet.RowHeight(row) <= 0; }

void Expand(grid::Grid& sheet, int row) {
  if (sheet.IsCollapsed(row) != grid::kOutlineExpanded) sheet.SetIsCollapsed(row, grid::kOutlineExpanded);
}
void Collapse(grid::Grid& sheet, int row) {
  if (sheet.IsCollapsed(row) != grid::kOutlineCollapsed) sheet.SetIsCollapsed(row, grid::kOutlineCollapsed);
}

}  // namespace

void ToggleRowsUnder(grid::Grid& sheet, int row, const VisibilityForm& form) {
  if (row < 1 || row >= sheet.Rows() || QuotaRow(sheet, row)) return;
  if (form.outline) {
    if (sheet.IsCollapsed(row) != grid::kOutlineExpanded) Expand(sheet, row);
    else Collapse(sheet, row);
    return;
  }
  const int last = sheet.Rows() - 1;
  if (row >= last) return;
  const long level = vb::CLng(Level(sheet, row));
  const bool hide = !Hidden(sheet, row + 1);
  for (int r = row + 1; r <= last; ++r) {
    // The rows of the item: deeper levels and quota rows; the walk stops at the next other row.
    const bool under = Level(sheet, r) > level || CellNumber(sheet, r, col::QuotaNumber) != 0;
    if (hide) {
      if (Level(sheet, r) > level || QuotaRow(sheet, r)) sheet.SetRowHeight(r, 0);
    } else if (Hidden(sheet, r)) {
      sheet.SetRowHeight(r, form.rowHeight);
    }
    if (!under) break;
  }
}

void ShowRunBelow(grid::Grid& sheet, int row, const VisibilityForm& form) {
  if (row < 1 || row >= sheet.Rows()) return;
  if (form.outline) {
    for (int r = row; r < sheet.Rows() && sheet.IsCollapsed(r) != grid::kOutlineExpanded; ++r) Expand(sheet, r);
    return;
  }
  for (int r = row + 1; r < sheet.Rows() && Hidden(sheet, r); ++r) sheet.SetRowHeight(r, form.rowHeight);
}

void ShowLevel(grid::Grid& sheet, double level, bool show, const VisibilityForm& form) {
  for (int r = 1; r < sheet.Rows(); ++r) {
    if (Level(sheet, r) != level) continue;
    if (form.outline) show ? Expand(sheet, r) : Collapse(sheet, r);
    else sheet.SetRowHeight(r, show ? kLevelShownHeight : 0);
  }
}

void ShowQuotaRows(grid::Grid& sheet, bool show, const VisibilityForm& form) {
  if (form.outline) {
    for (int r = 1; r + 1 < sheet.Rows(); ++r)
      if (QuotaRow(sheet, r + 1)) show ? Expand(sheet, r) : Collapse(sheet, r);
    return;
  }
  for (int r = 1; r < sheet.Rows(); ++r)
    if (QuotaRow(sheet, r)) sheet.SetRowHeight(r, show ? form.rowHeight : 0);
}

void ShowEveryRow(grid::Grid& sheet, const VisibilityForm& form) {
  for (int r = 1; r < sheet.Rows(); ++r) {
    if (form.outline) Expand(sheet, r);
    else if (Hidden(sheet, r)) sheet.SetRowHeight(r, form.rowHeight);
  }
}

void ShowSummaryRows(grid::Grid& sheet, bool show, double rowHeight) {
  for (int r = 1; r < sheet.Rows(); ++r) {
    const double id = CellNumber(sheet, r, col::RowId);
    if (id >= 5 && id <= 32) {
      if (show && Hidden(sheet, r)) sheet.SetRowHeight(r, rowHeight);
      if (!show && !Hidden(sheet, r)) sheet.SetRowHeight(r, 0);
    } else if (id >= 80) {
      sheet.SetRowHeight(r, show ? 0 : rowHeight);
    }
  }
}

void WidenNarrowColumns(grid::Grid& sheet) {
  for (int c = 0; c < sheet.Cols(); ++c)
    if (sheet.ColWidth(c) <= 200) sheet.SetColWidth(c, 800);
}

}  // namespace hyd::worksheet
