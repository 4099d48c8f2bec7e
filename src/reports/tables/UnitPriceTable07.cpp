// Table 07, the budget unit prices of labour, materials, machines and composite items: every code
// of the price tables that has a budget price, in code order, two resources to a report row (30
// down the left half, the next 30 down the right half, then the next sheet), each with its code,
// price and a remark of its limit price, price difference or road tax.
#include <algorithm>
#include <array>
#include <string>

#include "calc/CalcCells.h"
#include "mainwindow/HydBudget.h"
#include "platform/vb/Format.h"
#include "quota/ResourceKinds.h"
#include "reports/tables/EstimateTables.h"
#include "reports/tables/TableFrame.h"
#include "reports/window/ReportSheets.h"
#include "reports/window/frmdywj.h"

namespace hyd::tables {
namespace {

// One half; the right half (columns 6 to 11) repeats it.
constexpr std::array<ColumnSpec, 12> kColumns{{
    {"序 号", 700, kCentre},
    {"名          称", 3000, kLeft},
    {"单 位", 700, kCentre},
    {"代 号", 700, kCentre},
    {"预算金额(元)", 1200, kCentre},
    {"备 注", 700, kCentre},
    {"序 号", 700, kCentre},
    {"名          称", 3000, kLeft},
    {"单 位", 700, kCentre},
    {"代 号", 700, kCentre},
    {"预算金额(元)", 1200, kCentre},
    {"备 注", 700, kCentre},
}};

constexpr int kHalfCols = 6, kRowsPerBlock = 30;
constexpr int kPriceCol = 4;
constexpr const char* kAmount = "####0.00######";

std::string Amount(double v) { return vb::Format(v, kAmount); }

using quota::IsMachine;
using quota::IsMix;
// Labour shows its limit price as materials do.
bool IsMaterialOrComposite(long code) { return quota::IsLabour(code) || quota::IsMaterialOrComposite(code); }

// The remark of a listed code; a later rule that applies replaces an earlier one.
std::string Remark(const ResourceTables& t, long code) {
  std::string remark;
  if (IsMaterialOrComposite(code)) {
    const double extra = t.ExtraPriceDifference[code], limit = t.ResourceLimitPrice[code];
    if (extra != 0 && limit != 0) remark = "补差:" + Amount(extra) + "/限价:" + Amount(limit) + "元";
    else if (extra != 0) remark = "补差:" + Amount(extra) + "元";
    else if (limit != 0) remark = "限价:" + Amount(limit) + "元";
  }
  if (IsMix(code) && t.OverLimitDifference[code] != 0) remark = "补差:" + Amount(t.OverLimitDifference[code]) + "元";
  if (IsMachine(code)) {
    const double tax = t.MachineRoadTax[ResourceTables::MachineIndex(code)];
    const double over = t.OverLimitDifference[code];
    // The test is on the difference as stored, the text shows it to cents.
    const std::string d = Amount(Cents(over));
    if (tax != 0 && over != 0) remark = "养税:" + Amount(tax) + "/补差:" + d + "元";
    else if (tax != 0) remark = "养税:" + Amount(tax) + "元";
    else if (over != 0) remark = "补差:" + d + "元";
  }
  return remark;
}

// The report row and first column of resource n (from 1): blocks of 30 alternate between the
// left and the right half, two blocks to a sheet.
struct Place {
  int row, col;
};
Place PlaceOf(int n) {
  const int block = (n - 1) / kRowsPerBlock + 1;
  return {n - kRowsPerBlock * (block / 2), block % 2 == 1 ? 0 : kHalfCols};
}

}  // namespace

void BuildTable07(frmdywj& w) {
  RunTrapped(w, "表07发生错误，请点击计算按钮后再预览或打印", [&] {
    const ResourceTables& t = Pub(w).ResourceTables;
    grid::Grid& g = w.VSFlexGrid1;
    SetTitle(w, "人工、材料、机械单价汇总表");
    LayOut(g, 2, kColumns, 1);
    // This table keeps each cell on one line, in shorter rows than the frame's.
    g.SetRowHeight(0, 500);
    g.SetRowHeightMin(350);
    g.SetWordWrap(false);

    int n = 0, lastRow = 0;
    for (long code = 1; code <= 6000; ++code) {
      const double price = t.ResourceBudgetPrice[code];
      if (price == 0) continue;
      const Place at = PlaceOf(++n);
      if (at.row >= g.Rows()) g.SetRows(at.row + 1);
      lastRow = std::max(lastRow, at.row);
      g.SetTextMatrix(at.row, at.col, std::to_string(n));
      g.SetTextMatrix(at.row, at.col + 1, t.ResourceName[code]);
      g.SetTextMatrix(at.row, at.col + 2, t.ResourceUnit[code]);
      g.SetTextMatrix(at.row, at.col + 3, std::to_string(t.ResourceCodes[code]));
      g.SetTextMatrix(at.row, at.col + 4, Amount(price));
      g.SetTextMatrix(at.row, at.col + 5, Remark(t, code));
    }
    // Ends at the last row a resource was placed in, whether or not its left name is empty, so
    // that no listed resource is cut off.
    g.SetRows(lastRow > 0 ? lastRow + 1 : 2);

    const bool formatted = FormatTicked(w);
    // Every price with as many decimals as the most precise one needs (at least two), so that a
    // calculated price such as 95.514 keeps its figures and the column still reads as one.
    int decimals = 2;
    for (int r = 1; r < g.Rows(); ++r)
      for (int c : {kPriceCol, kPriceCol + kHalfCols}) {
        const grid::TextRef cell = g.TextMatrix(r, c);
        if (const std::size_t point = cell.find('.'); point != std::string::npos)
          decimals = std::max(decimals, static_cast<int>(cell.size() - point - 1));
      }
    decimals = std::min(decimals, 7);
    for (int r = 1; r < g.Rows(); ++r)
      for (int c : {kPriceCol, kPriceCol + kHalfCols}) {
        std::string cell = g.TextMatrix(r, c);
        if (formatted) cell = Formatted(cell, "#,###,##0.00");
        else if (!cell.empty()) cell = calc::FixedText(Value(cell), decimals);
        g.SetTextMatrix(r, c, ZeroEmptied(cell));
      }
    CountSheets(w, SheetRuleOf(7)->RowsPerSheet);
  });
}

}  // namespace hyd::tables
