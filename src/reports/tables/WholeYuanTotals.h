#pragma once
// The whole-yuan figures of a worksheet's rows as the summary tables print them. Rounding each
// row's own amount would print totals that differ by a yuan from the figures printed above them
// (静态总投资 35,626,167 under 33,929,682 + 1,696,484); here the lowest items are rounded and every
// total is the sum of the rounded figures it is made of, an item's quota rows sharing out its
// figure, so that one row has one figure on every table that prints it in whole yuan.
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

// By worksheet row (index = row), the figure of each row:
// - an item (or unit-price row) with items below it: the sum of the figures of the items directly
//   below, plus whatever of its amount they do not make up (quota rows of its own), rounded;
// - the quota rows right under an item or a row without a level: that rounded rest of its amount
//   shared out over them (SharedOutWholeYuan), so that they add up to it; each its own amount
//   rounded where they are not all the rest is made of;
// - a part head (第一部分 … 第五部分, 第一项 … 第四项): the same over the items of its part;
// - the standard totals by the rows their names add (一至五部分合计 = 2+3+4+5+6, 静态总投资 =
//   7+9+12, 工程部分投资合计 = 10+11+13, …);
// - any other row: its amount rounded.
std::vector<double> EstimateWholeYuanFigures(const grid::Grid& ws);

// The same for a bill of quantities: its items, their quota rows 0 (an item's amount is its
// quantity times its printed unit price, which its quota rows do not add up to to the yuan), each
// part (a row of level 1) and the closing rows (清单合计 to 投标价) as 附02
// prints them. A free table has no closing rows.
std::vector<double> BillWholeYuanFigures(const grid::Grid& ws, bool freeTable);
// The one of the two for the project's kind (3 a bill, sub-kind 88 a free table).
std::vector<double> WholeYuanFigures(const grid::Grid& ws, int projectKind, int projectSubKind);

}  // namespace hyd::tables
