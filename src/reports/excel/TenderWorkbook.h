#pragma once
// The workbook layouts of the tender tables on the appendix frame (AppendixWorkbook.h): the bill of
// quantities 附01 (one sheet, or one sheet per chapter), the total price table 附02, the
// provisional sums 附09, the day-work tables 附10 and 附10-1 to 附10-3, and the combined fee rates 附11.
#include <cstdint>

#include "reports/excel/AppendixWorkbook.h"

namespace hyd::excel {

// The layout of one of these reports, or nullptr.
const AppendixLayout* TenderWorkbookLayoutOf(int16_t reportNo);

// The bill's own copy: the whole bill on the current sheet (一张表格, or a layout of row windows), or
// one sheet per chapter, in the layout of the variant's print.
void CopyBillOfQuantities(AppendixSheet& s);

}  // namespace hyd::excel
