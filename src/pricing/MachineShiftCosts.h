#pragma once
// Pricing machine shifts in the price window's machine grid: the road fee and vehicle tax, the
// first-class cost times the fixed-cost factor, and the eight inputs at their capped prices.
#include "platform/grid/Grid.h"
#include "quota/ResourceTables.h"

namespace hyd::pricing {

// Every machine row of the grid (codes 1000..2500), with the caption row of the inputs rewritten
// from their current prices; the machine's limit, budget and over-limit prices go into `t`.
// Rows priced before a failure keep what they got.
void PriceMachineShifts(grid::Grid& g, ResourceTables& t);

// One row after an edit of it (codes 1000..2499): the same rule with the unrounded sum as budget
// price and the first-class cost to three places. `col` is the grid's current column; 0 only
// recolours the budget price.
void RepriceMachineRow(grid::Grid& g, int row, int col, ResourceTables& t);

// The machine's composition as the commit stores it: the code with its leading blank, the
// first-class cost as typed, then code and quantity text of each input present.
std::string MachineCompositionText(const grid::Grid& g, int row);

// The first-class cost and the input quantities of a composition (code, first-class cost, pairs
// of code and quantity, at most 20 fields, -1 ends) into row `row`; other codes are left out.
void PutMachineInputs(grid::Grid& g, int row, const std::string& line);

}  // namespace hyd::pricing
