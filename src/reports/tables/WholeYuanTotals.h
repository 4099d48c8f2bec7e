#pragma once
// The whole-yuan figures of a worksheet's rows as the summary tables print them. Rounding each
// row's own amount would print totals that differ by a yuan from the figures printed above them
// (静态总投资 35,626,167 under 33,929,682 + 1,696,484), and adding rounded items up would leave a
// total of many items yuan away from its amount; here each total's whole yuan is shared out over
// what it adds, down to the quota rows, so that one row has one figure on every table that prints it
// in whole yuan.
#include <span>
#include <vector>

#include "platform/grid/Grid.h"

namespace hyd::tables {

// The amount of a row rounded to whole yuan, halves up, as the tender tables round.
double WholeYuan(double x);

// A row of an estimate's standard frame by its RowId: the parts (第一部分 …) and the totals that
// stand apart from the items (一至五部分合计, 静态总投资 …).
bool IsEstimateStandardRow(double rowId);

// The whole yuan `target` shared out over figures `xs`: each gets its own figure rounded down, and
// the yuan left over go one each to the largest fractions (the first of equal ones), so that each
// share is its figure rounded down or up. Empty when the target cannot be reached that way.
std::vector<double> SharedOutWholeYuan(double target, const std::vector<double>& xs);
// The same into `share` (as long as `xs`), without a vector made: a table that shares out the
// figures of every quota row. False, `share` holding nothing of use, where the target cannot be
// reached.
bool SharedOutWholeYuan(double target, std::span<const double> xs, std::span<double> share);

// By worksheet row (index = row), the figure of each row, shared out from the top so that each is
// its amount rounded down or up and each total the sum of the figures it is made of:
// - the standard totals, the outermost rounded (工程总投资 …, else 工程部分投资合计, …), each shared
//   out over the rows its name adds (工程部分投资合计 = 10+11+13, 静态总投资 = 7+9+12, 一至五部分合计 =
//   the parts, …); 预备费 and the like, whose rows another total shares, the sums of them;
// - a part head (第一部分 … 第五部分, 第一项 … 第四项) or an item: its figure shared out over the items
//   directly below it, the rows without a level among them and the rest of its amount, which its
//   own quota rows share (SharedOutWholeYuan);
// - where the rows do not make up the figure that way, each its own amount rounded and the total
//   their sum; any other row its amount rounded.
// The worksheet's figures are worked out once for each version of its texts, which every table
// that prints them shares.
std::vector<double> EstimateWholeYuanFigures(const grid::Grid& ws);
// The same worked out afresh.
std::vector<double> EstimateWholeYuanFiguresAfresh(const grid::Grid& ws);

// The same for a bill of quantities: its items, their quota rows 0 (an item's amount is its
// quantity times its printed unit price, which its quota rows do not add up to to the yuan), each
// part (a row of level 1) and the closing rows (清单合计 to 投标价) as 附02
// prints them. A free table has no closing rows.
std::vector<double> BillWholeYuanFigures(const grid::Grid& ws, bool freeTable);
// The one of the two for the project's kind (3 a bill, sub-kind 88 a free table).
std::vector<double> WholeYuanFigures(const grid::Grid& ws, int projectKind, int projectSubKind);

}  // namespace hyd::tables
