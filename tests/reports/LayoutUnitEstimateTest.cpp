// The page layout of table 12 on report grids of the builder's shape: 30 body rows a page under
// the five header facts and the captions, the cost totals centred on the page that ends the sheet,
// the columns and row heights of each format in plain twips.
#include "LayoutPageModel.h"
#include "PreviewFixture.h"

namespace {

using print::TableSetting;

class LayoutUnitEstimateTest : public test::PreviewFixture {};

// A sheet of 70 grid rows: pages of grid rows 2 to 31, 32 to 61 and 62 to 69; the header facts
// from grid row 1 and the captions from row 0 on every page; only the last page centres its
// totals (grid rows 61 to 69, clipped to the body rows of that page).
TEST_F(LayoutUnitEstimateTest, SheetOfSeventyRowsTakesThreePages) {
  report.report = 12;
  report.Fill(70, 6);
  report.options.variant = "0   默认估价表";
  Preview();
  EXPECT_EQ(Preview().PageCount, 3);
  EXPECT_EQ(Preview().Label1.Caption(), "1");
  EXPECT_TRUE(Preview().Command1.Enabled());
  EXPECT_FALSE(Preview().Command2.Enabled());
  const struct {
    int page;
    const char* first;  // table row 7
    int lastFilled;
    const char* last;
    int firstBodyAlign;
  } cases[] = {{1, "2,0", 36, "31,5", print::kAlignLeft},
               {2, "32,0", 36, "61,5", print::kAlignLeft},
               {3, "62,0", 14, "69,5", print::kAlignCenter}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    if (c.page > 1) Preview().Command1_Click();
    const print::Table& t = Table();
    ASSERT_EQ(t.Rows(), 36);
    ASSERT_EQ(t.Cols(), 6);
    EXPECT_EQ(Cell(7, 1), c.first);
    EXPECT_EQ(Cell(c.lastFilled, 6), c.last);
    if (c.lastFilled < 36) {
      EXPECT_EQ(Cell(c.lastFilled + 1, 1), "");
    }
    EXPECT_EQ(t.At(7, 1).align, c.firstBodyAlign);
    EXPECT_EQ(t.At(1, 1).text, "单  价  序  号");
    EXPECT_EQ(t.At(1, 4).text, "1,5");
    EXPECT_EQ(t.At(3, 4).text, "1,1");
    EXPECT_EQ(t.At(1, 4).colSpan, 3);
    EXPECT_EQ(t.At(6, 1).text, "列0");
    EXPECT_EQ(t.At(7, 3).align, print::kAlignRight);
    EXPECT_DOUBLE_EQ(*t.ColWidth(1), 3500);
    EXPECT_DOUBLE_EQ(*t.RowHeight(1), 360);
    EXPECT_EQ(Doc().Orientation(), print::kPortrait);
  }
  EXPECT_TRUE(host.Prompts().empty());
}

// Format 2: seven columns, the value cells spanning columns 4 to 7; format 3: the header facts
// rows 0 high and every other row 380; on A3 the widths stay as on A4.
TEST_F(LayoutUnitEstimateTest, ColumnsAndHeightsOfEachFormat) {
  report.report = 12;
  report.options.paperA4 = false;
  report.options.paperA3 = true;
  const struct {
    const char* format;
    int cols;
    double width2;
    double factHeight, bodyHeight;
  } cases[] = {{"2   变体估价表", 7, 3100, 360, 360}, {"3   变体估价表", 6, 3800, 0, 380}, {"1   变体估价表", 6, 3800, 360, 360}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    report.Fill(32, c.cols);
    report.options.variant = c.format;
    Preview();
    const print::Table& t = Table();
    ASSERT_EQ(t.Cols(), c.cols);
    EXPECT_EQ(t.At(1, 4).colSpan, c.cols - 3);
    EXPECT_DOUBLE_EQ(*t.ColWidth(2), c.width2);
    EXPECT_DOUBLE_EQ(*t.RowHeight(1), c.factHeight);
    EXPECT_DOUBLE_EQ(*t.RowHeight(20), c.bodyHeight);
    EXPECT_EQ(t.At(7, 2).align, print::kAlignLeft);
    EXPECT_EQ(Preview().PageCount, 1);
    EXPECT_FALSE(Preview().Command1.Enabled());
    Preview().Unload();
  }
}

}  // namespace
