/*
 * Draws one estimate page in a fixed order of document calls and leaves the table's contents to a
 * callback. The description supplies the counts, messages and optional hooks for title, head and
 * fit; where a hook is empty, a default step takes its place. The header and row helpers serve
 * those callbacks, which run while the table is open.
 */
#include "reports/layouts/EstimatePage.h"

#include <algorithm>
#include <exception>

#include "platform/ui/Host.h"
#include "reports/preview/SheetFit.h"
#include "reports/preview/frmdyyl.h"

namespace hyd {

using print::TableSetting;

void DrawEstimatePage(frmdyyl& preview, const EstimatePageSpec& shape, const TableCells& cells) {
  print::Document& doc = preview.vp.Doc();
  ReportPageSource& source = preview.Source();
  try {
    const ReportPageOptions options = source.Options();
    doc.Clear();
    doc.SetOrientation(shape.orientation);
    if (shape.showsSheet) preview.Text1.SetText(std::to_string(source.CurrentSheetNo()));
    doc.StartDoc();
    if (shape.paperA4) doc.SetPaperSize(print::kPaperA4);
    preview.Btztsz();
    doc.AddText(shape.title ? shape.title(options, source.ReportGrid()) : options.title + "\r\n");
    if (shape.head) shape.head(doc, options);
    else preview.Btwbzt();
    doc.StartTable();
    doc.SetTableCell(TableSetting::kCols, static_cast<double>(shape.cols));
    doc.SetTableCell(TableSetting::kRows, static_cast<double>(shape.rows));
    preview.Bttisz();
    // The callback must stay between StartTable and EndTable and after the row and column counts,
    // since it addresses cells by position in that table.
    cells(doc, options, source.ReportGrid());
    doc.EndTable();
    preview.Bjztsz();
    if (shape.fit) shape.fit(doc);
    else FitSheetOnOnePage(doc);
    doc.EndDoc();
  } catch (const std::exception&) {
    const std::string text = shape.errorTail ? shape.errorText + "\r\n" + "请稍后试试" : shape.errorText;
    preview.GetHost().MsgBox(text, ui::kOkOnly, ui::kInformation, shape.errorTitle);
  }
}

// Spans of 1 and an alignment of 0 are not sent, so such a cell keeps whatever was set for it
// before.
void SetHeaderCells(print::Document& doc, const std::vector<HeaderCell>& cells) {
  for (const HeaderCell& cell : cells) {
    if (cell.rowSpan > 1)
      doc.SetTableCell(TableSetting::kRowSpan, static_cast<double>(cell.rowSpan), {cell.row, cell.col});
    if (cell.colSpan > 1)
      doc.SetTableCell(TableSetting::kColSpan, static_cast<double>(cell.colSpan), {cell.row, cell.col});
    doc.SetTableCell(TableSetting::kText, cell.text, {cell.row, cell.col});
    if (cell.align != 0) doc.SetTableCell(TableSetting::kAlign, static_cast<double>(cell.align), {cell.row, cell.col});
  }
}

// Grid row 0 is not counted as a line, hence gridRows - 1. With 30 rows a sheet and a grid of 50
// rows, sheet 2 gives 31 to 49; sheet 0 gives last = 0 and so the empty range.
SheetRows RowsOfSheet(int sheet, int perSheet, int gridRows) {
  // Wide arithmetic: a huge sheet number prints nothing instead of overflowing.
  const long long first = sheet > 1 ? static_cast<long long>(perSheet) * (sheet - 1) + 1 : 1;
  const long long last = std::min(static_cast<long long>(perSheet) * sheet, static_cast<long long>(gridRows) - 1);
  if (last < first) return {1, 0};
  return {static_cast<int>(first), static_cast<int>(last)};
}

}  // namespace hyd
