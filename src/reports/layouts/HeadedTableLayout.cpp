/*
 * Turns a table description into one printed sheet of several header rows and a fixed number of
 * body rows. The current sheet number is first split into a block of report lines and a table
 * within that block, so wide grids continue on further sheets. Within the shared page frame the
 * formats and fixed header come first, then the body texts, then header texts computed from the
 * grid.
 */
#include "reports/layouts/HeadedTableLayout.h"

#include <algorithm>

#include "platform/grid/Grid.h"
#include "reports/preview/frmdyyl.h"

namespace hyd {

using print::TableSetting;

void HeadedTableLayout::Draw(frmdyyl& preview) const {
  const HeadedTableSpec& s = shape_;
  // The number of widths sets the column count. bodyAlign is indexed by the same columns, so it
  // needs at least as many entries.
  const int cols = static_cast<int>(s.widths.size());
  const int rows = s.headerRows + s.rowsPerSheet;
  const EstimatePageSpec page{s.orientation, cols, rows, true, s.errorText};
  const ReportPageSource& source = preview.Source();
  const ReportSheetRule rule{static_cast<int16_t>(s.rowsPerSheet), static_cast<int16_t>(s.firstGridRow), s.spread};
  // The sheet's block of rows, and which of the block's tables it is.
  const SheetPart part = PartOfSheet(rule, source.CurrentSheetNo(), source.ReportGrid().Cols());
  DrawEstimatePage(preview, page, [&](print::Document& doc, const ReportPageOptions& o, const grid::Grid& grid) {
    const double scale = preview.PaperScale;
    const print::CellAddress header{1, 1, s.headerRows, cols};
    if (o.headerShade) doc.SetTableCell(TableSetting::kBackColor, o.headerShadeColor, header);
    for (int c = 1; c <= cols; ++c) doc.SetTableCell(TableSetting::kColWidth, s.widths[c - 1] * scale, {0, c});
    doc.SetTableCell(TableSetting::kRowHeight, s.rowHeight * scale, {1, 1, rows, cols});
    // Follows the height of all rows because it overrides that height for the header alone.
    if (s.headerRowHeight)
      doc.SetTableCell(TableSetting::kRowHeight, *s.headerRowHeight * scale, {1, 1, s.headerRows, cols});
    if (o.paperA4 && s.headerSizeOnA4) doc.SetTableCell(TableSetting::kFontSize, *s.headerSizeOnA4, header);
    if (o.headerBold) doc.SetTableCell(TableSetting::kFontBold, true, header);
    SetHeaderCells(doc, s.header);
    doc.SetTableCell(TableSetting::kVAlign, static_cast<double>(print::kVAlignCenter),
                     {1, 1, std::min(s.centredRows, rows), cols});
    for (int c = 1; c <= cols; ++c)
      if (s.bodyAlign[c - 1] != 0)
        doc.SetTableCell(TableSetting::kAlign, static_cast<double>(s.bodyAlign[c - 1]), {s.headerRows + 1, c, rows, c});
    if (o.tableFormIndex == 10)
      doc.SetTableCell(TableSetting::kCellBorder, 0.0, {s.firstBorderlessRow, 1, rows, cols});

    // Lines are counted from the report's first line, which lies below the grid's caption rows.
    const int captionRows = s.firstGridRow - 1;
    const SheetRows lines = RowsOfSheet(part.block, s.rowsPerSheet, grid.Rows() - captionRows);
    // Holds references to locals of this drawing, so headerTexts may call it but must not keep it.
    const auto gridColumn = [&](int tableCol) {
      return tableCol <= cols ? GridColumnOf(rule, tableCol, part.table, grid.Cols()) : -1;
    };
    for (int c = 1; c <= cols; ++c) {
      const int j = gridColumn(c);
      // A table column without a grid column in this part stays blank, yet keeps its width and
      // format.
      if (j < 0) continue;
      for (int i = lines.first; i <= lines.last; ++i)
        doc.SetTableCell(TableSetting::kText, grid.TextMatrix(i + captionRows, j), {i - lines.first + s.headerRows + 1, c});
    }
    // Coming last, these texts replace a fixed header text set for the same cell.
    if (s.headerTexts) SetHeaderCells(doc, s.headerTexts(source, o, grid, gridColumn));
  });
}

}  // namespace hyd
