/*
 * Writes a report grid into a worksheet in fixed phases steered by an AppendixLayout.
 * ExportAppendix first collects the window's and the project's values in an AppendixInputs, then
 * hands RunExport a writer that calls WriteAppendixWorkbook. That function gathers layout, inputs,
 * grid and current sheet in one AppendixSheet, which the copy, the layout's block and the head
 * lines all work on. The order of phases matters, because a later merge, text or style lands on
 * top of an earlier one. The remaining functions are copy variants and styling helpers for the
 * layouts.
 */
#include "reports/excel/AppendixWorkbook.h"

#include <algorithm>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "platform/xlsx/Style.h"
#include "reports/window/frmdywj.h"

namespace hyd::excel {
namespace {

using xlsx::Range;

// An empty grid cell writes nothing, so it can't overwrite text or touch a cell that already lies
// inside a merged range.
void CopyCell(AppendixSheet& s, int r, int c, int row) {
  const grid::TextRef text = s.grid.TextMatrix(r, c);
  if (!text.empty()) s.ws().SetValue(Range::Cell(row, c + 1), text);
}

void CopyGeneral(AppendixSheet& s, int rowOffset) {
  for (int r = 0; r < s.R; ++r)
    for (int c = 0; c < s.lastColumn; ++c) CopyCell(s, r, c, r + rowOffset);
}

void WriteHead(AppendixSheet& s, AppendixHead head) {
  xlsx::Worksheet& ws = s.ws();
  const AppendixInputs& in = s.in;
  // The text goes to the top left cell, the one whose value a merged range shows.
  const auto merged = [&](const Range& range, const std::string& text) {
    ws.Merge(range);
    ws.SetValue(Range::Cell(range.row1, range.col1), text);
  };
  const auto mergedLeft = [&](const Range& range, const std::string& text) {
    merged(range, text);
    Align(ws, range, xlsx::kHAlignLeft, true);
  };
  switch (head) {
    // The wider head ranges of kProjectWide are merged first and then merged again narrower by the
    // head lines; the later merge replaces the earlier one, which leaves kProject's head lines.
    case AppendixHead::kProjectWide:
    case AppendixHead::kProject:
      SetHeadLines(ws, "建设项目名称：" + in.projectName, "编 制  范 围：" + in.compileScope);
      SetPageFoot(ws, in.footer, "编制：" + in.compiledBy, "复核：" + in.reviewedBy);
      break;
    case AppendixHead::kBoxesPaged:
      merged(Range::Parse("A2:C2"), in.head[0] + in.head[1]);
      merged(Range::Parse("A3:C3"), in.head[2] + in.head[3]);
      ws.SetValue(Range::Parse("D3"), "第1页 共1页");
      break;
    case AppendixHead::kBoxRow3Merged: mergedLeft(Range::Parse("A3:B3"), in.head[2] + in.head[3]); break;
    // The tender tables print the head boxes 0+1 (合同编号) above the project's line, as here.
    case AppendixHead::kBoxRow3Across:
      // With both boxes empty, row 2 is neither merged nor written. The lower bound of 1 keeps the
      // range valid when the layout copies no columns.
      if (!(in.head[0] + in.head[1]).empty())
        mergedLeft(Range::Cells(2, 1, 2, std::max(1, s.lastColumn)), in.head[0] + in.head[1]);
      mergedLeft(Range::Cells(3, 1, 3, std::max(1, s.lastColumn)), in.head[2] + in.head[3]);
      break;
    case AppendixHead::kBoxRow3:
      if (!(in.head[0] + in.head[1]).empty()) {
        ws.SetValue(Range::Parse("A2"), in.head[0] + in.head[1]);
        Align(ws, Range::Parse("A2"), xlsx::kHAlignLeft, true);
      }
      ws.SetValue(Range::Parse("A3"), in.head[2] + in.head[3]);
      break;
    case AppendixHead::kBoxRow3AndG3:
      ws.SetValue(Range::Parse("A3"), in.head[2] + in.head[3]);
      ws.SetValue(Range::Parse("G3"), in.head[4] + in.head[5]);
      break;
    case AppendixHead::kProjectNameRow3: mergedLeft(Range::Parse("A3:B3"), "建设项目名称：" + in.projectName); break;
    case AppendixHead::kNone: break;
  }
}

}  // namespace

// Texts and settings are copied, but `grid` and `projectGrid` point at the live grids, so the
// windows holding them must stay alive until the export has finished.
AppendixInputs AppendixInputsOf(frmdywj& w) {
  const ModPubVar& pub = w.Program().ModPubVar;
  const ProjectProperties& p = pub.ProjectRecords.ProjectProperties;
  AppendixInputs in;
  in.grid = &w.VSFlexGrid1;
  in.title = w.Text7.Text();
  in.titleFont = text::Trim(w.Combo4.Text());
  in.titleBold = w.Check1.Value() == ui::kChecked;
  for (int i = 0; i < 6; ++i) in.head[i] = text::Trim(w.Text12(i).Text());
  in.footer = w.Check15.Value() == ui::kChecked;
  in.variantText = w.Combo1.Text();
  in.variant = w.VariantNumber();
  in.projectName = p.ProjectName;
  in.compileScope = p.CompileScope;
  in.compiledBy = p.CompiledBy;
  in.reviewedBy = p.ReviewedBy;
  in.contractSection = p.ContractSection;
  in.projectKind = pub.ProjectState.ProjectKind;
  in.projectSubKind = pub.ProjectState.ProjectSubKind;
  in.oneSheet = w.Check6.Value() == ui::kChecked;
  in.billTotal = w.Label16.Caption();
  in.tenderPrice = w.BillTenderText;
  in.projectGrid = &w.Program().frmzhuct->VSFlexGrid1;
  return in;
}

void WriteAppendixWorkbook(xlsx::Workbook& book, const AppendixInputs& in, const AppendixLayout& l) {
  const grid::Grid& g = *in.grid;
  // The last value is the number of copied columns, which is also the worksheet column of the last
  // one: 7 grid columns give 7 with a limit of 1 and 6 with a limit of 2.
  AppendixSheet s{l, book, &book.Sheet(1), in, g, g.Rows(), g.Cols(), g.Cols() - l.columnLimit + 1};

  for (const std::string& m : l.setupMerges) s.ws().Merge(Range::Parse(m));
  if (l.copy) l.copy(s);
  else CopyGeneral(s, l.rowOffset);
  if (l.title) s.ws().SetValue(Range::Cell(1, 1), in.title);
  WrapText(s.ws(), Range::Rows(4, 4));
  // The test skips the borders when no column is copied or the range would end above row 4. With
  // `borderEnd` 3 and R = 10 the box ends at row 13, where the general copy puts the last grid row
  // at offset 4.
  if (l.borders && s.lastColumn >= 1 && s.R + l.borderEnd >= 4)
    s.ws().SetBorders(Range::Cells(4, 1, s.R + l.borderEnd, s.lastColumn), xlsx::kLineContinuous);
  // Comes after copy, title and borders so that a layout can override them, and before the head
  // lines, whose merges and texts then have the last word.
  if (l.block) l.block(s);
  TextColumns(s.ws(), l.textColumns);
  WriteHead(s, l.head);

  Align(s.ws(), Range::Cells(2, 1, s.R + 5, s.C + 5), 0, true);
  s.ws().pageSetup.centerHorizontally = true;
}

void ExportAppendix(frmdywj& w, const AppendixLayout& layout) {
  const AppendixInputs in = AppendixInputsOf(w);
  // The writer borrows `in` and `layout` by reference, so it has to run before this function
  // returns.
  RunExport(w, [&](xlsx::Workbook& book) { WriteAppendixWorkbook(book, in, layout); });
}

std::function<void(frmdywj&)> AppendixExport(const AppendixLayout& layout) {
  // Captured by value because the hook is kept and called later, when the caller's own layout may
  // be gone.
  return [layout](frmdywj& w) { ExportAppendix(w, layout); };
}

// The first match wins. The pointer leads into the caller's vector and is valid only while that
// vector lives and isn't changed.
const AppendixLayout* FindAppendixLayout(const std::vector<AppendixLayout>& layouts, int16_t reportNo) {
  for (const AppendixLayout& l : layouts)
    if (l.reportNo == reportNo) return &l;
  return nullptr;
}

void CopySpanningUnnumberedRows(AppendixSheet& s) {
  for (int r = 0; r < s.R; ++r) {
    // Val reads the number a text starts with and gives 0 for text without one, so blank and
    // worded serial cells both count as unnumbered. Row 0 is exempt as the caption row.
    if (r >= 1 && vb::Val(s.grid.TextMatrix(r, 0)) == 0) s.ws().Merge(Range::Cells(r + 4, 2, r + 4, 6));
    for (int c = 0; c < s.lastColumn; ++c) CopyCell(s, r, c, r + 4);
  }
}

void CopyPairedRows(AppendixSheet& s) {
  for (const char* m : {"A4:A6", "B4:B6", "C4:C6", "I4:I6"}) s.ws().Merge(Range::Parse(m));
  for (int r = 0; r < s.R; ++r) {
    // Leaves row 6 free for the merged captions: grid row 1 goes to row 5, row 2 to row 7, row 3
    // to row 8. The last grid row therefore stands in row R + 4, one lower than in the general
    // copy, which matters for a layout's `borderEnd`.
    const int row = r < 2 ? r + 4 : r + 5;
    for (int c = 0; c < s.lastColumn; ++c) {
      // Merges on the even row of each pair, before its text is copied: grid row 2 joins A7:A8,
      // B7:B8, C7:C8 and I7:I8.
      if (r >= 2 && r % 2 == 0 && (c <= 2 || c == 8)) s.ws().Merge(Range::Cells(row, c + 1, row + 1, c + 1));
      CopyCell(s, r, c, row);
    }
  }
}

void SetColumnWidths(xlsx::Worksheet& ws, const std::vector<double>& widths) {
  int col = 1;
  for (double w : widths) {
    ws.SetColumnWidth(Range::Columns(col, col), w);
    ++col;
  }
}

void CentreColumns(xlsx::Worksheet& ws, std::string_view letters) { AlignColumns(ws, letters, xlsx::kHAlignCenter); }

void AlignColumns(xlsx::Worksheet& ws, std::string_view letters, int across) {
  for (char letter : letters) {
    // Takes single capital letters only, 'A' as 1 and 'C' as 3; columns past Z can't be named this
    // way.
    const int col = letter - 'A' + 1;
    Align(ws, Range::Columns(col, col), across, true);
  }
}

void WindowTitleFont(AppendixSheet& s, const Range& range, double size) {
  xlsx::Style f;
  f.fontName = s.in.titleFont;
  // Without the tick, bold stays unset rather than false, so this style doesn't ask for bold to be
  // removed.
  if (s.in.titleBold) f.bold = true;
  f.fontSize = size;
  s.ws().SetStyle(range, f);
}

void FixedTitleFont(xlsx::Worksheet& ws, const Range& range) {
  xlsx::Style f;
  f.fontName = "新宋体";
  f.bold = true;
  f.fontSize = 20;
  ws.SetStyle(range, f);
}

void FontSize(xlsx::Worksheet& ws, const Range& range, double size) {
  xlsx::Style f;
  f.fontSize = size;
  ws.SetStyle(range, f);
}

void WrapText(xlsx::Worksheet& ws, const Range& range) {
  xlsx::Style w;
  w.wrap = true;
  ws.SetStyle(range, w);
}

}  // namespace hyd::excel
