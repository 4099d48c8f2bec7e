/*
 * Writes a report grid onto a worksheet, taking what differs between tables from a layout record.
 * The cells are copied first, then captions, column numbers and title are written over them, and
 * page setup, sizes, fonts and alignments follow. Keep that order, because a later value or look
 * replaces an earlier one on the same cells.
 */
#include "reports/excel/EstimateWorkbook.h"

#include "platform/vb/Numbers.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Style.h"

namespace hyd::excel {
namespace {

using xlsx::Range;

// Works for a single capital letter only: 'A' gives 1 and 'S' gives 19.
int ColumnOfLetter(char letter) { return letter - 'A' + 1; }

// The parts are joined in a fixed order: the text 利润（元） with a profit rate of 7 becomes "利润（元）
// 7%", the blank coming from RateText.
std::string CaptionText(const HeaderCaption& c, const grid::Grid& g, const ExportTexts& texts) {
  std::string out = c.text;
  if (c.gridColumn >= 0) out += g.TextMatrix(0, c.gridColumn);
  if (c.rate == HeaderCaption::kProfitRate) out += RateText(texts.profitRate) + "%";
  if (c.rate == HeaderCaption::kTaxRate) out += RateText(texts.taxRate) + "%";
  return out;
}

}  // namespace

std::string RateText(double rate) { return vb::Str(rate); }

void WriteEstimateSheet(xlsx::Worksheet& ws, const grid::Grid& g, const ExportTexts& texts,
                        const EstimateWorkbookLayout& l) {
  const int rows = g.Rows();
  const int copiedCols = g.Cols() - l.droppedColumns;

  for (const std::string& m : l.earlyMerges) ws.Merge(Range::Parse(m));
  // Grid indices start at 0 and worksheet columns at 1, hence c + 1, while rowOffset moves the
  // rows: with an offset of 7, grid row 1 lands on row 8.
  for (int r = l.firstGridRow; r < rows; ++r)
    for (int c = 0; c < copiedCols; ++c) {
      const grid::TextRef cell = g.TextMatrix(r, c);
      if (!cell.empty()) ws.SetValue(Range::Cell(r + l.rowOffset, c + 1), cell);
    }
  for (const HeaderCaption& c : l.captions) {
    const Range range = Range::Parse(c.range);
    if (l.mergeCaptions) ws.Merge(range);
    ws.SetValue(Range::Cell(range.row1, range.col1), CaptionText(c, g, texts));
  }
  if (l.numberedRow > 0)
    for (int c = 1; c <= copiedCols; ++c) ws.SetValue(Range::Cell(l.numberedRow, c), " " + std::to_string(c));

  ws.SetValue(Range::Cell(1, 1), texts.title);
  xlsx::Style wrap;
  wrap.wrap = true;
  ws.SetStyle(Range::Rows(4, 4), wrap);

  // The borders run from the header's first row to the last row the copy wrote.
  const int lastRow = rows + l.rowOffset - 1;
  // With 10 grid rows and an offset of 4 the last row is 13; a grid without rows gives 3, above
  // the header, and gets no borders.
  if (lastRow >= 4 && copiedCols >= 1) {
    const Range table = Range::Cells(4, 1, lastRow, copiedCols);
    ws.SetBorders(table, xlsx::kLineContinuous);
    xlsx::Style down;
    down.vAlign = xlsx::kVAlignCenter;
    ws.SetStyle(table, down);
  }

  SetPageSetup(ws, l.orientation, l.titleRows);
  for (std::size_t i = 0; i < l.widths.size(); ++i) {
    const int col = static_cast<int>(i) + 1;
    ws.SetColumnWidth(Range::Columns(col, col), l.widths[i]);
  }
  for (const auto& [rowsText, height] : l.rowHeights) ws.SetRowHeight(Range::Parse(rowsText), height);
  SetTitleRange(ws, Range::Cells(1, 1, 1, l.lastColumn));
  SetTitleFont(ws, Range::Cells(1, 1, 1, l.titleFontTo), texts);
  for (const HeaderLook& h : l.headerLooks) {
    xlsx::Style s;
    if (h.wrap) s.wrap = true;
    if (h.centreAcross) s.hAlign = xlsx::kHAlignCenter;
    if (h.centreDown) s.vAlign = xlsx::kVAlignCenter;
    ws.SetStyle(Range::Parse(h.range), s);
  }
  for (int r : l.centredRows) Centre(ws, Range::Rows(r, r));
  for (char letter : l.centredColumns) {
    const int col = ColumnOfLetter(letter);
    Centre(ws, Range::Columns(col, col));
  }
  xlsx::Style body;
  body.fontSize = l.bodyFontSize;
  // Starts at row 2 so that the title in row 1 keeps its own font size.
  ws.SetStyle(Range::Cells(2, 1, rows + l.bodyRowsBeyond, l.bodyFontTo), body);
  if (!l.labelCell.empty()) ws.SetValue(Range::Parse(l.labelCell), l.label);
  TextColumns(ws, l.textColumns);

  const ExportTexts& t = texts;
  if (l.headGroupA) SetHeadLines(ws, t.head[0] + t.head[1], t.head[2] + t.head[3]);
  else SetHeadLines(ws, t.head[2] + t.head[3], t.head[0] + t.head[1]);
  SetPageFoot(ws, t.footer, t.footLeft, t.footCentre);
}

}  // namespace hyd::excel
