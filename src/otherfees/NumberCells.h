#pragma once
// The quantity and price cells of the other-fee list and of the details of 单价×数量: each reads
// its cell as a plain number, so a text such as "120*3.5" would be priced as 120 in silence.
#include <string>
#include <string_view>

#include "platform/grid/Grid.h"
#include "platform/ui/Host.h"

namespace hyd::otherfees {

// Keeps the text a cell held when its edit began, and puts it back when the edit is refused.
class NumberCells {
 public:
  void Remember(const grid::Grid& g, int row, int col) { before_ = g.TextMatrix(row, col); }
  // True when the cell may be taken; else the cell has its former text back and the user is told
  // why. `field` names the cell ("数量", "单价").
  bool Take(grid::Grid& g, int row, int col, std::string_view field, ui::Host& host) const;

 private:
  std::string before_;
};

}  // namespace hyd::otherfees
