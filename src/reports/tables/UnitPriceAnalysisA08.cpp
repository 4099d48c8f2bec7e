// 附08 单价分析表（08表合计）: one priced item a sheet, the resources its quota rows consume for
// the item's whole quantity, and the cost ladder of the item's summed row costs.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Array.h"
#include "platform/vb/Format.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "reports/tables/AnalysisFrame.h"
#include "reports/tables/AnalysisTables.h"
#include "reports/tables/BillFigures.h"
#include "reports/tables/FeeLadder.h"
#include "reports/tables/RowPricing.h"
#include "reports/tables/TableFrame.h"
#include "reports/window/ResourceTotalsWalk.h"
#include "reports/window/frmdywj.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {
namespace {

namespace col = worksheet_columns;

// The cost ladder, the sheet's last rows: 工料机合计, every fee step, 建筑安装工程费.
constexpr int kLadderRows = 10;

// The sheet code addresses these columns by index. The ladder rows reuse column 3 for a step's
// percentage and column 4 for the amount it is taken on.
constexpr std::array<ColumnSpec, 7> kColumns{{
    {"代号", 900, kCentre},
    {"工料机名称", 4500, kLeft},
    {"单位", 1000, kCentre},
    {"数量", 1200, kCentre},
    {"单价", 1400, kCentre},
    {"合计（元）", 1500, kCentre},
    {"备注", 1000, kCentre},
}};

double At(const grid::Grid& ws, int r, int c) { return Value(ws.TextMatrix(r, c)); }

// Sums field by field, so a cost left out here would stay at zero in the item's totals and in the
// ladder worked out from them.
void AddCosts(RowCostResult& sum, const RowCostResult& row) {
  sum.RowDirectWorksCost += row.RowDirectWorksCost;
  sum.RowMeasuresFee += row.RowMeasuresFee;
  sum.RowSiteFee += row.RowSiteFee;
  sum.RowQuotaDirectCost += row.RowQuotaDirectCost;
  sum.RowDirectCost += row.RowDirectCost;
  sum.RowIndirectFee += row.RowIndirectFee;
  sum.RowNewFee += row.RowNewFee;
  sum.RowProfit += row.RowProfit;
  sum.RowTax += row.RowTax;
  sum.RowInstallTotal += row.RowInstallTotal;
  sum.RowPriceDifference += row.RowPriceDifference;
}

// The percentage a of b to three decimals, "" when b is 0.
std::string Rate(double a, double b) {
  if (b == 0) return {};
  // The rounding falls on the percentage, not on the ratio: 1 of 3 gives 33.333, not 33.3.
  return Short(Thousandths(a / b * 100)) + " %";
}

// Builds one sheet per object, since sums_ is only ever added to. Price gathers costs and
// quantities, WriteLines prints them and may rescale the costs, and WriteLadder then reads those
// same costs from the window's ItemCostTotals, so the order of the steps matters.
class A08Sheet {
 public:
  explicit A08Sheet(frmdywj& w) : w_(w), pub_(Pub(w)), ws_(Worksheet(w)), g_(w.VSFlexGrid1), sums_(0, 6010) {}

  void Build() {
    LayOut(g_, 11, kColumns, 1);
    g_.SetRowHeight(0, 400);
    RowCostResult& totals = w_.ItemCostTotals;
    // The ladder of a sheet without an item shows nothing, not the item analysed before it.
    totals = RowCostResult{};
    const int itemRow = FindItem();
    int lines = 0;
    if (itemRow > 0) {
      Price(itemRow);
      lines = WriteLines(itemRow);
    }
    const int m = 2 + lines;
    // Row 0 is the header and row 1 the item, so m is the first free row. The ladder needs ten
    // rows below that: 22 resources give m = 24 and 34 rows, 23 give m = 25 and 66 rows, and 55
    // give m = 57 and 68 rows.
    g_.SetRows(m <= 34 - kLadderRows ? 34 : m <= 66 - kLadderRows ? 66 : m + kLadderRows + 1);
    // Needs the final row count, because the ladder is placed by counting back from the last row.
    WriteLadder();
    CleanUp();
    for (int c = 0; c < g_.Cols(); ++c) g_.SetColAlignment(c, c == 1 ? kLeft : kCentre);
    ShowSheet(w_, SheetOfEntry(w_.Combo9));
  }

 private:
  int FindItem() const {
    const std::string& wanted = w_.Combo9.Text();
    for (int r = 1; r < ws_.Rows(); ++r)
      if (ItemEntryOf(ws_, r) == wanted) return r;
    // Row 0 is never searched, so 0 can stand for no match; Build then prices nothing and writes
    // no lines.
    return 0;
  }

  void Price(int itemRow) {
    RowPricing pricing(w_);
    pricing.SetFactorsFrom(ws_.TextMatrix(itemRow, col::QuotaQuantity));
    int lastPriced = -1;
    ResourceTotalsWalk totals(w_);
    // Starts at the item's own row and stops before the next row whose quota number is below
    // 10000, so an item without quota rows ends after one pass.
    for (int r = itemRow;; ++r) {
      // One test governs both the costs and the resources, so the ladder and the resource lines
      // cover the same rows.
      if (At(ws_, r, col::QuotaNumber) > 10000 && At(ws_, r, col::BuildInstallCost) != 0) {
        AddCosts(w_.ItemCostTotals, pricing.Cost(r));
        lastPriced = r;
        totals.Total(r);
        // The walk reports failure through a flag; throwing here stops the sheet before incomplete
        // quantities are added or printed.
        if (w_.ResourceTotalsFailed) throw vb::Error(vb::kSubscriptOutOfRange);
        w_.ItemResourceTotals.AddInto(sums_);
      }
      if (r + 1 >= ws_.Rows() || At(ws_, r + 1, col::QuotaNumber) < 10000) break;
    }
    if (lastPriced > 0) pricing.Finish(lastPriced);
    pub_.ProjectState.CostRow = ws_.Rows();
  }

  // Returns the number of resource rows written, from which Build sizes the grid.
  int WriteLines(int itemRow) {
    const RowCostResult& t = w_.ItemCostTotals;
    g_.SetCell(grid::CellBackColor, 1, 1, 1, 6, kItemLineGreen);
    g_.SetTextMatrix(1, 0, text::Trim(ws_.TextMatrix(itemRow, col::ItemNumber)));
    g_.SetTextMatrix(1, 1, ws_.TextMatrix(itemRow, col::Name));
    g_.SetTextMatrix(1, 2, ws_.TextMatrix(itemRow, col::Unit));
    g_.SetTextMatrix(1, 3, ws_.TextMatrix(itemRow, col::Quantity));
    const double q = Value(g_.TextMatrix(1, 3));
    // A bill's item as the bill prints it: its unit price (as edited in the report window) and
    // quantity × that price.
    const bool bill = pub_.ProjectState.ProjectKind == 3;
    const double price = bill ? UnitPriceOf(ws_, itemRow, w_.EditedUnitPrices) : q != 0 ? Cents(t.RowInstallTotal / q) : 0;
    // Outside a bill the amount is the cost total itself, not quantity × printed price: a total of
    // 1000 on quantity 3 prints 333.33 and 1000, not 999.99.
    g_.SetTextMatrix(1, 5, Plain(bill ? PricedItemAmount(ws_, itemRow, w_.EditedUnitPrices, true) : Cents(t.RowInstallTotal)));
    g_.SetTextMatrix(1, 4, q != 0 && price != 0 ? Plain(price) : std::string());
    // A price edited in the report window: every cost of the sheet scaled to end at it.
    double scale = 1;
    // Edited prices are keyed by worksheet row. The comparison is in cents, so an edit equal to
    // the calculated price leaves the scale at 1.
    if (bill && w_.EditedUnitPrices.count(itemRow) != 0 && q != 0 && t.RowInstallTotal != 0 &&
        Cents(t.RowInstallTotal / q) != price) {
      // A total of 1000 on quantity 4 gives 250; edited to 275, the scale is 1.1. It must be
      // worked out before ScaleCosts, because t refers to the very totals being scaled.
      scale = price / (t.RowInstallTotal / q);
      ScaleCosts(w_.ItemCostTotals, scale);
    }
    const ResourceTables& res = pub_.ResourceTables;
    int r = 2, lines = 0;
    for (long c = 1; c <= 6000; ++c) {
      const double s = sums_[c];
      if (s == 0) continue;
      // Labour at its budget price, as the costing prices it; the others at the limit price
      // when they lie above it, the excess reaching the sheet through 材料补差.
      const double limit = res.ResourceLimitPrice[c], budget = res.ResourceBudgetPrice[c];
      // With a limit of 300 and a budget price of 350, codes 1 to 9 take 350 and the others 300; a
      // limit of 0 means none applies.
      const double p = limit > 0 && budget > limit && (c < 1 || c > 9) ? limit : budget;
      g_.SetTextMatrix(r, 0, std::to_string(res.ResourceCodes[c]));
      g_.SetTextMatrix(r, 1, res.ResourceName[c]);
      g_.SetTextMatrix(r, 2, res.ResourceUnit[c]);
      g_.SetTextMatrix(r, 3, Plain(Thousandths(s)));
      // Only the price is scaled; the quantity consumed stays as summed.
      g_.SetTextMatrix(r, 4, Plain(scale != 1 ? Cents(p * scale) : p));
      // Uses the printed price but the unrounded quantity: 1.2346 at 1000 prints quantity 1.235
      // and amount 1234.6.
      g_.SetTextMatrix(r, 5, Plain(Cents(Value(g_.TextMatrix(r, 4)) * s)));
      ++r;
      ++lines;
      // r has already moved on, so this keeps the next line's row in place before it is written:
      // after row 2, r is 3 and the grid has 5 rows.
      g_.SetRows(r + 2);
    }
    return lines;
  }

  void WriteLadder() {
    const RowCostResult& t = w_.ItemCostTotals;
    const FeeLadder f = FeeLadder::Of(t);
    // The tick governs the rate and base of the measures, site and indirect fees only; the later
    // steps show theirs regardless.
    const bool rates = w_.Check11.Value() == ui::kChecked;
    const int L = g_.Rows() - kLadderRows;
    const std::string works = Plain(Cents(t.RowDirectWorksCost));
    struct Line {
      std::string_view name;
      std::string rate, base;
      double amount;
    };
    const Line ladder[kLadderRows] = {
        {"工料机合计", "", "", f.directWorks},
        {"措 施 费", rates ? Rate(f.measures, f.directWorks) : "", rates ? works : "", f.measures},
        {kSiteFeeName, rates ? Rate(f.site, f.directWorks) : "", rates ? works : "", f.site},
        {"间 接 费", rates ? Rate(f.indirect, t.RowQuotaDirectCost) : "", rates ? Plain(Cents(f.direct)) : "", f.indirect},
        {kEquipmentFeeName, Rate(f.equipment, f.ProfitBase()), Plain(Cents(f.ProfitBase())), f.equipment},
        {"利    润", Rate(f.profit, f.ProfitBase()), Plain(Cents(f.ProfitBase())), f.profit},
        {"材料补差", "", "", f.priceDifference},
        {"税    金", Short(pub_.ProjectRecords.FeeRateSet.TaxRate) + " %", Plain(Cents(f.TaxBase())), f.tax},
        {kStageFactorName, Rate(f.stage, f.BeforeStage()), Plain(Cents(f.BeforeStage())), f.stage},
        {"建筑安装工程费", "", "", f.total},
    };
    for (int i = 0; i < kLadderRows; ++i) {
      const Line& l = ladder[i];
      g_.SetTextMatrix(L + i, 1, std::string(l.name));
      g_.SetTextMatrix(L + i, 2, "元");
      g_.SetTextMatrix(L + i, 3, l.rate);
      g_.SetTextMatrix(L + i, 4, l.base);
      g_.SetTextMatrix(L + i, 5, Plain(Cents(l.amount)));
    }
  }

  void CleanUp() {
    const bool formatted = FormatTicked(w_);
    const int rows = g_.Rows();
    // The rate column of the ladder (and of the two rows above it) keeps its " %" texts.
    for (int r = 1; r < rows; ++r)
      for (int c = r <= rows - kLadderRows - 2 ? 3 : 4; c <= 6; ++c) {
        std::string cell = g_.TextMatrix(r, c);
        if (formatted) cell = Formatted(cell, c == 3 ? "##0.000" : "##0.00");
        else cell = WithLeadingZero(cell);
        // Comes after the formatting, so the zero test sees the text as it will be printed.
        g_.SetTextMatrix(r, c, ZeroEmptied(cell));
      }
  }

  frmdywj& w_;
  ModPubVar& pub_;
  const grid::Grid& ws_;
  grid::Grid& g_;
  vb::Array<double> sums_;
};

}  // namespace

void BuildTableA08Sheet(frmdywj& w) {
  // The sheet object is created inside the trapped call, so a failure in its constructor is
  // handled like one in Build.
  RunTrapped(w, "在写入数据时出错，请再试试。", "信息提示", [&] { A08Sheet(w).Build(); });
}

void BuildTableA08(frmdywj& w) {
  try {
    const grid::Grid& ws = Worksheet(w);
    w.Combo6.SetText("9");
    // The list must be filled before the sheet is built, because FindItem looks for the text of
    // Combo9.
    ListItemsWithQuotas(ws, w.Combo9);
    w.VSFlexGrid1.Clear();
    SetTitles(w, "单 价 分 析 表", "单  价  分  析  表");
    BuildTableA08Sheet(w);
    const int entries = w.Combo9.ListCount();
    // An empty list still gets one label, for the sheet that is built without an item.
    w.SetSheetLabels(1, entries > 0 ? entries : 1);
  } catch (const std::exception&) {
    w.NoteBuildFailure();
    w.GetHost().MsgBox("单价分析表08，请点击计算按钮后再预览或打印" + vb::Str(Pub(w).ProjectState.CostRow), ui::kOkOnly,
                       ui::kInformation, "问题提示");
  }
}

}  // namespace hyd::tables
