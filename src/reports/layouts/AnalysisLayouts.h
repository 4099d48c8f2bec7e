#pragma once
// The page layouts of the unit-price analysis tables: 附03 (work item budget, report 23), 附08
// and 附14 (unit-price analysis, reports 28 and 41) over several pages a sheet, and the one-page
// sheets of 附06, 附07 and 附12 (reports 26, 27 and 32).
#include "reports/layouts/PagedSheetLayout.h"
#include "reports/preview/PageLayoutTable.h"

namespace hyd {

// 附08 and 附14: one layout, two head blocks. report 28 or 41.
PagedSheetSpec UnitPriceAnalysisLayoutSpec(int report);
// 附03: six head rows of item data over 34 body lines a page.
PagedSheetSpec SubitemBudgetLayoutSpec();

// Registers every layout above (replacing earlier entries).
void RegisterAnalysisLayouts(PageLayoutTable& table);

}  // namespace hyd
