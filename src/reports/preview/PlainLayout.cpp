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

SheetTableSpec PlainLayout::SpecFor(const frmdyyl& preview) const {
  const grid::Grid& grid = preview.Source().ReportGrid();
  const print::Document& doc = preview.vp.Doc();
  SheetTableSpec spec;
  spec.rowsPerSheet = rowsPerSheet_;
  spec.firstGridRow = std::min(captionRows_, std::max(grid.Rows(), 1));
  double total = 0;
  for (int c = 0; c < grid.Cols(); ++c) {
    const double width = grid.ColWidth(c);
    if (width <= 0) continue;  // hidden
    LayoutColumn column;
    column.width = width;
    column.gridColumn = c;
    for (int r = 0; r < spec.firstGridRow; ++r) {
      const std::string caption = text::Trim(grid.TextMatrix(r, c));
      if (caption.empty()) continue;
      column.header += column.header.empty() ? caption : "\r\n" + caption;
    }
    column.bodyAlign = NumericColumn(grid, c, spec.firstGridRow) ? print::kAlignRight : print::kAlignLeft;
    total += width;
    spec.columns.push_back(std::move(column));
  }
  const double scale = preview.PaperScale > 0 ? preview.PaperScale : 1;
  const double shortSide = std::min(doc.PageWidth(), doc.PageHeight());
  const double longSide = std::max(doc.PageWidth(), doc.PageHeight());
  const double sideMargins = doc.marginLeft + doc.marginRight;
  spec.orientation = total * scale <= shortSide - sideMargins ? print::kPortrait : print::kLandscape;
  const double across = (spec.orientation == print::kPortrait ? shortSide : longSide) - sideMargins;
  if (total * scale > across && total > 0)
    for (LayoutColumn& column : spec.columns) column.width *= across / (total * scale);
  const double down = (spec.orientation == print::kPortrait ? longSide : shortSide) - doc.marginTop -
                      doc.marginBottom - kFrameHeight * scale;
  spec.rowHeight = std::clamp(down / scale / (rowsPerSheet_ + 1), kMinRowHeight, kMaxRowHeight);
  return spec;
}

void PlainLayout::Draw(frmdyyl& preview) const { SheetTableLayout::DrawSheet(preview, SpecFor(preview)); }

}  // namespace hyd
