/*
 * Prints one sheet of an eight-column table whose unit price and total price are each split into
 * equipment and installation, under a two-row header. Draw settles the page's shape and hands
 * DrawEstimatePage a callback, which formats the table and then copies in the current sheet's
 * share of the grid. Table rows and columns count from 1, while the constant arrays and the grid's
 * columns count from 0, hence the shifts by one.
 */
#include "reports/layouts/EquipmentTable06Layout.h"

#include <algorithm>
#include <array>

#include "platform/grid/Grid.h"
#include "platform/vb/Numbers.h"
#include "reports/layouts/EstimatePage.h"
#include "reports/preview/frmdyyl.h"
#include "reports/window/ReportSheets.h"

namespace hyd {

namespace {

using print::TableSetting;

constexpr int kCols = 8, kHeaderRows = 2;
constexpr std::array<double, kCols> kWidths = {700, 3100, 850, 950, 950, 950, 1150, 1150};
constexpr std::array<int, kCols> kBodyAlign = {print::kAlignCenter, print::kAlignLeft,  print::kAlignCenter,
                                               print::kAlignRight,  print::kAlignRight, print::kAlignRight,
                                               print::kAlignRight,  print::kAlignRight};

// Each entry gives row, column, rows spanned, columns spanned and text: {1, 5, 1, 2} lays 单价
// across columns 5 and 6, with 设备 and 安装 under it in row 2.
const std::vector<HeaderCell>& HeaderCells() {
  static const std::vector<HeaderCell> cells = {
      {1, 1, 2, 1, "编号"},   {1, 2, 2, 1, "项  目  名  称"}, {1, 3, 2, 1, "单  位"}, {1, 4, 2, 1, "数  量"},
      {1, 5, 1, 2, "单  价"}, {2, 5, 1, 1, "设  备"},         {2, 6, 1, 1, "安  装"}, {1, 7, 1, 2, "合  价"},
      {2, 7, 1, 1, "设  备"}, {2, 8, 1, 1, "安  装"},
  };
  return cells;
}

}  // namespace

void EquipmentTable06Layout::Draw(frmdyyl& preview) const {
  const int perSheet = SheetRuleOf(6)->RowsPerSheet;
  // Counts a full sheet of body rows however few the grid supplies, so a short sheet keeps its
  // height.
  const int rows = kHeaderRows + perSheet;
  const EstimatePageSpec shape{print::kPortrait, kCols, rows, true, "预览表格06表时发生错误"};
  DrawEstimatePage(preview, shape, [&](print::Document& doc, const ReportPageOptions& o, const grid::Grid& grid) {
    const double scale = preview.PaperScale;
    const print::CellAddress header{1, 1, kHeaderRows, kCols};
    if (o.headerShade) doc.SetTableCell(TableSetting::kBackColor, o.headerShadeColor, header);
    if (o.paperA4) doc.SetTableCell(TableSetting::kFontSize, vb::Val(o.bodyFontSize), header);
    if (o.headerBold) doc.SetTableCell(TableSetting::kFontBold, true, header);
    for (int c = 1; c <= kCols; ++c) doc.SetTableCell(TableSetting::kColWidth, kWidths[c - 1] * scale, {0, c});
    doc.SetTableCell(TableSetting::kRowHeight, 420 * scale, {1, 1, rows, kCols});
    SetHeaderCells(doc, HeaderCells());
    doc.SetTableCell(TableSetting::kVAlign, static_cast<double>(print::kVAlignCenter), {1, 1, kCols, kCols});
    for (int c = 1; c <= kCols; ++c)
      doc.SetTableCell(TableSetting::kAlign, static_cast<double>(kBodyAlign[c - 1]), {kHeaderRows + 1, c, rows, c});
    // "有表头和列网格线": cleared from the first body row down.
    if (o.tableFormIndex == 10) doc.SetTableCell(TableSetting::kCellBorder, 0.0, {kHeaderRows + 1, 1, rows, kCols});
    const SheetRows sheet = RowsOfSheet(preview.Source().CurrentSheetNo(), perSheet, grid.Rows());
    // A narrower grid leaves the right-hand columns without text; grid columns past the eighth are
    // not printed.
    const int cols = std::min(grid.Cols(), kCols);
    // Row sheet.first lands in table row 0 + 2 + 1 = 3, just below the header.
    for (int i = sheet.first; i <= sheet.last; ++i)
      for (int j = 0; j < cols; ++j)
        doc.SetTableCell(TableSetting::kText, grid.TextMatrix(i, j), {i - sheet.first + kHeaderRows + 1, j + 1});
  });
}

}  // namespace hyd
