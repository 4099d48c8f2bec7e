#pragma once
// The workbooks of the unit-price analysis sheets 附03, 附07 and 附08: one worksheet per sheet,
// laid out like the printed sheet on the paged workbook frame.
#include "reports/excel/PagedWorkbook.h"

namespace hyd::excel {

PagedWorkbookSpec SubitemBudgetWorkbook();       // 附03, dexcel23
PagedWorkbookSpec AnalysisByItemWorkbook();      // 附07, dexcel27
PagedWorkbookSpec AnalysisTotalsWorkbook();      // 附08, dexcel28

}  // namespace hyd::excel
