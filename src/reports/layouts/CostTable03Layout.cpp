#include "reports/layouts/CostTable03Layout.h"

#include <array>

#include "platform/grid/Grid.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "reports/layouts/EstimatePage.h"
#include "reports/preview/frmdyyl.h"
#include "reports/window/ReportSheets.h"

namespace hyd {

namespace {

using print::TableSetting;

constexpr int kCols = 19, kHeaderRows = 5, kRowHeight = 253;
constexpr int kLongName = 18, kNameBytes = 36;
// Column 9 (measures fee) has no width of its own: the control's default. Nineteen columns share
// the landscape page; the captions of four characters (施工技术, 定额阶段) keep to one line each.
constexpr std::array<double, kCols> kWidths = {600, 2250, 560, 760, 760, 760, 760, 760, 0, 620,
                                               800, 680, 760, 680, 640, 680, 760, 820, 640};

std::vector<HeaderCell> HeaderCells(const ReportPageOptions& o) {
  const std::string rows3 = "\r\n\r\n";
  return {
      {1, 1, 4, 1, "序号"},
      {1, 2, 4, 1, "工 程 名 称"},
      {1, 3, 4, 1, "单 位"},
      {1, 4, 4, 1, "工程量"},
      {1, 5, 1, 7, "直  接  费  （元）"},
      {2, 5, 1, 4, "直 接 工 程 费"},
      {3, 5, 2, 1, "人工费"},
      {3, 6, 2, 1, "材料费"},
      {3, 7, 2, 1, "机  械\r\n使用费"},
      {3, 8, 2, 1, "合  计"},
      {2, 9, 3, 1, "措施费"},
      {2, 10, 3, 1, "现场\r\n经费"},
      {2, 11, 3, 1, "合  计"},
      {1, 12, 4, 1, "间接费"},
      {1, 13, 4, 1, "施工技术\r\n装备费\r\n" + CostTable03Layout::RateText(o.newFeeRate) + "%"},
      {1, 14, 4, 1, "利润" + rows3 + CostTable03Layout::RateText(o.profitRate) + "%"},
      {1, 15, 4, 1, "材料" + rows3 + "补差"},
      {1, 16, 4, 1, "税金" + rows3 + CostTable03Layout::RateText(o.taxRate) + "%"},
      {1, 17, 4, 1, "定额阶段\r\n系数\r\n" + CostTable03Layout::RateText(o.stageCoefficient)},
      {1, 18, 1, 2, "建安工程费（元）"},
      {2, 18, 3, 1, "合  计"},
      {2, 19, 3, 1, "单 价"},
  };
}

}  // namespace

std::string CostTable03Layout::WholeYuan(const std::string& cell) {
  const double v = vb::Val(cell);
  if (v == 0) return cell;
  const double whole = vb::Int(v + 0.5);
  return whole == 0 ? std::string() : vb::StrTrim(whole);
}

std::vector<std::string> CostTable03Layout::PrintedAmounts(const std::vector<std::string>& cells) {
  std::vector<std::string> out;
  for (const std::string& c : cells) out.push_back(WholeYuan(c));
  // By offset from grid column 4: each total and the columns it adds.
  struct Total {
    std::size_t at;
    std::vector<std::size_t> parts;
  };
  static const Total kTotals[] = {{3, {0, 1, 2}}, {6, {3, 4, 5}}, {13, {6, 7, 8, 9, 10, 11, 12}}};
  for (const Total& t : kTotals) {
    if (t.at >= out.size()) continue;
    double sum = 0;
    bool any = false;
    for (std::size_t p : t.parts) {
      if (p >= out.size() || text::Trim(cells[p]).empty()) continue;
      any = true;
      sum += vb::Val(out[p]);
    }
    if (any && vb::Val(cells[t.at]) != 0) out[t.at] = sum == 0 ? std::string() : vb::StrTrim(sum);
  }
  return out;
}

std::string CostTable03Layout::RateText(double rate) { return vb::StrTrim(rate); }

void CostTable03Layout::Draw(frmdyyl& preview) const {
  const int perSheet = SheetRuleOf(3)->RowsPerSheet;
  const int rows = kHeaderRows + perSheet;
  const EstimatePageSpec shape{print::kLandscape, kCols, rows, true, "预览表格03表时发生错误"};
  DrawEstimatePage(preview, shape, [&](print::Document& doc, const ReportPageOptions& o, const grid::Grid& grid) {
    const double scale = preview.PaperScale;
    const print::CellAddress header{1, 1, kHeaderRows, kCols};
    if (o.headerShade) doc.SetTableCell(TableSetting::kBackColor, o.headerShadeColor, header);
    for (int c = 1; c <= kCols; ++c)
      if (kWidths[c - 1] > 0) doc.SetTableCell(TableSetting::kColWidth, kWidths[c - 1] * scale, {0, c});
    doc.SetTableCell(TableSetting::kRowHeight, kRowHeight * scale, {1, 1, rows, kCols});
    if (o.paperA4) doc.SetTableCell(TableSetting::kFontSize, 7.5, header);
    if (o.headerBold) doc.SetTableCell(TableSetting::kFontBold, true, header);
    SetHeaderCells(doc, HeaderCells(o));
    for (int c = 1; c <= kCols; ++c) {
      doc.SetTableCell(TableSetting::kVAlign, static_cast<double>(print::kVAlignCenter), {kHeaderRows, c});
      doc.SetTableCell(TableSetting::kText, std::to_string(c), {kHeaderRows, c});
    }
    const int body = kHeaderRows + 1;
    for (int c : {1, 2})
      doc.SetTableCell(TableSetting::kAlign, static_cast<double>(print::kAlignLeft), {body, c, rows, c});
    doc.SetTableCell(TableSetting::kAlign, static_cast<double>(print::kAlignRight), {body, 4, rows, kCols});
    // "有表头和列网格线": the first body row keeps the table's rules.
    if (o.tableFormIndex == 10) doc.SetTableCell(TableSetting::kCellBorder, 0.0, {body + 1, 1, rows, kCols});

    const SheetRows sheet = RowsOfSheet(preview.Source().CurrentSheetNo(), perSheet, grid.Rows());
    // The builder's last column is its own and never printed.
    const int cols = std::min(grid.Cols() - 1, kCols);
    for (int i = sheet.first; i <= sheet.last; ++i) {
      const int r = i - sheet.first + body;
      std::vector<std::string> amounts;
      for (int j = 4; j <= kCols - 2 && j < cols; ++j) amounts.push_back(grid.TextMatrix(i, j));
      amounts = PrintedAmounts(amounts);
      for (int j = 0; j < cols; ++j) {
        const bool amount = j >= 4 && j <= kCols - 2;
        doc.SetTableCell(TableSetting::kText, amount ? amounts[static_cast<std::size_t>(j - 4)] : grid.TextMatrix(i, j), {r, j + 1});
      }
      const std::string name = grid.Cols() > 1 ? grid.TextMatrix(i, 1) : std::string();
      if (text::Len(name) <= kLongName) continue;
      if (o.trimLongNames)
        // Cut at the last whole character within 36 bytes, never half a character.
        doc.SetTableCell(TableSetting::kText, text::GbkLeftBytes(name, kNameBytes), {r, 2});
      else if (o.paperA4 || o.paperA3)
        doc.SetTableCell(TableSetting::kFontSize, o.paperA4 ? 6.0 : 8.0, {r, 2});
    }
  });
}

}  // namespace hyd
