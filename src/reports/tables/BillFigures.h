#pragma once
// The figures of a bill of quantities that several tender tables print: its parts with their
// amounts as 附02 adds them up, and the closing figures from a list total to the tender price as
// 附02's layout 3 lists them. 附02, the cover, 附01 and 附01's workbook all take the tender price
// from here, so that one figure stands under 投标价 and 工程造价 wherever it is printed.
#include <map>
#include <string>
#include <vector>

#include "platform/grid/Grid.h"

namespace hyd::tables {

// A part of the bill: the worksheet row of its head (a row of level 1; row 1 in a free table
// whose first rows have none) and its amount.
struct BillPart {
  int headRow = 0;
  double amount = 0;
};
// An amount as the tender tables print it: to the cent when `cents` (保留2位小数), else in whole yuan.
double TenderAmount(double x, bool cents);
// A priced item's amount: its quantity × its unit price as printed, to the cent as the worksheet
// holds it, then as the tables print it. Every table takes an item's amount from here, so that
// one item has one amount on every table and in the tender price.
double BillItemAmount(double quantity, double unitPrice, bool cents);
// The all-risks premium, `perMille` of the priced items `base`: to the cent as the worksheet
// holds it, then as the tables print it.
double InsuranceAmount(double base, double perMille, bool cents);

// The lines 附01's windowed layouts print below the chapters for the day work and the contingency
// of the tender price: their flags in the report grid's column 判断 (8).
inline constexpr double kDayWorkLineFlag = 9011, kContingencyLineFlag = 9015;
bool IsTenderLine(const grid::Grid& bill, int r);

// Unit prices in place of the worksheet's, by worksheet row (those edited in the report window).
using UnitPriceEdits = std::map<int, double>;

struct BillParts {
  std::vector<BillPart> parts;
  double total = 0;  // the sum of the parts, unrounded
};
// The parts of worksheet `ws` down to its list total (RowId 8): each priced item (a lowest item,
// followed by a quota row, or a "DJ" row) and insurance row of a level above 1 adds its printed
// amount to its part, rounded to whole yuan unless `cents`; the all-risks premium is its rate in
// per mille of the priced items of the whole bill. With `edits` the edited rows are priced at
// quantity × the edited price, the premium's base with them.
BillParts BillPartsOf(const grid::Grid& ws, bool freeTable, bool cents, const UnitPriceEdits& edits = {});
// The unit price of worksheet row `row` as the tables print it: as edited in the report window, or
// the worksheet's text.
double UnitPriceOf(const grid::Grid& ws, int row, const UnitPriceEdits& edits);
std::string UnitPriceText(const grid::Grid& ws, int row, const UnitPriceEdits& edits);
// Quantity × unit price (as edited) of a priced item, or its stored amount when either is 0.
double PricedItemAmount(const grid::Grid& ws, int row, const UnitPriceEdits& edits, bool cents);
// The priced items of the whole bill to the cent: the all-risks premium's base.
double PricedItemsBase(const grid::Grid& ws, const UnitPriceEdits& edits);

// The day work's total (the worksheet row `dayWorkRow`, RowId 11) as the tables print it: the sum
// of its three lines below (labour, materials, machines) each rounded as printed, so that 附10's
// total adds its lines and 附01, 附02 and 附10 print one figure; the row's own amount when the
// lines are empty.
double DayWorkTotal(const grid::Grid& ws, int dayWorkRow, bool cents);

// The closing figures below a list total, each rounded as 附02 prints it (to cents when `cents`,
// else to whole yuan).
struct BillClosing {
  bool standardRows = false;       // a bill ending in its closing rows (RowId 8 to 16)
  double list = 0;                 // the list total
  double provisional = 0;          // the provisional sums the list holds (RowId 9)
  double listLessProvisional = 0;  // RowId 10
  double dayWork = 0;              // RowId 11
  bool contingencySet = false;     // RowId 15 holds a method (1 a sum, 2 a percentage)
  double contingency = 0;          // RowId 15
  double tender = 0;               // the tender price: list + day work + contingency
  int dayWorkRow = 0, contingencyRow = 0;  // their worksheet rows (RowId 11 and 15), 0 without
};
// A free table has no closing rows: its tender price is its list total to the cent. A bill whose
// last row is not its tender-price row (RowId 16) has none either: its tender price is the list.
BillClosing BillClosingOf(const grid::Grid& ws, bool freeTable, double listTotal, bool cents);

}  // namespace hyd::tables
