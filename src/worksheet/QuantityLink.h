#pragma once
// The quantity link of the status bar's 相关 switch: a quota or resource row put below an item
// takes the item's quantity when it has none of its own.
#include <string>

#include "platform/grid/Grid.h"

namespace hyd::worksheet {

struct OwningItem {
  std::string unit;     // trimmed
  double quantity = 0;  // the number the item's quantity begins with
};

// The item of a row: the nearest row at or above `fromRow` whose Fixed, Level or ItemNumber is not
// blank; no unit and no quantity without one.
OwningItem FindOwningItem(const grid::Grid& sheet, int fromRow);

// Row `row` takes the item's quantity when the item has one and the row has none, a thousandth
// of it when the row is in t and the item in kg. Called only while the link is on.
void LinkItemQuantity(grid::Grid& sheet, int row, const OwningItem& item);

}  // namespace hyd::worksheet
