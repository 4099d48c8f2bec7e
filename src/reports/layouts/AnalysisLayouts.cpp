/*
 * Fills the layout table for reports 23, 28 and 41 and leaves the remaining analysis sheets to
 * RegisterAnalysisSheetLayouts.
 */
#include "reports/layouts/AnalysisLayouts.h"

#include <memory>

namespace hyd {

void RegisterAnalysisLayouts(PageLayoutTable& table) {
  table.Register(23, std::make_shared<PagedSheetLayout>(SubitemBudgetLayoutPlan()));
  RegisterAnalysisSheetLayouts(table);
  for (int report : {28, 41}) table.Register(report, std::make_shared<PagedSheetLayout>(UnitPriceAnalysisLayoutPlan(report)));
}

}  // namespace hyd
