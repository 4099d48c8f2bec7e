#pragma once
// The sheet of the tab shown as a printable unit estimate sheet in a new workbook of one
// worksheet "0": the title in row 1 and the sheet from row 4.
#include "platform/grid/Grid.h"
#include "platform/xlsx/Workbook.h"

namespace hydcalc {

inline constexpr char kSheetTitle[] = "单  位  估  价  表";
inline constexpr char kExportFailureText[] = "打印到EXCEL出错，因EXCEL版本问题或打印机未安装。";

// Every cell as text, no formulas; the amounts (column F) show two decimals. Raises vb::Error where the workbook model refuses a call.
xlsx::Workbook SheetWorkbook(const grid::Grid& sheet);

}  // namespace hydcalc
