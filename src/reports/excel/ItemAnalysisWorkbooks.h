#pragma once
// The workbooks of the item unit-price analyses 附14, 附15 (dexcel41, dexcel42) and 附16
// (dexcel43): one worksheet per priced item, columns A to I, the item head in rows 3 and 4, the
// grid's captions in row 5 and its lines from row 6 inside a ruled box.
#include "reports/excel/PagedWorkbook.h"

namespace hyd::excel {

// report 41, 42 or 43.
PagedWorkbookPlan ItemAnalysisWorkbook(int report);

}  // namespace hyd::excel
