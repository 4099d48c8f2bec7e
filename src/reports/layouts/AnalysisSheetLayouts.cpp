// The page layouts of 附06 (32 item lines a sheet in the columns of table 03), 附07 (one item a
// sheet, its quota lines continued on further pages past 30) and 附12 (the item pairs of the
// composition table, 32 grid lines a sheet).
#include <algorithm>
#include <string>
#include <vector>

#include "platform/grid/Grid.h"
#include "platform/text/Str.h"
#include "reports/layouts/AnalysisLayouts.h"
#include "reports/layouts/BillPageParts.h"
#include "reports/layouts/EstimatePage.h"
#include "reports/preview/SheetTableLayout.h"
#include "reports/preview/frmdyyl.h"

namespace hyd {

namespace {

using print::kAlignCenter;
using print::kAlignLeft;
using print::kAlignRight;
using print::TableSetting;

constexpr int kNone = kDefaultAlign;

}  // namespace

// Width and caption of a column stand together in one list, so adding a column needs one new entry
// and a look at the alignment rule below, which goes by position. The widths total 15000, the same
// as the other landscape sheets here.
SheetTableSpec Table03FormLayoutSpec() {
  SheetTableSpec s;
  s.orientation = print::kLandscape;
  const std::vector<std::pair<double, const char*>> columns{
      {900, "编号"},   {3000, "项 目 名 称"}, {800, "单位"},   {1000, "工程量"},          {1000, "人工费"},
      {1000, "材料费"}, {1000, "机械费"},      {1000, "工料机合计"}, {1000, "综合费费率（%）"}, {1000, "综合费"},
      {1000, "摊消费"}, {1300, "合计"},        {1000, "单价"}};
  for (std::size_t i = 0; i < columns.size(); ++i) {
    // Only the name (index 1) is aligned left; number and unit (0 and 2) keep the default
    // alignment, and the figures from index 3 on are set right.
    const int align = i == 1 ? kAlignLeft : i == 0 || i == 2 ? kNone : kAlignRight;
    s.columns.push_back({columns[i].first, columns[i].second, align});
  }
  s.rowsPerSheet = 32;
  s.firstGridRow = 1;
  s.rowHeight = 284;
  s.headerRowHeight = 500;
  s.headerSizeOnA4 = 8;
  s.errorText = "预览单价分析表1时发生错误";
  return s;
}

// The item's own data in grid row 1 goes into the head, so the body lines begin at grid row 2.
// Widths, captions and alignments each hold twelve entries to match cols; a change to one needs
// the same change to the others.
PagedSheetPlan AnalysisByItemLayoutPlan() {
  PagedSheetPlan s;
  s.orientation = print::kLandscape;
  s.cols = 12;
  s.headerRows = 3;
  s.bodyRows = 30;
  s.firstGridRow = 2;
  s.scaled = true;
  s.widths = [](const ReportPageOptions&) {
    return std::vector<double>{1000, 3900, 800, 1000, 1000, 1000, 1000, 1000, 1200, 900, 1200, 1000};
  };
  s.rowHeight = 284;
  s.headerRowHeights = {310};
  s.centredRowsUpTo = 12;
  s.head = [](const PagedSheetPage& p) {
    std::vector<HeaderCell> cells{
        {1, 1, 1, 12, "项目编号：" + p.Cell(1, 0), kAlignLeft},
        {2, 1, 1, 12,
         "项目名称：" + p.Cell(1, 1) + text::Space(28) + "单位：" + p.Cell(1, 2) + text::Space(27) + "建安费：" + p.Cell(1, 10) + "元" +
             text::Space(28) + "单价：" + p.Cell(1, 11) + "元",
         kAlignLeft},
    };
    static const char* const kCaptions[12] = {"清单编号", "分 项 名 称", "单位",          "工程量", "人工费",     "材料费",
                                              "机械费",   "工料机合计",  "综合费率（%）", "综合费", "建安费（元）", "单价（元）"};
    for (int c = 1; c <= 12; ++c) cells.push_back({3, c, 1, 1, kCaptions[c - 1]});
    return cells;
  };
  s.bodyAlign = {kAlignCenter, kAlignLeft, kAlignCenter, kAlignRight, kAlignRight, kAlignRight,
                 kAlignRight,  kAlignRight, kAlignRight,  kAlignRight, kAlignRight, kAlignRight};
  // Grid columns count from 0 and table columns from 1: column 11 goes to 12, and later grid
  // columns get 0, which is no table column.
  s.tableColumn = [](int j) { return j <= 11 ? j + 1 : 0; };
  s.finish = [](print::Document& doc, const PagedSheetPage& p) {
    doc.SetTableCell(TableSetting::kRowNoRules, true, {2, 1});
    if (p.options.paperA4) doc.SetTableCell(TableSetting::kFontSize, 8.0, {1, 1, 3, 12});
  };
  s.dispatcherError = "预览单价分析表2时发生错误";
  // A single-page sheet before its lines ran on: its one message keeps the sheet layouts' title.
  s.workerError = "预览单价分析表2时发生错误\r\n请稍后试试";
  s.workerErrorTitle = "问题提示";
  return s;
}

void PriceCompositionLayout::Draw(frmdyyl& preview) const {
  // The options are read ahead of the draw as well, because the orientation belongs to the page
  // spec that opens it.
  const ReportPageOptions o = preview.Source().Options();
  const bool upright = o.verticalComposition;
  EstimatePageSpec page{upright ? print::kPortrait : print::kLandscape, 7, 34, false, "预览附表12表时发生错误"};
  DrawEstimatePage(preview, page, [&](print::Document& doc, const ReportPageOptions& opt, const grid::Grid& g) {
    const double scale = preview.PaperScale;
    const print::CellAddress head{1, 1, 2, 7};
    bill_page::ShadeAndBold(doc, opt, 2, 7);
    const double widths[3] = {800, upright ? 2200.0 : 2800.0, upright ? 1400.0 : 2280.0};
    // Columns 3 to 7 share the third width. Upright the total is 800 + 2200 + 5 * 1400 = 10000, in
    // landscape 800 + 2800 + 5 * 2280 = 15000, before scaling.
    for (int c = 1; c <= 7; ++c) doc.SetTableCell(TableSetting::kColWidth, widths[std::min(c - 1, 2)] * scale, {0, c});
    doc.SetTableCell(TableSetting::kRowHeight, (upright ? 410.0 : 270.0) * scale, {1, 1, 34, 7});
    if (opt.paperA4) doc.SetTableCell(TableSetting::kFontSize, 8.0, head);
    doc.SetTableCell(TableSetting::kRowAlign, static_cast<double>(kAlignCenter), {1, 1, 7, 7});
    doc.SetTableCell(TableSetting::kRowSpan, 2.0, {1, 1});
    doc.SetTableCell(TableSetting::kText, text::Trim(GridCell(g, 0, 0)), {1, 1});
    doc.SetTableCell(TableSetting::kText, text::Trim(GridCell(g, 0, 1)), {1, 2});
    doc.SetTableCell(TableSetting::kText, "综合单价(1)+(2)+...+(n)", {2, 2});
    for (int k = 1; k <= 5; ++k) {
      doc.SetTableCell(TableSetting::kText, "工序(" + std::to_string(k) + ")", {1, k + 2});
      doc.SetTableCell(TableSetting::kText, "分项单价(" + std::to_string(k) + ")", {2, k + 2});
    }
    doc.SetTableCell(TableSetting::kAlign, static_cast<double>(kAlignCenter), {1, 1, 5, 7});

    const int sheet = preview.Source().CurrentSheetNo();
    // Printing starts at grid row 2, so sheet 1 takes rows 2 to 33 and sheet 2 rows 34 to 65; the
    // last sheet stops at the end of the grid.
    const long long first = 32LL * (sheet - 1) + 2, last = std::min<long long>(32LL * sheet + 1, g.Rows() - 1);
    for (long long gr = std::max<long long>(first, 2); gr <= last; ++gr) {
      // Brings the first row of a sheet to table row 3, under the two head rows: on sheet 2, grid
      // row 34 gives 34 - 32 + 1 = 3.
      const int r = static_cast<int>(gr - 32LL * (sheet - 1) + 1);
      if (r < 3 || r > 34) continue;
      for (int j = 0; j < g.Cols() && j < 7; ++j) {
        std::string t = g.TextMatrix(static_cast<int>(gr), j);
        // The first two columns are exempt. A text of length 14 prints as it is; one of 15 is cut
        // to 13 or, without trimming, set in a smaller font.
        if (j >= 2 && text::Len(t) > 14) {
          if (opt.trimLongNames) t = text::Left(t, 13);
          else doc.SetTableCell(TableSetting::kFontSize, opt.paperA4 ? 6.0 : 8.0, {r, j + 1});
        }
        doc.SetTableCell(TableSetting::kText, t, {r, j + 1});
        if (g.Cell(grid::CellFontBold, static_cast<int>(gr), j)) doc.SetTableCell(TableSetting::kFontBold, true, {r, j + 1});
        if (g.Cell(grid::CellFontItalic, static_cast<int>(gr), j))
          doc.SetTableCell(TableSetting::kFontItalic, true, {r, j + 1});
      }
    }
    // The number cell of an item spans its pairs; a row inside a span set already starts none.
    int coveredTo = 0;
    // Reads the texts back from the table, so it must run after the rows are filled. The loop
    // stops at 33 to leave the last pair its second row. With a number in row 3, rows 4 to 6
    // unnumbered but filled in column 3, and a number in row 7, e ends at 7, the span is 4 and row
    // 5 is passed over.
    for (int r = 3; r <= 33; r += 2) {
      if (r <= coveredTo) continue;
      int e = r + 1;
      while (e <= 34 && bill_page::TableText(doc, e, 1).empty() && !bill_page::TableText(doc, e, 3).empty()) ++e;
      const int span = e - r == 1 ? 2 : e - r;
      doc.SetTableCell(TableSetting::kRowSpan, static_cast<double>(span), {r, 1});
      coveredTo = r + span - 1;
    }
  });
}

// The first two reports are described by data alone; report 32 needs a class of its own because
// its row spans depend on the texts drawn.
void RegisterAnalysisSheetLayouts(PageLayoutTable& table) {
  table.Register(26, std::make_shared<SheetTableLayout>(Table03FormLayoutSpec()));
  table.Register(27, std::make_shared<PagedSheetLayout>(AnalysisByItemLayoutPlan()));
  table.Register(32, std::make_shared<PriceCompositionLayout>());
}

}  // namespace hyd
