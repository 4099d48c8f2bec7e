// The calculation report: the rows with problems, the amount of every chapter and summary row,
// the bill check and the cost statistics; the rows that look empty go to the information box only.
#include <string>
#include <utility>

#include "calc/CalcCells.h"
#include "calc/CalculationRun.h"
#include "calc/UnpricedRows.h"
#include "platform/vb/Math.h"
#include "shared/WorksheetColumns.h"

namespace hyd::calc {
namespace {

namespace col = worksheet_columns;

constexpr const char* kCrLf = "\r\n";
constexpr std::size_t kUnpricedRowsInBox = 20;

std::string S(double x) { return vb::StrTrim(x); }
// Whole yuan, halves up. The extra 0.00001 lifts a sum that floating point left just under the
// half: 1234.499995 becomes 1235.000005 and prints 1235.
std::string W(double x) { return S(vb::Int(x + 0.50001)); }

}  // namespace

// Builds the text in three parts, head, list of unpriced rows and the rest, because the stored
// report and the information box differ in the middle part. Besides returning both texts it sets
// run.ReportBillTotal for kind 3 and goes through the unpriced section kept in the run's state.
ReportOutput ComposeCalculationReport(RunContext& run) {
  const ProjectCostTotals& t = run.pub.ProjectCostTotals;
  const std::string head = std::string(" 一、有问题的行：") + kCrLf + t.CalculationReport + kCrLf;
  // What follows the list of incompletely priced rows.
  std::string text;
  if (!run.ProblemRows.empty()) {
    text += std::string(kCrLf) + " 三）、未能按要求计算的行：";
    int n = 1;
    for (const std::string& line : run.ProblemRows) text += std::string(kCrLf) + "  " + std::to_string(n++) + "、" + line;
  }
  text += UnsetFeeClassesSection(run.UnsetFeeClasses);
  if (const std::string labour = DefaultLabourPricesText(run.pub.ResourceTables); !labour.empty())
    text += std::string(kCrLf) + " 注：" + labour;
  // The section number moves from 四 to 五 when fee classes without rates are reported before it.
  if (!run.InexactRows.empty())
    text += std::string(kCrLf) + InexactRowsSection(run.InexactRows, run.UnsetFeeClasses.empty() ? "四" : "五");
  text += std::string(kCrLf) + kCrLf + " 二、各项（章）金额合计（元）：";

  const int kind = run.Kind();
  std::string emptyRows;
  // Restarted from the bill items' total before the loop adds the 8001 and 8002 rows, so composing
  // the report again does not add them twice.
  if (kind == 3) run.ReportBillTotal = t.BillItemsTotal;
  for (int r = 1; r < run.Rows(); ++r) {
    // The row's numbers and marks at once where the row numbers hold them readable.
    const RunContext::RowNumbers* n = run.Readable(r);
    const double level = n ? n->level : run.Level(r);
    // Listed are level 1 rows, and level 0 rows whose quota number is not positive; a level 0 row
    // with a quota number above 0 is left out.
    if ((kind == 1 || kind == 3) && (level == 1 || (level == 0 && (n ? n->quotaNumber : run.Value(r, col::QuotaNumber)) <= 0))) {
      text += kCrLf;
      text += "  ";
      text += TrimmedView(run.Text(r, col::ItemNumber));
      text += "  ";
      text += run.Text(r, col::Name);
      text += "＝";
      text += S(run.Value(r, col::BuildInstallCost));
    }
    if (kind == 3) {
      const double rowKind = run.KindValue(r);
      // The quantity acts as a rate in thousandths of the bill items' total, rounded to cents:
      // 12345 at 3 gives 3703.5, then 3704, so 37.04. It is taken of BillItemsTotal and not of the
      // running sum, so the order of the rows does not matter.
      if (rowKind == 8001)
        run.ReportBillTotal += vb::Int(t.BillItemsTotal * run.Value(r, col::Quantity) / 10 + 0.50001) / 100;
      else if (rowKind == 8002)
        run.ReportBillTotal += run.Value(r, col::BuildInstallCost);
    }
    if ((n ? n->rowId : run.Value(r, col::RowId)) > 99) {
      const bool noLevel = n ? n->levelBlank : run.Blank(r, col::Level);
      // A row counts as empty when it has no level and either no quota number, or neither item
      // number nor name. A row with a level is never listed, and rows with a RowId up to 99 are
      // not looked at.
      if (noLevel && (n ? n->quotaBlank || (n->itemNumberBlank && n->nameBlank)
                        : run.Blank(r, col::QuotaNumber) || (run.Blank(r, col::ItemNumber) && run.Blank(r, col::Name)))) {
        if (!emptyRows.empty()) emptyRows += kCrLf;
        emptyRows += "  第" + S(r) + "行";
      }
    }
  }
  if (kind == 3 && run.SubKind() != 88) {
    text += std::string(kCrLf) + "  －－－－－－－－－－－－－";
    text += std::string(kCrLf) + "  [第100章至700章清单合计]＝" + W(run.ReportBillTotal);
    // Carries what the worksheet's tender price has beyond its bill total over to the report's
    // total: 1000 + 1100 - 1002 gives 1098.
    text += std::string(kCrLf) + "  [投标价]                ＝" +
            W(run.ReportBillTotal + run.TenderPriceTotal - run.WorksheetBillTotal);
    // Positive when the worksheet's total is the larger. The difference is rounded after
    // subtracting, so it can be 1 off the printed totals: 10.4 and 9.6 both print 10, yet 0.8
    // prints 1.
    text += std::string(kCrLf) + "  [工作表与报表相差]      ＝" + W(run.WorksheetBillTotal - run.ReportBillTotal);
  }
  text += std::string(kCrLf) + kCrLf + " 三、各种费用统计（元）：";
  const std::pair<const char*, double> lines[] = {
      {"  1 、直接工程费（工料机费）＝", t.CostBase02}, {"  (1) 、预算人工费          ＝", run.LabourCostSum},
      {"  (2) 、预算材料费          ＝", run.MaterialCostSum}, {"  (3) 、预算机械费          ＝", run.MachineCostSum},
      {"  2 、措施费                ＝", t.TotalMeasuresFee}, {"  3 、直接费                ＝", t.CostBase04},
      {"  4 、间接费                ＝", t.CostBase05},       {"  5 、利润                  ＝", t.CostBase11},
      {"  6 、材料补差              ＝", t.TotalPriceDifference}, {"  7 、综合税金              ＝", t.CostBase12},
      {"  8 、建筑安装工程费        ＝", t.CostBase07},
  };
  for (const auto& [label, value] : lines) text += std::string(kCrLf) + label + W(value);
  text += std::string(kCrLf) + "  9 、所有费率（不包括税金）＝" +
          S(vb::Int(t.TotalSiteFee + t.TotalMeasuresFee + t.CostBase05 + t.CostBase10 + t.CostBase11 + 0.5));
  // Without a construction and installation cost there is nothing to divide by, and item 10 is
  // left out.
  if (t.CostBase07 != 0) {
    text += std::string(kCrLf) + "  10、（工料机+税金）/建安费＝" +
            S(vb::Int((t.TotalPriceDifference + t.CostBase02 + t.CostBase12) / t.CostBase07 * 100 * 100 + 0.5) / 100) +
            "%";
  }

  // The report lists the quota rows priced without part of their cost (CalculationReport keeps
  // it, no second copy); the information box the first of them and their count.
  const std::string& unpriced = run.state.UnpricedSection.Section(
      run.UnpricedRows, run.sheet, {run.cache, run.rowsFrom, run.rowsTakenFrom, run.versionAfterPasses});
  // The report's room made at once: a long list is copied once.
  std::string report;
  report.reserve(head.size() + unpriced.size() + text.size());
  report.append(head).append(unpriced).append(text);
  // Up to 20 unpriced rows the box shows the same section as the report; beyond that a shorter one
  // is composed for it.
  ReportOutput out{std::move(report),
                   head + (run.UnpricedRows.size() > kUnpricedRowsInBox ? UnpricedRowsSection(run.UnpricedRows, run.sheet, kUnpricedRowsInBox)
                                                                        : unpriced) +
                       text};
  if (!TrimmedView(emptyRows).empty())
    out.shown += std::string(kCrLf) + kCrLf + " 四、请删除下列空行后再计算：" + kCrLf + emptyRows;
  return out;
}

}  // namespace hyd::calc
