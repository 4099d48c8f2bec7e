// 附04, the raw-data check table: every worksheet row as it was entered, caption row included,
// with the quantity formula beside the quantity and, in the last two columns, how a row is priced
// or adjusted.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calc/CalcCells.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "reports/tables/BillTables.h"
#include "reports/tables/TableFrame.h"
#include "reports/window/frmdywj.h"
#include "shared/Splitters.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {
namespace {

namespace col = worksheet_columns;

// Row 0 is the worksheet's own caption row, copied like the others: no captions of our own.
constexpr std::array<ColumnSpec, 10> kColumns{{
    {"", 800, kCentre},
    {"", 700, kCentre},
    {"", 700, kCentre},
    {"", 2500, kLeft},
    {"", 800, kCentre},
    {"", 1000, kCentre},
    {"", 1000, kCentre},
    {"", 1200, kCentre},
    {"", 2300, kCentre},
    {"", 600, kCentre},
}};

constexpr int kQuantity = 6, kHow = 8, kNote = 9;
// SectionCoefficients that give the labour, material and machine coefficients one by one.
constexpr double kThreeCoefficients = 3322;

double Val(const grid::Grid& g, int r, int c) { return vb::Val(g.TextMatrix(r, c)); }

// The length of the number a quantity text begins with (blanks, sign, digits, one point).
std::size_t LeadingNumberLength(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool point = false;
  while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || (s[i] == '.' && !point))) {
    if (s[i] == '.') point = true;
    ++i;
  }
  return i;
}

// A quantity of 0 shows nothing; one between 0 and 1 gets its "0" before the point. Only the
// number itself is rewritten: the formula behind it is what the table is printed to check.
template <std::size_t N>
void FinishQuantity(ComposedLine<N>& cells, int c) {
  const std::string_view cell = cells.Text(c);
  if (cell == "0") return cells.Put(c, {});
  const double v = vb::Val(cell);
  if (!(v > 0 && v < 1)) return;
  std::string finished = "0" + vb::StrTrim(v);
  finished += cell.substr(LeadingNumberLength(cell));
  cells.Own(c) = std::move(finished);
}

// "[工=1.05] [料=1] [机=.95]" from "3322,1.05,0,.95": a coefficient of 0 counts as 1.
std::string ThreeCoefficients(const std::string& cell) {
  const std::vector<std::string> f = SplitRecord(text::Trim(cell), Splitter::ResourceFactors);
  const auto factor = [&f](std::size_t k) {
    const double v = vb::Val(FieldOf(f, k));
    return vb::StrTrim(v == 0 ? 1 : v);
  };
  return "总价调整：[工=" + factor(2) + "] [料=" + factor(3) + "] [机=" + factor(4) + "]";
}

}  // namespace

void BuildCheckTable24(frmdywj& w) {
  RunTrapped(w, "原始资料核对表有问题，请点击计算按钮后再预览或打印", [&] {
    const ModPubVar& pub = Pub(w);
    const grid::Grid& ws = Worksheet(w);
    grid::Grid& g = w.VSFlexGrid1;
    const bool bill = pub.ProjectState.ProjectKind == 3;
    SetTitle(w, "原 始 数 据 核 对 表");
    LayOut(g, ws.Rows(), kColumns, 3);
    g.SetRowHeight(0, 400);

    // Each row composed, then written whole.
    ComposedLine<kColumns.size()> cells;
    for (int i = 0; i < ws.Rows(); ++i) {
      cells.Clear();
      for (int c = 0; c <= col::FeeClass; ++c) cells.Put(c, ws.TextMatrix(i, c));
      cells.Put(col::Name, calc::TrimmedView(ws.TextMatrix(i, col::Name)));
      cells.Put(kHow, ws.TextMatrix(i, col::RowKind));
      cells.Put(kNote, ws.TextMatrix(i, col::LibraryTag));

      const std::string_view formula = calc::TrimmedView(ws.TextMatrix(i, col::QuantityFormula));
      if (i != 0 && !formula.empty()) {
        std::string& quantity = cells.Own(kQuantity);
        quantity.assign(ws.TextMatrix(i, col::Quantity));
        quantity += '=';
        quantity += formula;
      }

      const std::string_view kind = calc::TrimmedView(ws.TextMatrix(i, col::RowKind));
      const double kindNumber = vb::Val(kind);
      const bool quota = Val(ws, i, col::QuotaNumber) >= 10000;
      const auto unitPriceItem = [&] {
        cells.Put(kQuantity, ws.TextMatrix(i, col::Quantity));
        cells.Own(kHow) = "单价[" + std::string(calc::TrimmedView(ws.TextMatrix(i, col::LibraryTag))) + "]";
        cells.Put(kNote, "数量×单价");
      };
      if (bill && !quota) {
        if (kindNumber == 8001 || kindNumber == 8002) cells.Put(kHow, "保险费");
        if (kind == "DJ") unitPriceItem();
        if (kindNumber == 9) cells.Put(kHow, "已设置");
        const grid::TextRef coefficients = ws.TextMatrix(i, col::QuotaQuantity);
        const double s = vb::Val(coefficients);
        if (s > 0 && s != kThreeCoefficients)
          cells.Own(kHow) = "总价调整：[" + std::string(s < 1 ? "0" : "") + vb::StrTrim(s) + "]";
        if (s == kThreeCoefficients) cells.Own(kHow) = ThreeCoefficients(coefficients);
      }
      if (quota) cells.Put(kHow, calc::TrimmedView(ws.TextMatrix(i, col::AdjustmentNote)));
      if (!bill && kind == "DJ") unitPriceItem();
      if (!bill && Val(ws, i, col::RowId) >= 4 && kind != "DJ" && (kindNumber == 8 || kindNumber == 9)) {
        cells.Put(kNote, "已设置");
        const grid::TextRef record = ws.TextMatrix(i, col::QuotaComposition);
        const double method = vb::Val(FieldOf(SplitRecord(record, Splitter::QuotaRecord), 1));
        if (method == 1) cells.Put(kHow, record);
        else if (method == 2 || method == 3)
          cells.Own(kHow) = vb::StrTrim(Val(ws, i, col::BuildInstallCost)) + "元";
        else if (method == 6) cells.Put(kHow, calc::TrimmedView(record));
      }
      FinishQuantity(cells, kQuantity);
      cells.WriteTo(g, i);
    }
    CountSheets(w, 30);
  });
}

}  // namespace hyd::tables
