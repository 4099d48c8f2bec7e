/*
 * Draws one sheet of a fixed-column table from a SheetTableSpec. DrawSheet turns the sheet number
 * into a range of grid rows, and DrawRows builds the whole document for such a range: title and
 * table, formats, texts, then the foot and the fit to one page. Other layouts can call either with
 * a description of their own. The formats go from general to particular, so later settings
 * override earlier ones.
 */
#include "reports/preview/SheetTableLayout.h"

#include <algorithm>
#include <exception>

#include "platform/grid/Grid.h"
#include "platform/print/Document.h"
#include "platform/ui/Host.h"
#include "platform/vb/Numbers.h"
#include "reports/preview/SheetFit.h"
#include "reports/preview/frmdyyl.h"

namespace hyd {

using print::TableSetting;

void SheetTableLayout::Draw(frmdyyl& preview) const { DrawSheet(preview, shape_); }

void SheetTableLayout::DrawSheet(frmdyyl& preview, const SheetTableSpec& shape) {
  const int shown = preview.Source().CurrentSheetNo();
  const int n = shown < 1 && shape.lowSheetDrawsFirst ? 1 : shown;
  const int f = shape.firstGridRow, per = shape.rowsPerSheet;
  // With 30 rows a sheet and the body starting at grid row 1, sheet 1 takes rows 1 to 30 and sheet
  // 2 rows 31 to 60. Sheet 0 without lowSheetDrawsFirst ends at row 0, before it starts, and so
  // gets an empty body.
  DrawRows(preview, shape, n > 1 ? per * (n - 1) + f : f, per * n + f - 1);
}

// The range should hold no more than rowsPerSheet rows, because the table is made with just that
// many under its header. A standard exception ends in the message box and doesn't reach the
// caller.
void SheetTableLayout::DrawRows(frmdyyl& preview, const SheetTableSpec& shape, int first, int lastWanted) {
  print::Document& doc = preview.vp.Doc();
  ReportPageSource& source = preview.Source();
  try {
    const ReportPageOptions options = source.Options();
    const grid::Grid& grid = source.ReportGrid();
    const int n = source.CurrentSheetNo();
    const int cols = static_cast<int>(shape.columns.size());
    const int rows = shape.rowsPerSheet + 1;
    const double scale = preview.PaperScale;

    doc.Clear();
    doc.SetOrientation(shape.orientation);
    preview.Text1.SetText(std::to_string(n));
    doc.StartDoc();
    preview.StartTitledTable(options.title, cols, rows);
    const print::CellAddress header{1, 1, 1, cols};
    if (options.headerShade) doc.SetTableCell(TableSetting::kBackColor, options.headerShadeColor, header);
    // Only on A4 is the header size set here; on other paper it stays as StartTitledTable left it.
    if (options.paperA4)
      doc.SetTableCell(TableSetting::kFontSize, shape.headerSizeOnA4.value_or(vb::Val(options.bodyFontSize)), header);
    if (options.headerBold) doc.SetTableCell(TableSetting::kFontBold, true, header);
    for (int c = 1; c <= cols; ++c) {
      const LayoutColumn& column = shape.columns[c - 1];
      doc.SetTableCell(TableSetting::kColWidth, column.width * (column.scaled ? scale : 1.0), {0, c});
    }
    doc.SetTableCell(TableSetting::kRowHeight, shape.rowHeight * scale, {1, 1, rows, cols});
    // Has to follow the height set for all rows, which would otherwise overwrite it.
    if (shape.headerRowHeight)
      doc.SetTableCell(TableSetting::kRowHeight, *shape.headerRowHeight * scale, {1, 1, 1, cols});
    for (int c = 1; c <= cols; ++c) doc.SetTableCell(TableSetting::kText, shape.columns[c - 1].header, {1, c});
    // As many rows centred vertically as the table has columns: the rows below keep the default.
    doc.SetTableCell(TableSetting::kVAlign, static_cast<double>(print::kVAlignCenter),
                     {1, 1, std::min(cols, rows), cols});
    for (int c = 1; c <= cols && rows >= 2; ++c)
      if (shape.columns[c - 1].bodyAlign != kDefaultAlign)
        doc.SetTableCell(TableSetting::kAlign, static_cast<double>(shape.columns[c - 1].bodyAlign), {2, c, rows, c});
    // "有表头和列网格线": header and first body row keep the style, the body only column rules.
    if (options.tableFormIndex == 10 && rows >= 3)
      doc.SetTableCell(TableSetting::kCellBorder, 0.0, {3, 1, rows, cols});

    // A last sheet may run past the grid: with 46 grid rows, a range of 31 to 60 stops at 45 and
    // leaves 15 table rows blank, which FitSheetOnOnePage can then use as padding.
    const int last = std::min(lastWanted, grid.Rows() - 1);
    for (int i = first; i <= last; ++i)
      for (int c = 1; c <= cols; ++c) {
        // kNoGridColumn leaves the column blank, an index of 0 or more names the grid column, and
        // any other negative value means the grid column at the same position.
        const int mapped = shape.columns[c - 1].gridColumn;
        if (mapped == kNoGridColumn) continue;
        const int j = mapped >= 0 ? mapped : c - 1;
        if (j >= grid.Cols()) continue;
        // Table row 1 is the header, so the first grid row of the range lands in table row 2.
        doc.SetTableCell(TableSetting::kText, grid.TextMatrix(i, j), {i - first + 2, c});
      }
    doc.EndTable();
    preview.Bjztsz();
    // Comes after the table is closed and Bjztsz has run, so that the page count it checks covers
    // all that was drawn.
    FitSheetOnOnePage(doc);
    doc.EndDoc();
  } catch (const std::exception&) {
    preview.GetHost().MsgBox(shape.errorText + "\r\n" + "请稍后试试", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

}  // namespace hyd
