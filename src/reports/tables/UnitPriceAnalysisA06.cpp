// 附06 单价分析表（03表格式）: every work item that has quota rows right below it, followed by
// them, each line split into labour, material and machine cost, the combined fee and the unit
// price, in whole yuan, and a total row over the quota rows.
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "calc/CalcCells.h"
#include "mainwindow/HydBudget.h"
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

constexpr std::array<ColumnSpec, 14> kColumns{{
    {"编号", 900, kCentre},          {"项目名称", 4500, kLeft},     {"单位", 1200, kCentre},
    {"工程量", 1200, kCentre},       {"人工费", 1200, kCentre},     {"材料费", 1200, kCentre},
    {"机械费", 1200, kCentre},       {"工料机合计", 1200, kCentre}, {"综合费费率（%）", 1200, kCentre},
    {"综合费", 1200, kCentre},       {"摊消费", 1200, kCentre},     {"合计", 1200, kCentre},
    {"单价", 1200, kCentre},         {"", 0, kCentre},
}};

struct Sums {
  double labour = 0, material = 0, machine = 0, direct = 0, total = 0;
  void Add(const Sums& s) {
    labour += s.labour;
    material += s.material;
    machine += s.machine;
    direct += s.direct;
    total += s.total;
  }
};

// A quota row's figures in whole yuan, adding up across: its 合计 rounded, shared out over 工料机合计
// and 综合费, 工料机合计's share over labour, material and machine (each figure its own rounded down
// or up). Where 工料机合计 is more than its three, each rounded alone.
Sums WholeFigures(const Sums& s) {
  const Sums alone{WholeYuan(s.labour), WholeYuan(s.material), WholeYuan(s.machine), WholeYuan(s.direct),
                   WholeYuan(s.total)};
  if (std::fabs(s.labour + s.material + s.machine - s.direct) >= 0.05) return alone;
  const std::array<double, 2> parts{s.direct, s.total - s.direct};
  const std::array<double, 3> costs{s.labour, s.material, s.machine};
  std::array<double, 2> top;
  std::array<double, 3> direct;
  if (!SharedOutWholeYuan(WholeYuan(s.total), parts, top) || !SharedOutWholeYuan(top[0], costs, direct)) return alone;
  return {direct[0], direct[1], direct[2], top[0], top[0] + top[1]};
}

using Line = ComposedLine<kColumns.size()>;

// A whole-yuan figure as the page shows it: 0 empty, as the closing pass would leave it (the
// others, whole numbers, it leaves as they are). Its digits go straight into the line's bytes.
void PutWhole(Line& line, int c, double x) {
  if (x != 0) line.PutWhole(c, x);
  else line.Put(c, {});
}

// The line's figures but its unit price: `exact` the unrounded sums the rate comes from, `whole`
// the whole yuan printed (综合费 the total less 工料机合计).
void PutFigures(Line& line, const Sums& exact, const Sums& whole) {
  PutWhole(line, 4, whole.labour);
  PutWhole(line, 5, whole.material);
  PutWhole(line, 6, whole.machine);
  PutWhole(line, 7, whole.direct);
  line.Own(8) = FeeRateText(exact.total - exact.direct, exact.direct);
  PutWhole(line, 9, whole.total - whole.direct);
  PutWhole(line, 11, whole.total);
}

// The unit price: the unrounded total over the line's quantity as composed, in cents; empty
// where there is no quantity. Apart from the other figures so that a bill's item, which prints
// its own, composes none in the line's bytes.
void PutUnitPrice(Line& line, const Sums& exact) {
  const double q = Value(line.Text(3));
  if (q == 0) return line.Put(12, {});
  const double cents = WholeCents(exact.total / q);
  line.PutPlainCents(12, cents / 100, cents);
}

// The line written into row r, its quantity and its rate as the closing pass shows them: every
// body row is written once, so the pass need not go over them (the whole-yuan columns are
// written as shown).
void WriteFinished(Line& line, grid::Grid& g, int r) {
  line.Finish(3);
  line.Finish(8);
  line.WriteTo(g, r);
}

// Column 13 (hidden): the quota rows' mark, which 不显示工程定额 reads, and a bill item's, which
// the option's numbering replaces.
const std::string kQuotaMark = "18", kItemMark = "19";

void EnsureRows(grid::Grid& g, int rows) {
  if (g.Rows() < rows) g.SetRows(rows);
}

}  // namespace

void BuildTableA06(frmdywj& w) {
  try {
    const grid::Grid& ws = Worksheet(w);
    grid::Grid& g = w.VSFlexGrid1;
    g.Clear();
    SetTitles(w, "单 价 分 析 表", "单  价  分  析  表");
    LayOut(g, std::max(ws.Rows(), 2), kColumns, 1);
    g.SetRowHeight(0, 400);
    RowPricing pricing(w);
    const bool bill = Pub(w).ProjectState.ProjectKind == 3;
    int r = 2;
    int lastCosted = -1;
    Line cells;
    // The total adds each line once, as printed: a bill's items (whose amounts make the tender
    // price), an estimate's quota rows. Their figures are whole yuan, which their texts give back
    // exactly, so they are added as they are written.
    Sums counted;
    for (int i = 1; i < ws.Rows(); ++i) {
      const double quota = QuotaValue(ws, i);
      if (quota < 10000) {
        pricing.SetFactorsFrom(ws.TextMatrix(i, col::QuotaQuantity));
        continue;
      }
      if (quota == 10000) continue;
      // A run of quota rows under the row above it, which becomes the run's item row (none for a
      // run that starts right under the worksheet's captions).
      const int itemRow = r - 1;
      Sums sums, printed;  // the run's unrounded sums, and the sums of its printed figures
      int j = i;
      double quotaOfJ = quota;  // each row's quota number read once
      for (;; ++j) {
        if (quotaOfJ > 10000) {
          const RowCostResult& c = pricing.Cost(j);
          lastCosted = j;
          const Sums line{c.RowLabourCost, c.RowMaterialCost, c.RowMachineCost, c.RowDirectWorksCost, c.RowInstallTotal};
          const Sums whole = WholeFigures(line);
          sums.Add(line);
          printed.Add(whole);
          EnsureRows(g, r + 2);
          cells.Clear();
          cells.Put(0, ws.TextMatrix(j, col::QuotaNumber));
          cells.Put(1, calc::TrimmedView(ws.TextMatrix(j, col::Name)));
          cells.Put(2, ws.TextMatrix(j, col::Unit));
          cells.Put(3, ws.TextMatrix(j, col::Quantity));
          PutFigures(cells, line, whole);
          PutUnitPrice(cells, line);
          cells.Put(13, kQuotaMark);
          WriteFinished(cells, g, r);
          if (!bill) counted.Add(whole);
          ++r;
        }
        if (j + 1 >= ws.Rows()) break;
        quotaOfJ = QuotaValue(ws, j + 1);
        if (quotaOfJ < 10000) break;
      }
      cells.Clear();
      if (i - 1 >= 1) {
        cells.Put(0, calc::TrimmedView(ws.TextMatrix(i - 1, col::ItemNumber)));
        cells.Put(1, ws.TextMatrix(i - 1, col::Name));
        cells.Put(2, ws.TextMatrix(i - 1, col::Unit));
        cells.Put(3, ws.TextMatrix(i - 1, col::Quantity));
      }
      const bool billItem = bill && i - 1 >= 1;
      // The item prints the sums of its quota rows' printed figures. A bill's item carries its
      // amount as the bill prints it (quantity × unit price as printed, edited in the report window
      // or not); the combined fee takes what that adds to the costs.
      if (billItem) {
        sums.total = PricedItemAmount(ws, i - 1, w.EditedUnitPrices, true);
        printed.total = WholeYuan(sums.total);
      }
      PutFigures(cells, sums, printed);
      if (billItem) {
        counted.Add(printed);
        std::string p = UnitPriceText(ws, i - 1, w.EditedUnitPrices);
        if (Value(p) != 0) cells.Own(12) = std::move(p);
        else cells.Put(12, {});
        cells.Put(13, kItemMark);
      } else {
        PutUnitPrice(cells, sums);
      }
      WriteFinished(cells, g, itemRow);
      i = j;
      ++r;
    }
    if (lastCosted > 0) pricing.Finish(lastCosted);
    const int n = r;
    g.SetRows(n);
    const int total = n - 1;
    cells.Clear();
    cells.Put(1, "合计");
    cells.Put(2, "元");
    // Its rate from the printed figures it adds; its own 摊消费 and 单价 stay empty.
    PutFigures(cells, Sums{}, counted);
    cells.Own(8) = FeeRateText(counted.total - counted.direct, counted.direct);
    WriteFinished(cells, g, total);
    // The body rows are written as shown; the header row gets the pass of its number columns.
    FinishNumbers(g, 0, 0, 3, 11);
    for (int c = 0; c < g.Cols(); ++c) g.SetColAlignment(c, c == 1 ? kLeft : kCentre);
    CountSheets(w, 32);
  } catch (const std::exception&) {
    w.NoteBuildFailure();
    w.GetHost().MsgBox("单价分析表，请点击计算按钮后再预览或打印" + vb::Str(Pub(w).ProjectState.CostRow), ui::kOkOnly,
                       ui::kInformation, "问题提示");
  }
}

}  // namespace hyd::tables
