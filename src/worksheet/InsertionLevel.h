#pragma once
// The level a row added by 增加行 gets while 自动编码 is on: 前项 the level of the item it stands
// before, 后项 the clicked item's level (one less after a quota row), 子分项 one deeper.
#include "platform/grid/Grid.h"

namespace hyd::worksheet {

enum class AddedRowKind { kBefore = 1, kAfter = 2, kChild = 3, kQuota = 4 };

// clicked: the row that was right-clicked (for 前项 the row now below the new one).
long AddedRowLevel(const grid::Grid& sheet, AddedRowKind kind, int clicked);

// The level 插入行 gives the new row below `anchor` while 自动编码 is on: a child of an item
// within the depth limit (2 in a bill, 3 otherwise), a sibling below it, and below a quota row
// the level of the item the quota row belongs to.
long InsertedRowLevel(const grid::Grid& sheet, int anchor, int depthLimit);

}  // namespace hyd::worksheet
