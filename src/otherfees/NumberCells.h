#pragma once
// The numeric cells of the other-fee list, of the details of 单价×数量 and of the calculators' sheets:
// each reads its cell as a plain number, so "120*3.5" would be priced as 120 in silence.
// Grouping commas ("1,200") are taken; any other comma is refused.
#include <string>
#include <string_view>

#include "platform/grid/Grid.h"
#include "platform/ui/Host.h"
#include "shared/NumberEntry.h"

namespace hyd::otherfees {

// Keeps the text a cell held when its edit began, and puts it back when the edit is refused.
// "第3行的数量": a cell named by its row as the sheet numbers it.
inline std::string RowField(int row, std::string_view column) {
  return "第" + std::to_string(row) + "行的" + std::string(column);
}

class NumberCells {
 public:
  void Remember(const grid::Grid& g, int row, int col) { before_ = g.TextMatrix(row, col); }
  // True when the cell may be taken; else the cell has its former text back and the user is told
  // why. `field` names the cell ("第3行的数量").
  bool Take(grid::Grid& g, int row, int col, std::string_view field, EntrySign sign, ui::Host& host) const;

 private:
  std::string before_;
};

}  // namespace hyd::otherfees
