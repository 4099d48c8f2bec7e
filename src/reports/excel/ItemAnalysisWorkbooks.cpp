/*
 * Builds the export plans of the item price sheets 41, 42 and 43, which differ in head cells,
 * column order, unit column and page foot. Of picks these differences, and ItemAnalysisWorkbook
 * binds them to Head and Formats in one plan. For a sheet, WritePagedSheet runs Head first, which
 * copies the grid into rows 3 and below, and later Formats, which styles, rules and merges the
 * same area. Both work out their rows from the same grid, so the offsets in Head, BoxEnd and
 * Formats have to change together.
 */
#include "reports/excel/ItemAnalysisWorkbooks.h"

#include <array>
#include <span>
#include <string>

#include "mainwindow/HydBudget.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Style.h"
#include "reports/excel/ExcelExport.h"
#include "reports/window/frmdywj.h"

namespace hyd::excel {
namespace {

using xlsx::Range;

// A cell (or merged range) of the item head: a fixed label, or the text of grid row 1, column
// GridCol; a merged range with neither stays empty.
struct HeadCell {
  std::string_view Address;
  std::string_view Label;
  // A value from 0 up wins over Label; -1 means that no grid text is taken.
  int GridCol = -1;
};

constexpr std::array<HeadCell, 12> kHead14{{
    {"A3:B3", "项目号"}, {"C3:D3", "", 0}, {"E3", "名称"}, {"F3:I3", "", 1},
    {"A4:B4", "单位"},   {"C4", "", 3},    {"D4", "数量"}, {"E4", "", 2},
    {"F4", "单价"},      {"G4", "", 4},    {"H4", "总价"}, {"I4", "", 5},
}};
constexpr std::array<HeadCell, 10> kHead15{{
    {"A3", "编号"}, {"B3:E3", "", 0}, {"F3", "单位"}, {"G3", "", 2}, {"H3", "单价"}, {"I3", "", 3},
    {"A4", "名称"}, {"B4:E4", "", 1}, {"F4", "说明"}, {"G4:I4", ""},
}};
constexpr std::array<HeadCell, 10> kHead16{{
    {"A3:B3", "项目编号"}, {"C3:D3", "", 0}, {"E3", "单位"}, {"F3", "", 3}, {"G3", "单价"}, {"H3:I3", "", 4},
    {"A4:B4", "项目名称"}, {"C4:D4", "", 1}, {"E4", "说明"}, {"F4:I4", ""},
}};

// Worksheet columns (from 1) of grid columns 0 to 6; the name also spans C and D.
constexpr std::array<int, 7> kColumns1415{1, 2, 5, 6, 7, 8, 9};
// Grid columns 2, 3 and 4 go to G, E and F here, so the first of them lands to the right of the
// other two.
constexpr std::array<int, 7> kColumns16{1, 2, 7, 5, 6, 8, 9};

struct ItemWorkbook {
  std::span<const HeadCell> Head;
  const std::array<int, 7>* Columns;
  int UnitColumn;  // centred whole, with column A
  bool Footer;
};

ItemWorkbook Of(int report) {
  if (report == 41) return {kHead14, &kColumns1415, 6, true};
  if (report == 42) return {kHead15, &kColumns1415, 5, true};
  // Any number other than 41 and 42 gets this form, without an error.
  return {kHead16, &kColumns16, 5, false};
}


// The ruled box ends on row 37, 69 or the row of the last grid line, whichever the grid needs.
int BoxEnd(int gridRows) { return gridRows <= 34 ? 37 : gridRows <= 66 ? 69 : gridRows + 3; }

void Head(xlsx::Worksheet& ws, const grid::Grid& g, const ItemWorkbook& book) {
  for (const HeadCell& cell : book.Head) {
    const Range at = Range::Parse(cell.Address);
    if (cell.Address.find(':') != std::string_view::npos) ws.Merge(at);
    if (cell.GridCol >= 0) ws.SetValue(at, GridCell(g, 1, cell.GridCol));
    else if (!cell.Label.empty()) ws.SetValue(at, std::string(cell.Label));
    if (cell.GridCol == 0) AsText(ws, at);  // the item's number
  }
  for (int r = 0; r < g.Rows(); ++r) {
    // Grid row 0 goes to row 5 and grid row 2 to row 6, so skipping row 1 leaves no gap in the
    // sheet.
    if (r == 1) continue;  // the item shows through the head alone
    const int row = r == 0 ? 5 : r + 4;
    ws.Merge(Range::Cells(row, 2, row, 4));
    // The column table has seven places, so further grid columns are left out.
    for (int c = 0; c < g.Cols() && c < 7; ++c)
      ws.SetValue(Range::Cell(row, (*book.Columns)[static_cast<std::size_t>(c)]), g.TextMatrix(r, c));
  }
}

void Formats(xlsx::Worksheet& ws, const grid::Grid& g, frmdywj& w, int report, const ItemWorkbook& book) {
  Centre(ws, Range::Columns(1, 1));
  Centre(ws, Range::Columns(book.UnitColumn, book.UnitColumn));
  Centre(ws, Range::Rows(3, 5));
  const int rows = g.Rows();
  xlsx::Style body;
  body.fontSize = 9;
  body.vAlign = xlsx::kVAlignCenter;
  ws.SetStyle(Range::Cells(2, 1, rows + 5, 12), body);
  const int end = BoxEnd(rows);
  ws.SetBorders(Range::Cells(3, 1, end, 9), xlsx::kLineContinuous);
  ws.SetRowHeight(Range::Rows(2, end), 19);
  // Carries the B to D merge on through the blank rows of the box: with 20 grid rows the last line
  // is on row 23 and the box ends on row 37. The start at rows - 1 overlaps lines that Head has
  // merged already, and the test for row 5 keeps a short grid from merging across the head rows.
  for (int r = rows - 1; r <= end; ++r)
    if (r >= 5) ws.Merge(Range::Cells(r, 2, r, 4));
  // Report 43 gets no texts in row 2.
  if (report == 43) return;
  const ProjectProperties& p = w.Program().ModPubVar.ProjectRecords.ProjectProperties;
  const ReportSettings& s = w.Report();
  const std::string left = report == 41 ? "建设项目名称：" + p.ProjectName : "货币单位：人民币元";
  const std::string right = report == 41 ? "合同段：" + p.ContractSection
                                         : "第" + std::to_string(s.CurrentSheetNo) + "页" + "共" +
                                               std::to_string(s.SheetCount) + "页";
  // The text is held by reference, so left and right must stay named variables that outlive the
  // loop.
  struct Line {
    const char* address;
    const std::string& text;
    int align;
  };
  for (const Line& line : {Line{"A2:D2", left, xlsx::kHAlignLeft}, Line{"G2:I2", right, xlsx::kHAlignRight}}) {
    const Range at = Range::Parse(line.address);
    ws.Merge(at);
    ws.SetValue(at, line.text);
    Align(ws, at, line.align, true);
  }
}

}  // namespace

PagedWorkbookPlan ItemAnalysisWorkbook(int report) {
  const ItemWorkbook book = Of(report);
  PagedWorkbookPlan s;
  s.pageList = ItemBox::kCombo9;
  s.orientation = 1;
  s.printTitleRows = "$1:$5";
  s.lastColumn = 9;
  s.widths = {5.5, 6, 9.5, 9.5, 8, 8, 8, 9.5, 10.5};
  s.footer = book.Footer;
  s.textColumns = "A";  // the lines' codes and step numbers ("1.1", "[999]")
  // The lambdas copy book, whose span and pointer refer to tables of static storage, so the plan
  // stays usable after this function returns.
  s.head = [book](xlsx::Worksheet& ws, const grid::Grid& g, frmdywj&) { Head(ws, g, book); };
  s.formats = [book, report](xlsx::Worksheet& ws, const grid::Grid& g, frmdywj& w) { Formats(ws, g, w, report, book); };
  return s;
}

}  // namespace hyd::excel
