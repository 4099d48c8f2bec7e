// Table 附23, the resources of the whole project with quantity, price and amount: labour,
// materials and machines as the priced quota rows consume them, then the fixed costs and the
// consumed labour, fuel and power of the machine shifts, then the fee lines from the direct cost
// down to the construction-installation cost.
#include <array>
#include <string>

#include "calc/CalcCells.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Array.h"
#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "quota/LineTable.h"
#include "quota/ResourceKinds.h"
#include "reports/tables/CompositionLines.h"
#include "reports/tables/ResourceReportTables.h"
#include "reports/tables/ResourceTableFrame.h"
#include "reports/tables/RowPricing.h"
#include "reports/tables/TableFrame.h"
#include "reports/window/ReportSheets.h"
#include "reports/window/ResourceTotalsWalk.h"
#include "reports/window/frmdywj.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {
namespace {

namespace col = worksheet_columns;

// Sums the resources of all priced quota rows and lists them with amounts, section heads and
// closing fee lines. Walk first gathers quantities by code into totals_, and Build turns these
// into labour, material and machine rows while adding up the amounts. DecomposeMachines then
// reuses totals_ for what the machine shifts consume, so it has to come after those rows are
// written. WriteMachineShare and WriteFeeLines each start in the empty last row left by the step
// before, and the section amounts are filled in between them.
constexpr std::array<ColumnSpec, 7> kColumns{{
    {"序号", 800, kCentre},
    {"工料机名称", 1900, kLeft},
    {"单位", 700, kCentre},
    {"数量", 900, kCentre},
    {"预算价", 900, kCentre},
    {"合计", 1000, kCentre},
    {"备注", 800, kCentre},
}};

// The labour, fuel and power the machine shifts are priced from, in the order they are listed.
constexpr std::array<long, 8> kMachineComponents{2, 91, 92, 98, 300, 500, 501, 502};


// Matches the whole trimmed unit, so "kt" does not count as tonnes. Build uses this to show tonne
// quantities with a finer rounding than other materials.
bool InTonnes(const std::string& unit) {
  const std::string u = text::Trim(unit);
  return u == "t" || u == "T" || u == "吨";
}

using quota::IsMaterialOrComposite;

// One object serves one Build: the sums and totals_ start at 0 and are never reset as a whole, so
// a second call would add the project again.
class ResourceSummary {
 public:
  ResourceSummary(frmdywj& w, grid::Grid& g)
      : w_(w), pub_(Pub(w)), res_(pub_.ResourceTables), g_(g), totals_(0, ResourceTables::kMaxCode) {}

  void Build() {
    ShapeGrid(g_, 20, 7, 1, 1);
    g_.SetRowHeight(0, 400);
    WriteHeaders(g_, kColumns);
    Walk();
    Head(1, "一", "人工");
    // The next free row. Row 1 holds the labour head even when the project uses no labour, while
    // the material and machine heads appear with their first resource.
    int k = 2;
    bool materials = false;
    for (long c = 1; c <= 6000; ++c) {
      const double t = totals_[c];
      if (t == 0) continue;
      if (quota::IsLabour(c)) {
        Resource(k, c, Thousandths(t), res_.ResourceBudgetPrice[c], {});
        labour_ += res_.ResourceBudgetPrice[c] * t;
        ++k;
      } else if (IsMaterialOrComposite(c)) {
        if (!materials) Head(k++, "二", "材料");
        materials = true;
        const double q = InTonnes(res_.ResourceUnit[c]) ? Thousandths(t) : Cents(t);
        // The price goes through its display text and back, so the amount is computed from the
        // price the reader sees.
        const double shown = Value(Short(ShownPrice(c)));
        Resource(k, c, q, shown, MaterialRemark(res_, c));
        material_ += shown * t;
        ++k;
      }
      // Keeps row k and one more row free. With k at 5 the grid has rows 0 to 6: head "四" later
      // takes row 5 and the fixed costs row 6.
      g_.SetRows(k + 2);
    }
    bool machines = false;
    for (long c = quota::kFirstMachineCode; c <= quota::kLastMachineCode; ++c) {
      const double t = totals_[c];
      if (t == 0) continue;
      if (!machines) Head(k++, "三", "机械");
      machines = true;
      Resource(k, c, Cents(t), res_.ResourceBudgetPrice[c], MachineRemark(res_, c));
      WriteMachineName(g_, k, 1, res_, c);
      machine_ += res_.ResourceBudgetPrice[c] * t;
      ++k;
      g_.SetRows(k + 2);
    }
    Head(g_.Rows() - 2, "四", "其他");
    DecomposeMachines();
    WriteMachineShare();
    WriteSectionAmounts();
    WriteFeeLines();
    // Drops the one empty row left below the last fee line.
    g_.SetRows(g_.Rows() - 1);
    FinishNumbers(g_, 0, g_.Rows() - 1, 3, 6);
  }

 private:
  // Every priced quota row once, with the section factors of the item above it.
  void Walk() {
    const grid::Grid& ws = Worksheet(w_);
    PriceAdjustment& factors = pub_.ProjectRecords.PriceAdjustment;
    ResourceTotalsWalk totals(w_);
    for (int r = 1; r < ws.Rows(); ++r) {
      const std::string kind = text::Trim(ws.TextMatrix(r, col::RowKind));
      const double kindValue = Value(kind);
      // These rows enter the table only as money: their cost goes to line "十一" and is added to the
      // closing total, apart from any resource quantities.
      if (kind == "DJ" || kindValue == 8001 || kindValue == 8002) unitPriceRows_ += calc::CellValue(ws, r, col::BuildInstallCost);
      const double quota = calc::CellValue(ws, r, col::QuotaNumber);
      // A row below 10000 is an item and sets the factors for the quota rows beneath it, so the
      // rows must be walked from top to bottom.
      if (quota < 10000) SetSectionFactors(factors, ws.TextMatrix(r, col::QuotaQuantity));
      if (quota > 10000 && calc::CellValue(ws, r, col::BuildInstallCost) != 0) {
        totals.Total(r);
        // A row whose totals failed half way has said so; its partial totals would be wrong.
        if (w_.ResourceTotalsFailed) throw vb::Error(vb::kInvalidProcedureCall);
        // Total leaves the row's quantities in the window's ItemResourceTotals; they are added
        // here before the next row is totalled.
        w_.ItemResourceTotals.AddInto(totals_);
      }
    }
  }

  // The limit price replaces the budget price only when it is set and lower: budget 420 with limit
  // 350 gives 350, but budget 300 with limit 350, or any budget with limit 0, stays as it is.
  double ShownPrice(long c) const {
    const double limit = res_.ResourceLimitPrice[c], budget = res_.ResourceBudgetPrice[c];
    return limit > 0 && budget - limit > 0 ? limit : budget;
  }

  void Head(int r, std::string_view number, std::string_view name) {
    g_.SetTextMatrix(r, 0, number);
    g_.SetTextMatrix(r, 1, name);
    g_.SetTextMatrix(r, 2, "元");
  }

  // The amount comes from the unrounded totals_[c], not from the quantity passed in. A total of
  // 1.2344 at price 1000 gives 1234.4, although the quantity is shown as 1.234. totals_ must
  // therefore still hold the quota rows' figures.
  void Resource(int r, long c, double quantity, double price, const std::string& remark) {
    if (r + 2 > g_.Rows()) g_.SetRows(r + 2);
    g_.SetTextMatrix(r, 0, std::to_string(c));
    g_.SetTextMatrix(r, 1, res_.ResourceName[c]);
    g_.SetTextMatrix(r, 2, res_.ResourceUnit[c]);
    g_.SetTextMatrix(r, 3, Short(quantity));
    g_.SetTextMatrix(r, 4, Short(price));
    g_.SetTextMatrix(r, 5, Short(Cents(price * totals_[c])));
    g_.SetTextMatrix(r, 6, remark);
  }

  // The fixed costs and road taxes of the shifts of every priced machine, and what its shifts
  // consume of labour, fuel and power (those counted apart from the quota rows' own).
  void DecomposeMachines() {
    // Labour and fuel used directly by quota rows are already listed, so their totals can be
    // cleared here. A code must be in kMachineComponents both to start from 0 and to get a row in
    // WriteMachineShare.
    for (long c : kMachineComponents) totals_[c] = 0;
    CompositionLines lines(res_, w_.Program().Data);
    for (long m = quota::kFirstMachineCode; m <= quota::kLastMachineCode; ++m) {
      if (!(res_.ResourceBudgetPrice[m] > 0)) continue;
      const double defined = res_.ResourceCodes[m];
      const std::string line = lines.Machine(m, defined);
      // A composition line counts only if it begins with the machine's own defined code; otherwise
      // the machine adds nothing to section "四".
      if (line.empty() || LineTable::LeadingNumber(line) != defined) continue;
      const calc::FieldList f(line, calc::kFields50);
      const double t = totals_[m];
      // Ten shifts with road tax 5, fixed cost 30 in field 2 and factor 1.1 add 50 + 330 = 380.
      fixed_ += res_.MachineRoadTax[ResourceTables::MachineIndex(m)] * t + f.Value(2) * t * res_.FixedCostFactor;
      // From field 3 on the line holds pairs of code and consumption per shift, ended by the first
      // code not above 0.
      for (int k = 3; k + 1 <= calc::kFields50; k += 2) {
        const double v = f.Value(k);
        if (!(v > 0)) break;
        const long c = calc::WholeNumber(v);
        // Checked before the code is used as an index; a bad code abandons the table instead of
        // skipping the pair.
        if (!ResourceTables::IsCode(c)) throw vb::Error(vb::kSubscriptOutOfRange);
        const double consumption = f.Value(k + 1);
        totals_[c] += consumption * t;
        components_ += res_.ResourceBudgetPrice[c] * t * consumption;
      }
    }
  }

  void WriteMachineShare() {
    int r = g_.Rows() - 1;
    g_.SetTextMatrix(r, 0, "1");
    g_.SetTextMatrix(r, 1, "不变费用及养路税费");
    g_.SetTextMatrix(r, 2, "元");
    g_.SetTextMatrix(r, 3, Short(Cents(fixed_)));
    g_.SetTextMatrix(r, 4, "1");
    g_.SetTextMatrix(r, 5, Short(Cents(fixed_)));
    g_.SetRows(g_.Rows() + 1);
    for (long c : kMachineComponents) {
      const double t = totals_[c];
      if (t == 0) continue;
      r = g_.Rows() - 1;
      g_.SetTextMatrix(r, 0, std::to_string(c));
      g_.SetTextMatrix(r, 1, res_.ResourceName[c]);
      g_.SetTextMatrix(r, 2, res_.ResourceUnit[c]);
      g_.SetTextMatrix(r, 3, Short(Thousandths(t)));
      g_.SetTextMatrix(r, 4, Short(res_.ResourceBudgetPrice[c]));
      g_.SetTextMatrix(r, 5, Short(Cents(res_.ResourceBudgetPrice[c] * t)));
      g_.SetRows(g_.Rows() + 1);
    }
  }

  // Each head's amount from its unrounded sum.
  void WriteSectionAmounts() {
    // Heads are found by their number text because their rows shift with the count of resources.
    // Resource rows carry digits there and cannot match.
    for (int r = 1; r < g_.Rows(); ++r) {
      const std::string head = text::Trim(g_.TextMatrix(r, 0));
      double amount;
      if (head == "一") amount = labour_;
      else if (head == "二") amount = material_;
      else if (head == "三") amount = machine_;
      else if (head == "四") amount = fixed_ + components_;
      else continue;
      g_.SetTextMatrix(r, 5, Short(Cents(amount)));
    }
  }

  void WriteFeeLines() {
    const ProjectCostTotals& t = pub_.ProjectCostTotals;
    const struct {
      std::string_view number, caption;
      double amount;
    } lines[] = {
        {"五", "直接费合计(工料机合计)", t.CostBase02},
        {"六", "措施费", t.TotalMeasuresFee},
        {"七", "间接费", t.CostBase05},
        {"八", "利润", t.CostBase11},
        {"九", "材料补差", t.TotalPriceDifference},
        {"十", "税金", t.CostBase12},
        {"十一", "其他费用(单价×数量等)", unitPriceRows_},
        // Taken from the totals: the site fee and the new fee inside CostBase07 have no line.
        {"十二", "建筑安装工程费", unitPriceRows_ + t.CostBase07},
    };
    int r = g_.Rows() - 1;
    // The 8 must equal the number of entries in lines; the old last row takes the first of them.
    g_.SetRows(g_.Rows() + 8);
    for (const auto& line : lines) {
      Head(r, line.number, line.caption);
      g_.SetTextMatrix(r, 5, Short(Cents(line.amount)));
      ++r;
    }
  }

  frmdywj& w_;
  ModPubVar& pub_;
  ResourceTables& res_;
  grid::Grid& g_;
  // Indexed by resource code. Holds the quota rows' quantities until DecomposeMachines, then the
  // shifts' consumption for the component codes.
  vb::Array<double> totals_;  // ProjectResourceTotals
  double unitPriceRows_ = 0, labour_ = 0, material_ = 0, machine_ = 0, fixed_ = 0, components_ = 0;
};

}  // namespace

void BuildTableA23(frmdywj& w) {
  // Walk overwrites the shared price factors item by item, so this guard is created before the
  // build and outlives it, even when an error ends it early.
  const FactorsKept kept(Pub(w).ProjectRecords.PriceAdjustment);
  RunTrapped(w, "附表23发生错误，请点击计算按钮后再预览或打印", [&] {
    w.Combo6.SetText("9");
    SetTitle(w, "工料机用量费用汇总表");
    grid::Grid& g = w.VSFlexGrid1;
    ResourceSummary(w, g).Build();
    // The sheet count depends on the final number of rows, so it is taken after Build.
    w.SetSheetLabels(1, SheetCountOf(*SheetRuleOf(53), g.Rows()));
  });
}

}  // namespace hyd::tables
