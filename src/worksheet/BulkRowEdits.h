#pragma once
// The bulk edits of the menu 工程: quantities, fee rates or quota adjustments cleared from every
// row, and quota rows given the quantity of their item. Each works on the whole worksheet grid;
// the window asks first.
#include "platform/grid/Grid.h"

namespace hyd::worksheet {

// 清除项目数量: Quantity and QuantityFormula of every row.
void ClearQuantities(grid::Grid& sheet);
// 清除定额费率: FeeClass and the three fee rates of every row.
void ClearFeeRates(grid::Grid& sheet);
// 清除定额调整: the stored adjustment of every adjusted quota row (RowKind above 0).
void ClearQuotaAdjustments(grid::Grid& sheet);

// 定额数量＝目、节 over rows 1 to lastRow: every quota row without a quantity takes its item's
// (a tonne quota under a kilogram item a thousandth of it). Returns whether a row was visited
// that it wrote into.
bool GiveQuotaRowsItemQuantities(grid::Grid& sheet, int lastRow);

}  // namespace hyd::worksheet
