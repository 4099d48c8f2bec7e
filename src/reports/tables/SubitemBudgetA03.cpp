// 附03 分项工程预算表（分项）: the priced quota rows of the project two to a sheet, the resources of
// both on shared lines in code order, and the cost ladder of each below. Format 0 shows amounts for
// the work item's whole quantity, format 1 (单位估价表) per quota unit.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "mainwindow/HydBudget.h"
#include "platform/grid/GridTypes.h"
#include "platform/text/Str.h"
#include "platform/vb/Format.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "quota/ResourceKinds.h"
#include "reports/tables/AnalysisFrame.h"
#include "reports/tables/AnalysisTables.h"
#include "reports/tables/BillFigures.h"
#include "reports/tables/CombinedQuotas.h"
#include "reports/tables/FeeLadder.h"
#include "reports/tables/RowPricing.h"
#include "reports/tables/RowResources.h"
#include "reports/tables/TableFrame.h"
#include "reports/window/frmdywj.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {
namespace {

namespace col = worksheet_columns;

constexpr int kFirstLine = 6;
constexpr int kLadderRows = kSubitemBudgetLadderRows;
constexpr double kWidths[10] = {450, 2600, 600, 850, 900, 900, 1100, 900, 900, 1100};

double At(const grid::Grid& ws, int r, int c) { return Value(ws.TextMatrix(r, c)); }

std::string EntryOf(const grid::Grid& ws, int r) {
  return ws.TextMatrix(r, col::QuotaNumber) + " " + text::Trim(ws.TextMatrix(r, col::Name)) + "  /" +
         ws.TextMatrix(r, col::RowId);
}

// The quota number with the adjusted mark and the library's first character.
std::string MarkedQuota(const grid::Grid& ws, int r) {
  std::string s = ws.TextMatrix(r, col::QuotaNumber);
  const double kind = At(ws, r, col::RowKind);
  if (kind == 2 || kind == 4) s += "[H]" + CombinedQuotasText(ws.TextMatrix(r, col::QuotaCombination));
  return s + " [" + text::Left(ws.TextMatrix(r, col::LibraryTag), 1) + "]";
}

class A03Sheet {
 public:
  explicit A03Sheet(frmdywj& w)
      : w_(w), pub_(Pub(w)), ws_(Worksheet(w)), g_(w.VSFlexGrid1), format_(vb::FixTo<int>(vb::Val(w.Combo1.Text()))) {}

  // The two entries of one sheet (the second may be empty).
  void Build(const std::vector<std::string>& entries) {
    LayOut();
    int block = 0;
    for (const std::string& entry : entries) {
      const int row = FindRow(entry);
      if (row == 0) continue;
      // The block follows the count of work items filled, not a header value that a work item of
      // quantity 0 would leave reading 0.
      rowIds_[block] = row;
      Fill(row, block == 0 ? 4 : 7);
      ++block;
    }
    Merge();
    OrderAndLadder();
  }

 private:
  bool UnitFormat() const { return format_ != 0; }

  void LayOut() {
    g_.Clear();
    g_.SetCols(10);
    g_.SetRows(55);
    g_.SetFixedRows(6);
    g_.SetFixedCols(1);
    g_.SetFontSize(9);
    g_.SetWordWrap(true);
    g_.SetRowHeightMin(300);
    for (int r = 0; r <= 2; ++r) g_.SetRowHeight(r, 300);
    for (int r = 0; r <= 4; ++r) g_.SetMergeRow(r, true);
    g_.SetMergeCol(0, true);
    for (int c = 0; c < 10; ++c) {
      g_.SetColWidth(c, kWidths[c]);
      g_.SetColAlignment(c, kCentre);
    }
    static const char* const kLabels0[5] = {"工    程    项    目", "工    程    细    目", "定    额    单    位",
                                            "工    程    数    量", "定    额    表    号"};
    static const char* const kLabels1[5] = {"单    价    序    号", "项    目    名    称", "定    额    编    号",
                                            "施    工    条    件", "定    额    单    位"};
    static const char* const kCaptions0[9] = {"工 料 机 名 称", "单位", "单价(元)", "定 额", "数 量", "金额(元)",
                                              "定 额", "数 量", "金额(元)"};
    static const char* const kCaptions1[9] = {"工 料 名 称", "单位", "单价(元)", "工料定额", "数 量", "合价(元)",
                                              "工料定额", "数 量", "合价(元)"};
    for (int r = 0; r <= 5; ++r) g_.SetTextMatrix(r, 0, "序号");
    for (int r = 0; r <= 4; ++r) {
      for (int c = 1; c <= 3; ++c) g_.SetTextMatrix(r, c, UnitFormat() ? kLabels1[r] : kLabels0[r]);
      for (int c = 4; c <= 6; ++c) g_.SetTextMatrix(r, c, " ");
      for (int c = 7; c <= 9; ++c) g_.SetTextMatrix(r, c, "  ");
    }
    for (int c = 1; c <= 9; ++c) g_.SetTextMatrix(5, c, UnitFormat() ? kCaptions1[c - 1] : kCaptions0[c - 1]);
  }

  int FindRow(const std::string& entry) const {
    for (int r = 1; r < ws_.Rows(); ++r)
      if (At(ws_, r, col::QuotaNumber) >= 10000 && EntryOf(ws_, r) == entry) return r;
    return 0;
  }

  // Labour at its budget price, as the costing prices it; the others at the limit price when they
  // lie above it, the excess reaching the sheet through 材料补差. Under a bill item whose unit price
  // was edited in the report window, times the item's scale.
  double PriceShown(long code, double scale) const {
    const ResourceTables& res = pub_.ResourceTables;
    const double limit = res.ResourceLimitPrice[code], budget = res.ResourceBudgetPrice[code];
    const double price = limit > 0 && budget - limit > 0 && (code < 1 || code > 9) ? limit : budget;
    return scale != 1 ? Cents(price * scale) : price;
  }

  // The edited unit price of a bill item over its printed one, for the quota rows below the item;
  // 1 for every other row.
  double ScaleOf(int quotaRow) const {
    if (pub_.ProjectState.ProjectKind != 3) return 1;
    int item = quotaRow;
    while (item >= 1 && At(ws_, item, col::QuotaNumber) >= 10000) --item;
    if (item < 1 || w_.EditedUnitPrices.count(item) == 0) return 1;
    const double printed = At(ws_, item, col::UnitPrice);
    return printed != 0 ? w_.EditedUnitPrices.at(item) / printed : 1;
  }

  // The resource lines of one work item into block columns c to c + 2, and its header cells.
  void Fill(int row, int c) {
    int r = kFirstLine;
    while (r < g_.Rows() && !g_.TextMatrix(r, 1).empty()) ++r;
    // The section factors of the nearest item row above the work item.
    int item = 0;
    for (int k = row; k >= 1; --k)
      if (At(ws_, k, col::QuotaNumber) < 10000) {
        item = k;
        break;
      }
    PriceAdjustment& f = pub_.ProjectRecords.PriceAdjustment;
    SetSectionFactors(f, item > 0 ? ws_.TextMatrix(item, col::QuotaQuantity) : std::string());

    const ResourceTables& res = pub_.ResourceTables;
    const ProjectProperties& props = pub_.ProjectRecords.ProjectProperties;
    const double building = props.BuildingLabourFactor, install = vb::Val(props.InstallLabourFactorText);
    const std::vector<std::string> fields = SplitRecord(ws_.TextMatrix(row, col::QuotaComposition), Splitter::LongRecord);
    auto field = [&](int k) { return Value(FieldOf(fields, static_cast<std::size_t>(k))); };
    const int first = At(ws_, row, col::RowKind) > 0 ? 1 : 2;
    const double scale = ScaleOf(row);
    // A quota quantity of 0 is priced as 100 units by the costing, and so are the lines.
    const double quantity = At(ws_, row, col::Quantity), units = QuotaDivisor(ws_, row);
    double S = 0;
    for (int k = first; k + 1 <= 200; k += 2) {
      const long code = vb::CLng(field(k));
      const double q = field(k + 1);
      if (code == -1) break;
      if (q == 0) continue;
      if (code < 0 || code > 6010) throw vb::Error(vb::kSubscriptOutOfRange);
      g_.SetTextMatrix(r, 0, std::to_string(code));
      g_.SetTextMatrix(r, 1, res.ResourceName[code]);
      g_.SetTextMatrix(r, 2, res.ResourceUnit[code]);
      g_.SetTextMatrix(r, 3, Plain(PriceShown(code, scale)));
      double factor = 0;
      bool counted = true;
      if (code == 1) factor = building * f.LabourFactor;
      else if (code == 3) factor = install * f.LabourFactor;
      else if (code >= 2 && code <= 9) factor = f.LabourFactor;
      else if (quota::IsMaterialOrComposite(code)) factor = f.MaterialFactor;
      else if (quota::IsMachine(code)) factor = f.MachineFactor;
      else counted = false;
      if (counted) {
        g_.SetTextMatrix(r, c, Plain(q * factor));
        S += q * res.ResourceLimitPrice[code] * factor;
      }
      if (code == 2499) {
        const bool plain = f.LabourFactor == 1 && f.MaterialFactor == 1 && f.MachineFactor == 1;
        g_.SetTextMatrix(r, c, Plain(plain ? q : Cents(S)));
      }
      {
        const double consumption = Value(g_.TextMatrix(r, c));
        const double lineQuantity = UnitFormat() ? consumption : consumption * quantity / units;
        g_.SetTextMatrix(r, c + 1, Plain(lineQuantity));
        g_.SetTextMatrix(r, c + 2, Plain(lineQuantity * Value(g_.TextMatrix(r, 3))));
      }
      if (q < 0) {
        g_.SetTextMatrix(r, c, "0");
        g_.SetTextMatrix(r, c + 1, "");
        g_.SetTextMatrix(r, c + 2, "");
      }
      ++r;
      g_.SetRows(r + 2);
      if (code == 6000) break;
    }
    WriteHeader(row, c);
  }

  void WriteHeader(int row, int c) {
    int h = row;
    while (h >= 1 && ws_.TextMatrix(h, col::Level).empty() && ws_.TextMatrix(h, col::ItemNumber).empty()) --h;
    const std::string itemName = h >= 1 ? ws_.TextMatrix(h, col::Name) : std::string();
    const std::string name = text::Trim(ws_.TextMatrix(row, col::Name));
    const std::string units = ws_.TextMatrix(row, col::QuotaQuantity) + ws_.TextMatrix(row, col::Unit);
    const double quotaUnits = At(ws_, row, col::QuotaQuantity);
    // A quota quantity of 0 leaves the quantity in quota units empty rather than dividing by it.
    const std::string inUnits =
        quotaUnits != 0 ? vb::Format(At(ws_, row, col::Quantity) / quotaUnits, "####0.00######") : std::string();
    const std::string cells0[5] = {itemName, name, units, inUnits, MarkedQuota(ws_, row)};
    const std::string cells1[5] = {h >= 1 ? text::Trim(ws_.TextMatrix(h, col::ItemNumber)) : std::string(), itemName,
                                   MarkedQuota(ws_, row), name, units};
    for (int r = 0; r <= 4; ++r)
      for (int k = 0; k < 3; ++k) g_.SetTextMatrix(r, c + k, UnitFormat() ? cells1[r] : cells0[r]);
  }

  // A resource of both work items stands on one line: later lines of a code at the same price
  // move their block values up to its first line.
  void Merge() {
    const int rows = g_.Rows();
    for (int i = kFirstLine; i < rows; ++i) {
      if (g_.TextMatrix(i, 0).empty()) continue;
      const double code = Value(g_.TextMatrix(i, 0));
      for (int j = i + 1; j < rows; ++j) {
        // A resource priced apart for an edited item keeps a line of its own.
        if (g_.TextMatrix(j, 0).empty() || Value(g_.TextMatrix(j, 0)) != code || g_.TextMatrix(j, 3) != g_.TextMatrix(i, 3))
          continue;
        for (int b : {4, 7}) {
          if (g_.TextMatrix(j, b).empty()) continue;
          for (int k = 0; k < 3; ++k) {
            g_.SetTextMatrix(i, b + k, g_.TextMatrix(j, b + k));
            g_.SetTextMatrix(j, b + k, "");
          }
          for (int k = 0; k <= 3; ++k) g_.SetTextMatrix(j, k, "");
        }
      }
    }
  }

  void OrderAndLadder() {
    // Lines by code: the emptied rows and the spare ones sink below the lines and are cut off.
    if (g_.Rows() > kFirstLine + 1) g_.Sort(grid::kSortGenericDescending, kFirstLine, g_.Rows() - 1, 0, 9);
    int n = kFirstLine;
    while (n < g_.Rows() && Value(g_.TextMatrix(n, 0)) > 0) ++n;
    g_.SetRows(n);
    if (n > kFirstLine + 1) g_.Sort(grid::kSortGenericAscending, kFirstLine, n - 1, 0, 9);
    g_.SetRows(n <= 40 - kLadderRows ? 40 : n <= 74 - kLadderRows ? 74 : n + kLadderRows);
    const int count = g_.Rows();
    static const std::string kSite0 = std::string(kSiteFeeName) + "(%)", kEquipment0 = std::string(kEquipmentFeeName) + "(%)";
    const std::string_view kLadder0[kLadderRows] = {"直接工程费", "措 施 费(%)", kSite0, "间 接 费(%)", kEquipment0,
                                                    "利    润(%)", "材料补差", "税    金(%)", kStageFactorName,
                                                    "建筑安装工程费", "单价合计"};
    const std::string_view kLadder1[kLadderRows] = {"直接工程费小计", "措施费", kSiteFeeName, "间接费", kEquipmentFeeName,
                                                    "利润", "材料补差", "税金", kStageFactorName, "合计", "单价"};
    // The rows that charge a rate: 措施费, 现场经费, 间接费, 施工技术装备费, 利润, 税金.
    constexpr bool kRated[kLadderRows] = {false, true, true, true, true, true, false, true, false, false, false};
    for (int i = 0; i < kLadderRows; ++i) {
      const int r = count - kLadderRows + i;
      g_.SetTextMatrix(r, 1, std::string(UnitFormat() ? kLadder1[i] : kLadder0[i]));
      g_.SetTextMatrix(r, 2, UnitFormat() && i == kLadderRows - 1 ? "元/" : "元");
      if (UnitFormat() && kRated[i]) g_.SetTextMatrix(r, 3, "%");
    }
    int lastRow = 0;
    RowPricing pricing(w_);
    for (int block = 0; block < 2; ++block) {
      if (rowIds_[block] == 0) continue;
      lastRow = rowIds_[block];
      WriteLadder(pricing, lastRow, block == 0 ? 4 : 7);
    }
    // Line numbers to their final precision; then every number in its final form.
    for (int r = kFirstLine; r < count && Value(g_.TextMatrix(r, 0)) != 0; ++r)
      for (const auto& [c, digits] : {std::pair{5, 3}, {6, 2}, {8, 3}, {9, 2}})
        g_.SetTextMatrix(r, c, Plain(digits == 3 ? Thousandths(Value(g_.TextMatrix(r, c))) : Cents(Value(g_.TextMatrix(r, c)))));
    for (int r = kFirstLine; r < count; ++r) {
      for (int c = 3; c < g_.Cols(); ++c) {
        if (c == 3 && r >= count - kLadderRows) continue;
        g_.SetTextMatrix(r, c, ZeroEmptied(WithLeadingZero(g_.TextMatrix(r, c))));
      }
      g_.SetCell(grid::CellAlignment, r, 1, r, 1, kLeft);
    }
    if (format_ == 1 && lastRow > 0) g_.SetTextMatrix(count - 1, 2, "元/" + text::Trim(ws_.TextMatrix(lastRow, col::Unit)));
  }

  void WriteLadder(RowPricing& pricing, int row, int c) {
    // The costing runs on the section factors of the work item's own item.
    int item = row;
    while (item >= 1 && At(ws_, item, col::QuotaNumber) >= 10000) --item;
    pricing.SetFactorsFrom(item >= 1 ? ws_.TextMatrix(item, col::QuotaQuantity) : std::string());
    const RowCostResult cost = pricing.Cost(row);
    pricing.Finish(row);
    const RowRateVector& rates = pub_.RowRateVector;
    const double feeClass = At(ws_, row, col::FeeClass);
    const double indirectBase = feeClass == 4 || feeClass == 9 || feeClass == 14 ? cost.RowLabourCost : cost.RowDirectCost;
    double k = 1;
    const double units = QuotaDivisor(ws_, row), quantity = At(ws_, row, col::Quantity);
    if (format_ == 1) {
      k = quantity / units;
      if (k == 0) k = 1;
    }
    const double scale = ScaleOf(row);
    const FeeLadder l = FeeLadder::Of(cost).Scaled(scale);
    const int top = g_.Rows() - kLadderRows;
    auto put = [&](int i, int offset, const std::string& text) { g_.SetTextMatrix(top + i, c + offset, text); };
    auto money = [k](double x) { return Plain(Cents(x / k)); };
    put(0, 0, "");
    put(0, 2, money(l.directWorks));
    const struct {
      int line;
      double rate, base, amount;
    } fees[] = {
        {1, rates[1], l.directWorks, l.measures},     {2, rates[2], l.directWorks, l.site},
        {3, rates[3], indirectBase, l.indirect},      {4, rates[4], l.ProfitBase(), l.equipment},
        {5, rates[5], l.ProfitBase(), l.profit},      {7, rates[6], l.TaxBase(), l.tax},
        {8, rates[7] - 1, l.BeforeStage(), l.stage},
    };
    for (const auto& f : fees) {
      put(f.line, 0, Plain(f.rate));
      put(f.line, 1, money(f.base));
      put(f.line, 2, money(f.amount));
    }
    put(6, 0, "");
    put(6, 2, money(l.priceDifference));
    put(9, 2, money(l.total));
    // The unit price from the quota units of the block's head, or from the 100 units a quota
    // quantity of 0 is priced at (its head then shows no quantity in quota units).
    double U = 0;
    const grid::Grid& g = g_;
    if (UnitFormat()) {
      double h = Value(g.TextMatrix(4, c + 2));
      if (h == 0) h = units;
      U = cost.RowInstallTotal / h / k;
    } else {
      double h3 = Value(g.TextMatrix(3, c + 2)), h2 = Value(g.TextMatrix(2, c + 2));
      if (h3 == 0 && h2 == 0) {
        h3 = quantity / units;
        h2 = units;
      }
      if (h3 != 0) U = cost.RowInstallTotal / h3 / h2 / k;
    }
    put(10, 2, Plain(Cents(U * scale)));
  }

  frmdywj& w_;
  ModPubVar& pub_;
  const grid::Grid& ws_;
  grid::Grid& g_;
  int format_;
  std::array<int, 2> rowIds_{0, 0};  // worksheet rows of the two blocks' work items
};

std::vector<std::string> PairOf(const ui::ComboBox& box, int p) {
  const int n = box.ListCount();
  std::vector<std::string> pair;
  if (p % 2 == 1) {
    pair = {box.List(p - 1), box.List(p)};
  } else if (p < n) {
    pair.push_back(box.List(p));
    if (p + 1 < n) pair.push_back(box.List(p + 1));
  }
  return pair;
}

}  // namespace

void BuildTableA03Sheet(frmdywj& w) {
  RunTrapped(w, "改变工程细目时发生错误（表23），请重新试试。", [&] {
    const ui::ComboBox& box = w.Combo3;
    const int p = SheetOfEntry(box) - 1;
    ShowSheet(w, p / 2 + 1);
    A03Sheet(w).Build(PairOf(box, p));
  });
}

void BuildTableA03(frmdywj& w) {
  try {
    const grid::Grid& ws = Worksheet(w);
    w.Combo6.SetText("8");
    std::vector<std::string> quotaRows;
    for (int r = 1; r < ws.Rows(); ++r)
      if (At(ws, r, col::QuotaNumber) >= 10000) quotaRows.push_back(EntryOf(ws, r));
    w.Combo3.Clear();
    w.Combo3.AddItems(std::move(quotaRows));
    if (w.Combo3.ListCount() > 0) w.Combo3.SetText(w.Combo3.List(0));
    w.VSFlexGrid1.Clear();
    SetTitle(w, vb::Val(w.Combo1.Text()) != 0 ? "单 位 估 价 表" : "分 项 工 程 预 算 表");
    A03Sheet(w).Build(PairOf(w.Combo3, 0));
    const int entries = w.Combo3.ListCount();
    const int sheets = static_cast<int>(vb::Int(entries / 2.0 + 0.50001));
    w.Report().CurrentSheetNo = 1;
    w.SetSheetLabels(1, sheets > 0 ? sheets : 1);
  } catch (const std::exception&) {
    w.NoteBuildFailure();
    w.GetHost().MsgBox("分项工程预算表（分项）有问题，请点击计算按钮后再预览或打印" + vb::Str(Pub(w).ProjectState.CostRow),
                       ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

}  // namespace hyd::tables
