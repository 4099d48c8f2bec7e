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

// 小节前加节号: a bill's sub-section numbers (a value of 0 or less, such as -1) get the number of
// the last section above them (a number of 100 or more) in front: -1 under 101 becomes 101-1.
void PrefixSectionNumbers(grid::Grid& sheet);
// 小节前去节号: every number of 100 or more that holds a dash keeps only its part from the last
// dash on (101-1 becomes -1).
void StripSectionNumbers(grid::Grid& sheet);

}  // namespace hyd::worksheet
