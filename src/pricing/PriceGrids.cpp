/*
 * Holds the cell, colour and pricing rules shared by the price window's grids. Cells are read as
 * numbers or codes, an input is charged at no more than its limit price, and results go back as
 * plain text.
 */
#include "pricing/PriceGrids.h"

#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "quota/FieldNumbers.h"

namespace hyd::pricing {

const ShiftInput* ShiftInputOf(long code) {
  for (const ShiftInput& input : kShiftInputTable)
    if (input.code == code) return &input;
  return nullptr;
}

double Num(const grid::Grid& g, int r, int c) { return vb::Val(g.TextMatrix(r, c)); }

long CodeAt(const grid::Grid& g, int r, int c) { return WholeNumber(Num(g, r, c)); }

void SetNumberOrEmpty(grid::Grid& g, int r, int c, double x) {
  g.SetTextMatrix(r, c, x == 0 ? std::string() : vb::CStr(x));
}

void MarkCurrentCell(grid::Grid& g, int row, int col, int firstRow, int captionRows, bool on) {
  // Caption rows fail this test, so only their marks below are painted; a negative row or column
  // means there is none to paint.
  if (row >= firstRow && row <= g.Rows() - 1)
    g.SetCell(grid::CellBackColor, row, 1, row, g.Cols() - 1, on ? kCurrentRowColor : 0);
  if (row >= 0) g.SetCell(grid::CellBackColor, row, 0, on ? kCurrentMarkColor : 0);
  if (col >= 0) g.SetCell(grid::CellBackColor, 0, col, captionRows - 1, col, on ? kCurrentMarkColor : 0);
}

int32_t PriceColor(double limit, double budget) {
  if (budget > limit) return kAboveLimitColor;
  if (budget < limit) return kBelowLimitColor;
  return 0;
}

void AddCappedInput(const ResourceTables& t, long code, double q, double& price, double& difference) {
  const double limit = t.ResourceLimitPrice[code];
  const double budget = t.ResourceBudgetPrice[code];
  // Two units with limit 5 and budget 7 add 10 to the price and 4 to the difference; with limit 0,
  // meaning no limit, they add 14 and nothing.
  if (limit != 0 && budget - limit > 0) {
    price += q * limit;
    difference += (budget - limit) * q;
  } else {
    price += q * budget;
  }
}

double Rounded(double x, int places, double c) { return vb::RoundUp(x, places, c); }

long CheckedCode(long code) {
  if (!ResourceTables::IsCode(code)) throw vb::Error(9);
  return code;
}

}  // namespace hyd::pricing
