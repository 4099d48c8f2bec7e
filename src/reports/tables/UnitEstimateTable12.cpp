// Table 12, the unit estimate sheets: one sheet for each distinct quota number and unit price of
// the project's quota rows, listed in the item box Combo9. A sheet shows the quota's resources per
// quota unit with their prices and amounts, and the cost ladder down to the unit price, in the
// default layout or in the grouped layout of formats 1 to 3 (direct cost by labour, material and
// machine groups, the fees numbered).
#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Array.h"
#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "quota/ResourceKinds.h"
#include "reports/tables/CombinedQuotas.h"
#include "reports/tables/EstimateTables.h"
#include "reports/tables/FeeLadder.h"
#include "reports/tables/RowPricing.h"
#include "reports/tables/RowResources.h"
#include "reports/tables/TableFrame.h"
#include "reports/window/ReportSheets.h"
#include "reports/window/frmdywj.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {
namespace {

namespace col = worksheet_columns;

constexpr int kDefaultAlign = grid::kAlignGeneral;
constexpr std::string_view kDefaultFormat = "0   默认估价表";
constexpr int32_t kHeaderGreen = 192 | 255 << 8 | 192 << 16;  // RGB(192, 255, 192)

constexpr std::array<ColumnSpec, 6> kDefaultColumns{{
    {"工  料  名  称", 4500, kLeft},
    {"单  位", 1000, kCentre},
    {"单价(元)", 1200, kCentre},
    {"工料定额", 1400, kCentre},
    {"合价(元)", 1500, kCentre},
    {"备  注", 1200, kDefaultAlign},
}};
constexpr std::array<ColumnSpec, 7> kGroupedColumns{{
    {"编号", 1000, kCentre},
    {"名称及规格", 3000, kLeft},
    {"单位", 1200, kCentre},
    {"数量", 1400, kCentre},
    {"单价", 1100, kCentre},
    {"合价(元)", 1200, kCentre},
    {"备  注", 900, kDefaultAlign},
}};

std::string Cell2(double x) { return Plain(Cents(x)); }

double NumberAt(const grid::Grid& ws, int r, int c) { return Value(ws.TextMatrix(r, c)); }

// The text by which the item box names a quota row; the row identifier makes it unique.
std::string EntryText(const grid::Grid& ws, int r) {
  return ws.TextMatrix(r, col::QuotaNumber) + "    " + text::Trim(ws.TextMatrix(r, col::Name)) + "    /" +
         ws.TextMatrix(r, col::RowId);
}

std::vector<std::string> Entries(const grid::Grid& ws) {
  std::vector<std::string> entries;
  std::vector<std::pair<double, double>> seen;
  for (int r = 1; r < ws.Rows(); ++r) {
    const double quota = NumberAt(ws, r, col::QuotaNumber);
    if (quota < 10000) continue;
    const std::pair<double, double> key{quota, NumberAt(ws, r, col::UnitPrice)};
    bool listed = false;
    for (const auto& k : seen) listed = listed || k == key;
    if (listed) continue;
    seen.push_back(key);
    entries.push_back(EntryText(ws, r));
  }
  return entries;
}

bool IsItemRow(const grid::Grid& ws, int r) {
  for (int c : {col::Fixed, col::Level, col::ItemNumber})
    if (!text::Trim(ws.TextMatrix(r, c)).empty()) return true;
  return false;
}

std::string LevelWord(const grid::Grid& ws, int r) {
  const double level = NumberAt(ws, r, col::Level);
  if (level == 1) return "项 ";
  if (level == 2) return "目 ";
  if (level >= 3) return "节 ";
  return {};
}

// The items that price the same quota at the same unit price, in worksheet order, the quota row's
// own item first.
std::string Headings(const grid::Grid& ws, int itemRow, int quotaRow) {
  if (itemRow < 1) return {};
  auto named = [&](int r) {
    const std::string word = LevelWord(ws, r);
    return word.empty() ? std::string() : word + text::Trim(ws.TextMatrix(r, col::ItemNumber));
  };
  std::string text = named(itemRow);
  const double quota = NumberAt(ws, quotaRow, col::QuotaNumber), price = NumberAt(ws, quotaRow, col::UnitPrice);
  int current = itemRow;
  for (int j = quotaRow + 1; j < ws.Rows(); ++j) {
    const double number = NumberAt(ws, j, col::QuotaNumber);  // read once: the walk runs to the last row
    if (number < 10000) current = j;
    if (current != itemRow && number == quota && NumberAt(ws, j, col::UnitPrice) == price) {
      const std::string word = named(current);
      if (!word.empty()) text += "、" + word;
    }
  }
  return text;
}

// The budget prices a quota row overrides for its own sheet, given back when the sheet is done
// (also when it fails), the earliest saved value winning for a code listed twice.
class PriceOverrides {
 public:
  PriceOverrides(ModPubVar& pub, const std::string& cell) : prices_(pub.ResourceTables.ResourceBudgetPrice) {
    if (text::Trim(cell).empty()) return;
    TextRecordBuffer& buffer = pub.TextRecordBuffer;
    buffer.LineBuffer = cell;
    buffer.SplitLongRecord();
    for (int k = 1; k + 1 <= 200; k += 2) {
      const double code = Value(buffer.FieldArray[k]);
      if (!(code > 0)) break;
      const long c = vb::FixTo<long>(code);
      if (c > prices_.UBound()) throw vb::Error(vb::kSubscriptOutOfRange);
      saved_.emplace(c, prices_[c]);
      prices_[c] = Value(buffer.FieldArray[k + 1]);
    }
  }
  ~PriceOverrides() {
    for (const auto& [code, price] : saved_) prices_[code] = price;
  }
  PriceOverrides(const PriceOverrides&) = delete;
  PriceOverrides& operator=(const PriceOverrides&) = delete;

 private:
  vb::Array<double>& prices_;
  std::map<long, double> saved_;
};

using quota::IsLabour;
using quota::IsMachine;
bool IsMaterial(long c) { return quota::IsMaterialOrComposite(c); }

class Sheet {
 public:
  Sheet(frmdywj& w, std::string format)
      : w_(w), pub_(Pub(w)), res_(pub_.ResourceTables), ws_(Worksheet(w)), g_(w.VSFlexGrid1), format_(std::move(format)),
        amounts_(0, 6010) {}

  void Build() {
    const bool grouped = format_ != kDefaultFormat;
    ResetGrid(grouped);
    const int quotaRow = FindQuotaRow();
    if (quotaRow == 0) return;  // no row of this entry: the captions alone
    int itemRow = quotaRow;
    while (itemRow >= 1 && !IsItemRow(ws_, itemRow)) --itemRow;
    RowPricing pricing(w_);
    pricing.SetFactorsFrom(itemRow >= 1 ? ws_.TextMatrix(itemRow, col::QuotaQuantity) : std::string());
    if (NumberAt(ws_, quotaRow, col::QuotaNumber) > 10000) {
      // A quota quantity of 0 is priced as 100 units by the costing: the sheet counts as it did.
      AddQuotaRowResources(pub_, ws_, quotaRow, amounts_, QuotaDivisor(ws_, quotaRow));
      cost_ = pricing.Cost(quotaRow);
      pricing.Finish(quotaRow);
      rates_ = pub_.RowRateVector;
    }
    WriteHeader(itemRow, quotaRow);
    divisor_ = QuotaDivisor(ws_, quotaRow);
    units_ = NumberAt(ws_, quotaRow, col::Quantity) / divisor_;
    if (units_ == 0) units_ = 1;
    ladder_ = FeeLadder::Of(cost_);
    const PriceOverrides overrides(pub_, ws_.TextMatrix(quotaRow, col::PriceOverrides));
    const double fee = NumberAt(ws_, quotaRow, col::FeeClass);
    indirectBase_ = fee == 4 || fee == 9 || fee == 14 ? cost_.RowLabourCost : cost_.RowDirectCost;
    unit_ = text::Trim(ws_.TextMatrix(quotaRow, col::Unit));
    if (format_ == kDefaultFormat) DefaultBody();
    else if (format_ == "1   变体估价表" || format_ == "2   变体估价表" || format_ == "3   变体估价表") GroupedBody();
    CleanUp(grouped ? 3 : 2);
    if (format_ == "1   变体估价表" || format_ == "3   变体估价表") g_.SetCols(6);
    Align(grouped ? 1 : 0);
  }

 private:
  void ResetGrid(bool grouped) {
    g_.Clear();
    g_.SetRows(20);
    g_.SetCols(grouped ? 7 : 6);
    g_.SetFixedRows(1);
    g_.SetFixedCols(0);
    g_.SetFontSize(9);
    g_.SetRowHeight(0, 400);
    g_.SetRowHeightMin(300);
    g_.SetWordWrap(true);
    if (grouped) WriteHeaders(g_, kGroupedColumns);
    else WriteHeaders(g_, kDefaultColumns);
  }

  int FindQuotaRow() const {
    const std::string wanted = w_.Combo9.Text();
    for (int r = 1; r < ws_.Rows(); ++r)
      if (EntryText(ws_, r) == wanted) return r;
    return 0;
  }

  void WriteHeader(int itemRow, int quotaRow) {
    std::string quota = ws_.TextMatrix(quotaRow, col::QuotaNumber);
    if (NumberAt(ws_, quotaRow, col::RowKind) != 0)
      quota += "[H]" + CombinedQuotasText(ws_.TextMatrix(quotaRow, col::QuotaCombination));
    const std::string unit = text::Trim(ws_.TextMatrix(quotaRow, col::Unit));
    g_.SetTextMatrix(1, 0, itemRow >= 1 ? text::Trim(ws_.TextMatrix(itemRow, col::Name)) : std::string());
    g_.SetTextMatrix(1, 1, quota);
    g_.SetTextMatrix(1, 2, text::Trim(ws_.TextMatrix(quotaRow, col::Name)));
    g_.SetTextMatrix(1, 3, text::Trim(ws_.TextMatrix(quotaRow, col::QuotaQuantity)) + unit);
    g_.SetTextMatrix(1, 4, text::Trim(ws_.TextMatrix(quotaRow, col::UnitPrice)) + "元/" + unit);
    g_.SetTextMatrix(1, 5, Headings(ws_, itemRow, quotaRow));
    g_.SetCell(grid::CellBackColor, 1, 0, 1, 5, kHeaderGreen);
  }

  double PerUnit(long code) const { return amounts_[code] / units_; }
  double Budget(long code) const { return res_.ResourceBudgetPrice[code]; }
  double Limit(long code) const { return res_.ResourceLimitPrice[code]; }
  bool OverLimit(long code) const { return Limit(code) > 0 && Budget(code) - Limit(code) > 0; }
  // Labour is priced at its budget price whatever its limit, as the costing prices it.
  double LinePrice(long code) const { return OverLimit(code) && !IsLabour(code) ? Limit(code) : Budget(code); }
  double Difference(long code) const { return res_.ExtraPriceDifference[code] + res_.OverLimitDifference[code]; }
  bool HasDifference(long code) const {
    return res_.OverLimitDifference[code] != 0 || res_.ExtraPriceDifference[code] != 0;
  }
  // A machine's difference: what its budget price lies above its limit, and its over-limit
  // difference.
  double MachineDifference(long code) const {
    const double c = PerUnit(code);
    return (OverLimit(code) ? (Budget(code) - Limit(code)) * c : 0) + res_.OverLimitDifference[code] * c;
  }
  // What one unit of a resource adds to the costing's 材料补差: a material's over-limit and extra
  // differences, a machine's excess over its limit price and its over-limit difference. Labour
  // and a machine's extra difference add nothing there, so they get no price-difference line.
  double CostedDifference(long code) const {
    if (IsMaterial(code)) return Difference(code);
    if (IsMachine(code)) return (OverLimit(code) ? Budget(code) - Limit(code) : 0) + res_.OverLimitDifference[code];
    return 0;
  }
  std::string Note(double d) const { return "补差:" + Short(Cents(d)); }

  void Put(int r, int c, const std::string& text) {
    if (r >= 1 && r < g_.Rows() && c < g_.Cols()) g_.SetTextMatrix(r, c, text);
  }

  // The codes of the price-difference lines, when they are shown: every resource of the sheet
  // whose difference the 材料补差 line includes. The block is sized by them, so that each gets a
  // row of its own between 材料补差 and the foot rows; the shared count is left at their number
  // for the page layout.
  std::vector<long> DifferenceCodes() {
    std::vector<long> codes;
    if (w_.Check9.Value() == ui::kChecked)
      for (long code = 1; code <= 6000; ++code)
        if (amounts_[code] != 0 && CostedDifference(code) != 0) codes.push_back(code);
    pub_.RowCostResult.PriceDifferenceLineCount = static_cast<int32_t>(codes.size());
    return codes;
  }
  void WriteDifferenceLines(const std::vector<long>& codes, int from, int firstCol) {
    int r = from;
    for (long code : codes) {
      const double c = PerUnit(code), d = CostedDifference(code);
      Put(r, firstCol, res_.ResourceName[code]);
      Put(r, firstCol + 1, res_.ResourceUnit[code]);
      Put(r, firstCol + 2, Cell2(c));
      Put(r, firstCol + 3, Plain(d));
      Put(r, firstCol + 4, Cell2(d * c));
      ++r;
    }
  }

  double Stage() const { return rates_[7]; }
  std::string UnitPrice() const { return Cell2(ladder_.total / units_ / divisor_); }

  // The ladder: the rows from the first fee to 材料补差, the price-difference lines, and the four
  // foot rows from 税金 to the unit price, in the last rows of a sheet of 32 or 62 rows, or below
  // the lines with one empty row between when they need more.
  using Cells = std::vector<std::string>;
  void WriteLadder(int r, int firstCol, const std::vector<Cells>& top, const std::vector<Cells>& foot) {
    const std::vector<long> codes = DifferenceCodes();
    const int p = static_cast<int>(codes.size());
    const int k = static_cast<int>(top.size() + foot.size()), n = r + p;
    if (k != Table12LadderRows(format_)) throw std::logic_error("table 12 ladder rows");
    g_.SetRows(n <= 32 - k ? 32 : n <= 62 - k ? 62 : r + k + 1 + p);
    const int rows = g_.Rows();
    auto line = [&](int row, const Cells& cells) {
      for (std::size_t c = 0; c < cells.size(); ++c) Put(row, static_cast<int>(c), cells[c]);
    };
    int at = rows - p - k;
    for (const Cells& cells : top) line(at++, cells);
    WriteDifferenceLines(codes, at, firstCol);
    at += p;
    for (const Cells& cells : foot) line(at++, cells);
  }

  void DefaultBody() {
    int r = 2;
    for (long code = 1; code <= 6000; ++code) {
      if (amounts_[code] == 0) continue;
      const double c = PerUnit(code), p = LinePrice(code);
      g_.SetTextMatrix(r, 0, Short(res_.ResourceCodes[code]) + ")" + text::Trim(res_.ResourceName[code]));
      g_.SetTextMatrix(r, 1, res_.ResourceUnit[code]);
      g_.SetTextMatrix(r, 2, Plain(p));
      g_.SetTextMatrix(r, 3, Plain(Thousandths(c)));
      g_.SetTextMatrix(r, 4, Cell2(c * p));
      if (HasDifference(code)) {
        const double d = IsMaterial(code) ? Difference(code) * c : IsMachine(code) ? MachineDifference(code) : 0;
        g_.SetTextMatrix(r, 5, Note(d));
      }
      ++r;
      g_.SetRows(r + 1);
    }
    const FeeLadder& l = ladder_;
    const double u = units_;
    WriteLadder(r, 0,
                {{"直接工程费小计", "元", "", "", Cell2(l.directWorks / u)},
                 {"措 施 费", "%", Cell2(l.directWorks / u), Plain(rates_[1]), Cell2(l.measures / u)},
                 {std::string(kSiteFeeName), "%", Cell2(l.directWorks / u), Plain(rates_[2]), Cell2(l.site / u)},
                 {"间 接 费", "%", Cell2(indirectBase_ / u), Plain(rates_[3]), Cell2(l.indirect / u)},
                 {std::string(kEquipmentFeeName), "%", Cell2(l.ProfitBase() / u), Plain(rates_[4]), Cell2(l.equipment / u)},
                 {"利    润", "%", Cell2(l.ProfitBase() / u), Plain(rates_[5]), Cell2(l.profit / u)},
                 {"材料补差", "元", "", "", Cell2(l.priceDifference / u)}},
                {{"税    金", "%", Cell2(l.TaxBase() / u), Plain(rates_[6]), Cell2(l.tax / u)},
                 {std::string(kStageFactorName), "元", Plain(Stage() - 1), Cell2(l.BeforeStage() / u), Cell2(l.stage / u),
                  "扩大系数：" + Short(Stage())},
                 {"合    计", "元", "", "", Cell2(l.total / u)},
                 {"单    价", "元/" + unit_, "", "", UnitPrice()}});
  }

  void GroupedBody() {
    const FeeLadder& l = ladder_;
    const double u = units_;
    auto line = [&](int row, std::initializer_list<std::string> cells) {
      int c = 0;
      for (const std::string& t : cells) Put(row, c++, t);
    };
    line(2, {"一", "直接费", "元", "", "", Cell2(l.direct / u)});
    line(3, {"(一)", "直接工程费", "元", "", "", Cell2(l.directWorks / u)});
    line(4, {"1", "人工费", "元", "", "", Cell2(cost_.RowLabourCost / u)});
    int r = 5;
    auto next = [&] {
      ++r;
      g_.SetRows(std::max(g_.Rows(), r + 1));
    };
    const bool withCodes = Value(format_) == 2;
    auto resource = [&](long code, bool machineRule) {
      if (amounts_[code] == 0) return;
      const double c = PerUnit(code), p = LinePrice(code);
      std::string name = res_.ResourceName[code];
      if (withCodes) name = Short(res_.ResourceCodes[code]) + ") " + name;
      line(r, {"", name, res_.ResourceUnit[code], Plain(Thousandths(c)), Plain(p), Cell2(c * p)});
      if (machineRule ? res_.OverLimitDifference[code] != 0 || OverLimit(code) : HasDifference(code))
        Put(r, 6, Note(machineRule ? MachineDifference(code) : Difference(code) * c));
      next();
    };
    for (long code = 1; code <= 9; ++code) {
      if (amounts_[code] == 0) continue;
      const double c = PerUnit(code), p = Budget(code);
      line(r, {"", withCodes ? Short(res_.ResourceCodes[code]) + ") " + res_.ResourceName[code] : res_.ResourceName[code],
               res_.ResourceUnit[code], Plain(Thousandths(c)), Plain(p), Cell2(c * p)});
      next();
    }
    line(r, {"2", "材料费", "元", "", "", Cell2(cost_.RowMaterialCost / u)});
    next();
    for (long code = quota::kFirstMaterialCode; code <= quota::kLastMaterialCode; ++code)
      if (!quota::IsCostedWithMachines(code)) resource(code, false);
    for (long code = quota::kFirstCompositeCode; code <= quota::kLastCompositeCode; ++code) resource(code, false);
    line(r, {"3", "机械使用费", "元", "", "", Cell2(cost_.RowMachineCost / u)});
    next();
    for (long code = quota::kFirstMachineCode; code <= quota::kLastMachineCode; ++code) resource(code, true);
    for (long code = quota::kFirstMaterialCode; code <= quota::kLastMaterialCode; ++code)
      if (quota::IsCostedWithMachines(code)) resource(code, true);

    WriteLadder(r, 1,
                {{"(二)", "措 施 费", "%", Cell2(l.directWorks / u), Plain(rates_[1]), Cell2(l.measures / u)},
                 {"(三)", std::string(kSiteFeeName), "%", Cell2(l.directWorks / u), Plain(rates_[2]), Cell2(l.site / u)},
                 {"二", "间 接 费", "%", Cell2(indirectBase_ / u), Plain(rates_[3]), Cell2(l.indirect / u)},
                 {"三", std::string(kEquipmentFeeName), "%", Cell2(l.ProfitBase() / u), Plain(rates_[4]),
                  Cell2(l.equipment / u)},
                 {"四", "利    润", "%", Cell2(l.ProfitBase() / u), Plain(rates_[5]), Cell2(l.profit / u)},
                 {"五", "材料补差", "元", "", "", Cell2(l.priceDifference / u)}},
                {{"六", "税    金", "%", Cell2(l.TaxBase() / u), Plain(rates_[6]), Cell2(l.tax / u)},
                 {"七", std::string(kStageFactorName) + " (" + Short(Stage()) + ")", "元", Plain(Stage() - 1),
                  Cell2(l.BeforeStage() / u), Cell2(l.stage / u)},
                 {"八", "合    计", "元", "", "", Cell2(l.total / u)},
                 {"", "单    价", "元/" + unit_, "", "", UnitPrice()}});
  }

  // The value columns: a "0" before the point, or the display patterns; zeros emptied.
  void CleanUp(int firstValueCol) {
    const bool formatted = FormatTicked(w_);
    for (int r = 2; r < g_.Rows(); ++r)
      for (int c = firstValueCol; c <= firstValueCol + 2; ++c) {
        std::string cell = g_.TextMatrix(r, c);
        if (formatted) cell = Formatted(cell, c == 3 ? "##0.000" : "##0.00");
        else cell = WithLeadingZero(cell);
        g_.SetTextMatrix(r, c, ZeroEmptied(cell));
      }
  }

  void Align(int nameCol) {
    for (int c = 0; c + 1 < g_.Cols(); ++c) g_.SetColAlignment(c, c == nameCol ? kLeft : kCentre);
    g_.SetCell(grid::CellAlignment, 0, 0, 0, g_.Cols() - 1, grid::kAlignCenterCenter);
  }

  frmdywj& w_;
  ModPubVar& pub_;
  ResourceTables& res_;
  const grid::Grid& ws_;
  grid::Grid& g_;
  std::string format_;
  vb::Array<double> amounts_;
  RowCostResult cost_;
  RowRateVector rates_;
  FeeLadder ladder_;
  double units_ = 1, divisor_ = 100, indirectBase_ = 0;
  std::string unit_;
};

}  // namespace

int Table12LadderRows(std::string_view format) { return text::Trim(format) == kDefaultFormat ? 11 : 10; }

void BuildTable12Sheet(frmdywj& w) {
  RunTrapped(w, "在写入12表  单位估算表时出错，请再试试。", "信息提示", [&] {
    Sheet(w, text::Trim(w.Combo1.Text())).Build();
    ReportSettings& r = w.Report();
    r.CurrentSheetNo = SheetOfEntry(w.Combo9);
    w.Label1.SetCaption(SheetIndicatorText(r.CurrentSheetNo, r.SheetCount));
  });
}

void BuildTable12(frmdywj& w) {
  RunTrapped(w, "表12发生错误，请点击计算按钮后再预览或打印", [&] {
    w.Combo6.SetText("9");
    w.Combo9.Clear();
    const std::vector<std::string> entries = Entries(Worksheet(w));
    w.Combo9.AddItems(entries);
    w.Combo9.SetText(entries.empty() ? std::string() : entries.front());
    w.VSFlexGrid1.Clear();
    SetTitle(w, "单  位  估  价  表");
    BuildTable12Sheet(w);
    w.SetSheetLabels(1, static_cast<int>(std::max<std::size_t>(entries.size(), 1)));
  });
}

}  // namespace hyd::tables
