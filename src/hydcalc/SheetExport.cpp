#include "hydcalc/SheetExport.h"

#include "hydcalc/PricingSheet.h"

#include <string>
#include <string_view>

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

// The worksheet is named after the sheet's quota number (the value of its head row 定额编号), as
// a spreadsheet tab can carry it; a sheet without one takes the title.
std::string SheetName(const grid::Grid& sheet) {
  std::string name = sheet.Rows() > 1 && sheet.Cols() > 3 ? sheet.TextMatrix(1, 3) : std::string();
  for (char& c : name)
    if (std::string_view("[]:*?/\\").find(c) != std::string_view::npos) c = '_';
  const std::size_t first = name.find_first_not_of(' '), last = name.find_last_not_of(' ');
  name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
  if (name.empty()) return "单位估价表";
  return name.size() > 31 ? name.substr(0, 31) : name;
}

}  // namespace

xlsx::Workbook SheetWorkbook(const grid::Grid& sheet) {
  using xlsx::Range;
  // The sheet is the workbook's one worksheet: an empty sheet beside it would only be printed
  // or sent along by mistake.
  xlsx::Workbook book;
  xlsx::Worksheet& ws = book.Sheet(1);
  book.Rename(ws, SheetName(sheet));
  // The resource codes (column A) and the quota number are codes, kept as text cells.
  xlsx::Style code;
  code.numberFormat = xlsx::kTextFormat;
  ws.SetStyle(Range::Columns(1, 1), code);
  ws.SetStyle(Range::Parse("D5:F5"), code);

  for (const char* address : {"A4:C4", "A5:C5", "A6:C6", "A7:C7", "D4:F4", "D5:F5", "D6:F6", "D7:F7"}) {
    ws.Merge(Range::Parse(address));
    ws.SetStyle(Range::Parse(address), Centred());
  }
  const int n = sheet.Rows();
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < 6; ++j) {
      const grid::TextRef text = sheet.TextMatrix(i, j);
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
