#pragma once
// The page layouts of the resource tables 02 (labour, material and machine quantities), 11
// (machine-shift unit prices) and 13 (material budget unit prices): landscape sheets of several header rows, registered in the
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

// Table 13: the materials' budget unit prices, two header rows over 27 lines a sheet below the
// grid's two caption rows; the code column is kept but takes no visible room.
HeadedTableSpec MaterialPriceLayoutSpec();

// Registers the three (replacing earlier entries).
void RegisterResourceTableLayouts(PageLayoutTable& table);

}  // namespace hyd
