// The tender summary tables share one shape of layout block (a row of TenderLook each); 附11 and
// the bill have blocks of their own.
#include <string>
#include <vector>

#include "platform/xlsx/Style.h"
#include "reports/excel/TenderWorkbook.h"

namespace hyd::excel {
namespace {

using xlsx::Range;

struct TenderLook {
  int16_t reportNo;
  std::vector<double> widths;  // from A; the title range spans them
  bool fixedTitleFont;         // 新宋体 bold 20, else the window's font at 20 points
  const char* leftColumns;     // whole columns left-aligned, centred down
  const char* centredColumns;
  bool centreRow4;
  bool leftHeadRows;       // rows 2 and 3 left-aligned, centred down
  const char* merge;       // one more range merged ("" none)
  double rowHeight;        // rows 2 to R + 5, 0 leaves them
  int rowHeightTo;         // ... over columns A to this one
  double bodyFont;         // from A2 to row R + 5
  int bodyFontTo;          // ... and this column
  AppendixHead head;
};

// The order of the looks matters where they cover the same cells: the left columns before the
// centred ones and row 4, the head rows after the columns, and the title range centred last so
// that a left-aligned column A does not move it.
void WriteTenderLook(AppendixSheet& s, const TenderLook& t) {
  xlsx::Worksheet& ws = s.ws();
  const int last = static_cast<int>(t.widths.size());
  const Range title = Range::Cells(1, 1, 1, last);
  SetPageSetup(ws, 1, "$1:$4");
  SetColumnWidths(ws, t.widths);
  ws.Merge(title);
  if (t.fixedTitleFont) FixedTitleFont(ws, title);
  else WindowTitleFont(s, title, 20);
  AlignColumns(ws, t.leftColumns, xlsx::kHAlignLeft);
  CentreColumns(ws, t.centredColumns);
  if (t.centreRow4) Centre(ws, Range::Rows(4, 4));
  if (t.leftHeadRows) Align(ws, Range::Rows(2, 3), xlsx::kHAlignLeft, true);
  Centre(ws, title);
  if (*t.merge) ws.Merge(Range::Parse(t.merge));
  if (t.rowHeight > 0) ws.SetRowHeight(Range::Cells(2, 1, s.R + 5, t.rowHeightTo), t.rowHeight);
  FontSize(ws, Range::Cells(2, 1, s.R + 5, t.bodyFontTo), t.bodyFont);
}

// clang-format off
const TenderLook kTenderLooks[] = {
    // 附02: tall rows, 12-point body, the window's title font.
    {22, {8, 40.5, 15, 15},         false, "",  "AD",     true,  true,  "",      23, 4, 12, 4,  AppendixHead::kBoxesPaged},
    // 附09: the project's line in row 3, over the whole table as the columns are centred.
    {29, {13, 13, 36, 13},          true,  "",  "ABCD",   true,  false, "",      0,  0, 9,  4,  AppendixHead::kBoxRow3Across},
    // 附10: the names left-aligned under a centred title; the body font over twelve columns.
    {30, {54, 25.5},                true,  "A", "B",      true,  false, "",      0,  0, 9,  12, AppendixHead::kBoxRow3},
    // 附10-1, and 附10-3 in the same block (kSameLook)
    {44, {10, 28, 13, 13, 13},      true,  "",  "ABCDE",  false, false, "A3:B3", 20, 6, 9,  6,  AppendixHead::kBoxRow3},
    // 附10-2: the row heights reach one column further than the font.
    {45, {10, 20, 11, 12, 12, 12},  true,  "",  "ABCDEF", false, false, "A3:B3", 20, 7, 9,  6,  AppendixHead::kBoxRow3},
};
// clang-format on
constexpr int16_t kSameLook[][2] = {{46, 44}};

// The columns of item numbers and quota numbers, kept as text.
struct CodeColumns {
  int16_t reportNo;
  const char* letters;
};
constexpr CodeColumns kCodeColumns[] = {{22, "A"}, {24, "CE"}, {29, "AB"}, {44, "A"}, {45, "A"}, {46, "A"}};

// 附11: a header band over rows 4 to 8, two caption groups over the eight measures-fee and the four
// indirect-fee columns; the grid's own captions go into the anchors of the merged header cells
// (its row 0, copied into row 8, would lie hidden under them) and the repeated title rows take the
// whole band.
void WriteCompositeRates(AppendixSheet& s) {
  xlsx::Worksheet& ws = s.ws();
  SetPageSetup(ws, 2, "$1:$8");
  std::vector<double> widths{4.75, 20};
  widths.resize(14, 7.25);
  SetColumnWidths(ws, widths);
  ws.Merge(Range::Parse("A4:A8"));
  ws.Merge(Range::Parse("B4:B8"));
  ws.Merge(Range::Parse("C4:J4"));
  ws.Merge(Range::Parse("K4:N4"));
  for (int col = 3; col <= 14; ++col) ws.Merge(Range::Cells(5, col, 8, col));
  ws.SetValue(Range::Parse("A4"), s.grid.TextMatrix(0, 0));
  ws.SetValue(Range::Parse("B4"), s.grid.TextMatrix(0, 1));
  for (int col = 3; col <= 14 && col <= s.C; ++col) ws.SetValue(Range::Cell(5, col), s.grid.TextMatrix(0, col - 1));
  ws.SetValue(Range::Cell(4, 3), "措施费(%)");
  ws.SetValue(Range::Cell(4, 11), "间接费(%)");
  const Range title = Range::Parse("A1:N1");
  SetTitleRange(ws, title);
  WindowTitleFont(s, title, 20);
  Centre(ws, Range::Rows(4, 6));
  xlsx::Style band;
  band.wrap = true;
  band.hAlign = xlsx::kHAlignCenter;
  ws.SetStyle(Range::Parse("A4:N8"), band);
  CentreColumns(ws, "A");
  FontSize(ws, Range::Cells(2, 1, s.R + 9, 14), 9);
  ws.SetBorders(Range::Cells(4, 1, s.R + 7, 14), xlsx::kLineContinuous);
}

// 附04: landscape, the project's name and scope as head lines of its own, a 16-point title over an
// 8-point body; column D (the names) keeps the default alignment.
void WriteCheckTable(AppendixSheet& s) {
  xlsx::Worksheet& ws = s.ws();
  SetPageSetup(ws, 2, "$1:$4");
  SetColumnWidths(ws, {4, 4, 4, 32, 20, 8, 8, 12, 11, 8});
  SetHeadLines(ws, "建设项目名称：" + s.in.projectName, "编 制  范 围：" + s.in.compileScope);
  Centre(ws, Range::Rows(4, 4));
  CentreColumns(ws, "ABCEFGHIJ");
  WrapText(ws, Range::Rows(3, 3));
  const Range title = Range::Parse("A1:J1");
  SetTitleRange(ws, title);
  WindowTitleFont(s, title, 16);
  FontSize(ws, Range::Cells(2, 1, s.R + 5, 10), 8);
}

// 附05: the column widths and centring by the layout variant; width 0 hides a column, and a
// variant of no row here keeps the default widths.
void WriteBillForm(AppendixSheet& s) {
  static const std::vector<double> kWidths[] = {
      {5, 4, 4, 4, 32, 5.75, 6.5, 6.5, 7.5},  // 0 默认格式
      {0, 0, 0, 7, 36, 7, 8, 8, 9},           // 1 单价分析表
      {5, 26, 6, 9, 7, 7, 7, 8, 0},           // 2 总概预算表
  };
  xlsx::Worksheet& ws = s.ws();
  SetPageSetup(ws, 1, "$1:$4");
  if (s.in.variant >= 0 && s.in.variant <= 2) SetColumnWidths(ws, kWidths[s.in.variant]);
  const Range title = Range::Parse("A1:I1");
  SetTitleRange(ws, title);
  WindowTitleFont(s, title, 20);
  Centre(ws, Range::Rows(4, 4));
  CentreColumns(ws, "A");
  CentreColumns(ws, s.in.variant == 2 ? "CI" : "BCDFGHI");
  FontSize(ws, Range::Cells(2, 1, s.R + 5, 12), 8);
  // The item and quota numbers: 章, 节, 小节 and 定额 (编号 in 单价分析表), or 编号 alone in the
  // summary form, whose column D holds the quantities.
  TextColumns(ws, s.in.variant == 2 ? "A" : "ABCD");
}

std::vector<AppendixLayout> MakeLayouts() {
  std::vector<AppendixLayout> layouts;
  for (const TenderLook& t : kTenderLooks) {
    AppendixLayout l;
    l.reportNo = t.reportNo;
    l.block = [&t](AppendixSheet& s) { WriteTenderLook(s, t); };
    l.head = t.head;
    layouts.push_back(std::move(l));
  }
  for (const auto& [report, like] : kSameLook)
    for (const TenderLook& t : kTenderLooks)
      if (t.reportNo == like) {
        AppendixLayout l = layouts[&t - kTenderLooks];
        l.reportNo = report;
        layouts.push_back(std::move(l));
      }

  AppendixLayout rates;
  rates.reportNo = 31;
  rates.columnLimit = 2;
  rates.rowOffset = 8;
  rates.borders = false;
  rates.block = WriteCompositeRates;
  layouts.push_back(std::move(rates));

  AppendixLayout check;
  check.reportNo = 24;
  check.block = WriteCheckTable;
  layouts.push_back(std::move(check));

  AppendixLayout form;
  form.reportNo = 25;
  form.block = WriteBillForm;
  form.head = AppendixHead::kProjectWide;
  layouts.push_back(std::move(form));

  // The cover has no block of its own: the copy, the title, the borders and the head rows alone.
  AppendixLayout cover;
  cover.reportNo = 60;
  layouts.push_back(std::move(cover));

  AppendixLayout bill;
  bill.reportNo = 21;
  bill.columnLimit = 3;
  bill.copy = CopyBillOfQuantities;
  bill.title = false;
  bill.borders = false;
  bill.head = AppendixHead::kNone;
  layouts.push_back(std::move(bill));
  for (AppendixLayout& l : layouts)
    for (const CodeColumns& c : kCodeColumns)
      if (l.reportNo == c.reportNo) l.textColumns = c.letters;
  return layouts;
}

}  // namespace

const AppendixLayout* TenderWorkbookLayoutOf(int16_t reportNo) {
  static const std::vector<AppendixLayout> layouts = MakeLayouts();
  return FindAppendixLayout(layouts, reportNo);
}

}  // namespace hyd::excel
