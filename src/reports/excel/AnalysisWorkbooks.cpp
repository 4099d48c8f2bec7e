/*
 * Describes how the unit-price analysis grids are laid out as worksheets. Each function fills in a
 * plan or layout and returns it; cells are written only when the export frame later runs the
 * stored callbacks. In the paged plans `head` places the grid's text and `formats` sets the looks,
 * while in the appendix layouts the frame copies the grid and `block` does the rest. The callbacks
 * capture nothing and take sheet, grid and window as arguments, so a plan can safely outlive the
 * call that made it.
 */
#include "reports/excel/AnalysisWorkbooks.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Style.h"
#include "reports/excel/ExcelExport.h"
#include "reports/window/frmdywj.h"

namespace hyd::excel {

namespace {

using xlsx::Range;

const ProjectProperties& Properties(frmdywj& w) { return w.Program().ModPubVar.ProjectRecords.ProjectProperties; }

// Rows 2 and 3: the project's name and the scope of the estimate, left-aligned.
void ProjectLines(xlsx::Worksheet& ws, frmdywj& w) {
  SetHeadLines(ws, "建设项目名称：" + Properties(w).ProjectName, "编 制  范 围：" + Properties(w).CompileScope);
}

// Only what is asked for is set in the style: without a size, or with `centredDown` false, that
// property stays unset, so one call can add centring without naming a font size.
void Style(xlsx::Worksheet& ws, const Range& range, std::optional<double> size, bool centredDown) {
  xlsx::Style s;
  s.fontSize = size;
  if (centredDown) s.vAlign = xlsx::kVAlignCenter;
  ws.SetStyle(range, s);
}

// Grid row 0 to worksheet row `captionRow`, grid rows from 2 below it (row 1, the item, feeds the
// head lines only), grid columns 0 to lastGridCol.
void CopyBelowItem(xlsx::Worksheet& ws, const grid::Grid& g, int captionRow, int lastGridCol) {
  for (int r = 0; r < g.Rows(); ++r) {
    if (r == 1) continue;
    // Closes the gap the skipped item row would leave: with `captionRow` 6, grid row 0 goes to row
    // 6, row 2 to row 7 and row 3 to row 8.
    const int row = r == 0 ? captionRow : r + captionRow - 1;
    for (int c = 0; c <= lastGridCol && c < g.Cols(); ++c) ws.SetValue(Range::Cell(row, c + 1), g.TextMatrix(r, c));
  }
}

}  // namespace

// Grid row r lands in worksheet row r + 4, so grid rows 0 to 5 form the captions in rows 4 to 9,
// which are also the last of the repeated title rows.
PagedWorkbookPlan SubitemBudgetWorkbook() {
  PagedWorkbookPlan s;
  s.pageList = ItemBox::kCombo3;
  s.entriesPerSheet = 2;
  s.orientation = 1;
  s.printTitleRows = "$1:$9";
  s.lastColumn = 10;
  s.head = [](xlsx::Worksheet& ws, const grid::Grid& g, frmdywj& w) {
    // Column A is one tall caption cell. In rows 4 to 8 the columns B to D, E to G and H to J are
    // joined in threes; row 9 keeps its single cells for the captions of the separate columns.
    ws.Merge(Range::Parse("A4:A9"));
    for (int first : {2, 5, 8})
      for (int r = 4; r <= 8; ++r) ws.Merge(Range::Cells(r, first, r, first + 2));
    for (int r = 0; r < g.Rows(); ++r)
      for (int c = 0; c < g.Cols(); ++c) ws.SetValue(Range::Cell(r + 4, c + 1), g.TextMatrix(r, c));
    // Grid row 0 stands in row 4, so the last grid row stands in row `g.Rows()` + 3.
    const Range table = Range::Cells(4, 1, g.Rows() + 3, g.Cols());
    ws.SetBorders(table, xlsx::kLineContinuous);
    Style(ws, table, std::nullopt, true);
    // The widths depend on the variant; they come before the title row, as the frame sets them.
    const bool unitEstimate = w.VariantNumber() != 0;
    // In the first set the zero widths hide columns F and I, the middle columns of the two groups,
    // and their neighbours are wider in return.
    SetColumnWidths(ws, unitEstimate ? std::vector<double>{4, 20, 4, 5.5, 9, 0, 11.5, 9, 0, 11.5}
                                     : std::vector<double>{4, 18, 4, 5.5, 6, 7, 7.5, 6, 7, 7.5});
  };
  s.formats = [](xlsx::Worksheet& ws, const grid::Grid& g, frmdywj& w) {
    for (int r = 4; r <= 9; ++r) Centre(ws, Range::Rows(r, r));
    CentreColumns(ws, "AC");
    const Range body = Range::Cells(2, 1, g.Rows() + 5, 12);
    Style(ws, body, 8, true);
    ws.SetRowHeight(Range::Rows(2, g.Rows() + 5), 16.3);
    ProjectLines(ws, w);
  };
  s.textColumns = "A";  // the resource codes
  return s;
}

// Grid row 1 describes the item and is spread over the head lines in rows 4 and 5; captions and
// detail lines follow from row 6.
PagedWorkbookPlan AnalysisByItemWorkbook() {
  PagedWorkbookPlan s;
  s.pageList = ItemBox::kCombo8;
  s.orientation = 2;
  s.printTitleRows = "$1:$6";
  s.printTitleColumns = "$A:$C";
  s.lastColumn = 12;
  s.widths = {7, 25, 5, 7, 7, 8, 8, 9, 10, 9.5, 9.5, 9};
  s.head = [](xlsx::Worksheet& ws, const grid::Grid& g, frmdywj&) {
    ws.Merge(Range::Parse("A4:L4"));
    ws.Merge(Range::Parse("A5:L5"));
    ws.SetValue(Range::Parse("A4"), "项目编号：" + GridCell(g, 1, 0));
    ws.SetValue(Range::Parse("A5"), "项目名称：" + GridCell(g, 1, 1) + text::Space(12) + "单位：" + GridCell(g, 1, 2) + text::Space(12) +
                                        "建安费：" + GridCell(g, 1, 10) + text::Space(12) + "单价：" + GridCell(g, 1, 11));
    // The limit of `g.Cols()` - 2 leaves the last grid column out of the sheet.
    CopyBelowItem(ws, g, 6, g.Cols() - 2);
  };
  s.formats = [](xlsx::Worksheet& ws, const grid::Grid& g, frmdywj& w) {
    Centre(ws, Range::Rows(6, 6));
    CentreColumns(ws, "AC");
    Style(ws, Range::Cells(2, 1, g.Rows() + 5, 12), 7, true);
    ProjectLines(ws, w);
    // The box ends with the page of 31 lines that holds the last one, however many pages.
    const int k = g.Rows() - 1;
    // The last line stands in row k + 5. Adding 30 before dividing rounds up to whole pages: k =
    // 31 ends the box at row 36, k = 32 at row 67. The minimum of 1 still draws one page when
    // there are no lines.
    const int bottom = 5 + 31 * std::max(1, (k + 30) / 31);
    ws.SetBorders(Range::Cells(4, 1, bottom, 12), xlsx::kLineContinuous);
    ws.SetRowHeight(Range::Rows(2, bottom), 13);
  };
  s.textColumns = "A";  // quota numbers and resource codes
  return s;
}

// The item's row fills the head lines in rows 2 and 3, and the captions stand in row 4, so grid
// row r from 2 on lands in row r + 3.
PagedWorkbookPlan AnalysisTotalsWorkbook() {
  PagedWorkbookPlan s;
  s.pageList = ItemBox::kCombo9;
  s.orientation = 1;
  s.printTitleRows = "$1:$4";
  s.lastColumn = 7;
  s.widths = {8, 28, 7, 8, 8, 9, 8};
  s.head = [](xlsx::Worksheet& ws, const grid::Grid& g, frmdywj&) {
    ws.Merge(Range::Parse("A2:G2"));
    ws.Merge(Range::Parse("A3:G3"));
    CopyBelowItem(ws, g, 4, g.Cols() - 1);
    ws.SetValue(Range::Parse("A2"), "清单编号：" + GridCell(g, 1, 0) + text::Space(22) + "单位：" + GridCell(g, 1, 2) + text::Space(22) +
                                        "数量：" + GridCell(g, 1, 3));
    ws.SetValue(Range::Parse("A3"), "分项名称：" + GridCell(g, 1, 1) + text::Space(29) + "单价：" + GridCell(g, 1, 4));
  };
  s.formats = [](xlsx::Worksheet& ws, const grid::Grid& g, frmdywj&) {
    Centre(ws, Range::Rows(4, 4));
    CentreColumns(ws, "AC");
    Style(ws, Range::Cells(2, 1, g.Rows() + 5, 12), 9, false);
    // The box ends with the sheet's last row: its cost ladder, however long the sheet.
    const int k = g.Rows() - 1;
    // The last line stands in row k + 3. Short sheets are filled up to a fixed end: k = 40 stops
    // at row 43 but the box runs to 68. Past 65 lines the box follows the text, so k = 70 ends at
    // row 73.
    const int bottom = k <= 33 ? 36 : k <= 65 ? 68 : k + 3;
    const Range block = Range::Cells(2, 1, bottom, 7);
    ws.SetBorders(block, xlsx::kLineContinuous);
    Style(ws, block, std::nullopt, true);
    ws.SetRowHeight(Range::Rows(2, bottom), 20);
  };
  s.textColumns = "A";  // the resource codes
  return s;
}

AppendixLayout Table03FormWorkbook() {
  AppendixLayout l;
  l.reportNo = 26;
  // A limit of 2 leaves the last grid column out of both the copy and the borders.
  l.columnLimit = 2;
  l.head = AppendixHead::kBoxRow3Merged;
  l.textColumns = "A";
  l.block = [](AppendixSheet& s) {
    xlsx::Worksheet& ws = s.ws();
    SetPageSetup(ws, 2, "$1:$4");
    SetColumnWidths(ws, {7, 23.5, 5, 7, 7, 8, 8, 8.5, 8.5, 8, 6.5, 9, 8});
    const Range currency = Range::Parse("L3:M3");
    ws.Merge(currency);
    Centre(ws, currency);
    ws.SetValue(currency, "货币单位：人民币元");
    const Range title = Range::Cells(1, 1, 1, 13);
    SetTitleRange(ws, title);
    WindowTitleFont(s, title, 20);
    Centre(ws, Range::Rows(4, 4));
    CentreColumns(ws, "AC");
    // Starts at row 2 so that the title in row 1 keeps its 20 points.
    FontSize(ws, Range::Cells(2, 1, s.R + 5, 13), 9);
  };
  return l;
}

AppendixLayout PriceCompositionWorkbook() {
  AppendixLayout l;
  l.reportNo = 32;
  l.columnLimit = 1;
  // Merged before the copy, so the caption of column A spans the two caption rows.
  l.setupMerges = {"A4:A5"};
  l.head = AppendixHead::kBoxRow3AndG3;
  l.textColumns = "A";
  l.block = [](AppendixSheet& s) {
    xlsx::Worksheet& ws = s.ws();
    SetPageSetup(ws, 2, "$1:$5");
    SetColumnWidths(ws, {8, 23, 17, 17, 17, 17, 17});
    // WriteHead runs after this block and puts its text into A3, so the merged cell and its
    // alignment are ready by then.
    for (const char* head : {"A2:B2", "A3:B3"}) ws.Merge(Range::Parse(head));
    for (const char* head : {"A2:B2", "A3:B3"}) Align(ws, Range::Parse(head), xlsx::kHAlignLeft, true);
    Centre(ws, Range::Rows(4, 4));
    CentreColumns(ws, "ABCDEFG");
    WrapText(ws, Range::Rows(3, 3));
    const Range title = Range::Cells(1, 1, 1, 7);
    SetTitleRange(ws, title);
    WindowTitleFont(s, title, 16);
    // The frame has already written the window's title box to A1 when the block runs, so this
    // fixed title replaces it.
    ws.SetValue(Range::Cell(1, 1), "工程项目单价构成分析表");
    // Every second row from 7 to the last copied row, R + 3, is set in bold from B to G, with B
    // also italic. With R = 6 these are rows 7 and 9, which hold grid rows 3 and 5.
    for (int i = 7; i <= s.R + 3; i += 2) {
      xlsx::Style bold;
      bold.bold = true;
      ws.SetStyle(Range::Cells(i, 2, i, 7), bold);
      xlsx::Style italic;
      italic.italic = true;
      ws.SetStyle(Range::Cell(i, 2), italic);
    }
    FontSize(ws, Range::Cells(2, 1, s.R + 5, 7), 8);
  };
  return l;
}

}  // namespace hyd::excel
