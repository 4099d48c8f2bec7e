#pragma once
// The page layouts of the resource tables 02 (labour, material and machine quantities) and 11
// (machine-shift unit prices): landscape sheets of several header rows, registered in the
// preview's page builder table.
#include "reports/layouts/HeadedTableLayout.h"
#include "reports/preview/PageLayoutTable.h"

namespace hyd {

// Table 02: two header rows (the item names of the report grid's captions in the second), 32
// lines a sheet.
HeadedTableSpec QuantitySummaryLayoutSpec();
// Table 11: three header rows with the first-class cost factor and the component prices, 31 lines
// a sheet below the grid's two caption rows.
HeadedTableSpec MachineShiftLayoutSpec();

// Registers both (replacing earlier entries).
void RegisterResourceTableLayouts(PageLayoutTable& table);

}  // namespace hyd
