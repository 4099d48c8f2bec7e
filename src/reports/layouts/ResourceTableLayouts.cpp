// The descriptions of the landscape resource tables 02 (ylb2), 11 (ylb11) and 13 (ylb13).
#include "reports/layouts/ResourceTableLayouts.h"

#include <memory>

#include "platform/grid/Grid.h"
#include "platform/vb/Numbers.h"
#include "reports/preview/ReportPageSource.h"
#include "reports/window/ReportSheets.h"

namespace hyd {

namespace {

using print::kAlignCenter;
using print::kAlignLeft;
using print::kAlignRight;

void SheetsOf(HeadedTableSpec& shape, int reportNo) {
  // The rule is dereferenced without a test, so reportNo must be one that SheetRuleOf knows.
  // Taking the window from that rule keeps the layout in step with whatever else reads it.
  const ReportSheetRule rule = *SheetRuleOf(static_cast<int16_t>(reportNo));
  shape.rowsPerSheet = rule.RowsPerSheet;
  shape.firstGridRow = rule.FirstDataRow;
  shape.spread = rule.Spread;
}

// The eight components of the second- and third-class costs: their first table column and
// resource code, and the label with a full-width colon (the header's) and an ASCII one (with the
// price after it).
struct PriceLabel {
  int col;
  // The key handed to ResourceBudgetPrice when the head texts are filled.
  int code;
  const char* label;
  const char* priced;
};
// Each component takes two table columns, so col rises by two from 7 to 21 and the last pair ends
// at column 22. The third head row and the alternating widths of table 11 rely on this step.
constexpr PriceLabel kPriceLabels[] = {
    {7, 2, "人工：", "人工:"},   {9, 92, "汽油：", "汽油:"}, {11, 91, "柴油：", "柴油:"}, {13, 500, "电：", "电:"},
    {15, 501, "风：", "风:"},    {17, 502, "水：", "水:"},   {19, 98, "煤：", "煤:"},     {21, 300, "木柴：", "木柴:"},
};

}  // namespace

HeadedTableSpec QuantitySummaryLayoutSpec() {
  HeadedTableSpec shape;
  shape.headerRows = 2;
  SheetsOf(shape, 2);
  shape.widths = {568, 2647, 635, 1236};
  shape.bodyAlign = {0, kAlignLeft, 0, kAlignRight};
  // Widths and alignments grow together, one entry a column: 4 fixed, 9 item columns and 2 for the
  // loss give 15. An alignment of 0 sets none for that column.
  for (int c = 5; c <= 13; ++c) {
    shape.widths.push_back(918);
    shape.bodyAlign.push_back(kAlignRight);
  }
  shape.widths.insert(shape.widths.end(), {635, 1066});
  shape.bodyAlign.insert(shape.bodyAlign.end(), {kAlignRight, kAlignRight});
  shape.header = {
      {1, 1, 2, 1, "代号"},
      {1, 2, 2, 1, "规 格 名 称"},
      {1, 3, 2, 1, "单位"},
      {1, 4, 2, 1, "总数量"},
      {1, 5, 1, 9, "分    项    统    计"},
      {1, 14, 1, 2, "场外运输损耗"},
      {2, 14, 1, 1, "%"},
      {2, 15, 1, 1, "数  量"},
  };
  shape.firstBorderlessRow = 4;
  shape.errorText = "预览表格02表时发生错误";
  // The names of the items the quantities are split over, as the builder captioned them.
  shape.headerTexts = [](const ReportPageSource&, const ReportPageOptions&, const grid::Grid& grid,
                         const std::function<int(int)>& gridColumn) {
    std::vector<HeaderCell> cells;
    for (int c = 5; c <= 13; ++c) {
      const int j = gridColumn(c);
      // gridColumn translates a table column into a grid column; a negative result means there is
      // none to show, and the caption stays empty. The row test is needed because grid row 0 is
      // read.
      if (j >= 0 && grid.Rows() > 0) cells.push_back({2, c, 1, 1, grid.TextMatrix(0, j)});
    }
    return cells;
  };
  return shape;
}

HeadedTableSpec MachineShiftLayoutSpec() {
  HeadedTableSpec shape;
  shape.headerRows = 3;
  SheetsOf(shape, 11);
  shape.widths = {346, 440, 1700, 765, 652, 652};
  shape.bodyAlign = {kAlignCenter, kAlignCenter, kAlignLeft, kAlignRight, kAlignRight, kAlignRight};
  for (int c = 7; c <= 22; ++c) {
    // Odd columns hold the quota and even ones the amount, which needs more room. Sixteen columns
    // here, with 6 before and 3 after, make the 25 that the head cells address.
    shape.widths.push_back(c % 2 ? 437 : 624);
    shape.bodyAlign.push_back(kAlignRight);
  }
  shape.widths.insert(shape.widths.end(), {624, 738, 624});
  shape.bodyAlign.insert(shape.bodyAlign.end(), {kAlignRight, kAlignRight, kAlignRight});
  shape.header = {
      {1, 1, 3, 1, "序  号"},
      {1, 2, 3, 1, "定\r\n额\r\n号"},
      {1, 3, 3, 1, "机 械 规 格 名 称"},
      {1, 4, 3, 1, "台班单价(元)"},
      {1, 5, 1, 2, "一类费用(元)"},
      {1, 7, 1, 18, "二   、  三      类      费      用    (元)"},
  };
  for (const PriceLabel& p : kPriceLabels) shape.header.push_back({2, p.col, 1, 2, p.label});
  shape.header.push_back({2, 23, 2, 1, "养路费及车船使用税"});
  shape.header.push_back({2, 24, 2, 1, "合计\r\n(元)"});
  shape.header.push_back({1, 25, 3, 1, "补差\r\n(元)"});
  for (int c = 5; c <= 22; ++c) shape.header.push_back({3, c, 1, 1, c % 2 ? "定额" : "金额"});
  // The loop above has already given column 6 the amount caption. This second entry for the same
  // cell has to come after it to replace that text.
  shape.header.push_back({3, 6, 1, 1, "调整值"});
  shape.headerSizeOnA4 = 7.5;
  shape.firstBorderlessRow = 5;
  shape.errorText = "预览表格11表时发生错误";
  // The first-class cost factor, and the budget price of each component that has one.
  shape.headerTexts = [](const ReportPageSource& source, const ReportPageOptions& o, const grid::Grid&,
                         const std::function<int(int)>&) {
    std::vector<HeaderCell> cells{{2, 5, 1, 2, "调整系数：" + vb::StrTrim(o.fixedCostFactor)}};
    for (const PriceLabel& p : kPriceLabels) {
      const double price = source.ResourceBudgetPrice(p.code);
      // A component priced 0 keeps its plain label from the fixed head. Otherwise label and price
      // are written into the same cell, the first of the component's pair, so p.col must match the
      // fixed head's column.
      if (price != 0) cells.push_back({2, p.col, 1, 1, p.priced + vb::Str(price)});
    }
    return cells;
  };
  return shape;
}

HeadedTableSpec MaterialPriceLayoutSpec() {
  HeadedTableSpec shape;
  shape.headerRows = 2;
  SheetsOf(shape, 13);
  // The third column is 1 twip wide instead of being dropped, so the columns after it keep their
  // numbers, on which the head cells and the alignments depend.
  shape.widths = {400, 2100, 1, 700, 860, 860, 1300, 1300, 1800, 800, 800, 600, 880, 600, 880, 1100};
  shape.bodyAlign = {kAlignCenter, kAlignLeft, kAlignCenter, kAlignCenter, kAlignCenter};
  // Only the first five columns have an alignment of their own. The other eleven are filled with
  // 0, so that the list has one entry for each of the 16 widths.
  shape.bodyAlign.resize(shape.widths.size(), 0);
  shape.rowHeight = 315;
  shape.headerRowHeight = 425;
  shape.header = {
      {1, 1, 2, 1, "序号"},
      {1, 2, 2, 1, "规格名称"},
      {1, 3, 2, 1, "代号"},
      {1, 4, 2, 1, "单位"},
      {1, 5, 2, 1, "原价(元)"},
      {1, 6, 1, 5, "运       杂       费"},
      {2, 6, 1, 1, "供应地点"},
      {2, 7, 1, 1, "运输方式、比重及运距"},
      {2, 8, 1, 1, "毛重系数或单位毛重"},
      {2, 9, 1, 1, "运杂费构成说明或计算式"},
      {2, 10, 1, 1, "单位运费\r\n(元)"},
      {1, 11, 2, 1, "原  价\r\n运  费\r\n合计(元)"},
      {1, 12, 1, 2, "场外运输损耗"},
      {2, 12, 1, 1, "费率\r\n(%)"},
      {2, 13, 1, 1, "金额(元)"},
      {1, 14, 1, 2, "采购及保管费"},
      {2, 14, 1, 1, "费率\r\n(%)"},
      {2, 15, 1, 1, "金额(元)"},
      {1, 16, 2, 1, "预算单价 (元)"},
  };
  shape.headerSizeOnA4 = 8;
  shape.centredRows = 7;
  shape.firstBorderlessRow = 4;
  shape.errorText = "预览表格13表时发生错误";
  return shape;
}

void RegisterResourceTableLayouts(PageLayoutTable& table) {
  // The numbers are the report numbers under which the preview finds a layout, and each must be
  // the one its description passed to SheetsOf, or the table would be drawn with another report's
  // window.
  table.Register(13, std::make_shared<HeadedTableLayout>(MaterialPriceLayoutSpec()));
  table.Register(2, std::make_shared<HeadedTableLayout>(QuantitySummaryLayoutSpec()));
  table.Register(11, std::make_shared<HeadedTableLayout>(MachineShiftLayoutSpec()));
}

}  // namespace hyd
