#include "hydcalc/SheetExport.h"

#include "hydcalc/PricingSheet.h"

#include "platform/xlsx/Range.h"
#include "platform/xlsx/Style.h"
#include "platform/xlsx/Worksheet.h"

namespace hydcalc {

namespace {

xlsx::Style Centred() {
  xlsx::Style s;
  s.hAlign = xlsx::kHAlignCenter;
  s.vAlign = xlsx::kVAlignCenter;
  return s;
}

}  // namespace

xlsx::Workbook SheetWorkbook(const grid::Grid& sheet) {
  using xlsx::Range;
  // The sheet is the workbook's one worksheet: an empty sheet beside it would only be printed
  // or sent along by mistake.
  xlsx::Workbook book;
  xlsx::Worksheet& ws = book.Sheet(1);
  book.Rename(ws, "0");

  for (const char* address : {"A4:C4", "A5:C5", "A6:C6", "A7:C7", "D4:F4", "D5:F5", "D6:F6", "D7:F7"}) {
    ws.Merge(Range::Parse(address));
    ws.SetStyle(Range::Parse(address), Centred());
  }
  const int n = sheet.Rows();
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < 6; ++j) {
      const std::string& text = sheet.TextMatrix(i, j);
      if (!text.empty()) ws.SetValue(Range::Cell(i + 4, j + 1), text);
    }
  ws.SetValue(Range::Cell(1, 1), kSheetTitle);

  ws.pageSetup.orientation = 1;
  ws.pageSetup.paperSize = 9;
  ws.pageSetup.printTitleRows = "$1:$7";
  ws.pageSetup.headerMargin = 0;
  ws.pageSetup.footerMargin = 0;
  ws.pageSetup.bottomMargin = 30;
  ws.pageSetup.topMargin = 60;

  const double widths[] = {6, 28, 10, 10, 11, 11};
  for (int c = 0; c < 6; ++c) ws.SetColumnWidth(Range::Columns(c + 1, c + 1), widths[c]);

  ws.Merge(Range::Parse("A1:F1"));
  ws.SetStyle(Range::Parse("A1:F1"), Centred());
  xlsx::Style title;
  title.fontName = "新宋体";
  title.bold = true;
  title.fontSize = 16;
  ws.SetStyle(Range::Parse("A1:F1"), title);

  for (int c = 1; c <= 6; ++c) {
    xlsx::Style column;
    column.hAlign = c == 2 ? xlsx::kHAlignLeft : xlsx::kHAlignCenter;
    column.vAlign = xlsx::kVAlignCenter;
    ws.SetStyle(Range::Columns(c, c), column);
  }
  ws.SetStyle(Range::Rows(8, 8), Centred());

  xlsx::Style body;
  body.fontSize = 9;
  ws.SetStyle(Range::Cells(2, 1, n + 5, 6), body);
  ws.SetBorders(Range::Cells(4, 1, n + 3, 6), xlsx::kLineContinuous);
  // The amounts of the resource rows and of the fee ladder are yuan to the cent: all of them show
  // two decimals, 33 as 33.00 beside 120.75, as a printed estimate sheet shows them.
  xlsx::Style amounts;
  amounts.numberFormat = "0.00";
  ws.SetStyle(Range::Cells(kFirstResourceRow + 4, 6, n + 3, 6), amounts);
  ws.SetRowHeight(Range::Cells(2, 1, n + 3, 6), 15);
  return book;
}

}  // namespace hydcalc
