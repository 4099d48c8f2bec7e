/*
 * Prints a sheet that may run over several pages, following a plan of sizes and hooks. Draw works
 * out the page count, resets the preview to page 1 and calls DrawPage; DrawPage can also be called
 * alone and prints whichever page the preview's number and row range describe. The preview
 * therefore holds all paging state, and the layout keeps only its plan. Each of the two steps
 * reports its own failure.
 */
#include "reports/layouts/PagedSheetLayout.h"

#include <algorithm>
#include <exception>

#include "platform/grid/Grid.h"
#include "platform/ui/Host.h"
#include "platform/vb/Math.h"
#include "reports/layouts/BillPageParts.h"
#include "reports/preview/frmdyyl.h"

namespace hyd {

using print::TableSetting;

// The first test keeps an empty page from counting as the end of the sheet.
bool PagedSheetPage::EndsSheet() const { return lastRow >= firstRow && lastRow == grid.Rows() - 1; }

std::string PagedSheetPage::Cell(int row, int col) const { return GridCell(grid, row, col); }

// Stops at the shorter of the column count and the list, so a short list leaves the remaining
// columns at their earlier width.
void SetTableColumnWidths(print::Document& doc, const std::vector<double>& widths, int cols, double scale) {
  for (int c = 1; c <= cols && c <= static_cast<int>(widths.size()); ++c)
    doc.SetTableCell(TableSetting::kColWidth, widths[static_cast<std::size_t>(c - 1)] * scale, {0, c});
}

void AlignTableColumns(print::Document& doc, const std::vector<int>& align, int cols, int fromRow, int toRow) {
  for (int c = 1; c <= cols && c <= static_cast<int>(align.size()); ++c)
    if (align[static_cast<std::size_t>(c - 1)] != 0)
      doc.SetTableCell(TableSetting::kAlign, static_cast<double>(align[static_cast<std::size_t>(c - 1)]),
                       {fromRow, c, toRow, c});
}

// With firstGridRow 1 and 32 body rows, a grid of 33 rows gives Int(31 / 32) + 1 = 1 page and one
// of 34 rows gives Int(32 / 32) + 1 = 2. A grid of one row gives Int(-1 / 32) + 1 = 0, raised to
// 1.
int PagesOfSheet(const PagedSheetPlan& s, int gridRows) {
  // In floating point and rounded down. A grid without body rows still has its one (empty) page:
  // a count of 0 would leave the page buttons of the sheet before and print nothing.
  const int pages = static_cast<int>(vb::Int(static_cast<double>(gridRows - s.firstGridRow - 1) / s.bodyRows)) + 1;
  return pages < 1 ? 1 : pages;
}

void PagedSheetLayout::Draw(frmdyyl& preview) const {
  try {
    const int pages = PagesOfSheet(shape_, preview.Source().ReportGrid().Rows());
    // Page number, count and row window are settled before DrawPage, which reads them from the
    // preview. A failure here returns without drawing, so no page is printed from half-set state.
    preview.Label1.SetCaption("1");
    preview.Command2.SetEnabled(false);
    preview.Command1.SetEnabled(pages > 1);
    preview.PageCount = pages;
    preview.CurrentPageNo = 1;
    preview.SetPageWindow(1);
  } catch (const std::exception&) {
    preview.GetHost().MsgBox(shape_.dispatcherError + "\r\n" + "请稍后试试", ui::kOkOnly, ui::kInformation, "问题提示");
    return;
  }
  DrawPage(preview);
}

void PagedSheetLayout::DrawPage(frmdyyl& preview) const {
  const PagedSheetPlan& s = shape_;
  print::Document& doc = preview.vp.Doc();
  ReportPageSource& source = preview.Source();
  try {
    const ReportPageOptions o = source.Options();
    const grid::Grid& grid = source.ReportGrid();
    // Report 23 keeps its page's row range in a separate pair of preview fields; reading the other
    // pair would print the wrong rows.
    const bool subitems = source.CurrentReportNo() == 23;
    const PagedSheetPage page{grid,
                              o,
                              preview.CurrentPageNo,
                              subitems ? preview.SubitemPageFirstRow : preview.PageFirstRow,
                              subitems ? preview.SubitemPageLastRow : preview.PageLastRow,
                              s.headerRows};
    const int rows = s.headerRows + s.bodyRows;
    doc.SetOrientation(s.orientation);
    doc.Clear();
    preview.Text1.SetText(std::to_string(source.CurrentSheetNo()));
    doc.StartDoc();
    preview.StartTitledTable(o.title, s.cols, rows);
    const double scale = s.scaled ? preview.PaperScale : 1.0;
    if (s.widths) SetTableColumnWidths(doc, s.widths(o), s.cols, scale);
    bill_page::ShadeAndBold(doc, o, s.headerRows, s.cols);
    // The rows' centring comes first: a head cell's own alignment (附07's item lines) stands over it.
    if (s.centredRowsUpTo > 0)
      doc.SetTableCell(TableSetting::kRowAlign, static_cast<double>(print::kAlignCenter),
                       {1, 1, std::min(s.centredRowsUpTo, rows), s.cols});
    if (s.head) SetHeaderCells(doc, s.head(page));

    // The grid's row count is tested as well, so a row range reaching past the end prints only the
    // rows that exist.
    for (int r = page.firstRow; r <= page.lastRow && r < grid.Rows(); ++r)
      for (int j = 0; j < grid.Cols(); ++j) {
        const int c = s.tableColumn ? s.tableColumn(j) : j + 1;
        if (c < 1 || c > s.cols) continue;  // a hidden last grid column is printed on no page
        doc.SetTableCell(TableSetting::kText, grid.TextMatrix(r, j), {page.TableRow(r), c});
      }
    AlignTableColumns(doc, s.bodyAlign, s.cols, s.headerRows + 1, rows);
    // Runs after shading, header, texts and alignment and can override them, but row heights set
    // here would be overwritten below.
    if (s.finish) s.finish(doc, page);

    doc.SetTableCell(TableSetting::kRowHeight, s.rowHeight * scale, {1, 1, rows, s.cols});
    // Replaces the common height for the header rows listed; a short list leaves the others at
    // rowHeight, and an entry of 0 collapses its row.
    for (int r = 1; r <= static_cast<int>(s.headerRowHeights.size()) && r <= rows; ++r)
      doc.SetTableCell(TableSetting::kRowHeight, s.headerRowHeights[static_cast<std::size_t>(r - 1)] * scale, {r, 1, r, s.cols});
    doc.EndTable();
    preview.Bjztsz();
    doc.EndDoc();
  } catch (const std::exception&) {
    preview.GetHost().MsgBox(s.workerError, ui::kOkOnly, ui::kInformation, s.workerErrorTitle);
  }
}

}  // namespace hyd
