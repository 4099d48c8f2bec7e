#pragma once
// The level a row added by 增加行 gets while 自动编码 is on: 前项 the level of the item it stands
// before, 后项 the clicked item's level (one less after a quota row), 子分项 one deeper.
#include "platform/grid/Grid.h"

namespace hyd::worksheet {

enum class AddedRowKind { kBefore = 1, kAfter = 2, kChild = 3, kQuota = 4 };

// clicked: the row that was right-clicked (for 前项 the row now below the new one).
long AddedRowLevel(const grid::Grid& sheet, AddedRowKind kind, int clicked);

}  // namespace hyd::worksheet
