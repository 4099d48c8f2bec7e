/*
 * Copies one unit estimate from the report grid into a worksheet laid out like the printed form,
 * and repeats this for the sheets chosen for export. The variant decides the number of columns and
 * where the name column stands, and the later steps read both from one head record. Grid row 1
 * goes to the item header in worksheet rows 4 to 8, row 0 to the captions in row 9, and the body
 * from row 10 down. The order of the steps matters, because some later ones overwrite parts of
 * earlier ones.
 */
#include "reports/excel/UnitEstimateWorkbook.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Style.h"
#include "reports/excel/PagedWorkbook.h"
#include "reports/window/frmdywj.h"

namespace hyd::excel {
namespace {

using xlsx::Range;

// The head of the sheet by variant: its columns and their widths from A; the wide column is the
// resource-name column, which is not centred.
struct SheetHead {
  int columns;
  std::vector<double> widths;
  bool nameInA;
};

// The tables are static, so the reference returned stays valid for the whole run. An unknown
// variant takes the default six columns.
const SheetHead& HeadOf(int variant) {
  static const SheetHead kDefault{6, {32, 7, 7, 9, 10, 11}, true};
  static const SheetHead kSeven{7, {7, 23, 7, 8, 9, 10, 11}, false};
  static const SheetHead kGrouped{6, {7, 32, 7, 9, 10, 11}, false};
  if (variant == 2) return kSeven;
  if (variant == 1 || variant == 3) return kGrouped;
  return kDefault;
}

}  // namespace

ExportTexts UnitEstimateTextsOf(frmdywj& w) {
  ExportTexts t = ExportTextsOf(w);
  const ProjectProperties& p = w.Program().ModPubVar.ProjectRecords.ProjectProperties;
  t.head[0] = "建设项目名称：";
  t.head[1] = p.ProjectName;
  t.head[2] = "编 制  范 围：";
  t.head[3] = p.CompileScope;
  t.footLeft = "编制：" + p.CompiledBy;
  t.footCentre = "复核：" + p.ReviewedBy;
  return t;
}

void WriteUnitEstimateSheet(xlsx::Worksheet& ws, const grid::Grid& g, int variant, const ExportTexts& texts) {
  const SheetHead& head = HeadOf(variant);
  const int rows = g.Rows(), cols = g.Cols();
  // Grid row r lands in worksheet row r + 8, so the last one, rows - 1, lands in rows + 7: 20 grid
  // rows end at row 27.
  const int last = rows + 7;  // the worksheet row of the last grid row

  for (int r = 4; r <= 8; ++r) ws.Merge(Range::Cells(r, 1, r, 3));
  for (int r = 4; r <= 8; ++r) ws.Merge(Range::Cells(r, 4, r, head.columns));
  for (int r = 2; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const grid::TextRef cell = g.TextMatrix(r, c);
      if (!cell.empty()) ws.SetValue(Range::Cell(r + 8, c + 1), cell);
    }
  ws.SetBorders(Range::Cells(4, 1, last, std::max(cols, 1)), xlsx::kLineContinuous);
  ws.SetValue(Range::Cell(1, 1), texts.title);
  SetPageSetup(ws, 1, "$1:$9");
  for (std::size_t i = 0; i < head.widths.size(); ++i) {
    const int col = static_cast<int>(i) + 1;
    ws.SetColumnWidth(Range::Columns(col, col), head.widths[i]);
  }
  SetTitleRange(ws, Range::Cells(1, 1, 1, head.columns));
  SetTitleFont(ws, Range::Cells(1, 1, 1, 7), texts);

  if (head.nameInA) {
    Align(ws, Range::Columns(2, 2), xlsx::kHAlignCenter, false);
  } else {
    Centre(ws, Range::Columns(1, 1));
    Align(ws, Range::Columns(2, 2), xlsx::kHAlignLeft, false);
  }
  Align(ws, Range::Columns(2, 2), 0, true);
  // Set after the columns, so that the header rows are centred even where column B was just
  // aligned left for names.
  for (int r = 4; r <= 9; ++r) Centre(ws, Range::Rows(r, r));
  Centre(ws, Range::Columns(3, 3));

  const Range body = Range::Cells(2, 1, last, 7);
  xlsx::Style small;
  small.fontSize = 8;
  small.vAlign = xlsx::kVAlignCenter;
  ws.SetStyle(body, small);
  ws.SetRowHeight(Range::Rows(2, last), 17.5);

  static const char* const kCaptions[] = {"单  价  序  号", "项  目  名  称", "定  额  编  号", "施  工  条  件"};
  for (int i = 0; i < 4; ++i) ws.SetValue(Range::Cells(4 + i, 1, 4 + i, 3), kCaptions[i]);
  ws.SetValue(Range::Parse("A8:C9"), "定  额  单  位");
  const int captions = head.columns;
  // Runs after the unit caption, whose range A8:C9 reaches into row 9: the body captions take
  // those cells.
  for (int c = 0; c < captions; ++c) ws.SetValue(Range::Cell(9, c + 1), text::Trim(g.TextMatrix(0, c)));

  // The item's header values from grid row 1: serial number, name, quota number, conditions, unit.
  static const int kValueColumns[] = {5, 0, 1, 2, 3};
  // With i = 0 the serial number comes from grid column 5 and goes to row 4; with i = 4 the unit
  // comes from column 3 and goes to row 8.
  for (int i = 0; i < 5; ++i) ws.SetValue(Range::Cells(4 + i, 4, 4 + i, 6), text::Trim(g.TextMatrix(1, kValueColumns[i])));
  // The quota number, and the resource codes where column A holds them, are text.
  AsText(ws, Range::Cells(6, 4, 6, 6));
  if (!head.nameInA) AsText(ws, Range::Cells(10, 1, last, 1));

  SetHeadLines(ws, texts.head[0] + texts.head[1], texts.head[2] + texts.head[3]);
  SetPageFoot(ws, texts.footer, texts.footLeft, texts.footCentre);
}

void ExportUnitEstimates(frmdywj& w) {
  // The grid, variant and texts are read inside the callback, so each worksheet gets what the
  // window holds when that sheet is written.
  ExportSheets(w, ItemBox::kCombo9, 1, [&](xlsx::Worksheet& ws) {
    WriteUnitEstimateSheet(ws, w.VSFlexGrid1, w.VariantNumber(), UnitEstimateTextsOf(w));
  });
}

}  // namespace hyd::excel
