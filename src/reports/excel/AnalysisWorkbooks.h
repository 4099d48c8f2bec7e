#pragma once
// The workbooks of the unit-price analysis sheets 附03, 附07 and 附08: one worksheet per sheet,
// laid out like the printed sheet on the paged workbook frame.
#include "reports/excel/AppendixWorkbook.h"
#include "reports/excel/PagedWorkbook.h"

namespace hyd::excel {

PagedWorkbookPlan SubitemBudgetWorkbook();       // 附03, dexcel23
PagedWorkbookPlan AnalysisByItemWorkbook();      // 附07, dexcel27
PagedWorkbookPlan AnalysisTotalsWorkbook();      // 附08, dexcel28

// The whole-table analyses on the appendix workbook frame: 附06 (report 26) and 附12 (32).
AppendixLayout Table03FormWorkbook();
AppendixLayout PriceCompositionWorkbook();

}  // namespace hyd::excel
