// The resource tables share one shape of layout block (a row of ResourceLook each); 附21 adds a
// double frame and a note line, 附24 its tall explanation rows.
#include "reports/excel/ResourceWorkbookLayouts.h"

#include <string>
#include <vector>

#include "calc/CalcCells.h"
#include "mainwindow/HydBudget.h"
#include "platform/xlsx/Style.h"
#include "reports/window/frmdywj.h"

namespace hyd::excel {
namespace {

using xlsx::Range;

struct ResourceLook {
  int16_t reportNo;
  const char* titleRows;
  std::vector<double> widths;  // from A; the title range spans them
  const char* centred;         // whole columns by letter
  const char* left;
  const char* right;
  std::vector<int> captionRows;  // whole rows centred
  const char* label;             // the table code in row 3 of the last column ("" none)
  double rowHeight;              // rows 2 to R + 5; 0 leaves them
  double bodyFont;
};

// clang-format off
const ResourceLook kLooks[] = {
    {40, "$1:$5", {4, 25, 9, 9, 7, 7, 7, 7},           "A",      "B",   "CDEFGH", {4, 5}, "",       20, 9},
    {47, "$1:$4", {9, 30, 10, 13, 15},                 "ACDE",   "B",   "",       {4},    "附表17", 20, 9},
    {48, "$1:$4", {6, 26, 8, 8, 8, 8, 12.5},           "ACDFG",  "B",   "",       {4},    "",       0,  8},
    {49, "$1:$6", {5.5, 11, 8, 8, 8, 8, 8, 8, 10},     "ABCDEFGHI", "", "",       {},     "",       0,  8},
    {51, "$1:$4", {28, 12, 15, 17},                    "BCD",    "A",   "",       {4},    "",       20, 9},
    {53, "$1:$4", {8, 25, 9, 12, 11, 12},              "ACDEF",  "B",   "",       {4},    "附表23", 20, 9},
    {54, "$1:$4", {6, 23, 27, 11, 10},                 "A",      "BCE", "D",      {4},    "",       23, 9},
};
// clang-format on

// 附21: a double outer frame round the copied table and the contract's note right below it.
void MainMaterialsExtras(AppendixSheet& s) {
  xlsx::Worksheet& ws = s.ws();
  const Range table = Range::Cells(4, 1, s.R + 3, 4);
  for (int edge : {xlsx::kEdgeLeft, xlsx::kEdgeTop, xlsx::kEdgeBottom, xlsx::kEdgeRight})
    ws.SetEdgeBorder(table, edge, xlsx::kLineDouble);
  const Range note = Range::Cells(s.R + 4, 1, s.R + 4, 4);
  ws.Merge(note);
  ws.SetValue(Range::Cells(s.R + 4, 1, s.R + 4, 1), "注：承包人在填写此表时请仔细阅读本合同专用条款70.1款有关部分。");
}

void WriteResourceLook(AppendixSheet& s, const ResourceLook& t) {
  xlsx::Worksheet& ws = s.ws();
  const int last = static_cast<int>(t.widths.size());
  SetPageSetup(ws, 1, t.titleRows);
  SetColumnWidths(ws, t.widths);
  const Range title = Range::Cells(1, 1, 1, last);
  SetTitleRange(ws, title);
  WindowTitleFont(s, title, 20);
  CentreColumns(ws, t.centred);
  AlignColumns(ws, t.left, xlsx::kHAlignLeft);
  AlignColumns(ws, t.right, xlsx::kHAlignRight);
  for (int r : t.captionRows) Centre(ws, Range::Rows(r, r));
  // Column A's own alignment must not move the merged title.
  Centre(ws, title);
  if (*t.label) ws.SetValue(Range::Cells(3, last, 3, last), t.label);
  if (t.reportNo == 51) MainMaterialsExtras(s);
  if (t.rowHeight > 0) ws.SetRowHeight(Range::Cells(2, 1, s.R + 5, last), t.rowHeight);
  // 附24's explanation rows, merged across B to D by the set-up.
  if (t.reportNo == 54)
    for (auto [row, height] : {std::pair{7, 50.0}, {9, 60.0}, {12, 50.0}, {15, 50.0}})
      ws.SetRowHeight(Range::Cells(row, 1, row, 7), height);
  FontSize(ws, Range::Cells(2, 1, s.R + 5, last), t.bodyFont);
}

std::vector<AppendixLayout> MakeLayouts() {
  std::vector<AppendixLayout> layouts;
  for (const ResourceLook& t : kLooks) {
    AppendixLayout l;
    l.reportNo = t.reportNo;
    l.block = [&t](AppendixSheet& s) { WriteResourceLook(s, t); };
    switch (t.reportNo) {
      case 40:
        l.setupMerges = {"A4:A5", "B4:B5", "C4:C5", "D4:D5", "E4:F4", "G4:G5", "H4:H5"};
        l.head = AppendixHead::kProjectNameRow3;
        break;
      case 48:
        l.copy = CopySpanningUnnumberedRows;
        break;
      case 49:
        l.copy = CopyPairedRows;
        l.borderEnd = 4;
        l.head = AppendixHead::kNone;
        break;
      case 51:
        l.columnLimit = 2;
        l.head = AppendixHead::kNone;
        break;
      case 53:
        l.columnLimit = 2;
        break;
      case 54:
        l.setupMerges = {"B7:D7", "B9:D9", "B12:D12", "B15:D15"};
        break;
      default:
        break;
    }
    // The resource codes of 附17, 附18 and 附23 (column A) are text, as every code is.
    if (t.reportNo == 47 || t.reportNo == 48 || t.reportNo == 53) l.textColumns = "A";
    layouts.push_back(std::move(l));
  }
  return layouts;
}

}  // namespace

const AppendixLayout* ResourceWorkbookLayoutOf(int16_t reportNo) {
  static const std::vector<AppendixLayout> layouts = MakeLayouts();
  return FindAppendixLayout(layouts, reportNo);
}

// 附22: the grid's columns but its last to A to F below the contract section and the resource.
PagedWorkbookPlan ResourceUsageWorkbookPlan() {
  PagedWorkbookPlan s;
  s.pageList = ItemBox::kCombo9;
  s.orientation = 1;
  s.printTitleRows = "$1:$4";
  s.lastColumn = 6;
  s.widths = {6, 28, 10, 10, 11, 11};
  s.footer = false;
  s.textColumns = "A";
  s.head = [](xlsx::Worksheet& ws, const grid::Grid& g, frmdywj&) {
    ws.Merge(Range::Parse("A3:B3"));
    for (int r = 0; r < g.Rows(); ++r)
      for (int c = 0; c <= g.Cols() - 2; ++c) ws.SetValue(Range::Cell(r + 4, c + 1), g.TextMatrix(r, c));
  };
  s.formats = [](xlsx::Worksheet& ws, const grid::Grid& g, frmdywj& w) {
    const int last = g.Rows() + 3;
    Centre(ws, Range::Columns(1, 1));
    Align(ws, Range::Columns(2, 2), xlsx::kHAlignLeft, true);
    Centre(ws, Range::Columns(3, 6));
    Centre(ws, Range::Rows(4, 4));
    FontSize(ws, Range::Cells(2, 1, last, 6), 9);
    ws.SetBorders(Range::Cells(4, 1, last, 6), xlsx::kLineContinuous);
    ws.SetRowHeight(Range::Cells(2, 1, last, 6), 19);
    Align(ws, Range::Cells(4, 1, last, 6), 0, true);
    const ModPubVar& pub = w.Program().ModPubVar;
    const ResourceTables& res = pub.ResourceTables;
    // The resource of the sheet: the code the page list's entry begins with.
    const long code = calc::WholeNumber(vb::Val(w.Combo9.Text()));
    const Range section = Range::Parse("A2:B2");
    ws.Merge(section);
    ws.SetValue(Range::Cell(2, 1), "合同段：" + pub.ProjectRecords.ProjectProperties.ContractSection);
    Align(ws, section, xlsx::kHAlignLeft, true);
    const Range resource = Range::Parse("A3:B3");
    ws.SetValue(Range::Cell(3, 1), "工料机名称：" + res.ResourceName[code]);
    Align(ws, resource, xlsx::kHAlignLeft, true);
    ws.SetValue(Range::Cell(2, 6), "附表");
    Align(ws, Range::Cell(2, 6), xlsx::kHAlignRight, true);
    ws.SetValue(Range::Cell(3, 6), "单位：" + res.ResourceUnit[code]);
    Align(ws, Range::Cell(3, 6), xlsx::kHAlignRight, true);
  };
  return s;
}

}  // namespace hyd::excel
