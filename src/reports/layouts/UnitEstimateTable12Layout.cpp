/*
 * Draws the unit estimate sheet as a fixed table of 36 rows a page: five fact rows, a caption row
 * and 30 body rows. Grid row 0 supplies the captions, grid row 1 the facts, and the body starts at
 * grid row 2. Draw counts the pages and hands the count to the preview, then DrawPage builds the
 * page that the preview's page number and row window describe. The variant text chooses the
 * columns, the row heights and the length of the cost ladder centred at the end of the sheet.
 */
#include "reports/layouts/UnitEstimateTable12Layout.h"

#include <algorithm>
#include <exception>

#include "platform/grid/Grid.h"
#include "platform/text/Str.h"
#include "platform/ui/Host.h"
#include "platform/vb/Numbers.h"
#include "reports/preview/frmdyyl.h"
#include "reports/tables/EstimateTables.h"

namespace hyd {

using print::TableSetting;

namespace {

// The figures belong together: 5 fact rows + 1 caption row + 30 body rows = 36. The constant 5 in
// DrawPage's tableRow also depends on them.
constexpr int kTableRows = 36, kFactRows = 5, kCaptionRow = 6, kBodyRows = 30;

struct Fact {
  const char* label;
  int gridColumn;  // in report grid row 1
};
constexpr Fact kFacts[kFactRows] = {{"单  价  序  号", 5},
                                    {"项  目  名  称", 0},
                                    {"定  额  编  号", 1},
                                    {"施  工  条  件", 2},
                                    {"定  额  单  位", 3}};

void Fail(frmdyyl& preview, const std::string& text, const char* title) {
  preview.GetHost().MsgBox(text, ui::kOkOnly, ui::kInformation, title);
}

}  // namespace

UnitEstimateColumns UnitEstimateColumnsOf(std::string_view format) {
  using print::kAlignCenter;
  using print::kAlignLeft;
  using print::kAlignRight;
  // Only the leading number of the variant counts, and an empty text reads as 0. Anything but 0
  // and 2 takes the last set. Both lists must be equally long, since DrawPage takes the column
  // count from the widths and indexes the alignments with it.
  const double n = vb::Val(format);
  if (n == 0)
    return {{3500, 1100, 1200, 1200, 1300, 1700},
            {kAlignLeft, kAlignCenter, kAlignRight, kAlignRight, kAlignRight, kAlignLeft}};
  if (n == 2)
    return {{800, 3100, 900, 1200, 1200, 1300, 1500},
            {kAlignCenter, kAlignLeft, kAlignCenter, kAlignRight, kAlignRight, kAlignRight, kAlignLeft}};
  return {{900, 3800, 1000, 1300, 1200, 1800},
          {kAlignCenter, kAlignLeft, kAlignCenter, kAlignRight, kAlignRight, kAlignRight}};
}

void UnitEstimateTable12Layout::Draw(frmdyyl& preview) const {
  try {
    const int n = preview.Source().ReportGrid().Rows();
    // Body rows number n - 2, so 32 grid rows fill one page, 29 / 30 + 1 = 1, and 33 need two. For
    // a grid without body rows the division truncates to 0, which still gives one page.
    preview.StartPages((n - 3) / kBodyRows + 1);
  } catch (const std::exception&) {
    return Fail(preview, std::string("预览单位估价表时发生错误") + "\r\n" + "请稍后试试", "问题提示");
  }
  // Reached only when the page count succeeded. It stands outside the try because DrawPage reports
  // its own failures, and one error should not bring two messages.
  DrawPage(preview);
}

void UnitEstimateTable12Layout::DrawPage(frmdyyl& preview) const {
  print::Document& doc = preview.vp.Doc();
  ReportPageSource& source = preview.Source();
  try {
    const ReportPageOptions o = source.Options();
    const grid::Grid& grid = source.ReportGrid();
    const std::string format = text::Trim(o.variant);
    const UnitEstimateColumns columns = UnitEstimateColumnsOf(o.variant);
    const int cols = static_cast<int>(columns.widths.size());
    doc.SetOrientation(print::kPortrait);
    doc.Clear();
    preview.Text1.SetText(std::to_string(source.CurrentSheetNo()));
    doc.StartDoc();
    preview.StartTitledTable(o.title, cols, kTableRows);
    for (int c = 1; c <= cols; ++c) doc.SetTableCell(TableSetting::kColWidth, columns.widths[c - 1], {0, c});
    const print::CellAddress head{1, 1, kCaptionRow, cols};
    if (o.headerShade) doc.SetTableCell(TableSetting::kBackColor, o.headerShadeColor, head);
    if (o.headerBold) doc.SetTableCell(TableSetting::kFontBold, true, head);
    for (int r = 1; r <= kFactRows; ++r) {
      doc.SetTableCell(TableSetting::kColSpan, 3.0, {r, 1});
      // The label takes three columns and the fact the rest: three of 6 columns, or four of 7.
      doc.SetTableCell(TableSetting::kColSpan, static_cast<double>(cols - 3), {r, 4});
      doc.SetTableCell(TableSetting::kText, kFacts[r - 1].label, {r, 1});
      if (grid.Rows() > 1 && kFacts[r - 1].gridColumn < grid.Cols())
        doc.SetTableCell(TableSetting::kText, grid.TextMatrix(1, kFacts[r - 1].gridColumn), {r, 4});
    }
    doc.SetTableCell(TableSetting::kAlign, static_cast<double>(print::kAlignCenter), head);
    for (int c = 1; c <= cols && c - 1 < grid.Cols(); ++c)
      doc.SetTableCell(TableSetting::kText, text::Trim(grid.TextMatrix(0, c - 1)), {kCaptionRow, c});
    for (int c = 1; c <= cols; ++c)
      doc.SetTableCell(TableSetting::kAlign, static_cast<double>(columns.align[c - 1]), {kCaptionRow + 1, c, kTableRows, c});

    const int page = preview.CurrentPageNo;
    const int first = preview.PageFirstRow, last = std::min(preview.PageLastRow, grid.Rows() - 1);
    // Grid row 2 goes to table row 7 on page 1, and on page 2 grid row 32 does, 32 - 30 + 5 = 7.
    // The window must therefore hold this page's rows.
    auto tableRow = [&](int i) { return i - kBodyRows * (page - 1) + 5; };
    for (int i = first; i <= last; ++i)
      for (int j = 0; j < grid.Cols() && j < cols; ++j)
        doc.SetTableCell(TableSetting::kText, grid.TextMatrix(i, j), {tableRow(i), j + 1});

    // The cost ladder, with the price-difference lines it holds, centred in the first column on
    // the page that ends the sheet; clipped to the body rows.
    if (last == grid.Rows() - 1 && last >= first) {
      int from = last - (tables::Table12LadderRows(format) - 1);
      if (o.showPriceDifference) from -= o.priceDifferenceLines;
      // A ladder that began on the page before would start above the body. With last = 33 on page
      // 2 and 10 ladder rows, from is 24 and its table row -1, so the centring starts at row 7
      // instead.
      const int top = std::max(tableRow(from), kCaptionRow + 1);
      if (top <= tableRow(last))
        doc.SetTableCell(TableSetting::kAlign, static_cast<double>(print::kAlignCenter), {top, 1, tableRow(last), 1});
    }
    const bool third = format == "3   变体估价表";
    doc.SetTableCell(TableSetting::kRowHeight, third ? 380.0 : 360.0, {1, 1, kTableRows, cols});
    // The fact rows are hidden by height, so the caption and body rows keep their numbers. This
    // must follow the general height, which would otherwise bring them back.
    if (third) doc.SetTableCell(TableSetting::kRowHeight, 0.0, {1, 1, kFactRows, cols});
    doc.EndTable();
    preview.Bjztsz();
    doc.EndDoc();
  } catch (const std::exception&) {
    Fail(preview, "在预览单位估价表时出错，请您检查后再试", "出错提示");
  }
}

}  // namespace hyd
