/*
 * Builds the column and paging descriptions of the estimate tables with a single header row, and
 * enters them in the page layout table beside the layouts that have classes of their own. Both
 * description functions take the rows per sheet and the first grid row from the report's sheet
 * rule, so paging is not fixed here. Registration runs them once per report and keeps the results
 * inside shared layout objects.
 */
#include "reports/layouts/EstimateLayouts.h"

#include <memory>
#include <stdexcept>

#include "reports/layouts/CostTable03Layout.h"
#include "reports/layouts/EquipmentTable06Layout.h"
#include "reports/layouts/FeeRateTable04Layout.h"
#include "reports/layouts/ResourceTableLayouts.h"
#include "reports/layouts/UnitEstimateTable12Layout.h"
#include "reports/window/ReportSheets.h"

namespace hyd {

namespace {

using print::kAlignCenter;
using print::kAlignLeft;
using print::kAlignRight;

// Shared by tables 05, 08 and 10. The widths add up to 9800, as they do in tables 01 and 09; table
// 09 trades the three 1200 columns for one of 3600.
std::vector<LayoutColumn> ItemColumns() {
  return {{900, "编号", kAlignCenter},    {4000, "项  目  名  称", kAlignLeft}, {1200, "单  位", kAlignCenter},
          {1200, "数  量", kAlignRight}, {1200, "单  价", kAlignRight},        {1300, "合  价", kAlignRight}};
}

}  // namespace

SheetTableSpec SummaryTableSpec(int reportNo) {
  SheetTableSpec shape;
  shape.orientation = print::kPortrait;
  shape.rowHeight = 420;
  switch (reportNo) {
    case 1:
      shape.columns = {{900, "编号", kAlignCenter},         {4000, "工程或费用名称", kAlignLeft},
                      {1200, "建安工程费", kAlignRight},  {1200, "设备购置费", kAlignRight},
                      {1200, "独立费用", kAlignRight},    {1300, "合  计", kAlignRight}};
      break;
    case 5:
      shape.columns = ItemColumns();
      shape.headerSizeOnA4 = 8;
      break;
    case 8:
    case 10:
      shape.columns = ItemColumns();
      break;
    case 9:
      shape.columns = {{900, "编号", kAlignCenter},
                      {4000, "项  目  名  称", kAlignLeft},
                      {3600, "计  算  式", kAlignLeft},
                      {1300, "合  价", kAlignRight}};
      break;
    default:
      throw std::invalid_argument("no summary table " + std::to_string(reportNo));
  }
  // The dereference relies on the switch having turned away every number but 1, 5, 8, 9 and 10, so
  // a new case needs a sheet rule as well.
  const ReportSheetRule rule = *SheetRuleOf(static_cast<int16_t>(reportNo));
  shape.rowsPerSheet = rule.RowsPerSheet;
  shape.firstGridRow = rule.FirstDataRow;
  // Pads the number to two digits: 5 becomes 05, while 10 stays as it is.
  shape.errorText = std::string("预览表格") + (reportNo < 10 ? "0" : "") + std::to_string(reportNo) + "表时发生错误";
  return shape;
}

SheetTableSpec UnitPriceTable07Spec() {
  SheetTableSpec shape;
  shape.orientation = print::kLandscape;
  // Serial number, name, unit, code, budget price and remark of one resource: grid columns 0 to 5
  // on the left, 6 to 11 on the right.
  auto block = [&](int firstGridColumn) {
    const LayoutColumn columns[] = {
        {504, "序号", kDefaultAlign},          {2720, "名      称", kAlignLeft}, {619, "单位", kDefaultAlign},
        {590, "代号", kDefaultAlign},          {1254, "预算单价（元）", kAlignRight},
        {1800, "备      注", kAlignLeft},
    };
    for (int k = 0; k < 6; ++k) {
      // The place in the block decides the grid column: the last column of block(6) has k = 5 and
      // reads grid column 11.
      shape.columns.push_back(columns[k]);
      shape.columns.back().gridColumn = firstGridColumn + k;
    }
  };
  block(0);
  // The spacer reads no grid column, so 12 grid columns make 13 table columns, 7487 + 18 + 7487 =
  // 14992 wide.
  shape.columns.push_back({18, "", kDefaultAlign, kNoGridColumn, false});
  block(6);
  shape.rowHeight = 300;
  shape.headerRowHeight = 380;
  shape.headerSizeOnA4 = 8;
  shape.lowSheetDrawsFirst = true;
  const ReportSheetRule rule = *SheetRuleOf(7);
  shape.rowsPerSheet = rule.RowsPerSheet;
  shape.firstGridRow = rule.FirstDataRow;
  shape.errorText = "预览表格07表时发生错误";
  return shape;
}

// A number in the loop without a case in SummaryTableSpec throws here and ends the registration
// before the later tables are entered.
void RegisterEstimateLayouts(PageLayoutTable& table) {
  for (int report : {1, 5, 8, 9, 10}) table.Register(report, std::make_shared<SheetTableLayout>(SummaryTableSpec(report)));
  table.Register(7, std::make_shared<SheetTableLayout>(UnitPriceTable07Spec()));
  table.Register(3, std::make_shared<CostTable03Layout>());
  table.Register(4, std::make_shared<FeeRateTable04Layout>());
  table.Register(6, std::make_shared<EquipmentTable06Layout>());
  table.Register(12, std::make_shared<UnitEstimateTable12Layout>());
  RegisterResourceTableLayouts(table);
}

}  // namespace hyd
