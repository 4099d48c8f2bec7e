// 附07 单价分析表（03表分项）: one work item a sheet, its quota rows split into labour, material and
// machine cost, the combined fee as an amount and a rate, the total and the unit price, with the
// item itself as the summary line above them.
#include <array>
#include <string>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "reports/tables/AnalysisFrame.h"
#include "reports/tables/AnalysisTables.h"
#include "reports/tables/BillFigures.h"
#include "reports/tables/RowPricing.h"
#include "reports/tables/TableFrame.h"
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
    double L = 0, M = 0, J = 0, D = 0, T = 0;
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
        g.SetTextMatrix(n, 4, Whole(cost.RowLabourCost));
        g.SetTextMatrix(n, 5, Whole(cost.RowMaterialCost));
        g.SetTextMatrix(n, 6, Whole(cost.RowMachineCost));
        g.SetTextMatrix(n, 7, Whole(cost.RowDirectWorksCost));
        WriteTotals(g, n, cost.RowInstallTotal, false);
        L += cost.RowLabourCost;
        M += cost.RowMaterialCost;
        J += cost.RowMachineCost;
        D += cost.RowDirectWorksCost;
        T += cost.RowInstallTotal;
        ++n;
      }
      if (c + 1 >= ws.Rows() || QuotaValue(ws, c + 1) < 10000) break;
    }
    g.SetTextMatrix(1, 0, text::Trim(ws.TextMatrix(r, col::ItemNumber)));
    g.SetTextMatrix(1, 1, ws.TextMatrix(r, col::Name));
    g.SetTextMatrix(1, 2, ws.TextMatrix(r, col::Unit));
    g.SetTextMatrix(1, 3, ws.TextMatrix(r, col::Quantity));
    g.SetTextMatrix(1, 4, Whole(L));
    g.SetTextMatrix(1, 5, Whole(M));
    g.SetTextMatrix(1, 6, Whole(J));
    g.SetTextMatrix(1, 7, Whole(D));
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
