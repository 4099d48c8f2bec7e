/*
 * Draws the fee rate table as one landscape page of fixed size, with the grid's rows copied under
 * a five-row header. The shared page frame does the work around the table and calls back for
 * widths, fonts, alignment, header cells and body texts. Body formats are set first and the
 * header's centring last, and the copy is limited to the smaller of grid and table in both
 * directions.
 */
#include "reports/layouts/FeeRateTable04Layout.h"

#include <algorithm>

#include "platform/grid/Grid.h"
#include "reports/layouts/EstimatePage.h"
#include "reports/preview/frmdyyl.h"

namespace hyd {

namespace {

using print::TableSetting;

// Five header rows and 29 body rows make 34 table rows.
constexpr int kCols = 14, kHeaderRows = 5;
constexpr int kRows = kHeaderRows + FeeRateTable04Layout::kClasses;

std::vector<HeaderCell> HeaderCells() {
  const char* const headings[] = {
      "施  工\r\n\r\n环  境\r\n\r\n保护费", "文  明\r\n\r\n\r\n\r\n施工费", "冬雨季\r\n\r\n施  工\r\n\r\n增加费",
      "夜  间\r\n\r\n施  工\r\n\r\n增加费", "小  型\r\n\r\n临  时\r\n\r\n设施费", "进  退\r\n\r\n场  费",
      "其  它", "综  合\r\n\r\n费  率", "规  费", "管理费", "其  它", "综  合\r\n\r\n费  率"};
  std::vector<HeaderCell> cells = {
      {1, 1, 5, 1, "序号"},
      {1, 2, 5, 1, "项        目"},
      {1, 3, 1, 8, "措      施      费（%）"},
      {1, 11, 1, 4, "间 接 费（%）"},
  };
  // Twelve headings fill columns 3 to 14, the first eight under the measures fee and the last four
  // under the indirect fee. Each starts in row 2 and spans four rows, down to row 5, so the array
  // must keep exactly one entry per column.
  for (int c = 3; c <= kCols; ++c) cells.push_back({2, c, 4, 1, headings[c - 3]});
  return cells;
}

}  // namespace

void FeeRateTable04Layout::Draw(frmdyyl& preview) const {
  // One sheet: the sheet box is left as it is.
  const EstimatePageSpec shape{print::kLandscape, kCols, kRows, false, "预览表格04表时发生错误"};
  DrawEstimatePage(preview, shape, [&](print::Document& doc, const ReportPageOptions& o, const grid::Grid& grid) {
    const double scale = preview.PaperScale;
    if (o.headerShade)
      doc.SetTableCell(TableSetting::kBackColor, o.headerShadeColor, {1, 1, kHeaderRows, kCols});
    doc.SetTableCell(TableSetting::kColWidth, 500 * scale, {0, 1});
    doc.SetTableCell(TableSetting::kColWidth, 2280 * scale, {0, 2});
    for (int c = 3; c <= kCols; ++c) doc.SetTableCell(TableSetting::kColWidth, 1020 * scale, {0, c});
    doc.SetTableCell(TableSetting::kRowHeight, 300 * scale, {1, 0});
    doc.SetTableCell(TableSetting::kRowHeight, 275 * scale, {2, 1, kRows, kCols});
    // Rows 1 to 4 are enough for size and bold: header texts start in rows 1 and 2, and row 5 is
    // only covered by their spans.
    if (o.paperA4) doc.SetTableCell(TableSetting::kFontSize, 8.0, {1, 1, 4, kCols});
    if (o.headerBold) doc.SetTableCell(TableSetting::kFontBold, true, {1, 1, 4, kCols});
    // As many rows centred vertically as the table has columns, as the summary tables do.
    doc.SetTableCell(TableSetting::kVAlign, static_cast<double>(print::kVAlignCenter), {1, 1, kCols, kCols});
    doc.SetTableCell(TableSetting::kAlign, static_cast<double>(print::kAlignLeft), {kHeaderRows + 1, 2, kRows, 2});
    doc.SetTableCell(TableSetting::kAlign, static_cast<double>(print::kAlignRight), {kHeaderRows + 1, 3, kRows, kCols});
    SetHeaderCells(doc, HeaderCells());
    doc.SetTableCell(TableSetting::kAlign, static_cast<double>(print::kAlignCenter), {1, 1, kHeaderRows, kCols});
    // Borders are cleared from table row 7 down, so the first body row, row 6, keeps its own.
    if (o.tableFormIndex == 10)
      doc.SetTableCell(TableSetting::kCellBorder, 0.0, {kHeaderRows + 2, 1, kRows, kCols});
    // Every fee class, clipped to the table's 29 body rows.
    const int last = std::min(grid.Rows() - 1, kClasses);
    const int cols = std::min(grid.Cols(), kCols);
    // Starts at 1 because grid row 0 is not body data. Grid row 1 lands in table row 6 and row 29
    // in table row 34, while grid column j goes to table column j + 1.
    for (int i = 1; i <= last; ++i)
      for (int j = 0; j < cols; ++j) doc.SetTableCell(TableSetting::kText, grid.TextMatrix(i, j), {i + kHeaderRows, j + 1});
  });
}

}  // namespace hyd
