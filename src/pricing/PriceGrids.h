#pragma once
// The columns of the price window's grids and the small rules every price procedure shares:
// how a cell is read and written, the budget-price colour and the capped pricing of an input.
#include <array>
#include <string>
#include <string_view>

#include "platform/grid/Grid.h"
#include "quota/ResourceTables.h"

namespace hyd::pricing {

// Labour and materials (VSFlexGrid1), from row 1.
namespace g1 {
inline constexpr int Serial = 0, Name = 1, Code = 2, Unit = 3, Limit = 4, Budget = 5, Extra = 6, Takes = 7,
                     Main = 8, Cols = 9;
}

// Machine shifts (VSFlexGrid2), from row 2.
namespace g2 {
inline constexpr int Serial = 0, Name = 1, Code = 2, Unit = 3, Limit = 4, Budget = 5, RoadTax = 6,
                     FixedCost = 7, FixedAdjusted = 8, FirstInput = 9, SecondClass = 25, Difference = 26,
                     Cols = 27, FirstRow = 2;
}

// Prices of a price file (VSFlexGrid3), from row 1.
namespace g3 {
inline constexpr int Serial = 0, Name = 1, Code = 2, Unit = 3, Limit = 4, Budget = 5, Cols = 6;
}

// Concrete and mortar mixes (VSFlexGrid4), from row 1. A mix line holds up to nine material
// pairs, so the grid gives each of them its own two columns and keeps the price and the
// difference after them: no component ever shares a cell with the price.
namespace g4 {
inline constexpr int Serial = 0, Code = 1, Name = 2, FirstPair = 3, Pairs = 9, Price = 21, Difference = 22,
                     Cols = 23;
inline constexpr int CodeCol(int pair) { return FirstPair + 2 * pair; }  // pair 0..8
}

// The eight inputs of a machine shift, in column order.
struct ShiftInput {
  long code;
  std::string_view label;
  int quantityCol;  // the amount stands in the next column
};
inline constexpr std::array<ShiftInput, 8> kShiftInputTable{{
    {2, "2)人工:", 9},
    {92, "92)汽油:", 11},
    {91, "91)柴油:", 13},
    {500, "500)电:", 15},
    {501, "501)风:", 17},
    {502, "502)水:", 19},
    {98, "98)煤:", 21},
    {300, "300)木柴:", 23},
}};
// The shift input of that resource code, or null.
const ShiftInput* ShiftInputOf(long code);

inline constexpr int32_t kAboveLimitColor = 192;      // RGB(192, 0, 0)
inline constexpr int32_t kBelowLimitColor = 32768;    // RGB(0, 128, 0)
inline constexpr int32_t kCurrentRowColor = 16707546; // RGB(218, 239, 254)
inline constexpr int32_t kCurrentMarkColor = 8438015; // RGB(255, 192, 128)

// A cell as a number (empty or non-numeric text reads 0) and as a code (halves to even).
double Num(const grid::Grid& g, int r, int c);
long CodeAt(const grid::Grid& g, int r, int c);
// A number in a cell as its plain text ("0.5"), the cell left empty for 0.
void SetNumberOrEmpty(grid::Grid& g, int r, int c, double x);
// The marks of the current cell: its row from column 1 on (for rows firstRow..Rows-1), its fixed
// cell and the caption cells of its column; `on` false gives them the grid's own colour again.
void MarkCurrentCell(grid::Grid& g, int row, int col, int firstRow, int captionRows, bool on);
// The colour of a budget price against its limit price.
int32_t PriceColor(double limit, double budget);

// One input of a priced whole (a machine shift, a mix): q units at the budget price, but at the
// limit price where a limit other than 0 lies below the budget price, the rest going into the
// price difference.
void AddCappedInput(const ResourceTables& t, long code, double q, double& price, double& difference);

// Int(x × 10^n + c) / 10^n.
double Rounded(double x, int places, double c = 0.50001);

// The resource code of a cell, checked against the tables' bounds (error 9 outside them).
long CheckedCode(long code);

}  // namespace hyd::pricing
