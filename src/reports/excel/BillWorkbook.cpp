// 到Excel of 附01, the bill of quantities: the whole bill on one sheet with its three summary rows,
// or one sheet per chapter, each named by the chapter's item number and closed by a total row.
// The chapter rows are the ones whose hidden column 页号 reads 1000 or more.
#include <algorithm>
#include <string>

#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "platform/xlsx/Style.h"
#include "reports/excel/TenderWorkbook.h"
#include "reports/tables/BillFigures.h"
#include "shared/WorksheetColumns.h"

namespace hyd::excel {
namespace {

using xlsx::Range;

constexpr int kPage = 7;     // 页号
constexpr int kAmount = 5;   // 合价
constexpr int kColumns = 7;  // 项目号 to 备注, A to G
constexpr int kShortestTable = 32;
constexpr const char* kBillTitle = "工 程 量 清 单";

bool IsChapter(const grid::Grid& g, int r) { return vb::Val(g.TextMatrix(r, kPage)) >= 1000; }

void SetLook(xlsx::Worksheet& ws, const Range& range, bool bold, bool italic) {
  xlsx::Style st;
  if (bold) st.bold = true;
  if (italic) st.italic = true;
  ws.SetStyle(range, st);
}

// The grid rows of the bill itself: the windowed layouts' lines of the tender price at its end are
// left to the workbook's own closing rows.
int BillRows(const AppendixSheet& s) {
  int rows = s.R;
  while (rows > 1 && tables::IsTenderLine(s.grid, rows - 1)) --rows;
  return rows;
}

// Each layout variant's workbook lays the bill out as its print does: the tender price on a row of
// its own under the captions (variants 2, 3 and 6), the two caption rows under 投标报价 (3 and 4),
// the chapter totals of variant 1 named 小计.
struct BillBook {
  bool grandTotalRow = false;
  bool tenderHeads = false;
  const char* chapterTotal = "合计";
  int HeadRows() const { return tenderHeads ? 2 : 1; }
  // The worksheet row of grid row 1.
  int FirstBody() const { return 4 + HeadRows() + (grandTotalRow ? 1 : 0); }
};

BillBook BookOf(const AppendixInputs& in) {
  BillBook b;
  b.grandTotalRow = in.variant == 2 || in.variant == 3 || in.variant == 6;
  b.tenderHeads = in.variant == 3 || in.variant == 4;
  if (in.variant == 1) b.chapterTotal = "小计";
  return b;
}

// The caption rows from row 4 (the grid's captions, or the two rows under 投标报价) and the
// tender price's row under them.
void Captions(AppendixSheet& s, const BillBook& b) {
  xlsx::Worksheet& ws = s.ws();
  if (!b.tenderHeads) {
    for (int c = 0; c < kColumns; ++c) ws.SetValue(Range::Cell(4, c + 1), s.grid.TextMatrix(0, c));
  } else {
    static const struct {
      const char* range;
      const char* text;
    } kHeads[] = {{"A4:A5", "项目编号"}, {"B4:B5", "项  目  名  称"}, {"C4:C5", "单 位"}, {"D4:D5", "估算数量"},
                  {"E4:F4", "投标报价"}, {"E5", "单价(元)"},        {"F5", "合  价(元)"}, {"G4:G5", "备  注"}};
    for (const auto& h : kHeads) {
      const Range r = Range::Parse(h.range);
      if (r.row2 > r.row1 || r.col2 > r.col1) ws.Merge(r);
      ws.SetValue(Range::Cell(r.row1, r.col1), h.text);
    }
  }
  if (b.grandTotalRow) {
    const int row = 4 + b.HeadRows();
    ws.SetValue(Range::Cell(row, 2), "工程总造价");
    ws.Merge(Range::Cells(row, 5, row, 6));
    ws.SetValue(Range::Cell(row, 5), s.in.tenderPrice);
    SetLook(ws, Range::Cells(row, 1, row, kColumns), true, false);
  }
}
bool IsPricedBill(const AppendixInputs& in) { return in.projectKind == 3 && in.projectSubKind != 88; }
// The layouts that print the bill in windows of rows whatever its chapters (2, 5 and 6) have it on
// one sheet, closed by the lines from the list total to the tender price.
bool OneSheet(const AppendixInputs& in) {
  const std::string v = text::Trim(in.variantText);
  return in.oneSheet || v == "2   变体工程量清单" || v == "5   变体工程量清单(一页)" || v == "6   变体工程量清单(1页)";
}

void CopyRow(AppendixSheet& s, int r, int row) {
  for (int c = 0; c < kColumns; ++c) {
    const grid::TextRef text = s.grid.TextMatrix(r, c);
    if (!text.empty()) s.ws().SetValue(Range::Cell(row, c + 1), text);
  }
}


// What both modes lay out alike: page, widths, the title range and font, the item numbers as text.
void PageAndTitle(AppendixSheet& s) {
  xlsx::Worksheet& ws = s.ws();
  TextColumns(ws, "A");
  SetPageSetup(ws, 1, "$1:$4");
  SetColumnWidths(ws, {7.5, 30, 6, 8.5, 6, 11, 8});
  const Range title = Range::Cells(1, 1, 1, kColumns);
  SetTitleRange(ws, title);
  WindowTitleFont(s, title, 18);
}

// Rows 2 to k + 1 22 points high, rows 3 to k + 1 in 10-point type, the table A4:G(k + 1) bordered.
void TableRows(xlsx::Worksheet& ws, int k) {
  ws.SetRowHeight(Range::Cells(2, 1, k + 1, kColumns), 22);
  FontSize(ws, Range::Cells(3, 1, k + 1, kColumns), 10);
}

void Summary(xlsx::Worksheet& ws, int row, const std::string& name, const std::string& amount) {
  ws.SetValue(Range::Cell(row, 2), name);
  ws.SetValue(Range::Cell(row, 3), "元");
  ws.SetValue(Range::Cell(row, 6), amount);
}

void WriteOneSheet(AppendixSheet& s) {
  xlsx::Worksheet& ws = s.ws();
  const AppendixInputs& in = s.in;
  // The closing figures of a priced bill, in whole yuan, as 附02 works them out from the list
  // total: the day work gets a line of its own when there is any, so that the lines add up to the
  // tender price.
  const double total = vb::Val(in.billTotal);
  const bool closingRows = IsPricedBill(in) && in.projectGrid && in.projectGrid->Rows() >= 10;
  const tables::BillClosing closing =
      closingRows ? tables::BillClosingOf(*in.projectGrid, false, total, false) : tables::BillClosing{};
  const bool summary = closingRows && closing.standardRows;
  const int dayWorkLine = summary && closing.dayWork != 0 ? 1 : 0;
  const BillBook b = BookOf(in);
  const int rows = BillRows(s), shift = b.FirstBody() - 5;  // rows the captions take beyond one
  Captions(s, b);
  for (int r = 1; r < rows; ++r) {
    const int row = r + 4 + shift;
    CopyRow(s, r, row);
    if (IsChapter(s.grid, r)) SetLook(ws, Range::Cells(row, 1, row, kColumns), true, true);
  }
  PageAndTitle(s);
  ws.SetValue(Range::Cell(1, 1), kBillTitle);
  SetLook(ws, Range::Cells(4, 1, 3 + b.HeadRows(), kColumns), true, false);
  Centre(ws, Range::Rows(3, 3 + b.HeadRows()));
  Centre(ws, Range::Columns(1, 1));
  Align(ws, Range::Columns(2, 2), 0, true);
  Centre(ws, Range::Columns(3, 3));
  Align(ws, Range::Columns(4, 6), 0, true);

  const int k = std::max(rows + 5 + shift + dayWorkLine, kShortestTable);
  TableRows(ws, k);
  ws.SetBorders(Range::Cells(4, 1, k + 1, kColumns), xlsx::kLineContinuous);

  const Range section = Range::Parse("A3:B3");
  ws.Merge(section);
  Align(ws, section, xlsx::kHAlignLeft, true);
  ws.SetValue(Range::Parse("A3"), "合同段编号:" + text::Trim(in.contractSection));
  // The currency note goes into the anchor of its merged pair, right-aligned, where it shows.
  const Range currency = Range::Parse("F3:G3");
  ws.Merge(currency);
  Align(ws, currency, xlsx::kHAlignRight, true);
  ws.SetValue(Range::Parse("F3"), "人民币元");

  // The bill total, the day work, the contingency and the tender price; a project that is no
  // priced bill has the total alone.
  if (summary) {
    const grid::Grid& pg = *in.projectGrid;
    const int N = pg.Rows();
    const auto name = [&](int r) { return text::Trim(pg.TextMatrix(r, worksheet_columns::Name)); };
    Summary(ws, k - 1 - dayWorkLine, name(N - 9), vb::CStr(total));
    if (dayWorkLine) Summary(ws, k - 1, name(N - 6), vb::CStr(closing.dayWork));
    Summary(ws, k, name(N - 2), vb::CStr(closing.contingency));
    Summary(ws, k + 1, name(N - 1), vb::CStr(closing.tender));
  } else {
    Summary(ws, k - 1, "各章合计", vb::CStr(total));
  }
  SetLook(ws, Range::Cells(k + 1, 1, k + 1, kColumns), true, false);
}

// Excel's rules for a sheet name: at most 31 characters, none of []:*?/\, not empty, unique in
// any letter case. A chapter number that breaks them is mended ("_" for a forbidden character,
// cut to length, "(2)" after a repeat); an empty one leaves the sheet its own name.
std::string FreeSheetName(const xlsx::Workbook& book, const xlsx::Worksheet& sheet, std::string name) {
  for (char& c : name)
    if (std::string_view("[]:*?/\\").find(c) != std::string_view::npos) c = '_';
  name = text::Trim(name);
  if (name.empty()) return name;
  const auto taken = [&](const std::string& n) {
    for (int i = 1; i <= book.Count(); ++i)
      if (&book.Sheet(i) != &sheet && text::UCase(book.Sheet(i).Name()) == text::UCase(n)) return true;
    return false;
  };
  std::string candidate = text::Left(name, 31);
  for (int n = 2; taken(candidate); ++n) {
    const std::string suffix = "(" + std::to_string(n) + ")";
    candidate = text::Left(name, 31 - text::Len(suffix)) + suffix;
  }
  return candidate;
}

struct ChapterWalk {
  AppendixSheet& s;
  BillBook b = BookOf(s.in);
  int sheetNo = 1;
  int line = b.FirstBody() - 1;  // the last worksheet row written
  int chapterRow = 0;  // the grid row of this sheet's chapter

  void Name(const std::string& name) {
    const std::string free = FreeSheetName(s.book, s.ws(), name);
    if (!free.empty()) s.book.Rename(s.ws(), free);
  }

  void Finish() {
    xlsx::Worksheet& ws = s.ws();
    Captions(s, b);
    PageAndTitle(s);
    Centre(ws, Range::Rows(4, 3 + b.HeadRows()));
    CentreColumns(ws, "AC");
    const int k = std::max(line + 1, kShortestTable);
    TableRows(ws, k);
    Centre(ws, Range::Cells(k + 1, 1, k + 1, kColumns));
    ws.SetBorders(Range::Cells(4, 1, k + 1, kColumns), xlsx::kLineContinuous);
    const grid::TextRef amount = s.grid.TextMatrix(chapterRow, kAmount);
    ws.SetValue(Range::Cell(k + 1, 2), chapterRow > 0 ? b.chapterTotal : "合计");
    ws.SetValue(Range::Cell(k + 1, 3), "元");
    ws.SetValue(Range::Cell(k + 1, 6), vb::Val(amount) != 0 ? amount.str() : std::string("0"));
    for (int row = 2; row <= 3; ++row) {
      ws.Merge(Range::Cells(row, 1, row, 3));
      Align(ws, Range::Rows(row, row), xlsx::kHAlignLeft, true);
      ws.SetValue(Range::Cell(row, 1), s.in.head[2 * row - 4] + s.in.head[2 * row - 3]);
    }
  }

  void Run() {
    const grid::Grid& g = s.grid;
    // One sheet for every chapter, and one before the first for the rows above it; added up front
    // so that the n-th sheet by position is the n-th chapter's (each added sheet goes first).
    const int rows = BillRows(s);
    int sheets = 0;
    for (int r = 1; r < rows; ++r)
      if (IsChapter(g, r) || r == 1) ++sheets;
    for (int i = 1; i < sheets; ++i) s.book.AddSheet();
    s.sheet = &s.book.Sheet(1);

    const AppendixInputs& in = s.in;
    if (in.projectKind == 3 && in.projectSubKind == 88 && rows >= 2 && !IsChapter(g, 1)) {
      s.ws().SetValue(Range::Cell(1, 1), kBillTitle);
      Name("清单");
    }
    for (int i = 1; i < rows; ++i) {
      if (IsChapter(g, i)) {
        s.ws().SetValue(Range::Cell(1, 1), g.TextMatrix(i, 1));
        Name(g.TextMatrix(i, 0));
        chapterRow = i;
      } else {
        CopyRow(s, i, ++line);
      }
      const bool last = i == rows - 1;
      if (!last && !IsChapter(g, i + 1)) continue;
      Finish();
      if (last) break;
      line = b.FirstBody() - 1;
      s.sheet = &s.book.Sheet(++sheetNo);
      s.ws().pageSetup.centerHorizontally = true;
    }
  }
};

}  // namespace

void CopyBillOfQuantities(AppendixSheet& s) {
  if (OneSheet(s.in)) WriteOneSheet(s);
  else ChapterWalk{s}.Run();
}

}  // namespace hyd::excel
