/*
 * Checks an edited cell as a number, then stores it without grouping commas or restores the
 * remembered text.
 */
#include "otherfees/NumberCells.h"

#include "shared/NumberEntry.h"

namespace hyd::otherfees {

bool NumberCells::Take(grid::Grid& g, int row, int col, std::string_view field, EntrySign sign, ui::Host& host) const {
  const std::string typed = WithoutGroupingCommas(g.TextMatrix(row, col));
  const std::string problem = NumberEntryProblem(typed, field, sign);
  if (problem.empty()) {
    // The cleaned text is written back, so "1,200" stays in the cell as "1200".
    g.SetTextMatrix(row, col, typed);
    return true;
  }
  g.SetTextMatrix(row, col, before_);
  host.MsgBox(problem, ui::kOkOnly, ui::kInformation, "信息提示");
  return false;
}

}  // namespace hyd::otherfees
