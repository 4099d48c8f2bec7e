// 附07 单价分析表（03表分项）: one work item a sheet, its quota rows split into labour, material and
// machine cost, the combined fee as an amount and a rate, the total and the unit price, with the
// item itself as the summary line above them.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "reports/tables/AnalysisFrame.h"
#include "reports/tables/AnalysisTables.h"
#include "reports/tables/BillFigures.h"
#include "reports/tables/RowPricing.h"
#include "reports/tables/TableFrame.h"
#include "reports/tables/WholeYuanTotals.h"
#include "reports/window/frmdywj.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {
namespace {

namespace col = worksheet_columns;

constexpr std::array<ColumnSpec, 13> kColumns{{
    {"清单编号", 900, kCentre},    {"项目名称", 4500, kLeft},     {"单位", 1200, kCentre},
    {"工程量", 1200, kCentre},     {"人工费", 1200, kCentre},     {"材料费", 1200, kCentre},
    {"机械使用费", 1200, kCentre}, {"工料机合计", 1200, kCentre}, {"综合费率（%）", 1200, kCentre},
    {"综合费（元）", 1200, kCentre}, {"合计（元）", 1200, kCentre}, {"单价（元）", 1200, kCentre},
    {"", 0, kCentre},
}};

// Columns 8 to 11 of a line from its direct works cost in column 7 and its total T: the unit price
// on the quantity in column 3, the total from the rounded unit price, the combined fee and its rate.
// A bill's item line takes `billPrice`, its unit price as the bill prints it, in place of T / q.
void WriteTotals(grid::Grid& g, int r, double T, bool totalWhenNoPrice, const double* billPrice = nullptr) {
  const double q = Value(g.TextMatrix(r, 3));
  const double price = billPrice ? *billPrice : q != 0 ? Cents(T / q) : 0;
  g.SetTextMatrix(r, 11, q != 0 && price != 0 ? Plain(price) : std::string());
  double total = BillItemAmount(q, Value(g.TextMatrix(r, 11)), false);
  if (totalWhenNoPrice && T != 0 && total == 0) total = vb::Int(T + 0.50001);
  g.SetTextMatrix(r, 10, Plain(total));
  const double direct = Value(g.TextMatrix(r, 7));
  const double fee = Value(g.TextMatrix(r, 10)) - direct;
  g.SetTextMatrix(r, 9, Plain(fee));
  g.SetTextMatrix(r, 8, FeeRateText(fee, direct));
}

// A line's labour, material, machine and 工料机合计 in whole yuan, adding up across: 工料机合计
// rounded, shared out over the three (each its own rounded down or up); each rounded alone where
// 工料机合计 is more than its three.
std::array<double, 4> WholeDirect(double L, double M, double J, double D) {
  const std::array<double, 3> xs{L, M, J};
  std::array<double, 3> s;
  if (std::fabs(L + M + J - D) < 0.05 && SharedOutWholeYuan(WholeYuan(D), xs, s))
    return {s[0], s[1], s[2], s[0] + s[1] + s[2]};
  return {WholeYuan(L), WholeYuan(M), WholeYuan(J), WholeYuan(D)};
}

void WriteDirect(grid::Grid& g, int r, const std::array<double, 4>& figures) {
  for (int k = 0; k < 4; ++k) g.SetTextMatrix(r, 4 + k, Plain(figures[static_cast<std::size_t>(k)]));
}

void BuildPage(frmdywj& w) {
  const grid::Grid& ws = Worksheet(w);
  grid::Grid& g = w.VSFlexGrid1;
  LayOut(g, 2, kColumns, 1);
  g.SetRowHeight(0, 400);
  const std::string& wanted = w.Combo8.Text();
  int n = 2;
  RowPricing pricing(w);
  int lastCosted = -1;
  for (int r = 1; r < ws.Rows(); ++r) {
    if (ItemEntryOf(ws, r) != wanted) continue;
    pricing.SetFactorsFrom(ws.TextMatrix(r, col::QuotaQuantity));
    double T = 0;
    std::array<double, 4> printed{};  // the sums of the lines' printed direct figures
    int c = r;
    for (;; ++c) {
      if (QuotaValue(ws, c) > 10000) {
        const RowCostResult& cost = pricing.Cost(c);
        lastCosted = c;
        g.SetRows(n + 1);
        g.SetTextMatrix(n, 0, ws.TextMatrix(c, col::QuotaNumber));
        g.SetTextMatrix(n, 1, text::Trim(ws.TextMatrix(c, col::Name)));
        g.SetTextMatrix(n, 2, ws.TextMatrix(c, col::Unit));
        g.SetTextMatrix(n, 3, ws.TextMatrix(c, col::Quantity));
        const std::array<double, 4> line =
            WholeDirect(cost.RowLabourCost, cost.RowMaterialCost, cost.RowMachineCost, cost.RowDirectWorksCost);
        WriteDirect(g, n, line);
        WriteTotals(g, n, cost.RowInstallTotal, false);
        for (std::size_t k = 0; k < 4; ++k) printed[k] += line[k];
        T += cost.RowInstallTotal;
        ++n;
      }
      if (c + 1 >= ws.Rows() || QuotaValue(ws, c + 1) < 10000) break;
    }
    g.SetTextMatrix(1, 0, text::Trim(ws.TextMatrix(r, col::ItemNumber)));
    g.SetTextMatrix(1, 1, ws.TextMatrix(r, col::Name));
    g.SetTextMatrix(1, 2, ws.TextMatrix(r, col::Unit));
    g.SetTextMatrix(1, 3, ws.TextMatrix(r, col::Quantity));
    // The item's direct figures are the sums of its lines' printed ones.
    WriteDirect(g, 1, printed);
    // A bill's item at its unit price as the bill prints it (as edited in the report window).
    const double billPrice = UnitPriceOf(ws, r, w.EditedUnitPrices);
    WriteTotals(g, 1, T, true, Pub(w).ProjectState.ProjectKind == 3 ? &billPrice : nullptr);
    g.SetCell(grid::CellBackColor, 1, 1, 1, 11, kItemLineGreen);
    r = c;
    Pub(w).ProjectState.CostRow = ws.Rows();
  }
  if (lastCosted > 0) {
    pricing.Finish(lastCosted);
    Pub(w).ProjectState.CostRow = ws.Rows();
  }
  g.SetRows(n);
  FinishNumbers(g, 0, n - 1, 3, 11);
  for (int c = 0; c < g.Cols(); ++c) g.SetColAlignment(c, c == 1 ? kLeft : kCentre);
  ShowSheet(w, SheetOfEntry(w.Combo8));
}

}  // namespace

void BuildTableA07Sheet(frmdywj& w) {
  // A page that fails says so once, rather than looking complete with lines missing.
  RunTrapped(w, "在写入数据时出错，请再试试。", "信息提示", [&] { BuildPage(w); });
}

void BuildTableA07(frmdywj& w) {
  try {
    const grid::Grid& ws = Worksheet(w);
    ListItemsWithQuotas(ws, w.Combo8);
    w.VSFlexGrid1.Clear();
    SetTitles(w, "单 价 分 析 表", "单  价  分  析  表");
    BuildTableA07Sheet(w);
    const int entries = w.Combo8.ListCount();
    w.SetSheetLabels(1, entries > 0 ? entries : 1);
  } catch (const std::exception&) {
    w.NoteBuildFailure();
    w.GetHost().MsgBox("单价分析表，请点击计算按钮后再预览或打印" + vb::Str(Pub(w).ProjectState.CostRow), ui::kOkOnly,
                       ui::kInformation, "问题提示");
  }
}

}  // namespace hyd::tables
