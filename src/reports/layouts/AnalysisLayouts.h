#pragma once
// The page layouts of the unit-price analysis tables: 附03 (work item budget, report 23), 附08
// and 附14 (unit-price analysis, reports 28 and 41) over several pages a sheet, and the one-page
// sheets of 附06, 附07 and 附12 (reports 26, 27 and 32).
#include "reports/layouts/PagedSheetLayout.h"
#include "reports/preview/SheetTableLayout.h"
#include "reports/preview/PageLayoutTable.h"

namespace hyd {

// The page of the unit-price analyses 附08, 附14, 附15 and 附16: portrait, three head rows over 32
// body lines from grid row 2, rows 370 high.
PagedSheetPlan UnitPriceAnalysisPagePlan(int cols);
// 附08 and 附14: one layout, two head blocks. report 28 or 41.
PagedSheetPlan UnitPriceAnalysisLayoutPlan(int report);
// 附03: six head rows of item data over 34 body lines a page.
PagedSheetPlan SubitemBudgetLayoutPlan();

// 附06: 32 item lines a sheet in the 13 columns of table 03.
SheetTableSpec Table03FormLayoutSpec();
// 附07: the item's two head lines and the captions over 30 quota lines a page.
PagedSheetPlan AnalysisByItemLayoutPlan();
// 附12: the composition pairs, 32 grid lines a sheet, portrait when 改为纵向报表 is ticked.
class PriceCompositionLayout : public PageLayout {
 public:
  void Draw(frmdyyl& preview) const override;
};
void RegisterAnalysisSheetLayouts(PageLayoutTable& table);

// Registers every layout above (replacing earlier entries).
void RegisterAnalysisLayouts(PageLayoutTable& table);

}  // namespace hyd
