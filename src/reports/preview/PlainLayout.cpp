/*
 * Derives a table description from whatever grid the report window holds and hands it to
 * SheetTableLayout for drawing. SpecFor measures the visible columns against the paper, picks the
 * orientation and sizes the rows. Draw either draws the current sheet by its number or, for a
 * multi-page report, counts the pages and lets DrawPage draw the rows of the preview's page
 * window.
 */
#include "reports/preview/PlainLayout.h"

#include <algorithm>

#include "platform/grid/Grid.h"
#include "platform/print/Document.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "reports/preview/frmdyyl.h"

namespace hyd {

namespace {

// Room the title, the page head and the page foot take above and below the table, twips.
constexpr double kFrameHeight = 2400;
constexpr double kMinRowHeight = 240, kMaxRowHeight = 420;

// Blank cells don't count, but one non-numeric text settles it as false. A column with no text at
// all is not numeric either and stays left-aligned.
bool NumericColumn(const grid::Grid& grid, int col, int firstRow) {
  bool any = false;
  for (int r = firstRow; r < grid.Rows(); ++r) {
    const std::string cell = text::Trim(grid.TextMatrix(r, col));
    if (cell.empty()) continue;
    if (!vb::IsNumericText(cell)) return false;
    any = true;
  }
  return any;
}

}  // namespace

SheetTableSpec PlainLayout::SpecFor(const frmdyyl& preview, int rowsPerSheet) const {
  const grid::Grid& grid = preview.Source().ReportGrid();
  const print::Document& doc = preview.vp.Doc();
  SheetTableSpec shape;
  shape.rowsPerSheet = std::max(rowsPerSheet, 1);
  // Keeps the caption loop below inside a grid that has fewer rows than captionRows_.
  shape.firstGridRow = std::min(captionRows_, std::max(grid.Rows(), 1));
  double total = 0;
  for (int c = 0; c < grid.Cols(); ++c) {
    const double width = grid.ColWidth(c);
    if (width <= 0) continue;  // hidden
    LayoutColumn column;
    column.width = width;
    // Hidden columns are left out, so a column's place in the table may differ from its grid
    // index, which has to be carried along.
    column.gridColumn = c;
    for (int r = 0; r < shape.firstGridRow; ++r) {
      const std::string caption = text::Trim(grid.TextMatrix(r, c));
      if (caption.empty()) continue;
      column.header += column.header.empty() ? caption : "\r\n" + caption;
    }
    column.bodyAlign = NumericColumn(grid, c, shape.firstGridRow) ? print::kAlignRight : print::kAlignLeft;
    total += width;
    shape.columns.push_back(std::move(column));
  }
  const double scale = preview.PaperScale > 0 ? preview.PaperScale : 1;
  // Taken by size, so the orientation the document has at the moment doesn't affect the choice.
  const double shortSide = std::min(doc.PageWidth(), doc.PageHeight());
  const double longSide = std::max(doc.PageWidth(), doc.PageHeight());
  const double sideMargins = doc.marginLeft + doc.marginRight;
  shape.orientation = total * scale <= shortSide - sideMargins ? print::kPortrait : print::kLandscape;
  const double across = (shape.orientation == print::kPortrait ? shortSide : longSide) - sideMargins;
  // Drawing multiplies the widths by the paper scale again, so the factor is worked out on the
  // scaled total: 12000 twips at scale 1 on 9000 across gives 0.75 for every column.
  if (total * scale > across && total > 0)
    for (LayoutColumn& column : shape.columns) column.width *= across / (total * scale);
  const double down = (shape.orientation == print::kPortrait ? longSide : shortSide) - doc.marginTop -
                      doc.marginBottom - kFrameHeight * scale;
  // Divided by the scale because DrawRows multiplies by it, and by one row more for the header.
  // With 12400 twips at scale 1, 30 rows get 12400 / 31 = 400; 5 rows would get 2066 and are held
  // at 420.
  shape.rowHeight = std::clamp(down / scale / (shape.rowsPerSheet + 1), kMinRowHeight, kMaxRowHeight);
  return shape;
}

void PlainLayout::Draw(frmdyyl& preview) const {
  const int report = preview.Source().CurrentReportNo();
  if (frmdyyl::IsMultiPage(report)) {
    // Pages as far as their windows reach into the grid.
    const int lastRow = preview.Source().ReportGrid().Rows() - 1;
    int pages = 1;
    // Moves the page window on until the next page would start below the grid. An empty body still
    // gives one page, and the cap of 1000 ends the loop if the window never passes the last row.
    while (true) {
      preview.SetPageWindow(pages + 1);
      if (FirstPageRow(preview) > lastRow || pages >= 1000) break;
      ++pages;
    }
    // The probing leaves the window one step beyond the last page counted, so this has to come
    // before DrawPage reads it.
    preview.StartPages(pages);
    return DrawPage(preview);
  }
  if (report == 27) {  // the grid holds the item of the sheet
    const SheetTableSpec shape = SpecFor(preview, preview.Source().ReportGrid().Rows() - captionRows_);
    return SheetTableLayout::DrawRows(preview, shape, shape.firstGridRow, shape.firstGridRow + shape.rowsPerSheet - 1);
  }
  SheetTableLayout::DrawSheet(preview, SpecFor(preview));
}

void PlainLayout::DrawPage(frmdyyl& preview) const {
  // Draw comes back here only for multi-page reports, so the two can't call each other endlessly.
  if (!frmdyyl::IsMultiPage(preview.Source().CurrentReportNo())) return Draw(preview);
  const bool subitems = preview.Source().CurrentReportNo() == 23;
  const int first = subitems ? preview.SubitemPageFirstRow : preview.PageFirstRow;
  const int last = subitems ? preview.SubitemPageLastRow : preview.PageLastRow;
  // The table is sized to the window: rows 31 to 60 give 60 - 31 + 1 = 30 body rows.
  SheetTableLayout::DrawRows(preview, SpecFor(preview, last - first + 1), first, last);
}

// Must read the same window as DrawPage, or the page count and the rows drawn would disagree.
int PlainLayout::FirstPageRow(const frmdyyl& preview) {
  return preview.Source().CurrentReportNo() == 23 ? preview.SubitemPageFirstRow : preview.PageFirstRow;
}

}  // namespace hyd
