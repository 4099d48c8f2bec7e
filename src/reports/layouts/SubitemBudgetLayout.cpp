// 附03, the budget table of one work item: the item's data in three blocks of five head rows, the
// column captions in the sixth, 34 body lines a page. Variant 1 (单位估价表) hides two columns
// and centres the names of the closing cost lines.
#include <string>
#include <vector>

#include "platform/vb/Numbers.h"
#include "reports/layouts/AnalysisLayouts.h"
#include "reports/tables/AnalysisTables.h"

namespace hyd {

namespace {

using print::kAlignCenter;
using print::kAlignLeft;
using print::kAlignRight;

std::vector<HeaderCell> Head(const PagedSheetPage& p) {
  std::vector<HeaderCell> cells{{1, 1, 6, 1, "序\r\n\r\n\r\n号"}};
  for (int row = 1; row <= 5; ++row)
    for (int block = 0; block < 3; ++block)
      cells.push_back({row, 2 + 3 * block, 1, 3, p.Cell(row - 1, 1 + 3 * block)});
  for (int c = 2; c <= 10; ++c) cells.push_back({6, c, 1, 1, p.Cell(5, c - 1)});
  return cells;
}

bool UnitEstimateVariant(const ReportPageOptions& o) { return vb::Val(o.variant) != 0; }

}  // namespace

PagedSheetPlan SubitemBudgetLayoutPlan() {
  PagedSheetPlan s;
  s.orientation = print::kPortrait;
  s.cols = 10;
  s.headerRows = 6;
  s.bodyRows = 34;
  s.firstGridRow = 6;
  s.rowHeight = 337;
  s.widths = [](const ReportPageOptions& o) {
    return UnitEstimateVariant(o) ? std::vector<double>{650, 2438, 600, 920, 1250, 0, 1400, 1250, 0, 1400}
                                  : std::vector<double>{600, 2400, 570, 900, 780, 929, 1000, 780, 929, 1000};
  };
  s.head = Head;
  s.centredRowsUpTo = 10;
  s.bodyAlign = {0, kAlignLeft, 0, kAlignRight, kAlignRight, kAlignRight, kAlignRight, kAlignRight, kAlignRight, kAlignRight};
  // The last lines of the sheet are its cost ladder; their names stand centred.
  s.finish = [](print::Document& doc, const PagedSheetPage& p) {
    if (vb::Val(p.options.variant) != 1 || !p.EndsSheet()) return;
    for (int r = p.lastRow - (tables::kSubitemBudgetLadderRows - 1); r <= p.lastRow; ++r)
      if (p.TableRow(r) >= 1)
        doc.SetTableCell(print::TableSetting::kAlign, static_cast<double>(kAlignCenter), {p.TableRow(r), 2});
  };
  s.dispatcherError = "预览分项工程预算表（分项）时发生错误";
  s.workerError = "分项工程预算表（分项）预览出错，请您检查后再试";
  return s;
}

}  // namespace hyd
