#pragma once
// What the worksheet shows for its current cell: whether the cell may be edited, which row
// commands apply, and the hints of status panels 2, 3 and 4. Everything is decided first and
// applied by the main window afterwards, so a failure never leaves half the states set.
#include <optional>
#include <string>

#include "platform/grid/Grid.h"

namespace hyd::worksheet {

struct RowRefreshInput {
  int projectKind = 1;      // 1 estimate, 3 bill of quantities
  int projectSubKind = 0;   // 88 a free table
  int lockGridRows = 0;     // the option 锁定表格行, 0 to 6
  // The panel texts as the previous refresh left them (a panel no rule writes keeps its text).
  std::string panel2, panel3, panel4;
};

struct RowRefreshResult {
  bool editable = true;             // keyboard editing, else none
  bool rowCommands = true;          // add item, add quota menu, insert, delete, copy row …
  bool addQuotaButton = true;       // Toolbar2 button 4
  bool addQuotaMenu = true;         // cdtjxm
  bool unitPriceButton = false;     // Toolbar1 button 19
  std::string panel2, panel3, panel4;
};

RowRefreshResult DecideRowRefresh(const grid::Grid& sheet, int row, int col, const RowRefreshInput& input);

// Panel 4 (stazt4) for the current row: " row/last" once the worksheet is long, the starting hint on
// the standard rows alone, else `panel4` as it stands.
std::string RowPositionPanelText(const grid::Grid& sheet, int row, int projectKind, std::string panel4);

// 总价调整 of an item row of a bill from its section coefficients (column 18); "" when it has none.
std::string TotalPriceAdjustmentText(const std::string& coefficients);

}  // namespace hyd::worksheet
