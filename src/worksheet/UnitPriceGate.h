#pragma once
// Whether the worksheet's current row may become a unit price × quantity item (单价乘数量): the
// gate in front of the window frmdjcsl.
#include <string_view>

#include "platform/grid/Grid.h"
#include "worksheet/RowInsertion.h"

namespace hyd::worksheet {

enum class UnitPriceGate {
  kOpen,          // mark the cell and open the window
  kEmptyRow,      // "本项目为空行，不能设置为单价乘数量。"
  kHasSubItems,   // the item has quota rows or smaller items under it
  kNothing,       // a row that cannot be priced this way: nothing, no message
};

inline constexpr std::string_view kEmptyRowMessage = "本项目为空行，不能设置为单价乘数量。";
inline constexpr std::string_view kHasSubItemsMessage =
    "在本项目节下，有更小一级的节或定额存在；\r\n \r\n不能设置为单价乘数量，或删除完小一级。";

UnitPriceGate DecideUnitPriceGate(const grid::Grid& sheet, int row, const RowInsertionRules& rules);

}  // namespace hyd::worksheet
