#pragma once
// The workbook layouts of the resource tables: 附13, 附17 to 附19, 附21, 附23 and 附24 through the
// appendix export, 附22 through the paged export (one worksheet a resource).
#include <cstdint>

#include "reports/excel/AppendixWorkbook.h"
#include "reports/excel/PagedWorkbook.h"

namespace hyd::excel {

// The appendix layout of report 40, 47, 48, 49, 51, 53 or 54; nullptr for any other.
const AppendixLayout* ResourceWorkbookLayoutOf(int16_t reportNo);
// 附22.
PagedWorkbookPlan ResourceUsageWorkbookPlan();

}  // namespace hyd::excel
