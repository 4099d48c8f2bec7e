// The phases every appendix workbook runs through, on small report grids written here: where the
// copy puts the cells, which block is bordered, the head rows and page foot of each kind, and the
// two copies of their own (unnumbered rows spanning B to F; paired rows sharing merged cells).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/grid/Grid.h"
#include "platform/xlsx/Style.h"
#include "reports/excel/AppendixWorkbook.h"
#include "reports/excel/TenderWorkbook.h"
#include "shared/WorksheetColumns.h"

namespace {

using hyd::excel::AppendixHead;
using hyd::excel::AppendixInputs;
using hyd::excel::AppendixLayout;
using xlsx::Range;

class AppendixWorkbookTest : public ::testing::Test {
 protected:
  AppendixWorkbookTest() {
    in.grid = &grid;
    in.title = " 标题 ";
    in.titleFont = "黑体";
    for (int i = 0; i < 6; ++i) in.head[i] = "h" + std::to_string(i);
    in.projectName = "渠道";
    in.compileScope = "全部";
    in.compiledBy = "甲";
    in.reviewedBy = "乙";
  }

  // A grid of `rows` × `cols`, each cell "r,c".
  void Fill(int rows, int cols) {
    grid.SetRows(rows);
    grid.SetCols(cols);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) grid.SetTextMatrix(r, c, std::to_string(r) + "," + std::to_string(c));
  }

  xlsx::Worksheet& Write(const AppendixLayout& l) {
    hyd::excel::WriteAppendixWorkbook(book, in, l);
    return book.Sheet(1);
  }

  static bool Merged(const xlsx::Worksheet& ws, const char* address) {
    const Range r = Range::Parse(address);
    for (const Range& m : ws.Merges())
      if (m == r) return true;
    return false;
  }
  static bool Bordered(const xlsx::Worksheet& ws, int row, int col) {
    return ws.StyleAt(row, col).left.value_or(0) == xlsx::kLineContinuous;
  }

  grid::Grid grid;
  AppendixInputs in;
  xlsx::Workbook book;
};

// The general run: grid row r in worksheet row r + 4, the title as typed in A1, the copied block
// bordered and nothing beside or below it, the project's name and scope in rows 2 and 3, the page
// foot by 有页脚, the sheet centred down from row 2 and across the page.
TEST_F(AppendixWorkbookTest, GeneralPhases) {
  Fill(3, 4);
  in.footer = true;
  AppendixLayout l;
  const xlsx::Worksheet& ws = Write(l);
  EXPECT_EQ(ws.Value(1, 1), " 标题 ");
  EXPECT_EQ(ws.Value(4, 1), "0,0");
  EXPECT_EQ(ws.Value(6, 4), "2,3");
  EXPECT_TRUE(Bordered(ws, 4, 1));
  EXPECT_TRUE(Bordered(ws, 6, 4));
  EXPECT_FALSE(Bordered(ws, 7, 1));
  EXPECT_FALSE(Bordered(ws, 6, 5));
  EXPECT_EQ(ws.Value(2, 1), "建设项目名称：渠道");
  EXPECT_EQ(ws.Value(3, 1), "编 制  范 围：全部");
  EXPECT_TRUE(Merged(ws, "A2:D2"));
  EXPECT_EQ(ws.pageSetup.leftFooter, "&10编制：甲");
  EXPECT_EQ(ws.pageSetup.centerFooter, "&10复核：乙");
  EXPECT_EQ(ws.pageSetup.rightFooter, "&10&D");
  EXPECT_EQ(ws.pageSetup.footerMargin, 20);
  EXPECT_TRUE(ws.pageSetup.centerHorizontally);
  EXPECT_EQ(ws.StyleAt(8, 9).vAlign.value_or(0), xlsx::kVAlignCenter);  // row R + 5, column C + 5
  EXPECT_FALSE(ws.StyleAt(9, 1).vAlign.has_value());
  EXPECT_TRUE(ws.StyleAt(4, 1).wrap.value_or(false));
}

// The column limit leaves out the last grid columns, also from the borders; a caption row alone
// still lands in row 4, bordered; without 有页脚 the footers stay empty but the heads are cleared.
TEST_F(AppendixWorkbookTest, ColumnLimitAndCaptionRowAlone) {
  Fill(1, 4);
  AppendixLayout l;
  l.columnLimit = 2;
  const xlsx::Worksheet& ws = Write(l);
  EXPECT_EQ(ws.Value(4, 3), "0,2");
  EXPECT_EQ(ws.Value(4, 4), "");
  EXPECT_TRUE(Bordered(ws, 4, 3));
  EXPECT_FALSE(Bordered(ws, 4, 4));
  EXPECT_EQ(ws.pageSetup.leftFooter, "");
  EXPECT_EQ(ws.pageSetup.footerMargin, 20);
}

// Each kind of head rows: what rows 2 and 3 hold, which ranges are merged, and whether the page
// foot is set at all.
TEST_F(AppendixWorkbookTest, HeadRowsByKind) {
  const struct {
    AppendixHead head;
    std::vector<std::pair<const char*, const char*>> cells;  // address, text
    std::vector<const char*> merges;
    bool foot;
  } cases[] = {
      // The head lines' own merges replace the wider ones merged before them.
      {AppendixHead::kProjectWide, {{"A2", "建设项目名称：渠道"}, {"A3", "编 制  范 围：全部"}}, {"A2:D2", "A3:D3"}, true},
      {AppendixHead::kBoxesPaged, {{"A2", "h0h1"}, {"A3", "h2h3"}, {"D3", "第1页 共1页"}}, {"A2:C2", "A3:C3"}, false},
      {AppendixHead::kBoxRow3Merged, {{"A2", ""}, {"A3", "h2h3"}}, {"A3:B3"}, false},
      // The tender tables' boxes 0+1 (合同编号) above the project's line, as their pages print them.
      {AppendixHead::kBoxRow3, {{"A2", "h0h1"}, {"A3", "h2h3"}}, {}, false},
      {AppendixHead::kBoxRow3Across, {{"A2", "h0h1"}, {"A3", "h2h3"}}, {"A2:H2", "A3:H3"}, false},
      {AppendixHead::kBoxRow3AndG3, {{"A3", "h2h3"}, {"G3", "h4h5"}}, {}, false},
      {AppendixHead::kProjectNameRow3, {{"A2", ""}, {"A3", "建设项目名称：渠道"}}, {"A3:B3"}, false},
      {AppendixHead::kNone, {{"A2", ""}, {"A3", ""}}, {}, false},
  };
  Fill(2, 8);
  in.footer = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.head));
    book = xlsx::Workbook();
    AppendixLayout l;
    l.head = c.head;
    const xlsx::Worksheet& ws = Write(l);
    for (const auto& [address, text] : c.cells) {
      const Range r = Range::Parse(address);
      EXPECT_EQ(ws.Value(r.row1, r.col1), text) << address;
    }
    for (const char* m : c.merges) EXPECT_TRUE(Merged(ws, m)) << m;
    EXPECT_EQ(ws.Merges().size(), c.merges.size() + 0u);
    EXPECT_EQ(ws.pageSetup.leftFooter.empty(), !c.foot);
  }
}

// Unnumbered rows (an empty, "0" or non-numeric serial) span B to F of their row; the caption
// row never does.
TEST_F(AppendixWorkbookTest, UnnumberedRowsSpanBToF) {
  Fill(5, 6);
  grid.SetTextMatrix(0, 0, "");
  grid.SetTextMatrix(1, 0, "1");
  grid.SetTextMatrix(2, 0, "");
  grid.SetTextMatrix(3, 0, "材料");
  grid.SetTextMatrix(4, 0, "0");
  AppendixLayout l;
  l.copy = hyd::excel::CopySpanningUnnumberedRows;
  const xlsx::Worksheet& ws = Write(l);
  EXPECT_FALSE(Merged(ws, "B4:F4"));
  EXPECT_FALSE(Merged(ws, "B5:F5"));
  EXPECT_TRUE(Merged(ws, "B6:F6"));
  EXPECT_TRUE(Merged(ws, "B7:F7"));
  EXPECT_TRUE(Merged(ws, "B8:F8"));
  EXPECT_EQ(ws.Value(6, 2), "2,1");
}

// Grid rows 0 and 1 in rows 4 and 5, row 6 empty, then the pairs 2–3 and 4–5 in rows 7–8 and
// 9–10 sharing merged cells in A, B, C and I; bordered one row further down.
TEST_F(AppendixWorkbookTest, PairedRowsShareTheirCells) {
  Fill(6, 9);
  AppendixLayout l;
  l.copy = hyd::excel::CopyPairedRows;
  l.borderEnd = 4;
  const xlsx::Worksheet& ws = Write(l);
  EXPECT_EQ(ws.Value(5, 4), "1,3");
  EXPECT_EQ(ws.Value(6, 4), "");
  EXPECT_EQ(ws.Value(7, 4), "2,3");
  EXPECT_EQ(ws.Value(10, 4), "5,3");
  for (const char* m : {"A4:A6", "B4:B6", "C4:C6", "I4:I6", "A7:A8", "C9:C10", "I9:I10"}) EXPECT_TRUE(Merged(ws, m)) << m;
  EXPECT_FALSE(Merged(ws, "D7:D8"));
  EXPECT_FALSE(Merged(ws, "A8:A9"));
  EXPECT_TRUE(Bordered(ws, 10, 9));
  EXPECT_FALSE(Bordered(ws, 11, 1));
}

}  // namespace

namespace {

// 附01's own copy on small bills: the grid's nine columns as the bill builder leaves them (项目号
// to 备注, then 页号 with 1000 × the sheet on a chapter row, then 判断).
class BillWorkbookTest : public AppendixWorkbookTest {
 protected:
  struct Line {
    const char* number;
    const char* name;
    const char* amount;
    bool chapter;
  };
  void Bill(const std::vector<Line>& lines) {
    grid.SetRows(static_cast<int>(lines.size()) + 1);
    grid.SetCols(9);
    const char* captions[] = {"项目号", "项 目 名 称", "单位", "数量", "单价", "合价", "备注", "页号", "判断"};
    for (int c = 0; c < 9; ++c) grid.SetTextMatrix(0, c, captions[c]);
    int r = 1, chapters = 0;
    for (const Line& l : lines) {
      grid.SetTextMatrix(r, 0, l.number);
      grid.SetTextMatrix(r, 1, l.name);
      grid.SetTextMatrix(r, 5, l.amount);
      grid.SetTextMatrix(r, 7, l.chapter ? std::to_string(1000 * ++chapters) : "1");
      ++r;
    }
  }
  void WriteBill() { hyd::excel::WriteAppendixWorkbook(book, in, *hyd::excel::TenderWorkbookLayoutOf(21)); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int i = 1; i <= book.Count(); ++i) names.push_back(book.Sheet(i).Name());
    return names;
  }
  // The project's worksheet of a bill: its last nine rows the closing rows 清单合计 … 投标价, with
  // the contingency (不可预见费) in the last but one.
  // The closing rows of a bill, RowId 8 to 16 in rows 3 to 11: the day work's amount on RowId 11
  // and the contingency's record on RowId 15.
  void ProjectRows(const std::string& contingency, const std::string& dayWork = "") {
    namespace col = hyd::worksheet_columns;
    project.SetRows(12);
    project.SetCols(26);
    for (int id = 8; id <= 16; ++id) project.SetTextMatrix(id - 5, col::RowId, std::to_string(id));
    project.SetTextMatrix(3, col::Name, " 清单合计 ");
    project.SetTextMatrix(6, col::Name, "计日工合计");
    project.SetTextMatrix(6, col::BuildInstallCost, dayWork);
    project.SetTextMatrix(10, col::Name, "不可预见费");
    project.SetTextMatrix(10, col::RowKind, contingency);
    project.SetTextMatrix(11, col::Name, "投标价");
    in.projectGrid = &project;
  }
  grid::Grid project;
};

// A chapter number that Excel would refuse as a sheet name gets a name it takes: repeats numbered
// "(2)", "(3)", forbidden characters "_", cut to 31 characters; an empty one keeps the sheet's own
// name. One sheet for every chapter however many there are.
TEST_F(BillWorkbookTest, ChapterSheetNamesExcelTakes) {
  Bill({{"一", "a", "1", true},
        {"一", "b", "2", true},
        {"一", "c", "3", true},
        {"1/2:3", "d", "", true},
        {"", "e", "", true},
        {"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三", "f", "", true}});
  WriteBill();
  EXPECT_EQ(Names(), (std::vector<std::string>{"一", "一(2)", "一(3)", "1_2_3", "Sheet2",
                                               "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一"}));
  EXPECT_EQ(book.Sheet(3).Value(1, 1), "c");
  EXPECT_EQ(book.Sheet(3).Value(33, 6), "3");
}

// Rows before the first chapter of a free table land on a first sheet 清单 under the bill's title;
// a chapter of more than 27 rows grows its table past row 33, one empty bordered row before its
// total; a chapter without 合价 shows 0; the last grid row a chapter gets its own sheet.
TEST_F(BillWorkbookTest, ChapterWalk) {
  in.projectKind = 3;
  in.projectSubKind = 88;
  std::vector<Line> lines{{"0", "前言", "", false}, {"一", "长章", "900", true}};
  for (int i = 0; i < 30; ++i) lines.push_back({"1", "条目", "30", false});
  lines.push_back({"二", "末章", "", true});
  Bill(lines);
  WriteBill();
  ASSERT_EQ(Names(), (std::vector<std::string>{"清单", "一", "二"}));
  const xlsx::Worksheet& intro = book.Sheet(1);
  EXPECT_EQ(intro.Value(1, 1), "工 程 量 清 单");
  EXPECT_EQ(intro.Value(5, 2), "前言");
  EXPECT_EQ(intro.Value(33, 6), "0");  // no chapter yet: the caption 合价 is no amount
  const xlsx::Worksheet& longOne = book.Sheet(2);
  EXPECT_EQ(longOne.Value(34, 2), "条目");  // rows 5 to 34
  EXPECT_EQ(longOne.Value(35, 2), "");
  EXPECT_TRUE(Bordered(longOne, 35, 7));
  EXPECT_EQ(longOne.Value(36, 2), "合计");
  EXPECT_EQ(longOne.Value(36, 6), "900");
  EXPECT_FALSE(Bordered(longOne, 37, 1));
  const xlsx::Worksheet& last = book.Sheet(3);
  EXPECT_EQ(last.Value(1, 1), "末章");
  EXPECT_EQ(last.Value(4, 1), "项目号");
  EXPECT_EQ(last.Value(33, 6), "0");
  EXPECT_TRUE(last.pageSetup.centerHorizontally);
}

// A bill with nothing below its caption row writes nothing but the last steps.
TEST_F(BillWorkbookTest, EmptyBillWritesNothing) {
  Bill({});
  WriteBill();
  EXPECT_EQ(book.Count(), 1);
  EXPECT_TRUE(book.Sheet(1).Values().empty());
}

// One sheet: a priced bill closes with its total, its day work when it has any, the contingency
// and the tender price, in whole yuan as 附02 works them out from the list total 1234.5:
//   a fixed contingency "1,10.6": 11; tender Int(1234.5 + 11 + 0.50001) = 1246;
//   day work 20 and 5 % ("2,5") of the list 1235 (whole yuan) less no provisional sums: 61.75 →
//   62; tender Int(1234.5 + 20 + 62 + 0.50001) = 1317, the day work a line of its own.
// An estimate project or a free table has only 各章合计, with no contingency or tender rows taken
// from rows that are not theirs. A short bill puts them in rows 31 to 33 (30 to 33 with the day
// work), a long one right below its last row.
TEST_F(BillWorkbookTest, OneSheetSummaryRows) {
  in.oneSheet = true;
  in.billTotal = "1234.5";
  const struct {
    int kind, subKind;
    const char* contingency;
    const char* dayWork;
    int first;                       // the row of the first closing line
    std::vector<std::string> names;  // column B from `first`
    std::vector<std::string> amounts;
  } cases[] = {
      {3, 0, "1,10.6", "", 31, {"清单合计", "不可预见费", "投标价"}, {"1234.5", "11", "1246"}},
      {3, 0, "2,5", "20", 30, {"清单合计", "计日工合计", "不可预见费", "投标价"}, {"1234.5", "20", "62", "1317"}},
      {3, 88, "1,10.6", "", 31, {"各章合计", "", ""}, {"1234.5", "", ""}},
      {1, 0, "1,10.6", "", 31, {"各章合计", "", ""}, {"1234.5", "", ""}},
  };
  Bill({{"一", "建筑工程", "1234.5", true}, {"1", "土方", "1234.5", false}});
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind * 100 + c.subKind) + " " + c.contingency);
    ProjectRows(c.contingency, c.dayWork);
    book = xlsx::Workbook();
    in.projectKind = c.kind;
    in.projectSubKind = c.subKind;
    WriteBill();
    const xlsx::Worksheet& ws = book.Sheet(1);
    for (std::size_t i = 0; i < c.names.size(); ++i) {
      const int row = c.first + static_cast<int>(i);
      EXPECT_EQ(ws.Value(row, 2), c.names[i]) << row;
      EXPECT_EQ(ws.Value(row, 6), c.amounts[i]) << row;
    }
    EXPECT_TRUE(ws.StyleAt(5, 1).italic.value_or(false));
    EXPECT_FALSE(ws.StyleAt(6, 1).italic.value_or(false));
  }

  ProjectRows("1,10.6");
  Bill(std::vector<Line>(40, {"1", "条目", "", false}));
  book = xlsx::Workbook();
  in.projectKind = 3;
  in.projectSubKind = 0;
  WriteBill();
  EXPECT_EQ(book.Sheet(1).Value(44, 2), "条目");  // grid row 40
  EXPECT_EQ(book.Sheet(1).Value(45, 2), "清单合计");  // R + 4 with R = 41
  EXPECT_EQ(book.Sheet(1).Value(47, 2), "投标价");
  EXPECT_TRUE(Bordered(book.Sheet(1), 47, 7));
  EXPECT_FALSE(Bordered(book.Sheet(1), 48, 1));
}

}  // namespace

namespace {

// 附05's widths and centring by its layout variant, on a grid of nine columns.
TEST_F(AppendixWorkbookTest, BillFormColumnsByVariant) {
  const struct {
    int variant;
    std::vector<double> widths;  // A to I; empty: none set
    const char* centred;         // the columns centred across, A to I
  } cases[] = {
      {0, {5, 4, 4, 4, 32, 5.75, 6.5, 6.5, 7.5}, "ABCDFGHI"},
      {1, {0, 0, 0, 7, 36, 7, 8, 8, 9}, "ABCDFGHI"},
      {2, {5, 26, 6, 9, 7, 7, 7, 8, 0}, "ACI"},
      {7, {}, "ABCDFGHI"},
  };
  Fill(3, 9);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variant);
    book = xlsx::Workbook();
    in.variant = c.variant;
    const xlsx::Worksheet& ws = Write(*hyd::excel::TenderWorkbookLayoutOf(25));
    std::vector<double> widths;
    for (int col = 1; col <= 9; ++col)
      if (ws.ColumnWidths().count(col)) widths.push_back(ws.ColumnWidths().at(col));
    EXPECT_EQ(widths, c.widths);
    std::string centred;
    for (int col = 1; col <= 9; ++col)
      if (ws.StyleAt(6, col).hAlign.value_or(0) == xlsx::kHAlignCenter) centred += static_cast<char>('A' + col - 1);
    EXPECT_EQ(centred, c.centred);
    EXPECT_EQ(ws.StyleAt(8, 12).fontSize.value_or(0), 8);  // the body font to L(R + 5)
    EXPECT_FALSE(ws.StyleAt(9, 1).fontSize.has_value());
    EXPECT_TRUE(Merged(ws, "A1:I1"));
    EXPECT_EQ(ws.Value(2, 1), "建设项目名称：渠道");
  }
}

// 附04: landscape, a 16-point title over an 8-point body to J(R + 5), the project's head lines
// whatever the head boxes hold, every column but D centred, row 3 wrapped.
TEST_F(AppendixWorkbookTest, CheckTableLayout) {
  Fill(3, 10);
  in.titleBold = true;
  const xlsx::Worksheet& ws = Write(*hyd::excel::TenderWorkbookLayoutOf(24));
  EXPECT_EQ(ws.pageSetup.orientation, 2);
  const xlsx::Style title = ws.StyleAt(1, 1);
  EXPECT_EQ(title.fontSize.value_or(0), 16);
  EXPECT_EQ(title.fontName.value_or(""), "黑体");
  EXPECT_TRUE(title.bold.value_or(false));
  EXPECT_TRUE(Merged(ws, "A1:J1"));
  EXPECT_EQ(ws.StyleAt(8, 10).fontSize.value_or(0), 8);
  EXPECT_EQ(ws.Value(2, 1), "建设项目名称：渠道");
  EXPECT_EQ(ws.Value(3, 1), "编 制  范 围：全部");
  EXPECT_FALSE(ws.StyleAt(6, 4).hAlign.has_value());
  EXPECT_EQ(ws.StyleAt(6, 5).hAlign.value_or(0), xlsx::kHAlignCenter);
  EXPECT_TRUE(ws.StyleAt(3, 8).wrap.value_or(false));
  EXPECT_TRUE(Bordered(ws, 6, 10));
  EXPECT_EQ(ws.ColumnWidths().at(4), 32);
}

// The cover gets the phases alone: the copy from row 4 bordered, the title, the head rows and
// foot, and the spreadsheet's own paper, margins and widths.
TEST_F(AppendixWorkbookTest, CoverTakesThePhasesAlone) {
  Fill(3, 2);
  in.footer = true;
  const xlsx::Worksheet& ws = Write(*hyd::excel::TenderWorkbookLayoutOf(60));
  EXPECT_EQ(ws.Value(1, 1), " 标题 ");
  EXPECT_EQ(ws.Value(6, 2), "2,1");
  EXPECT_TRUE(Bordered(ws, 6, 2));
  EXPECT_EQ(ws.Value(3, 1), "编 制  范 围：全部");
  EXPECT_EQ(ws.pageSetup.leftFooter, "&10编制：甲");
  EXPECT_TRUE(ws.ColumnWidths().empty());
  EXPECT_FALSE(ws.pageSetup.topMargin.has_value());
  EXPECT_EQ(ws.pageSetup.footerMargin, 20);
}

}  // namespace
