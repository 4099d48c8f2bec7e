// Table 13, the budget unit prices of the materials as the material price calculator built them
// up: one row a material with a stored build-up, in code order, the calculator's cells copied and
// only the freight formula composed here.
#include <array>
#include <string>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "reports/tables/EstimateTables.h"
#include "reports/tables/TableFrame.h"
#include "reports/window/ReportSheets.h"
#include "reports/window/frmdywj.h"

namespace hyd::tables {
namespace {

struct Caption {
  std::string_view top, bottom;
  double width;
};

constexpr std::string_view kFreight = "运    杂    费";
constexpr std::array<Caption, 16> kCaptions{{
    {"序号", "序号", 400},
    {"规格名称", "规格名称", 2500},
    {"代号", "代号", 600},
    {"单位", "单位", 600},
    {"原价(元)", "原价(元)", 1100},
    {kFreight, "供应地点", 800},
    {kFreight, "运输方式、比重及运距", 1400},
    {kFreight, "毛重系数或单位毛重", 1400},
    {kFreight, "运杂费构成说明或计算式", 1400},
    {kFreight, "单位运费(元)", 900},
    {"原价运费合计(元)", "原价运费合计(元)", 1100},
    {"场外运输损耗", "费率 (%)", 900},
    {"场外运输损耗", "金额(元)", 900},
    {"采购及保管费", "费率 (%)", 900},
    {"采购及保管费", "金额(元)", 900},
    {"预算单价(元)", "预算单价(元)", 1100},
}};
constexpr int kCols = 16, kNameCol = 1, kFormulaCol = 8, kPriceCol = 15;
// The build-up fields copied as they stand, by report column; the formula and the price are
// composed apart.
constexpr std::array<int, 16> kFieldOfColumn{1, 2, 3, 4, 5, 6, 7, 8, 0, 14, 15, 16, 17, 18, 19, 0};
// The columns a tall caption fills in both caption rows.
constexpr std::array<int, 7> kTallColumns{0, 1, 2, 3, 4, 10, 15};

void LayOutGrid(grid::Grid& g) {
  g.Clear();
  g.SetRows(10);
  g.SetCols(kCols);
  g.SetFixedRows(2);
  g.SetFixedCols(1);
  g.SetFontSize(9);
  g.SetRowHeight(0, 300);
  g.SetRowHeight(1, 500);
  g.SetRowHeightMin(300);
  for (int c = 0; c < kCols; ++c) {
    g.SetColWidth(c, kCaptions[c].width);
    const int align = c == kNameCol ? kLeft : kCentre;
    g.SetColAlignment(c, align);
    g.SetFixedAlignment(c, align);
  }
  g.SetCell(grid::CellAlignment, 0, 0, 1, kCols - 1, grid::kAlignCenterCenter);
  g.SetWordWrap(true);
  for (int c : kTallColumns) g.SetMergeCol(c, true);
  g.SetMergeRow(0, true);
  for (int c = 0; c < kCols; ++c) {
    g.SetTextMatrix(0, c, kCaptions[c].top);
    g.SetTextMatrix(1, c, kCaptions[c].bottom);
  }
}

// (rate × distance + loading price × loadings + other costs) × gross-weight coefficient, each
// term by its value, so an empty field shows as 0.
std::string FreightFormula(const vb::Array<std::string>& f) {
  auto n = [&](int k) { return Plain(Value(f[k])); };
  return "(" + n(9) + "×" + n(10) + "+" + n(11) + "×" + n(12) + "+" + n(13) + ")×" + n(8);
}

// A field of "┊" alone is empty; a number stored without its "0" before the point (".983")
// gets it.
std::string FieldText(const vb::Array<std::string>& f, int k) {
  const std::string t = text::Trim(f[k]);
  if (t == "┊") return {};
  if (t.starts_with(".")) return "0" + t;
  if (t.starts_with("-.")) return "-0" + t.substr(1);
  return t;
}

int FirstRowWithoutName(const grid::Grid& g) {
  int t = 2;
  while (t < g.Rows() && !g.TextMatrix(t, kNameCol).empty()) ++t;
  return t;
}

}  // namespace

void BuildTable13(frmdywj& w) {
  RunTrapped(w, "表13发生错误，请点击计算按钮后再预览或打印", [&] {
    ModPubVar& pub = Pub(w);
    const ResourceTables& t = pub.ResourceTables;
    TextRecordBuffer& buffer = pub.TextRecordBuffer;
    grid::Grid& g = w.VSFlexGrid1;
    SetTitle(w, "材 料 预 算 单 价 计 算 表");
    LayOutGrid(g);
    for (long code = 1; code <= 1000; ++code) {
      if (t.MaterialPriceBuildUp[code].empty()) continue;
      buffer.LineBuffer = t.MaterialPriceBuildUp[code];
      buffer.SplitPriceFields25();
      const vb::Array<std::string>& f = buffer.FieldArray;
      // A material whose name is blank leaves its row to the next one.
      const int row = FirstRowWithoutName(g);
      for (int c = 0; c < kCols; ++c)
        if (kFieldOfColumn[c] != 0) g.SetTextMatrix(row, c, FieldText(f, kFieldOfColumn[c]));
      g.SetTextMatrix(row, kFormulaCol, FreightFormula(f));
      const double price = Value(f[21]);
      g.SetTextMatrix(row, kPriceCol, price != 0 ? Plain(price) : std::string());
      if (row + 1 >= g.Rows()) g.SetRows(row + 2);
    }
    g.SetRows(FirstRowWithoutName(g));
    for (int r = 2; r < g.Rows(); ++r)
      for (int c = 9; c <= kPriceCol; ++c) g.SetTextMatrix(r, c, ZeroEmptied(WithLeadingZero(g.TextMatrix(r, c))));
    w.SetSheetLabels(1, SheetCountOf(*SheetRuleOf(13), g.Rows()));
  });
}

}  // namespace hyd::tables
