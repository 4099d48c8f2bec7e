#pragma once
// The page layouts of the estimate tables, registered in the preview's page builder table. Only
// reports whose table builder exists get a layout here; the rest keep the table's plain layout.
#include "reports/preview/PageLayoutTable.h"
#include "reports/preview/SheetTableLayout.h"

namespace hyd {

// Registers the layouts of tables 01 to 13 (replacing earlier entries).
void RegisterEstimateLayouts(PageLayoutTable& table);

// The description of the one-header-row summary tables 01, 05, 08, 09 and 10 (ylb1, ylb5, ylb8,
// ylb9, ylb10); rows a sheet as the report window cuts the report.
SheetTableSpec SummaryTableSpec(int reportNo);

// The description of table 07 (ylb7): landscape, the two blocks of six report columns side by side
// with a narrow gap between them, 30 report rows a sheet.
SheetTableSpec UnitPriceTable07Spec();

}  // namespace hyd
