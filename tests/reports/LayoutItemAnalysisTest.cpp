// The page layouts of 附15 and 附16 on report grids of the builders' shape (cells "r,c" from the
// fake report window): the layout variants and forms, the columns the grid's cells land in, the
// item heading, and the pages of a long sheet.
#include "LayoutPageModel.h"
#include "PreviewFixture.h"

namespace {

class LayoutItemAnalysisTest : public test::PreviewFixture {};

// 附15: the item heading in rows 1 and 2 (seen only in variant 0), the captions of grid row 0 in
// row 3, and variants 1 and 3 printing the quantity (grid column 4) before the unit price
// (grid column 3). A variant text that is none of the four prints neither captions nor lines.
TEST_F(LayoutItemAnalysisTest, Analysis15Variants) {
  const struct {
    const char* variant;
    double headingHeight;
    const char* col4;  // table column 4 in row 3 and in the first body row
    const char* col5;
    const char* body4;
  } cases[] = {
      {"0   默认单价分析表", 370, "列3", "列4", "2,3"}, {"1   变体单价分析表", 0, "列4", "列3", "2,4"},
      {"2   变体单价分析表", 0, "列3", "列4", "2,3"}, {"3   变体单价分析表", 0, "列4", "列3", "2,4"},
      {"4   变体单价分析表", -1, "", "", ""},
  };
  report.report = 42;
  report.options.analysedQuota = " 10001+10003 ";
  report.Fill(34, 7);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variant);
    report.options.variant = c.variant;
    Preview();
    const print::Table& t = Table();
    EXPECT_EQ(t.Cols(), 7);
    EXPECT_EQ(t.Rows(), 35);
    EXPECT_EQ(t.At(1, 1).text, "编号");
    EXPECT_EQ(t.At(1, 2).text, "1,0");
    EXPECT_EQ(t.At(1, 2).colSpan, 2);
    EXPECT_EQ(t.At(1, 5).text, "1,2");
    EXPECT_EQ(t.At(1, 7).text, "1,3");
    EXPECT_EQ(t.At(2, 2).text, "1,1");
    EXPECT_EQ(t.At(2, 5).text, "10001+10003");
    EXPECT_EQ(t.At(2, 5).colSpan, 3);
    if (c.headingHeight >= 0) {
        EXPECT_DOUBLE_EQ(*t.RowHeight(1), c.headingHeight);
    }
    EXPECT_EQ(t.At(3, 4).text, c.col4);
    EXPECT_EQ(t.At(3, 5).text, c.col5);
    EXPECT_EQ(t.At(4, 4).text, c.body4);
    EXPECT_DOUBLE_EQ(*t.ColWidth(5), 1300);
    EXPECT_EQ(t.At(4, 2).align, print::kAlignLeft);
    EXPECT_EQ(t.At(35, 6).align, print::kAlignRight);
    Preview().Unload();
  }
  EXPECT_TRUE(host.Prompts().empty());
}

// 附16: eight columns, the name spanning two, the quantity (grid column 2) after unit and price.
// Unticked 其他格式 puts the item heading into rows 1 and 2; ticked collapses them and heads the
// quantity column as a quota consumption. Bold takes in the heading rows only.
TEST_F(LayoutItemAnalysisTest, Analysis16Forms) {
  report.report = 43;
  report.options.analysedQuota = "10001";
  report.options.headerBold = true;
  report.options.headerShade = true;
  report.Fill(34, 7);
  for (bool other : {false, true}) {
    SCOPED_TRACE(other);
    report.options.otherAnalysisFormat = other;
    Preview();
    const print::Table& t = Table();
    EXPECT_EQ(t.Cols(), 8);
    EXPECT_DOUBLE_EQ(*t.RowHeight(1), other ? 0 : 370);
    EXPECT_DOUBLE_EQ(*t.RowHeight(2), other ? 0 : 370);
    EXPECT_DOUBLE_EQ(*t.RowHeight(3), 390);
    EXPECT_EQ(t.At(3, 6).text, other ? "工料定额" : "工料数量");
    EXPECT_EQ(t.At(1, 3).text, other ? "1,1" : "1,0");
    EXPECT_EQ(t.At(1, 7).text, "1,4");
    if (!other) {
        EXPECT_EQ(t.At(2, 5).text, "10001");
    }
    const std::pair<int, const char*> body[] = {{1, "2,0"}, {2, "2,1"}, {4, "2,3"}, {5, "2,4"},
                                                {6, "2,2"}, {7, "2,5"}, {8, "2,6"}};
    for (const auto& [column, text] : body) EXPECT_EQ(t.At(4, column).text, text) << column;
    EXPECT_EQ(t.At(4, 2).colSpan, 2);
    EXPECT_EQ(t.At(4, 2).align, other ? print::kAlignCenter : print::kAlignLeft);
    EXPECT_TRUE(t.At(1, 1).font.bold);
    EXPECT_FALSE(t.At(3, 1).font.bold);
    EXPECT_TRUE(t.At(3, 1).backColor.has_value());
    Preview().Unload();
  }
  EXPECT_TRUE(host.Prompts().empty());
}

// A 70-row grid is three pages of 32 body lines from grid row 2: 2–33, 34–65 and 66–69.
TEST_F(LayoutItemAnalysisTest, LongSheetsRunOverPages) {
  for (int reportNo : {42, 43}) {
    SCOPED_TRACE(reportNo);
    report.report = reportNo;
    report.options.variant = "0   默认单价分析表";
    report.Fill(70, 7);
    Preview();
    EXPECT_EQ(Preview().PageCount, 3);
    Preview().Command1_Click();
    Preview().Command1_Click();
    EXPECT_EQ(Table().At(4, 1).text, "66,0");
    EXPECT_EQ(Table().At(7, 1).text, "69,0");
    EXPECT_EQ(Table().At(8, 1).text, "");
    Preview().Unload();
  }
}

}  // namespace
