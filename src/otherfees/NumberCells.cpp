#include "otherfees/NumberCells.h"

#include "worksheet/WorksheetAfterEdit.h"

namespace hyd::otherfees {

bool NumberCells::Take(grid::Grid& g, int row, int col, std::string_view field, ui::Host& host) const {
  const std::string problem = worksheet::GridNumberProblem(g.TextMatrix(row, col), field);
  if (problem.empty()) return true;
  g.SetTextMatrix(row, col, before_);
  host.MsgBox(problem, ui::kOkOnly, ui::kInformation, "信息提示");
  return false;
}

}  // namespace hyd::otherfees
