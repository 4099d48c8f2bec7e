/*
 * Draws the pages of the bill of quantities, the total price table and the day-work price tables,
 * and registers them with related layouts by report number. The bill is paged in two ways: chapter
 * sheets, whose rows are found through the grid's sheet numbers, and windows of 31 consecutive
 * grid rows. Both use the BillGridIndex kept with the page source, widen the number column, fill
 * the table and then let long names raise their rows. Empty rows noted while filling go to the fit
 * step, which therefore has to run after the body. Plans built at registration supply what differs
 * between variants.
 */
#include "reports/layouts/BillLayouts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/grid/Grid.h"
#include "platform/print/Document.h"
#include "platform/print/Layout.h"
#include "platform/text/Str.h"
#include "platform/ui/Host.h"
#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"
#include "reports/layouts/BillGridIndex.h"
#include "reports/layouts/BillPageParts.h"
#include "reports/preview/SheetFit.h"
#include "reports/preview/SheetTableLayout.h"
#include "reports/preview/frmdyyl.h"
#include "platform/ui/SameFont.h"

namespace hyd {

namespace {

using print::kAlignCenter;
using print::kAlignLeft;
using print::kAlignRight;
using print::TableSetting;
using bill_page::LongText;
using bill_page::ShadeAndBold;
using bill_page::TableText;

constexpr int kBodyRows = 32;    // a chapter sheet's rows besides its chapter row
constexpr int kWindowRows = 31;  // grid rows a sheet in the windowed variants
constexpr long kLongName = 23;
constexpr double kWindowRowHeight = 370;
constexpr const char* kBillError = "在预览附01 工程量清单时出错，请您检查后再试";

// The length test comes first: without it a text shorter than the tail would make the unsigned
// subtraction wrap round.
bool EndsWith(const std::string& s, std::string_view tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The whole trimmed unit must match one of the three spellings, with ASCII or full-width brackets;
// a unit that merely contains 总额 keeps its prices.
bool IsLumpSum(const std::string& unit) {
  const std::string u = text::Trim(unit);
  return u == "总额" || u == "总额(元)" || u == "总额（元）";
}

// "工程总造价" with the tender price over the unit-price and amount columns, bold.
void GrandTotalRow(print::Document& doc, const ReportPageOptions& o, int row, int cols) {
  doc.SetTableCell(TableSetting::kText, std::string("工程总造价"), {row, 2});
  doc.SetTableCell(TableSetting::kColSpan, 2.0, {row, 5});
  doc.SetTableCell(TableSetting::kText, o.tenderPrice, {row, 5});
  doc.SetTableCell(TableSetting::kFontBold, true, {row, 1, row, cols});
}

// The item numbers print whole (nine to twelve digits and their level prefix): the number column
// is widened to the widest number of the bill in the table's font, bold as chapter rows print,
// and the name column beside it gives up as much, so the table keeps its width.
std::vector<double> FitNumberColumn(std::vector<double> widths, const print::Document& doc, const ReportPageOptions& o,
                                    ReportPageSource& source) {
  constexpr double kNarrowestName = 1500;
  ui::FontSpec font = doc.font;
  font.name = o.bodyFontName;
  font.size = vb::Val(o.bodyFontSize);
  font.bold = true;
  font.italic = false;
  font.underline = false;
  // Numbers are read from column 0, so a grid without columns is not measured. The index remembers
  // the width for a font and host, which spares later sheets the measuring.
  const double widest = source.ReportGrid().Cols() > 0 ? BillGridIndex::Of(source).WidestNumber(doc.Host(), font) : 0;
  const double need = std::ceil(widest + 2 * print::kCellPadX + 15);
  // The growth is what the number needs, limited so that the name keeps 1500. From 850 and 3300, a
  // need of 1100 gives 1100 and 3050; a need of 3000 is held to a growth of 1800 and gives 2650
  // and 1500. A need below the present width makes the growth negative and changes nothing.
  const double grow = std::min(need - widths[0], widths[1] - kNarrowestName);
  if (grow > 0) {
    widths[0] += grow;
    widths[1] -= grow;
  }
  return widths;
}

// A name that does not fit its cell wraps onto more lines of its row: the row grows to hold them.
void WrapNames(print::Document& doc, int firstRow, int lastRow, int nameCol, double nameWidth, double rowHeight) {
  const print::Table& t = LastTable(doc);
  ui::Host& host = doc.Host();
  for (int r = firstRow; r <= std::min(lastRow, t.Rows()); ++r) {
    const print::Cell& cell = t.At(r, nameCol);
    // A cell that spans columns is wider than nameWidth, so measuring it against that width could
    // raise its row for nothing.
    if (cell.text.empty() || cell.colSpan > 1) continue;
    const double inner = nameWidth - 2 * print::kCellPadX;
    const double wide = host.TextWidth(cell.font, cell.text);
    if (wide <= inner) continue;
    const std::size_t lines = print::WrapText(host, cell.font, cell.text, inner, wide).size();
    // Line count times line height, plus the padding above and below: three lines of 200 need 600
    // and twice kCellPadY. The height is set only when it exceeds rowHeight, and then for the
    // whole row.
    const double need = static_cast<double>(lines) * host.TextHeight(cell.font) + 2 * print::kCellPadY;
    if (need > rowHeight) doc.SetTableCell(TableSetting::kRowHeight, need, {r, 1, r, t.Cols()});
  }
}

// The page line right-aligned so that it ends inside the table's right edge rather than at the
// right margin: the blanks after it cover what the margins leave beside the table.
std::string PageLine(const print::Document& doc, const std::string& text, double tableWidth) {
  const double room = doc.PageWidth() - doc.marginLeft - doc.marginRight;
  const double blank = std::max(1.0, doc.Host().TextWidth(doc.font, " "));
  // Rounded up to whole blanks and never under four: a gap of 420 with blanks of 50 gives 9, while
  // a gap of 100 gives 2 and is raised to 4. A negative gap also ends with four.
  const int blanks = std::max(4, static_cast<int>(std::ceil((room - tableWidth + print::kCellPadX) / blank)));
  return text + std::string(static_cast<std::size_t>(blanks), ' ');
}

double Sum(const std::vector<double>& widths) {
  double s = 0;
  for (double w : widths) s += w;
  return s;
}

EstimatePageSpec BillPage(int cols, int rows) {
  EstimatePageSpec page{print::kPortrait, cols, rows, true, kBillError};
  page.errorTitle = "出错提示";
  page.errorTail = false;
  page.paperA4 = true;
  return page;
}

std::string ChapterTitle(ChapterBillPlan::Title kind, const ReportPageOptions& o, const grid::Grid& g, int chapter) {
  // A sheet that no chapter row heads (rows ahead of the first chapter) takes the bill's title
  // instead of one made of the grid's caption "项 目 名 称".
  if (chapter == 0) return o.title;
  const std::string name = g.Cols() > 1 ? GridCell(g, chapter, 1) : std::string();
  const std::string trimmed = text::Trim(name);
  // A name that already ends in 工程 gets only the rest of the phrase, so the word is not doubled:
  // in the chapter bill 路基工程 and 路基 both become 路基工程量清单, while in the price list they become
  // 路基工程量清单报价表 and 路基报价表.
  switch (kind) {
    case ChapterBillPlan::Title::kPriceList:
      return EndsWith(trimmed, "工程") ? name + "量清单报价表" : trimmed + "报价表";
    case ChapterBillPlan::Title::kNumberAndName:
      return GridCell(g, chapter, 0) + "  " + name;
    case ChapterBillPlan::Title::kTitleBox:
      return o.title;
    case ChapterBillPlan::Title::kChapterBill:
      return EndsWith(trimmed, "工程") ? name + "量清单" : trimmed + "工程量清单";
  }
  return {};
}

}  // namespace

// The table's shape is fixed before drawing starts, from the plan and the sheet number. The steps
// handed to the page then share chapter, padding and lastBody by reference, so these locals must
// outlive the draw call.
void ChapterBillLayout::Draw(frmdyyl& preview) const {
  const ChapterBillPlan& s = shape_;
  ReportPageSource& source = preview.Source();
  if (source.CurrentSheetNo() < 1) source.SetCurrentSheetNo(1);
  const int n = source.CurrentSheetNo();
  const int cols = static_cast<int>(s.widths.size());
  const int firstBody = s.headerRows + (s.grandTotalRow ? 1 : 0) + 1;
  // With one head row and no grand total the body runs from row 2 to row 33; with two head rows
  // and the grand total it runs from row 4 to row 35.
  const int rows = firstBody - 1 + kBodyRows;
  const BillGridIndex& index = BillGridIndex::Of(source);
  const int chapter = index.ChapterRowOf(n);
  const double tableWidth = Sum(s.widths);
  std::vector<int> padding;  // the empty body rows, top to bottom
  int lastBody = rows;

  EstimatePageSpec page = BillPage(cols, rows);
  page.title = [&](const ReportPageOptions& o, const grid::Grid& g) {
    return ChapterTitle(s.title, o, g, chapter) + "\r\n\r\n";
  };
  // padding and lastBody still hold their starting values here and are filled by the body step, so
  // this must be called after it.
  page.fit = [&](print::Document& doc) { FitSheetOnOnePage(doc, padding, firstBody, lastBody); };
  if (s.ownHead)
    page.head = [&](print::Document& doc, const ReportPageOptions& o) {
      doc.font.bold = false;
      doc.font.italic = false;
      doc.font.name = o.bodyFontName;
      doc.textAlign = kAlignLeft;
      doc.SetFontSize(o.bodyFontSize);
      doc.Paragraph(text::Trim(o.headTexts[2]) + "    " + text::Trim(o.headTexts[3]));
      if (s.pageNumberLine && o.hasPageNumbers) {
        doc.textAlign = kAlignRight;
        doc.Paragraph(PageLine(doc, "  第" + std::to_string(n) + "页 共" + std::to_string(source.SheetCount()) + "页",
                               tableWidth));
      }
      doc.Paragraph("\r\n");
      doc.textAlign = kAlignLeft;
    };

  DrawEstimatePage(preview, page, [&](print::Document& doc, const ReportPageOptions& o, const grid::Grid& g) {
    const std::vector<double> widths = FitNumberColumn(s.widths, doc, o, source);
    for (int c = 1; c <= cols; ++c) doc.SetTableCell(TableSetting::kColWidth, widths[c - 1], {0, c});
    ShadeAndBold(doc, o, s.headerRows, cols);
    SetHeaderCells(doc, s.header);
    doc.SetTableCell(TableSetting::kAlign, static_cast<double>(kAlignCenter), {1, 1, s.headerRows, cols});
    if (s.grandTotalRow) GrandTotalRow(doc, o, s.headerRows + 1, cols);

    int r = firstBody;
    int lastFilled = 0;
    // These are the rows whose column 7 equals n. The chapter row holds 1000 * n there, so it is
    // not among them and serves only the title and the closing total.
    for (const int i : index.RowsOf(n)) {
      if (r > rows) break;
      for (int c = 1; c <= cols && c - 1 < g.Cols(); ++c) doc.SetTableCell(TableSetting::kText, GridCell(g, i, c - 1), {r, c});
      // Runs after the copy, because it clears the quantity and the unit price just written; the
      // amount in column 6 stays.
      if (o.lumpSumsWithoutPrices && IsLumpSum(GridCell(g, i, 2))) {
        doc.SetTableCell(TableSetting::kText, std::string(), {r, 4});
        doc.SetTableCell(TableSetting::kText, std::string(), {r, 5});
      }
      LongText(doc, o, GridCell(g, i, 1), r, 2, kLongName, 9);
      lastFilled = i;
      ++r;
    }

    int lastRow = rows;
    // A sheet without rows of its own closes when the grid's first row opens a chapter.
    const int next = lastFilled > 0 ? lastFilled + 1 : 1;
    // The chapter ends here when the next grid row opens a new one or the printed rows reach the
    // end of the grid. With rows 2 to 20 printed on sheet 1, row 21 decides: a value of 2000 in
    // column 7 closes the sheet, a value of 2 means the chapter runs on.
    const bool closes = (next < g.Rows() && index.IsChapter(next)) || (lastFilled > 0 && lastFilled == g.Rows() - 1);
    int totalRow = 0;
    if (s.closesChapter && closes) {
      totalRow = rows;
      // The total takes the table's last row unless a number or name already stands there. When 32
      // lines fill rows 2 to 33, row 34 is added and lastRow moves with it, so that the later
      // formats include it.
      if (!TableText(doc, rows, 1).empty() || !TableText(doc, rows, 2).empty()) {
        totalRow = lastRow = rows + 1;
        doc.SetTableCell(TableSetting::kRows, static_cast<double>(lastRow));
      }
      doc.SetTableCell(TableSetting::kText, chapter > 0 ? s.closingLabel : s.closingLabelWithoutChapter, {totalRow, 2});
      if (!s.closingUnit.empty()) doc.SetTableCell(TableSetting::kText, s.closingUnit, {totalRow, 3});
      doc.SetTableCell(TableSetting::kText, chapter > 0 ? GridCell(g, chapter, 5) : o.billTotal, {totalRow, 6});
      doc.SetTableCell(TableSetting::kFontBold, true, {totalRow, 1, totalRow, cols});
    }
    // Goes down to lastRow, so it has to wait until an extra total row exists. The centring of the
    // closing label follows it, because this loop would undo it.
    for (int c = 1; c <= cols; ++c)
      doc.SetTableCell(TableSetting::kAlign, static_cast<double>(s.bodyAlign[c - 1]), {s.headerRows + 1, c, lastRow, c});
    if (totalRow > 0 && s.closingLabelCentred)
      doc.SetTableCell(TableSetting::kAlign, static_cast<double>(kAlignCenter), {totalRow, 2});
    // Sets one height for all rows, so it must come before WrapNames, whose raised rows it would
    // flatten.
    doc.SetTableCell(TableSetting::kRowHeight, s.rowHeight, {1, 1, lastRow, cols});
    WrapNames(doc, firstBody, lastRow, 2, widths[1], s.rowHeight);
    // r is the first row left free. With 20 lines from row 2 it is 22, so on a closing sheet rows
    // 22 to 32 are padding and row 33 is spared for the total.
    for (int e = r; e <= rows; ++e)
      if (e != totalRow) padding.push_back(e);
    lastBody = lastRow;
  });
}

// Pages by position alone: a sheet shows 31 consecutive grid rows, whatever chapters they belong
// to, and chapter rows print among the items in bold.
void WindowBillLayout::Draw(frmdyyl& preview) const {
  const WindowBillPlan& s = shape_;
  ReportPageSource& source = preview.Source();
  if (source.CurrentSheetNo() < 1) source.SetCurrentSheetNo(1);
  const int n = source.CurrentSheetNo();
  constexpr int cols = 7;
  static const std::vector<double> kWidths = {850, 3300, 900, 1100, 1300, 1300, 1100};
  static const char* const kCaptions[cols] = {"编号", "项  目  名  称", "单 位", "数 量", "单 价", "合  价", "备  注"};
  static const int kAlign[cols] = {kAlignCenter, kAlignLeft, kAlignCenter, kAlignRight, kAlignRight, kAlignRight, kAlignLeft};

  const BillGridIndex& index = BillGridIndex::Of(source);
  std::vector<int> padding;  // the empty body rows, top to bottom
  int lastBody = s.tableRows;
  EstimatePageSpec page = BillPage(cols, s.tableRows);
  page.fit = [&](print::Document& doc) { FitSheetOnOnePage(doc, padding, 2, lastBody); };
  DrawEstimatePage(preview, page, [&](print::Document& doc, const ReportPageOptions& o, const grid::Grid& g) {
    const std::vector<double> widths = FitNumberColumn(kWidths, doc, o, source);
    for (int c = 1; c <= cols; ++c) doc.SetTableCell(TableSetting::kColWidth, widths[c - 1], {0, c});
    ShadeAndBold(doc, o, 1, cols);
    for (int c = 1; c <= cols; ++c) doc.SetTableCell(TableSetting::kText, std::string(kCaptions[c - 1]), {1, c});
    doc.SetTableCell(TableSetting::kAlign, static_cast<double>(kAlignCenter), {1, 1, 1, cols});
    if (s.grandTotalRow) GrandTotalRow(doc, o, 2, cols);

    // Sheet 2 covers grid rows 32 to 62, cut at the end of the grid. The 64-bit arithmetic keeps
    // the product from overflowing; for a sheet past the end of the grid, last falls below first
    // and no row is copied.
    const long long first = static_cast<long long>(n - 1) * kWindowRows + 1;
    const long long last = std::min(static_cast<long long>(n) * kWindowRows, static_cast<long long>(g.Rows()) - 1);
    const int offset = s.grandTotalRow ? 2 : 1;
    // The grid's last two columns are left out when there are nine or fewer: nine columns give
    // seven, eight give six, and two or fewer give none.
    const int copied = std::min(cols, g.Cols() - 2);
    for (long long i = first; i <= last; ++i) {
      const int r = static_cast<int>(i - first) + 1 + offset;
      const int gi = static_cast<int>(i);
      for (int c = 1; c <= copied; ++c) doc.SetTableCell(TableSetting::kText, GridCell(g, gi, c - 1), {r, c});
      // The long-text rule of these variants acts on the names, as in the chapter variants.
      if (s.shortensNames) LongText(doc, o, GridCell(g, gi, 1), r, 2, kLongName, 9);
      if (index.IsChapter(gi)) doc.SetTableCell(TableSetting::kFontBold, true, {r, 1, r, cols});
    }

    int lastRow = s.tableRows;
    int totalRow = 0;
    // Only the last sheet carries this total. Text in one of the first four columns of the bottom
    // row counts as occupied, and the total then gets a new row below it.
    if (s.closingTotal && n == source.SheetCount()) {
      bool occupied = false;
      for (int c = 1; c <= 4; ++c) occupied = occupied || !TableText(doc, lastRow, c).empty();
      if (occupied) {
        doc.SetTableCell(TableSetting::kRows, static_cast<double>(++lastRow));
        // The added row in the table font like the rows above it.
        const print::CellAddress added{lastRow, 1, lastRow, cols};
        doc.SetTableCell(TableSetting::kFontSize, vb::Val(o.bodyFontSize), added);
        doc.SetTableCell(TableSetting::kFontName, o.bodyFontName, added);
      }
      const bool ordinaryBill = o.projectKind == 3 && o.projectSubKind == 0;
      doc.SetTableCell(TableSetting::kText, ordinaryBill ? o.lastWorksheetName : std::string("标底价"), {lastRow, 2});
      doc.SetTableCell(TableSetting::kText, std::string("元"), {lastRow, 3});
      doc.SetTableCell(TableSetting::kColSpan, 2.0, {lastRow, 5});
      doc.SetTableCell(TableSetting::kText, o.tenderPrice, {lastRow, 5});
      doc.SetTableCell(TableSetting::kFontBold, true, {lastRow, 1, lastRow, cols});
      totalRow = lastRow;
    }
    for (int c = 1; c <= cols; ++c)
      doc.SetTableCell(TableSetting::kAlign, static_cast<double>(kAlign[c - 1]), {2, c, lastRow, c});
    doc.SetTableCell(TableSetting::kRowHeight, kWindowRowHeight, {1, 1, lastRow, cols});
    WrapNames(doc, offset + 1, lastRow, 2, widths[1], kWindowRowHeight);
    // The count of copied rows is taken as 0 when the window is empty, so padding then starts at
    // the first body row. Ten rows with offset 1 fill rows 2 to 11 and padding starts at 12; a
    // total row added below the planned table is not padding.
    for (int e = static_cast<int>(std::max(0LL, last - first + 1)) + 1 + offset; e <= s.tableRows; ++e)
      if (e != totalRow) padding.push_back(e);
    lastBody = lastRow;
  });
}

void DayWorkPriceLayout::Draw(frmdyyl& preview) const {
  const DayWorkPagePlan& s = shape_;
  ReportPageSource& source = preview.Source();
  if (source.CurrentSheetNo() < 1) source.SetCurrentSheetNo(1);
  const int cols = static_cast<int>(s.widths.size());
  // A grid grown past its 29 lines keeps them all: the table grows with it.
  const int rows = std::max(31, source.ReportGrid().Rows());
  const EstimatePageSpec page{print::kPortrait, cols, rows, true, s.errorText};
  DrawEstimatePage(preview, page, [&](print::Document& doc, const ReportPageOptions& o, const grid::Grid& g) {
    for (int c = 1; c <= cols; ++c) doc.SetTableCell(TableSetting::kColWidth, s.widths[c - 1], {0, c});
    ShadeAndBold(doc, o, 1, cols);
    for (int c = 1; c <= cols; ++c) doc.SetTableCell(TableSetting::kText, s.captions[c - 1], {1, c});
    doc.SetTableCell(TableSetting::kAlign, static_cast<double>(kAlignCenter), {1, 1, 1, cols});
    // An item prints in the table row after its grid row, whatever rows lie between.
    for (int i = 1; i < g.Rows() && i + 1 <= rows; ++i) {
      const double code = vb::Val(GridCell(g, i, 0));
      // The range takes in firstCode and leaves out lastCode, so 200 belongs to materials and not
      // to labour. A cell that does not start with a number counts as 0 and is skipped.
      if (code < s.firstCode || code >= s.lastCode) continue;
      for (int j = 0; j < g.Cols() && j < cols; ++j) doc.SetTableCell(TableSetting::kText, GridCell(g, i, j), {i + 1, j + 1});
    }
    doc.SetTableCell(TableSetting::kColSpan, static_cast<double>(s.labelSpan), {rows, 1});
    doc.SetTableCell(TableSetting::kText, s.subtotalLabel, {rows, 1});
    // The subtotal is taken from the grid's last row, in the column that matches the table's last
    // one, and is not added up here; an empty cell prints as 0.
    const std::string amount = g.Rows() > 0 ? GridCell(g, g.Rows() - 1, cols - 1) : std::string();
    doc.SetTableCell(TableSetting::kText, vb::CStr(vb::Val(amount)), {rows, cols});
    doc.SetTableCell(TableSetting::kAlign, static_cast<double>(kAlignCenter), {1, 1, rows, cols});
    doc.SetTableCell(TableSetting::kFontBold, true, {rows, cols});
    doc.SetTableCell(TableSetting::kRowHeight, 420.0, {1, 1, rows, cols});
    doc.SetTableCell(TableSetting::kRowHeight, 500.0, {1, 1, 1, cols});
  });
}

void TotalPriceLayout::Draw(frmdyyl& preview) const {
  const grid::Grid& grid = preview.Source().ReportGrid();
  // An empty grid still gets one row, so the table is never asked for with none.
  EstimatePageSpec page{print::kPortrait, 4, std::max(grid.Rows(), 1), false, "在预览工程项目总价表时出错，请您检查后再试"};
  page.errorTitle = "出错提示";
  page.errorTail = false;
  page.title = [](const ReportPageOptions& o, const grid::Grid&) { return o.title + "\r\n\r\n"; };
  DrawEstimatePage(preview, page, [&](print::Document& doc, const ReportPageOptions& o, const grid::Grid& g) {
    const int rows = g.Rows();
    ShadeAndBold(doc, o, 1, 4);
    const std::string v = text::Trim(o.variant);
    // The texts must match in full, including the spaces after the digit; with a different text
    // none of the widths, alignments or grid texts below are set.
    const bool standard = v == "0   默认工程项目总价表";
    const bool variant = v == "1   变体工程项目总价表" || v == "2   变体工程项目总价表" || v == "3   变体工程项目总价表";
    if (standard || variant) {
      const int cols = standard ? 3 : 4;
      if (standard) doc.SetTableCell(TableSetting::kCols, 3.0);
      const double widths[4] = {standard ? 1050.0 : 900.0, 5000, standard ? 3600.0 : 2100.0, 1600};
      for (int c = 1; c <= cols; ++c) doc.SetTableCell(TableSetting::kColWidth, widths[c - 1], {0, c});
      doc.SetTableCell(TableSetting::kAlign, static_cast<double>(kAlignCenter), {1, 1, rows, cols});
      const int align[4] = {kAlignCenter, kAlignLeft, kAlignRight, kAlignCenter};
      // With the caption row alone the range would start below its end, so the alignment is
      // skipped.
      for (int c = 1; c <= cols && rows >= 2; ++c)
        doc.SetTableCell(TableSetting::kAlign, static_cast<double>(align[c - 1]), {2, c, rows, c});
      // The default layout prints its captions without the remark column; the variants copy
      // the caption row with the rest.
      for (int i = 0; i < rows; ++i)
        for (int c = 1; c <= cols && c - 1 < g.Cols(); ++c)
          doc.SetTableCell(TableSetting::kText, GridCell(g, i, c - 1), {i + 1, c});
      doc.SetTableCell(TableSetting::kRowHeight, 460.0, {1, 1, rows, cols});
    }
  });
}

void RegisterBillLayouts(PageLayoutTable& table) {
  const std::vector<HeaderCell> oneRow7 = {{1, 1, 1, 1, "编号"},  {1, 2, 1, 1, "项  目  名  称"}, {1, 3, 1, 1, "单 位"},
                                           {1, 4, 1, 1, "数 量"}, {1, 5, 1, 1, "单 价"},          {1, 6, 1, 1, "合  价"},
                                           {1, 7, 1, 1, "备  注"}};
  // The four numbers are row, column, row span and column span: 投标报价 starts at row 1, column 5 and
  // covers two columns, with the unit price and the amount under it in row 2.
  const std::vector<HeaderCell> twoRows7 = {{1, 1, 2, 1, "项目编号"}, {1, 2, 2, 1, "项  目  名  称"}, {1, 3, 2, 1, "单 位"},
                                            {1, 4, 2, 1, "估算数量"}, {1, 5, 1, 2, "投标报价"},       {2, 5, 1, 1, "单价(元)"},
                                            {2, 6, 1, 1, "合  价(元)"}, {1, 7, 2, 1, "备  注"}};
  const std::vector<int> align7 = {kAlignCenter, kAlignLeft, kAlignCenter, kAlignRight, kAlignRight, kAlignRight, kAlignLeft};

  ChapterBillPlan v0;
  v0.widths = {850, 3300, 900, 1100, 1300, 1300, 1100};
  v0.bodyAlign = align7;
  v0.header = oneRow7;

  // Plans begin as copies, so a change to v0 reaches v1 and v3, and v4 through v3, unless the
  // field is set again there.
  ChapterBillPlan v1 = v0;
  v1.title = ChapterBillPlan::Title::kNumberAndName;
  v1.widths = {964, 3789, 1000, 1300, 1300, 1500};
  // The remark column goes from alignments and head alike, since six widths make the table six
  // columns wide and both lists are tied to column positions.
  v1.bodyAlign.pop_back();
  v1.header.pop_back();
  v1.closingLabel = "小计";
  v1.closingLabelWithoutChapter = "合计";
  v1.closingUnit = "元";
  v1.closingLabelCentred = false;

  ChapterBillPlan v3 = v0;
  v3.title = ChapterBillPlan::Title::kTitleBox;
  v3.headerRows = 2;
  v3.header = twoRows7;
  v3.ownHead = true;
  v3.pageNumberLine = true;
  v3.grandTotalRow = true;
  v3.closesChapter = false;
  v3.rowHeight = 350;

  ChapterBillPlan v4 = v3;
  v4.title = ChapterBillPlan::Title::kChapterBill;
  v4.pageNumberLine = false;
  v4.grandTotalRow = false;
  v4.closesChapter = true;
  v4.closingLabel = v4.closingLabelWithoutChapter = "合计";
  v4.rowHeight = 360;

  table.RegisterVariant(21, "0   默认工程量清单", std::make_shared<ChapterBillLayout>(v0));
  table.RegisterVariant(21, "1   变体工程量清单", std::make_shared<ChapterBillLayout>(v1));
  table.RegisterVariant(21, "3   变体工程量清单", std::make_shared<ChapterBillLayout>(v3));
  table.RegisterVariant(21, "4   变体工程量清单", std::make_shared<ChapterBillLayout>(v4));
  table.RegisterVariant(21, "2   变体工程量清单", std::make_shared<WindowBillLayout>(WindowBillPlan{34, true, false, true}));
  table.RegisterVariant(21, "6   变体工程量清单(1页)", std::make_shared<WindowBillLayout>(WindowBillPlan{33, true, false, true}));
  table.RegisterVariant(21, "5   变体工程量清单(一页)", std::make_shared<WindowBillLayout>(WindowBillPlan{32, false, true, false}));

  table.Register(22, std::make_shared<TotalPriceLayout>());
  table.Register(24, std::make_shared<CheckTableLayout>());
  table.Register(25, std::make_shared<BillFormLayout>());
  table.Register(60, std::make_shared<CoverLayout>());

  SheetTableSpec provisional;
  provisional.columns = {{1800, "清单编号", kAlignCenter, -1, false},
                         {1800, "细 目 号", kAlignCenter, -1, false},
                         {4500, "名          称", kAlignCenter, -1, false},
                         {1880, "估计金额（元）", kAlignCenter, -1, false}};
  provisional.rowsPerSheet = kWindowRows;
  provisional.rowHeight = 390;
  provisional.headerRowHeight = 700;
  provisional.lowSheetDrawsFirst = true;
  provisional.errorText = "预览附09 专项暂定金额表时发生错误";
  table.Register(29, std::make_shared<SheetTableLayout>(provisional));

  SheetTableSpec dayWork;
  dayWork.columns = {{7980, "名          称", kAlignLeft, -1, false}, {2000, "金额（元）", kAlignCenter, -1, false}};
  dayWork.rowsPerSheet = 5;
  dayWork.rowHeight = 440;
  dayWork.headerRowHeight = 500;
  dayWork.lowSheetDrawsFirst = true;
  dayWork.errorText = "预览附10 计日工汇总表时发生错误";
  table.Register(30, std::make_shared<SheetTableLayout>(dayWork));

  const DayWorkPagePlan labour{{1200, 3700, 1800, 1680, 1600},
                               {"项目号", "名      称", "估计数量（小时）", "单价（元/小时）", "合价（元）"},
                               100, 200, "计日工劳务小计（结转计日工汇总表）", 4,
                               "预览附10-1 计日工劳务单价时发生错误"};
  const DayWorkPagePlan materials{{1200, 2780, 1200, 1600, 1600, 1600},
                                  {"项目号", "名      称", "单    位", "估计数量", "单价（元）", "合价（元）"},
                                  200, 300, "计日工材料小计（结转计日工汇总表）", 5,
                                  "预览附10-2 计日工材料单价时发生错误"};
  // The three plans pick from the code column in adjoining ranges; the last has no practical upper
  // limit, so codes from 300 up print here. Each set of widths totals 9980.
  const DayWorkPagePlan machines{{1200, 3700, 1800, 1680, 1600},
                                 {"项目号", "名      称", "估计数量（小时）", "租价（元/小时）", "合价（元）"},
                                 300, std::numeric_limits<int>::max(), "计日工施工机械小计（结转计日工汇总表）", 4,
                                 "预览附10-3 计日工施工机械单价时发生错误"};
  table.Register(44, std::make_shared<DayWorkPriceLayout>(labour));
  table.Register(45, std::make_shared<DayWorkPriceLayout>(materials));
  table.Register(46, std::make_shared<DayWorkPriceLayout>(machines));
}

}  // namespace hyd
