// The page layouts of the estimate tables on report grids of the builders' shapes: which rows a
// sheet prints, the header formats by paper, the grid-line choice, and table 03's rounding of
// amounts, long names and rates.
#include "LayoutPageModel.h"
#include "PreviewFixture.h"
#include "reports/layouts/CostTable03Layout.h"

namespace {

using print::TableSetting;

class LayoutEstimateTablesTest : public test::PreviewFixture {
 protected:
  void A3() {
    report.options.paperA4 = false;
    report.options.paperA3 = true;
  }
};

TEST_F(LayoutEstimateTablesTest, SummaryTablesPrintThirtyRowsASheetUnderTheirOwnHeader) {
  const struct {
    int report, cols;
    const char* header2;
    double headerSize;  // on A4, body size 9
  } cases[] = {
      {1, 6, "工程或费用名称", 9}, {5, 6, "项  目  名  称", 8}, {8, 6, "项  目  名  称", 9},
      {9, 4, "项  目  名  称", 9}, {10, 6, "项  目  名  称", 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    report.report = c.report;
    report.Fill(46, c.cols);
    report.sheet = 2;
    report.options.bodyFontSize = "9";
    Preview();
    const print::Table& t = Table();
    ASSERT_EQ(t.Rows(), 31);
    ASSERT_EQ(t.Cols(), c.cols);
    EXPECT_EQ(t.At(1, 2).text, c.header2);  // the layout's own captions, not the grid's
    EXPECT_EQ(t.At(1, 1).font.size, c.headerSize);
    EXPECT_EQ(Cell(2, 1), "31,0");
    EXPECT_EQ(Cell(16, c.cols), "45," + std::to_string(c.cols - 1));
    EXPECT_EQ(Cell(17, 1), "");
    EXPECT_EQ(Doc().Orientation(), print::kPortrait);
    EXPECT_TRUE(host.Prompts().empty());
    Preview().Unload();
  }
}

TEST_F(LayoutEstimateTablesTest, Table05OnA3TakesTheBodySizeAndScalesWidths) {
  report.report = 5;
  report.options.bodyFontSize = "9";
  A3();
  Preview();
  EXPECT_EQ(Table().At(1, 1).font.size, 9);
  EXPECT_DOUBLE_EQ(*Table().ColWidth(2), 4000 * 1.4142);
  EXPECT_DOUBLE_EQ(*Table().RowHeight(31), 420 * 1.4142);
}

TEST_F(LayoutEstimateTablesTest, Table03RoundsAmountsToWholeYuan) {
  const struct {
    const char* cell;
    const char* printed;
  } cases[] = {
      {"123.49", "123"}, {"123.50", "124"}, {"0.30", ""},  {"-0.30", ""},       {"-0.70", "-1"},
      {"-2.50", "-2"},   {"", ""},          {"0.00", "0.00"}, {"合计", "合计"}, {"1234567.5", "1234568"},
  };
  for (const auto& c : cases) EXPECT_EQ(hyd::CostTable03Layout::WholeYuan(c.cell), c.printed) << c.cell;
  EXPECT_EQ(hyd::CostTable03Layout::RateText(7), "7");
  EXPECT_EQ(hyd::CostTable03Layout::RateText(3.41), "3.41");
  EXPECT_EQ(hyd::CostTable03Layout::RateText(0.5), ".5");
}

// A row's totals print as the sums of the printed figures they add. By hand: 10.5 + 20.5 + 30.5
// print 11 + 21 + 31, so 直接工程费合计 63 (61.5 alone gives 62); with 措施费 1.5 → 2, 直接费合计
// 65 (63 alone); six fees of 0.5 → 1 each, 建安工程费合计 65 + 6 = 71 (66 alone). A row that holds
// only its total (a part head) keeps it rounded.
TEST_F(LayoutEstimateTablesTest, Table03RowTotalsAddThePrintedFigures) {
  using V = std::vector<std::string>;
  EXPECT_EQ(hyd::CostTable03Layout::PrintedAmounts(
                V{"10.5", "20.5", "30.5", "61.5", "1.5", "", "63", "0.5", "0.5", "0.5", "0.5", "0.5", "0.5", "66"}),
            (V{"11", "21", "31", "63", "2", "", "65", "1", "1", "1", "1", "1", "1", "71"}));
  EXPECT_EQ(hyd::CostTable03Layout::PrintedAmounts(V{"", "", "", "", "", "", "", "", "", "", "", "", "", "43268.43"}),
            (V{"", "", "", "", "", "", "", "", "", "", "", "", "", "43268"}));
}

class LayoutTable03Test : public LayoutEstimateTablesTest {
 protected:
  LayoutTable03Test() {
    report.report = 3;
    report.Fill(51, 20);
    report.options.bodyFontSize = "9";
    report.options.profitRate = 7;
    report.options.taxRate = 3.41;
    report.options.newFeeRate = 2;
    report.options.stageCoefficient = 1.05;
  }
};

TEST_F(LayoutTable03Test, SecondSheetPrintsRows33OnWithAmountsRoundedAndNoBuilderColumn) {
  report.sheet = 2;
  report.grid.SetTextMatrix(33, 3, "12.345");   // quantity: as it stands
  report.grid.SetTextMatrix(33, 4, "1500.5");   // labour: whole yuan
  report.grid.SetTextMatrix(33, 17, "2918.5");   // total: the sum of the printed figures it adds
  report.grid.SetTextMatrix(33, 18, "88.76");   // unit price: as it stands
  Preview();
  const print::Table& t = Table();
  ASSERT_EQ(t.Rows(), 37);
  ASSERT_EQ(t.Cols(), 19);
  EXPECT_EQ(Cell(6, 1), "33,0");
  EXPECT_EQ(Cell(6, 4), "12.345");
  EXPECT_EQ(Cell(6, 5), "1501");
  // The other cells read "33,c", printed 33: 直接工程费 1501 + 33 + 33 = 1567, 直接费 1567 + 33 +
  // 33 = 1633, 建安工程费 1633 + 6 × 33 = 1831.
  EXPECT_EQ(Cell(6, 8), "1567");
  EXPECT_EQ(Cell(6, 11), "1633");
  EXPECT_EQ(Cell(6, 18), "1831");
  EXPECT_EQ(Cell(6, 19), "88.76");
  EXPECT_EQ(Cell(7, 6), "34");  // "34,5" read as 34
  EXPECT_EQ(Cell(23, 1), "50,0");
  EXPECT_EQ(Cell(24, 1), "");
  EXPECT_EQ(Doc().Orientation(), print::kLandscape);
  EXPECT_EQ(Preview().Text1.Text(), "2");
  // Every step of the ladder has its column, its rate in the caption where it has one.
  EXPECT_EQ(t.At(2, 10).text, "现场\r\n经费");
  EXPECT_EQ(t.At(1, 13).text, "施工技术\r\n装备费\r\n2%");
  EXPECT_EQ(t.At(1, 14).text, "利润\r\n\r\n7%");
  EXPECT_EQ(t.At(1, 16).text, "税金\r\n\r\n3.41%");
  EXPECT_EQ(t.At(1, 17).text, "定额阶段\r\n系数\r\n1.05");
  EXPECT_EQ(t.At(5, 19).text, "19");
  EXPECT_EQ(t.At(1, 1).font.size, 7.5);
  EXPECT_EQ(t.At(6, 1).font.size, 9);
  EXPECT_FALSE(t.ColWidth(9).has_value());  // the control's default
  for (int r = 6; r <= 37; ++r) ASSERT_EQ(t.At(r, 19).text.find(",19"), std::string::npos) << r;
  EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(LayoutTable03Test, LongNamesAreCutOrPrintedSmall) {
  const std::string eighteen(18, 'a'), latin30(30, 'b');
  std::string chinese25;
  for (int i = 0; i < 25; ++i) chinese25 += "土";
  report.grid.SetTextMatrix(1, 1, eighteen);
  report.grid.SetTextMatrix(2, 1, chinese25);
  report.grid.SetTextMatrix(3, 1, latin30);
  report.grid.SetTextMatrix(4, 1, "a" + chinese25);  // 36 bytes end inside a character
  const struct {
    bool trim, a3;
    std::string name2, name4;
    double size2;
  } cases[] = {
      {true, false, chinese25.substr(0, 18 * 3), "a" + chinese25.substr(0, 17 * 3), 9},
      {false, false, chinese25, "a" + chinese25, 6},
      {false, true, chinese25, "a" + chinese25, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.trim) + std::to_string(c.a3));
    report.options.trimLongNames = c.trim;
    report.options.paperA4 = !c.a3;
    report.options.paperA3 = c.a3;
    Preview();
    const print::Table& t = Table();
    EXPECT_EQ(t.At(6, 2).text, eighteen);
    EXPECT_EQ(t.At(6, 2).font.size, 9);
    EXPECT_EQ(t.At(7, 2).text, c.name2);
    EXPECT_EQ(t.At(7, 2).font.size, c.size2);
    EXPECT_EQ(t.At(8, 2).text, latin30);  // longer than 18 characters, within 36 bytes
    EXPECT_EQ(t.At(9, 2).text, c.name4);
    if (c.a3) {
      EXPECT_EQ(t.At(1, 1).font.size, 9);  // the header keeps the body size on A3
      EXPECT_DOUBLE_EQ(*t.ColWidth(2), 2250 * 1.4142);
      EXPECT_DOUBLE_EQ(*t.RowHeight(37), 253 * 1.4142);
    }
    Preview().Unload();
  }
}

TEST_F(LayoutTable03Test, EmptyGridOrSheetsOutsideItShowTheHeaderAndEmptyRows) {
  for (int sheet : {-1, 1, 9}) {
    SCOPED_TRACE(sheet);
    report.sheet = sheet;
    if (sheet == 1) report.Fill(1, 20);
    Preview();
    EXPECT_EQ(Table().Rows(), 37);
    EXPECT_EQ(Cell(5, 1), "1");
    EXPECT_EQ(Cell(6, 1), "");
    Preview().Unload();
  }
}

// Two blocks of six report columns side by side, with an empty gap column between them.
TEST_F(LayoutEstimateTablesTest, Table07PrintsTwoResourcesALineThirtyLinesASheet) {
  report.report = 7;
  report.Fill(46, 12);
  report.options.bodyFontSize = "9";
  for (int sheet : {2, -1}) {
    SCOPED_TRACE(sheet);
    report.sheet = sheet;
    Preview();
    const print::Table& t = Table();
    ASSERT_EQ(t.Rows(), 31);
    ASSERT_EQ(t.Cols(), 13);
    const int first = sheet == 2 ? 31 : 1;
    EXPECT_EQ(Cell(2, 1), std::to_string(first) + ",0");
    EXPECT_EQ(Cell(2, 6), std::to_string(first) + ",5");
    EXPECT_EQ(Cell(2, 7), "");
    EXPECT_EQ(Cell(2, 8), std::to_string(first) + ",6");
    EXPECT_EQ(Cell(2, 13), std::to_string(first) + ",11");
    EXPECT_EQ(Cell(16, 13), std::to_string(first + 14) + ",11");
    EXPECT_EQ(Cell(17, 1), sheet == 2 ? "" : "16,0");
    for (int c : {2, 6, 9, 13}) EXPECT_EQ(t.At(2, c).align, print::kAlignLeft) << c;
    for (int c : {5, 12}) EXPECT_EQ(t.At(31, c).align, print::kAlignRight) << c;
    EXPECT_EQ(t.At(13, 13).valign, print::kVAlignCenter);  // as many rows as columns
    EXPECT_EQ(t.At(14, 1).valign, print::kVAlignTop);
    EXPECT_EQ(Preview().Text1.Text(), std::to_string(sheet));
    EXPECT_EQ(Doc().Orientation(), print::kLandscape);
    Preview().Unload();
  }
}

TEST_F(LayoutEstimateTablesTest, Table07OnA3ScalesAllButTheGapAndKeepsTheBodySize) {
  report.report = 7;
  report.Fill(46, 12);
  report.options.bodyFontSize = "10";
  const struct {
    bool a3;
    double scale, headerSize;
  } cases[] = {{false, 1, 8}, {true, 1.4142, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a3);
    report.options.paperA4 = !c.a3;
    report.options.paperA3 = c.a3;
    Preview();
    const print::Table& t = Table();
    EXPECT_DOUBLE_EQ(*t.ColWidth(2), 2720 * c.scale);
    EXPECT_DOUBLE_EQ(*t.ColWidth(5), 1254 * c.scale);
    EXPECT_DOUBLE_EQ(*t.ColWidth(13), 1800 * c.scale);
    EXPECT_DOUBLE_EQ(*t.ColWidth(7), 18);
    EXPECT_DOUBLE_EQ(*t.RowHeight(1), 380 * c.scale);
    EXPECT_DOUBLE_EQ(*t.RowHeight(2), 300 * c.scale);
    EXPECT_DOUBLE_EQ(*t.RowHeight(31), 300 * c.scale);
    EXPECT_EQ(t.At(1, 1).font.size, c.headerSize);
    EXPECT_EQ(t.At(1, 13).font.size, c.headerSize);
    Preview().Unload();
  }
}

TEST_F(LayoutEstimateTablesTest, GridLineChoiceClearsTheBordersBelowEachTablesFirstKeptRow) {
  const struct {
    int report, rows, cols, firstCleared;
  } cases[] = {{1, 46, 6, 3}, {3, 40, 17, 7}, {4, 30, 14, 7}, {6, 40, 8, 3}, {7, 46, 12, 3},
               {2, 41, 15, 4}, {11, 42, 25, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    report.report = c.report;
    report.Fill(c.rows, c.cols);
    report.options.tableFormIndex = 10;
    Preview();
    const print::Table& t = Table();
    EXPECT_FALSE(t.At(c.firstCleared - 1, 1).noBorder);
    EXPECT_TRUE(t.At(c.firstCleared, 1).noBorder);
    EXPECT_TRUE(t.At(t.Rows(), t.Cols()).noBorder);
    Preview().Unload();
  }
}

TEST_F(LayoutEstimateTablesTest, Table04IsOnePageOfAtMost29ClassesWhateverTheSheet) {
  report.report = 4;
  report.Fill(35, 14);  // more lines than the table has rows
  report.sheet = 3;
  Preview();
  const print::Table& t = Table();
  ASSERT_EQ(t.Rows(), 34);
  EXPECT_EQ(Cell(6, 1), "1,0");
  EXPECT_EQ(Cell(34, 14), "29,13");
  EXPECT_EQ(t.At(2, 3).rowSpan, 4);
  EXPECT_EQ(t.At(2, 3).text, "施  工\r\n\r\n环  境\r\n\r\n保护费");
  EXPECT_EQ(t.At(1, 3).colSpan, 8);
  EXPECT_DOUBLE_EQ(*t.RowHeight(1), 300);
  EXPECT_DOUBLE_EQ(*t.RowHeight(2), 275);
  EXPECT_EQ(t.At(6, 2).align, print::kAlignLeft);
  EXPECT_EQ(t.At(6, 3).align, print::kAlignRight);
  EXPECT_EQ(t.At(5, 3).align, print::kAlignCenter);
  EXPECT_EQ(Doc().Orientation(), print::kLandscape);
  EXPECT_TRUE(host.Prompts().empty());
  // Any sheet draws the same page; the sheet box is not the layout's.
  report.sheet = 1;
  Preview().DrawSheet();
  EXPECT_EQ(Cell(6, 1), "1,0");
}

TEST_F(LayoutEstimateTablesTest, Table06PrintsTwentyNineLinesASheetUnderTwoHeaderRows) {
  report.report = 6;
  report.Fill(41, 8);
  report.sheet = 2;
  Preview();
  const print::Table& t = Table();
  ASSERT_EQ(t.Rows(), 31);
  EXPECT_EQ(Cell(3, 1), "30,0");
  EXPECT_EQ(Cell(13, 8), "40,7");
  EXPECT_EQ(Cell(14, 1), "");
  EXPECT_EQ(t.At(1, 5).colSpan, 2);
  EXPECT_EQ(t.At(2, 6).text, "安  装");
  EXPECT_EQ(t.At(1, 1).rowSpan, 2);
  EXPECT_EQ(t.At(8, 1).valign, print::kVAlignCenter);
  EXPECT_EQ(t.At(9, 1).valign, print::kVAlignTop);
}

}  // namespace
