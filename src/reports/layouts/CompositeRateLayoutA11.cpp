// The page of 附11, the composite fee rates: a five-row header of two caption levels over the
// report lines of the sheet, the rates printed as whole numbers, an overlong line name cut or set
// small.
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/grid/Grid.h"
#include "platform/print/Table.h"
#include "platform/text/Str.h"
#include "platform/ui/Host.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "reports/layouts/EstimatePage.h"
#include "reports/layouts/ResourcePriceLayouts.h"
#include "reports/preview/ReportPageSource.h"
#include "reports/preview/frmdyyl.h"

namespace hyd {

namespace {

using print::TableSetting;

constexpr int kCols = 14, kHeaderRows = 5;
// The sheet's 32 report lines below the five header rows: a sheet's window never reaches past the
// table, so no line of a full sheet is lost.
constexpr int kLinesPerSheet = 32;
constexpr int kRows = kHeaderRows + kLinesPerSheet;
// The 32 lines share the height of 29 lines of 275 twips, so that the table and its foot stay on
// one landscape sheet of paper: 29 × 275 / 32, in whole twips.
constexpr int kLineHeight = 29 * 275 / 32;
constexpr long kLongestName = 14;

// Built on first use, not at start-up.
const std::vector<HeaderCell>& Head() {
  static const std::vector<HeaderCell> cells = {
      {1, 1, 5, 1, "序号"},
      {1, 2, 5, 1, "项        目"},
      {1, 3, 1, 8, "措      施      费（%）"},
      {1, 11, 1, 4, "间 接 费（%）"},
      {2, 3, 4, 1, "施  工\r\n\r\n环  境\r\n\r\n保护费"},
      {2, 4, 4, 1, "文  明\r\n\r\n施工费"},
      {2, 5, 4, 1, "冬雨季\r\n\r\n施  工\r\n\r\n增加费"},
      {2, 6, 4, 1, "夜  间\r\n\r\n施  工\r\n\r\n增加费"},
      {2, 7, 4, 1, "小  型\r\n\r\n临  时\r\n\r\n设施费"},
      {2, 8, 4, 1, "进  退\r\n\r\n场  费"},
      {2, 9, 4, 1, "其  它"},
      {2, 10, 4, 1, "综  合\r\n\r\n费  率"},
      {2, 11, 4, 1, "规  费"},
      {2, 12, 4, 1, "管理费"},
      {2, 13, 4, 1, "其  它"},
      {2, 14, 4, 1, "综  合\r\n\r\n费  率"},
  };
  return cells;
}

// A rate as a whole number, halves up; a rate that rounds to 0 prints empty, a text without a
// number as it is.
std::string WholeRate(const std::string& cell) {
  const double v = vb::Val(cell);
  if (v == 0) return cell;
  const double whole = vb::Int(v + 0.5);
  return whole == 0 ? std::string() : vb::StrTrim(whole);
}

class CompositeRateLayout : public PageLayout {
 public:
  void Draw(frmdyyl& preview) const override {
    print::Document& doc = preview.vp.Doc();
    ReportPageSource& source = preview.Source();
    try {
      const ReportPageOptions o = source.Options();
      const grid::Grid& grid = source.ReportGrid();
      const double scale = preview.PaperScale;
      doc.Clear();
      doc.SetOrientation(print::kLandscape);
      doc.StartDoc();
      preview.StartTitledTable(o.title, kCols, kRows);
      if (o.headerShade) doc.SetTableCell(TableSetting::kBackColor, o.headerShadeColor, {1, 1, kHeaderRows, kCols});
      doc.SetTableCell(TableSetting::kColWidth, 500 * scale, {0, 1});
      doc.SetTableCell(TableSetting::kColWidth, 2280 * scale, {0, 2});
      for (int c = 3; c <= kCols; ++c) doc.SetTableCell(TableSetting::kColWidth, 1020 * scale, {0, c});
      doc.SetTableCell(TableSetting::kRowHeight, 275 * scale, {1, 1, kHeaderRows, kCols});
      doc.SetTableCell(TableSetting::kRowHeight, 300 * scale, {1, 1, 1, kCols});
      doc.SetTableCell(TableSetting::kRowHeight, kLineHeight * scale, {kHeaderRows + 1, 1, kRows, kCols});
      if (o.paperA4) doc.SetTableCell(TableSetting::kFontSize, 8.0, {1, 1, 4, kCols});
      if (o.headerBold) doc.SetTableCell(TableSetting::kFontBold, true, {1, 1, 4, kCols});
      doc.SetTableCell(TableSetting::kRowAlign, static_cast<double>(print::kAlignCenter), {1, 1, 14, kCols});
      doc.SetTableCell(TableSetting::kAlign, static_cast<double>(print::kAlignLeft), {5, 2, kRows, 2});
      doc.SetTableCell(TableSetting::kAlign, static_cast<double>(print::kAlignRight), {5, 3, kRows, kCols});
      SetHeaderCells(doc, Head());
      doc.SetTableCell(TableSetting::kAlign, static_cast<double>(print::kAlignCenter), {1, 1, kHeaderRows, kCols});
      if (o.tableFormIndex == 10) doc.SetTableCell(TableSetting::kRowNoRules, true, {7, 1, kRows, kCols});

      const SheetRows lines = RowsOfSheet(source.CurrentSheetNo(), kLinesPerSheet, grid.Rows());
      for (int g = lines.first; g <= lines.last; ++g) {
        const int r = g - lines.first + kHeaderRows + 1;
        for (int j = 0; j < grid.Cols() && j < kCols; ++j)
          doc.SetTableCell(TableSetting::kText, j >= 2 ? WholeRate(grid.TextMatrix(g, j)) : grid.TextMatrix(g, j),
                           {r, j + 1});
        const std::string& name = grid.Cols() > 1 ? grid.TextMatrix(g, 1) : std::string();
        if (text::Len(name) <= kLongestName) continue;
        if (o.trimLongNames) doc.SetTableCell(TableSetting::kText, text::Left(name, kLongestName), {r, 2});
        else if (o.paperA4) doc.SetTableCell(TableSetting::kFontSize, 6.0, {r, 2});
        else if (o.paperA3) doc.SetTableCell(TableSetting::kFontSize, 9.0, {r, 2});
      }
      doc.EndTable();
      preview.Bjztsz();
      doc.EndDoc();
    } catch (const std::exception&) {
      preview.GetHost().MsgBox("预览附表11表时发生错误\r\n请稍后试试", ui::kOkOnly, ui::kInformation, "问题提示");
    }
  }
};

}  // namespace

void RegisterCompositeRateLayout(PageLayoutTable& table) { table.Register(31, std::make_shared<CompositeRateLayout>()); }

}  // namespace hyd
