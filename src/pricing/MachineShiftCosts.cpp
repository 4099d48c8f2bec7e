#include "pricing/MachineShiftCosts.h"

#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "pricing/PriceGrids.h"
#include "quota/FieldNumbers.h"
#include "shared/Splitters.h"

namespace hyd::pricing {

namespace {

// Column 5 of a row gets the colour of its budget price against its limit price.
void ColourBudget(grid::Grid& g, int r) {
  g.SetCell(grid::CellForeColor, r, g2::Budget, PriceColor(Num(g, r, g2::Limit), Num(g, r, g2::Budget)));
}

// The eight amounts of row r; returns the second-class total, adds the capped excess to diff.
double PriceInputs(grid::Grid& g, int r, const ResourceTables& t, double& diff) {
  double total = 0;
  for (int c = 10; c <= 24; c += 2) {
    const long input = CheckedCode(WholeNumber(vb::Val(g.TextMatrix(0, c))));
    const double q = Num(g, r, c - 1);
    double amount = 0;
    AddCappedInput(t, input, q, amount, diff);
    SetNumberOrEmpty(g, r, c, amount);
    total += Num(g, r, c);
  }
  return total;
}

bool PricedInYuan(const ResourceTables& t, long code) { return text::Trim(t.ResourceUnit[code]) == "元"; }

// The shift's budget price from its three parts (to cents when `rounded`; a machine priced in 元
// keeps what was typed, or 1), its difference, and the three prices into the tables.
void StoreShiftPrice(grid::Grid& g, int r, long code, double diff, bool rounded, ResourceTables& t);

// One machine row priced: the whole grid (`wholeGrid`) takes the adjusted first-class cost to cents
// and rounds the budget price, the single-row recompute keeps three places and the unrounded sum.
void PriceShiftRow(grid::Grid& g, int r, long code, bool wholeGrid, ResourceTables& t) {
  double diff = 0;
  const double total = PriceInputs(g, r, t, diff);
  SetNumberOrEmpty(g, r, g2::SecondClass, Rounded(total, 3));
  SetNumberOrEmpty(g, r, g2::FixedAdjusted, Rounded(Num(g, r, g2::FixedCost) * t.FixedCostFactor, wholeGrid ? 2 : 3));
  StoreShiftPrice(g, r, code, diff, wholeGrid, t);
}

void StoreShiftPrice(grid::Grid& g, int r, long code, double diff, bool rounded, ResourceTables& t) {
  if (!PricedInYuan(t, code)) {
    const double sum = Num(g, r, g2::RoadTax) + Num(g, r, g2::FixedAdjusted) + Num(g, r, g2::SecondClass);
    SetNumberOrEmpty(g, r, g2::Budget, rounded ? Rounded(sum, 2) : sum);
  } else if (Num(g, r, g2::Budget) == 0) {
    g.SetTextMatrix(r, g2::Budget, "1");
  }
  t.ResourceLimitPrice[code] = Num(g, r, g2::Limit);
  t.ResourceBudgetPrice[code] = Num(g, r, g2::Budget);
  SetNumberOrEmpty(g, r, g2::Difference, diff != 0 ? Rounded(diff, 2, 0.5001) : 0);
  t.OverLimitDifference[code] = diff;
}

}  // namespace

void PriceMachineShifts(grid::Grid& g, ResourceTables& t) {
  for (const ShiftInput& input : kShiftInputTable) {
    const std::string label = std::string(input.label) + vb::CStr(t.ResourceBudgetPrice[input.code]);
    g.SetTextMatrix(0, input.quantityCol, label);
    g.SetTextMatrix(0, input.quantityCol + 1, label);
  }
  const int last = g.Rows() - 1;
  for (int r = g2::FirstRow; r <= last; ++r) {
    const long code = CodeAt(g, r, g2::Code);
    if (code >= 1000 && code <= 2500) PriceShiftRow(g, r, code, true, t);
    ColourBudget(g, r);
  }
}

void RepriceMachineRow(grid::Grid& g, int r, int col, ResourceTables& t) {
  const long code = CodeAt(g, r, g2::Code);
  if (col != 0 && code >= 1000 && code <= 2499) PriceShiftRow(g, r, code, false, t);
  ColourBudget(g, r);
}

std::string MachineCompositionText(const grid::Grid& g, int r) {
  std::string text = vb::Str(static_cast<double>(CodeAt(g, r, g2::Code))) + "," + g.TextMatrix(r, g2::FixedCost);
  for (const ShiftInput& input : kShiftInputTable) {
    if (Num(g, r, input.quantityCol) == 0) continue;
    text += "," + std::to_string(input.code) + "," + g.TextMatrix(r, input.quantityCol);
  }
  return text;
}

void PutMachineInputs(grid::Grid& g, int r, const std::string& line) {
  const std::vector<std::string> f = SplitRecord(text::Trim(line), Splitter::Fields20);
  g.SetTextMatrix(r, g2::FixedCost, vb::CStr(FieldNumber(FieldOf(f, 2))));
  for (std::size_t i = 3; i + 1 <= 20; i += 2) {
    const long code = WholeNumber(FieldOf(f, i));
    if (code == -1) break;
    if (const ShiftInput* input = ShiftInputOf(code))
      g.SetTextMatrix(r, input->quantityCol, vb::CStr(FieldNumber(FieldOf(f, i + 1))));
  }
}

}  // namespace hyd::pricing
