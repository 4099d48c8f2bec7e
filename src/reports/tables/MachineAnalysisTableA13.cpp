// Table 附13, the machine-shift unit price analysis: every machine with a budget price one row,
// its shift price and how it is made up — the first-class cost with the project's factor, the
// crew's labour, the power, the road fee and vehicle tax, and the over-limit difference.
#include <array>
#include <string>

#include "calc/CalcCells.h"
#include "mainwindow/HydBudget.h"
#include "platform/vb/Error.h"
#include "quota/LineTable.h"
#include "quota/ResourceKinds.h"
#include "reports/tables/CompositionLines.h"
#include "reports/tables/ResourceReportTables.h"
#include "reports/tables/ResourceTableFrame.h"
#include "reports/tables/TableFrame.h"
#include "reports/window/ReportSheets.h"
#include "reports/window/frmdywj.h"

namespace hyd::tables {
namespace {

struct Caption {
  std::string_view top, bottom;
  double width;
};
// Equal top and bottom texts merge into one tall cell. Labour and power differ below but share
// their top text, which merges across the two columns.
constexpr std::array<Caption, 8> kCaptions{{
    {"序号", "序号", 550},
    {"机械规格名称", "机械规格名称", 2500},
    {"台班单价(元)", "台班单价(元)", 800},
    {"一类费用(元)", "一类费用(元)", 800},
    {"二类费用(元)", "人 工", 800},
    {"二类费用(元)", "动 力", 800},
    {"三类费用(元)", "三类费用(元)", 800},
    {"补差(元)", "补差(元)", 800},
}};
constexpr int kCols = 8;
constexpr long kCrewLabour = 2;
// The fuel and power resources that table 11 shows in columns of their own; here their amounts add
// up in one column.
constexpr std::array<long, 7> kPowerCodes{92, 91, 500, 501, 502, 98, 300};

bool IsPower(long code) {
  for (long p : kPowerCodes)
    if (p == code) return true;
  return false;
}

void LayOutGrid(grid::Grid& g) {
  ShapeGrid(g, 4, kCols, 2, 1);
  g.SetRowHeight(0, 300);
  g.SetRowHeight(1, 300);
  for (int c = 0; c < kCols; ++c) {
    g.SetTextMatrix(0, c, kCaptions[c].top);
    g.SetTextMatrix(1, c, kCaptions[c].bottom);
    g.SetColWidth(c, kCaptions[c].width);
    const int align = c == 1 ? kLeft : kCentre;
    g.SetColAlignment(c, align);
    g.SetFixedAlignment(c, align);
  }
  for (int c : {0, 1, 2, 3, 6, 7}) g.SetMergeCol(c, true);
  g.SetMergeRow(0, true);
  g.SetCell(grid::CellAlignment, 0, 0, 1, kCols - 1, grid::kAlignCenterCenter);
}

std::string NonZero(double x) { return x != 0 ? Plain(x) : std::string(); }

class MachineAnalysis {
 public:
  explicit MachineAnalysis(frmdywj& w) : res_(Pub(w).ResourceTables), lines_(res_, w.Program().Data) {}

  // Returns the grid's row count R (its last row is the last machine).
  int Build(grid::Grid& g) {
    LayOutGrid(g);
    int row = 2;
    for (long k = quota::kFirstMachineCode; k <= quota::kLastMachineCode; ++k) {
      if (!(res_.ResourceBudgetPrice[k] > 0) || res_.ResourceCodes[k] == 2499) continue;
      // One spare row is kept below the last machine and cut off after the loop. Two machines fill
      // rows 2 and 3 and leave 4 rows in all; with no machine, an empty row stays under the
      // captions.
      if (row + 2 > g.Rows()) g.SetRows(row + 2);
      Fill(g, row, row - 1, k);
      g.SetRows(row + 2);
      ++row;
    }
    g.SetRows(g.Rows() - 1);
    return g.Rows();
  }

 private:
  // A limit price, where there is one, replaces the budget price in the component amounts.
  double PriceOf(long c) const {
    const double limit = res_.ResourceLimitPrice[c];
    return limit != 0 ? limit : res_.ResourceBudgetPrice[c];
  }

  void Fill(grid::Grid& g, int row, int number, long k) {
    g.SetTextMatrix(row, 0, std::to_string(number));
    WriteMachineName(g, row, 1, res_, k);
    g.SetTextMatrix(row, 2, Plain(Cents(res_.ResourceBudgetPrice[k])));
    const double defined = res_.ResourceCodes[k];
    const std::string line = lines_.Machine(k, defined);
    // A line that starts with another code is not this machine's composition. Columns 3 to 6 then
    // stay blank, while the shift price and the difference are still printed.
    if (!line.empty() && LineTable::LeadingNumber(line) == defined) {
      const calc::FieldList f(line, calc::kFields50);
      const std::string fixed = Plain(Cents(f.Value(2) * res_.FixedCostFactor));
      g.SetTextMatrix(row, 3, fixed == "0" ? std::string() : fixed);
      g.SetTextMatrix(row, 6, NonZero(res_.MachineRoadTax[ResourceTables::MachineIndex(k)]));
      double power = 0;
      // From field 3 on the line holds pairs of resource code and quantity; the first code that is
      // not positive ends them.
      for (int i = 3; i + 1 <= calc::kFields50; i += 2) {
        const double codeValue = f.Value(i);
        if (!(codeValue > 0)) break;
        const long c = calc::WholeNumber(codeValue);
        // The code is checked before it indexes the price arrays; the error leaves Build and ends
        // the table inside RunTrapped.
        if (!ResourceTables::IsCode(c)) throw vb::Error(vb::kSubscriptOutOfRange);
        const double q = f.Value(i + 1);
        // Labour goes straight to its cell, but power is summed unrounded and rounded once after
        // the loop: 10 units at 6.5 and 20 at 0.6 print 77. Components of other kinds are not
        // shown.
        if (c == kCrewLabour) g.SetTextMatrix(row, 4, Plain(Cents(q * PriceOf(c))));
        else if (IsPower(c)) power += q * PriceOf(c);
      }
      g.SetTextMatrix(row, 5, power != 0 ? Plain(Cents(power)) : std::string());
    }
    g.SetTextMatrix(row, 7, NonZero(res_.OverLimitDifference[k]));
  }

  // Declared before lines_, whose constructor is handed this reference.
  ResourceTables& res_;
  CompositionLines lines_;
};

}  // namespace

void BuildTableA13(frmdywj& w) {
  RunTrapped(w, "附表13发生错误，请点击计算按钮后再预览或打印", [&] {
    w.Combo6.SetText("8");
    SetTitles(w, "附13  机械台班单价分析表", "机械台班单价分析表");
    grid::Grid& g = w.VSFlexGrid1;
    // Build returns the row count after trimming, so the number formatting of columns 2 to 7 and
    // the sheet count have to follow it.
    const int rows = MachineAnalysis(w).Build(g);
    FinishNumbers(g, 0, rows - 1, 2, 7);
    w.SetSheetLabels(1, SheetCountOf(*SheetRuleOf(40), rows));
  });
}

}  // namespace hyd::tables
