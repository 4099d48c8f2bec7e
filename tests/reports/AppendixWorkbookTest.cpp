// The phases every appendix workbook runs through, on small report grids written here: where the
// copy puts the cells, which block is bordered, the head rows and page foot of each kind, and the
// two copies of their own (unnumbered rows spanning B to F; paired rows sharing merged cells).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/grid/Grid.h"
#include "platform/xlsx/Style.h"
#include "reports/excel/AppendixWorkbook.h"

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
      {AppendixHead::kProjectWide, {{"A2", "建设项目名称：渠道"}, {"A3", "编 制  范 围：全部"}}, {"A2:E2", "A3:E3"}, true},
      {AppendixHead::kBoxesPaged, {{"A2", "h0h1"}, {"A3", "h2h3"}, {"D3", "第1页 共1页"}}, {"A2:C2", "A3:C3"}, false},
      {AppendixHead::kBoxRow3Merged, {{"A2", ""}, {"A3", "h2h3"}}, {"A3:B3"}, false},
      {AppendixHead::kBoxRow3, {{"A2", ""}, {"A3", "h2h3"}}, {}, false},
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
