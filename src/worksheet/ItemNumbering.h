#pragma once
// 目节按顺序编号: the item numbers of an estimate's levels from 2 down rewritten 1, 2, 3, … in
// worksheet order under their parent item.
#include "platform/grid/Grid.h"
#include "shared/records/DisplaySettings.h"

namespace hyd::worksheet {

struct NumberingResult {
  bool Changed = false;  // an item number was rewritten
  bool Failed = false;   // a level outside 1 to 100 ended the numbering there
};

NumberingResult NumberItemsInOrder(grid::Grid& sheet, const DisplaySettings& display);

}  // namespace hyd::worksheet
