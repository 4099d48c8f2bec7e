#pragma once
// 添加专项暂定金额: the bill rows ticked as provisional sums, gathered into the list that the
// subtotal row (RowId 9) keeps, with their total as that row's amount.
#include <string>

#include "platform/grid/Grid.h"

namespace hyd::worksheet {

// Writes the list into the last row with RowId 9 (emptying its four cells when no row is ticked);
// returns false, writing nothing, when there is no such row.
bool CollectProvisionalSums(grid::Grid& sheet);

}  // namespace hyd::worksheet
