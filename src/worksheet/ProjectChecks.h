#pragma once
// The checks of the menu 取费: the rows that break the worksheet's structure rules, and the quota
// rows without a quantity or a fee class, as the plain-text reports the data-information window
// shows. They read the grid only.
#include <string>

#include "platform/grid/Grid.h"

namespace hyd::worksheet {

// 检查空行和错误行 for a project of this kind (3 a bill of quantities, with sub-kind 88 a free
// table; anything else is checked as an estimate).
std::string RowErrorReport(const grid::Grid& sheet, int projectKind, int projectSubKind);

// 检查定额数量取费.
std::string QuotaQuantityAndFeeReport(const grid::Grid& sheet);

}  // namespace hyd::worksheet
