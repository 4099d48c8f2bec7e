// Table 附22, the use of each main resource item by item: one sheet per main material or machine
// that the user ticked in the budget unit-price window, listing the top items as headings and
// every item that holds quota rows with its quantity, the usage per unit and the usage. Mixes and
// machine shifts are broken down only for the resources they are made of.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "calc/CalcCells.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Array.h"
#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "reports/tables/CompositionLines.h"
#include "reports/tables/ResourceReportTables.h"
#include "reports/tables/ResourceTableFrame.h"
#include "reports/tables/RowPricing.h"
#include "reports/tables/RowResources.h"
#include "reports/tables/TableFrame.h"
#include "reports/window/ReportSheets.h"
#include "reports/window/frmdywj.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {
namespace {

namespace col = worksheet_columns;

constexpr std::array<ColumnSpec, 8> kColumns{{
    {"项目编号", 800, kCentre},
    {"项  目  名  称", 1900, kLeft},
    {"单位", 700, kCentre},
    {"数量", 900, kCentre},
    {"定额", 900, kCentre},
    {"用量", 1000, kCentre},
    {"备注", 0, kCentre},
    {"", 0, kCentre},
}};
constexpr int kShownCols = 7;
constexpr int kMarkCol = 7;  // "8" on a heading row while the sheet is built
constexpr int kUsageCol = 5;

// The resources whose mixes, respectively machine shifts, are broken down when one of them is
// the sheet's resource.
bool IsMixIngredient(long c) {
  return c == 11 || c == 12 || c == 13 || c == 95 || (c >= 301 && c <= 340) || c == 502 || c == 503 || c == 504;
}
bool IsMachineComponent(long c) {
  return c == 2 || c == 91 || c == 92 || c == 98 || c == 300 || c == 500 || c == 501 || c == 502;
}

void AddEntries(frmdywj& w, const std::string& codes) {
  if (text::Trim(codes).empty()) return;
  const ResourceTables& res = Pub(w).ResourceTables;
  const calc::FieldList f(codes, calc::kLongRecordFields);
  std::vector<std::string> entries;
  for (int k = 1; k <= calc::kLongRecordFields; ++k) {
    const double v = f.Value(k);
    if (!(v > 0)) break;
    const long code = calc::WholeNumber(v);
    entries.push_back(std::to_string(code) + "、  " + res.ResourceName[code]);
  }
  w.Combo9.AddItems(std::move(entries));
}

class UsageSheet {
 public:
  UsageSheet(frmdywj& w, grid::Grid& g)
      : pub_(Pub(w)), res_(pub_.ResourceTables), ws_(Worksheet(w)), g_(g), lines_(res_, w.Program().Data),
        usage_(0, ResourceTables::kMaxCode), rows_(pub_) {
    const double chosen = vb::Val(w.Combo9.Text());
    chosen_ = chosen > 0 && chosen < 6000 ? calc::WholeNumber(chosen) : 0;
    chosenValue_ = chosen;
  }

  void Build() {
    ShapeGrid(g_, 20, static_cast<int>(kColumns.size()), 1, 1);
    g_.SetRowHeight(0, 400);
    WriteHeaders(g_, kColumns);
    const int16_t kind = pub_.ProjectState.ProjectKind;
    const bool freeTable = kind == 3 && pub_.ProjectState.ProjectSubKind == 88;
    bool stopped = false;
    for (int i = 1; i <= ws_.Rows() - 2; ++i) {
      const double id = calc::CellValue(ws_, i, col::RowId);
      if (!freeTable && (kind == 3 ? id == 8 : (id == 20 || id == 21))) stopped = true;
      if (LevelOf(ws_.TextMatrix(i, col::ItemLevel)) == 1 && !stopped) {
        g_.SetTextMatrix(r_, 0, text::Trim(ws_.TextMatrix(i, col::ItemNumber)));
        g_.SetTextMatrix(r_, 1, text::Trim(ws_.TextMatrix(i, col::Name)));
        g_.SetTextMatrix(r_, kMarkCol, "8");
        Next();
      }
      if (calc::CellValue(ws_, i, col::QuotaNumber) < 10000 && calc::CellValue(ws_, i + 1, col::QuotaNumber) >= 10000)
        Item(i);
    }
    RemoveEmptyHeadings();
    FinishNumbers(g_, 1, g_.Rows() - 1, 3, kMarkCol);
    WriteTotal();
    g_.SetCols(kShownCols);
  }

 private:
  void Next() {
    ++r_;
    g_.SetRows(r_ + 1);
  }

  void Item(int item) {
    ClearWhatIsRead();
    SetSectionFactors(pub_.ProjectRecords.PriceAdjustment, ws_.TextMatrix(item, col::QuotaQuantity));
    for (int j = item + 1; j < ws_.Rows() && calc::CellValue(ws_, j, col::QuotaNumber) >= 10000; ++j)
      if (calc::CellValue(ws_, j, col::BuildInstallCost) != 0) rows_.Add(ws_, j, usage_);
    if (IsMixIngredient(chosen_)) ExpandMixes();
    if (IsMachineComponent(chosen_)) ExpandMachines();
    const double u = chosen_ > 0 ? usage_[chosen_] : 0;
    if (u == 0) return;
    g_.SetTextMatrix(r_, 0, text::Trim(ws_.TextMatrix(item, col::ItemNumber)));
    g_.SetTextMatrix(r_, 1, text::Trim(ws_.TextMatrix(item, col::Name)));
    g_.SetTextMatrix(r_, 2, text::Trim(ws_.TextMatrix(item, col::Unit)));
    const double quantity = calc::CellValue(ws_, item, col::Quantity);
    g_.SetTextMatrix(r_, 3, Short(quantity));
    if (quantity != 0) g_.SetTextMatrix(r_, 4, Short(Thousandths(u / quantity)));
    g_.SetTextMatrix(r_, kUsageCol, Short(Cents(u)));
    Next();
  }

  // An item's sheet reads the chosen code and, for its breakdown, the mixes or the machines: only
  // these start each item from 0 (clearing all 6,000 codes for every item cost more than the rest
  // of a large project's sheet); the other codes are added to but never read.
  void ClearWhatIsRead() {
    if (chosen_ > 0) usage_[chosen_] = 0;
    if (IsMixIngredient(chosen_))
      for (long m = 550; m <= 940; ++m) usage_[m] = 0;
    if (IsMachineComponent(chosen_))
      for (long j = 1001; j <= 2499; ++j) usage_[j] = 0;
  }

  // Adds `units` of each component of the pairs from field 3 on, within the first 20 fields,
  // up to the first code not above 0.
  void AddComponents(const std::string& line, double units) {
    const calc::FieldList f(line, calc::kFields20);
    for (int k = 3; k + 1 <= calc::kFields20; k += 2) {
      const double v = f.Value(k);
      if (!(v > 0)) break;
      usage_[calc::WholeNumber(v)] += units * f.Value(k + 1);
    }
  }

  // Ascending, so a mix made of a higher mix is counted into that one before it is broken down;
  // the mortars 941 to 950 stay as they are.
  void ExpandMixes() {
    for (long m = 550; m <= 940; ++m) {
      if (!(usage_[m] > 0)) continue;
      const std::string& line = lines_.Mix(m);
      if (!text::Trim(line).empty()) AddComponents(line, usage_[m]);
    }
  }

  void ExpandMachines() {
    for (long j = 1001; j <= 2499; ++j) {
      if (!(usage_[j] > 0)) continue;
      const std::string line = lines_.Machine(j);
      if (!line.empty()) AddComponents(line, usage_[j]);
    }
  }

  // From the bottom up: a heading goes when nothing down to the next heading uses the resource.
  void RemoveEmptyHeadings() {
    bool used = false;
    for (int r = g_.Rows() - 2; r >= 1; --r) {
      if (Value(g_.TextMatrix(r, kUsageCol)) != 0) used = true;
      if (g_.TextMatrix(r, kMarkCol) != "8") continue;
      if (!used && Value(g_.TextMatrix(r + 1, kUsageCol)) == 0) g_.RemoveItem(r);
      used = false;
    }
  }

  // Written after the finishing pass, so a total below 1 keeps its short form.
  void WriteTotal() {
    const int last = g_.Rows() - 1;
    g_.SetTextMatrix(last, 1, "合计用量");
    double sum = 0;
    for (int r = 1; r <= last; ++r) sum += Value(g_.TextMatrix(r, kUsageCol));
    if (sum != 0) g_.SetTextMatrix(last, kUsageCol, Short(sum));
    if (chosenValue_ < 6000) g_.SetTextMatrix(last, 2, res_.ResourceUnit[calc::WholeNumber(chosenValue_)]);
  }

  ModPubVar& pub_;
  ResourceTables& res_;
  const grid::Grid& ws_;
  grid::Grid& g_;
  CompositionLines lines_;
  vb::Array<double> usage_;  // ItemUsageTotals
  QuotaRowResources rows_;
  long chosen_ = 0;
  double chosenValue_ = 0;
  int r_ = 1;
};

}  // namespace

void BuildTableA22Sheet(frmdywj& w) {
  const FactorsKept kept(Pub(w).ProjectRecords.PriceAdjustment);
  RunTrapped(w, "在写入数据时出错，请再试试。", "信息提示", [&] {
    UsageSheet(w, w.VSFlexGrid1).Build();
    ReportSettings& r = w.Report();
    r.CurrentSheetNo = SheetOfEntry(w.Combo9);
    w.Label1.SetCaption(SheetIndicatorText(r.CurrentSheetNo, r.SheetCount));
  });
}

void BuildTableA22(frmdywj& w) {
  RunTrapped(w, "附表22发生错误，请点击计算按钮后再预览或打印", [&] {
    const ResourceTables& res = Pub(w).ResourceTables;
    w.Combo6.SetText("9");
    w.Combo9.Clear();
    AddEntries(w, res.MainMaterialCodes);
    AddEntries(w, res.MainMachineCodes);
    const int entries = w.Combo9.ListCount();
    w.Report().SheetCount = std::max(entries, 1);
    w.Combo9.SetText(entries > 0 ? w.Combo9.List(0) : std::string());
    w.VSFlexGrid1.Clear();
    SetTitle(w, "主要工料机用量分析表");
    BuildTableA22Sheet(w);
    w.SetSheetLabels(1, std::max(entries, 1));
  });
}

}  // namespace hyd::tables
