// The paged layouts of the unit-price analysis sheets on report grids of the builders' shape
// (cells "r,c" from the fake report window): how many pages a sheet takes and which grid rows each
// page shows, the head cells built from the item rows, the variants of 附03 and its closing lines.
#include "LayoutPageModel.h"
#include "PreviewFixture.h"
#include "reports/layouts/AnalysisLayouts.h"
#include "reports/layouts/PagedSheetLayout.h"

namespace {

using print::TableSetting;

class LayoutAnalysisTest : public test::PreviewFixture {};

// Pages are floor((n − first − 1) / rows) + 1 and page p shows grid rows rows × (p − 1) + first on,
// clipped to the grid: 附08 pages of 32 from grid row 2 under 3 head rows, 附03 pages of 34 from
// grid row 6 under 6 head rows.
TEST_F(LayoutAnalysisTest, SheetsRunOverPagesOfTheirRows) {
  struct Page {
    const char* firstCell;  // first body row, column 1
    int lastTableRow;       // the last table row that holds a grid row
    const char* lastCell;   // column 1 of that row
  };
  const struct {
    int report, gridRows, cols, pages;
    std::vector<Page> shown;
  } cases[] = {
      // 66 rows: body rows 2 to 65, pages 2 to 33 and 34 to 65.
      {28, 66, 7, 2, {{"2,0", 35, "33,0"}, {"34,0", 35, "65,0"}}},
      // 35 rows: floor(32 / 32) + 1 = 2; page 2 holds row 34 alone.
      {28, 35, 7, 2, {{"2,0", 35, "33,0"}, {"34,0", 4, "34,0"}}},
      // 20 rows: one page, table rows 4 to 21.
      {41, 20, 7, 1, {{"2,0", 21, "19,0"}}},
      // 70 rows: pages 2–33, 34–65, 66–69 (table rows 4 to 7).
      {41, 70, 7, 3, {{"2,0", 35, "33,0"}, {"34,0", 35, "65,0"}, {"66,0", 7, "69,0"}}},
      // 附03, 74 rows: pages 6 to 39 and 40 to 73 in table rows 7 to 40.
      {23, 74, 10, 2, {{"6,0", 40, "39,0"}, {"40,0", 40, "73,0"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.report) + " with " + std::to_string(c.gridRows) + " rows");
    report.report = c.report;
    report.options.variant = "1   单位估价表";
    report.Fill(c.gridRows, c.cols);
    Preview();
    EXPECT_EQ(Preview().PageCount, c.pages);
    EXPECT_EQ(Preview().Label1.Caption(), "1");
    EXPECT_EQ(Preview().Command1.Enabled(), c.pages > 1);
    const int head = c.report == 23 ? 6 : 3;
    for (std::size_t p = 0; p < c.shown.size(); ++p) {
      SCOPED_TRACE("page " + std::to_string(p + 1));
      if (p > 0) Preview().Command1_Click();
      EXPECT_EQ(Preview().Command2.Enabled(), p > 0);
      EXPECT_EQ(Table().Rows(), head + (c.report == 23 ? 34 : 32));
      EXPECT_EQ(Cell(head + 1, 1), c.shown[p].firstCell);
      EXPECT_EQ(Cell(c.shown[p].lastTableRow, 1), c.shown[p].lastCell);
      if (c.shown[p].lastTableRow < Table().Rows()) EXPECT_EQ(Cell(c.shown[p].lastTableRow + 1, 1), "");
    }
    // Back to page 1 with the previous-page button: the same rows as the dispatcher drew.
    while (Preview().Command2.Enabled()) Preview().Command2_Click();
    EXPECT_EQ(Cell(head + 1, 1), c.shown[0].firstCell);
    Preview().Unload();
  }
  EXPECT_TRUE(host.Prompts().empty());
}

// A grid with no body row (floor(−1 / 32) + 1 = 0 pages by the count) is one empty page: the page
// buttons of the sheet before do not stay enabled, and printing every sheet prints its head.
TEST_F(LayoutAnalysisTest, GridWithoutBodyRowsIsOneEmptyPage) {
  report.report = 28;
  report.sheets = 1;
  report.Fill(2, 7);
  Preview().Command1.SetEnabled(true);
  Preview().Command2.SetEnabled(true);
  Preview().DrawSheet();
  EXPECT_EQ(Preview().PageCount, 1);
  EXPECT_FALSE(Preview().Command1.Enabled());
  EXPECT_FALSE(Preview().Command2.Enabled());
  EXPECT_EQ(Cell(1, 1).substr(0, 15), "清单编号：");
  EXPECT_EQ(Cell(4, 1), "");
  Preview().Qbdy();
  EXPECT_EQ(host.Printed().size(), 1u);
}

// 附08 puts the item's facts into two spanning lines; 附14 into a grid of labelled cells. Both take
// their captions from the layout, not from grid row 0, and their widths as given on any paper.
TEST_F(LayoutAnalysisTest, HeadsOfTheTwoAnalysisReports) {
  report.options.paperA4 = false;
  report.options.paperA3 = true;
  report.options.headerShade = true;
  report.options.headerShadeColor = "12632256";
  report.report = 28;
  report.Fill(10, 7);
  Preview();
  const print::Table& t = Table();
  EXPECT_EQ(t.At(1, 1).text, "清单编号：1,0" + std::string(22, ' ') + "单位：1,2" + std::string(22, ' ') + "数量：1,3");
  EXPECT_EQ(t.At(1, 1).colSpan, 7);
  EXPECT_EQ(t.At(1, 1).align, print::kAlignLeft);
  EXPECT_EQ(t.At(2, 1).text, "分项名称：1,1" + std::string(29, ' ') + "单价：1,4");
  EXPECT_EQ(t.At(3, 2).text, "工料机名称");
  EXPECT_EQ(t.At(3, 2).align, print::kAlignCenter);
  EXPECT_EQ(t.At(3, 7).backColor, 12632256);
  EXPECT_FALSE(t.At(4, 1).backColor.has_value());
  EXPECT_DOUBLE_EQ(*t.ColWidth(2), 3500);
  EXPECT_DOUBLE_EQ(*t.RowHeight(3), 390);
  EXPECT_DOUBLE_EQ(*t.RowHeight(35), 370);
  EXPECT_EQ(t.At(20, 4).align, print::kAlignRight);  // empty body rows take the alignment too
  Preview().Unload();

  report.report = 41;
  Preview();
  const print::Table& u = Table();
  const std::vector<std::pair<std::pair<int, int>, std::string>> cells{
      {{1, 1}, "项目号"}, {{1, 2}, "1,0"}, {{1, 3}, "名称"}, {{1, 4}, "1,1"},
      {{2, 1}, "单位：1,3" + std::string(8, ' ') + "数量：1,2"}, {{2, 4}, "单价"}, {{2, 5}, "1,4"},
      {{2, 6}, "总价"}, {{2, 7}, "1,5"}, {{3, 2}, "项目名称"}, {{3, 7}, "备注"}};
  for (const auto& [at, text] : cells) {
    EXPECT_EQ(u.At(at.first, at.second).text, text) << at.first << "," << at.second;
    EXPECT_EQ(u.At(at.first, at.second).align, print::kAlignCenter);
  }
  EXPECT_EQ(u.At(1, 4).colSpan, 4);
  EXPECT_EQ(u.At(2, 1).colSpan, 3);
  EXPECT_EQ(u.At(4, 3).align, print::kAlignRight);
  EXPECT_EQ(u.At(4, 4).align, print::kAlignCenter);
}

// Variant 1 of 附03 hides columns 6 and 9 (their cells still filled) and centres the names of the
// sheet's last eleven lines, its cost ladder, on the page that ends it; variant 0 shows all ten
// columns and centres nothing. A grid of exactly 40 rows is one page whose table rows 30 to 40 hold
// grid rows 29 to 39.
TEST_F(LayoutAnalysisTest, SubitemBudgetVariants) {
  report.report = 23;
  report.Fill(40, 10);
  for (const char* variant : {"0   默认格式", "1   单位估价表"}) {
    SCOPED_TRACE(variant);
    const bool unitEstimate = variant[0] == '1';
    report.options.variant = variant;
    Preview();
    const print::Table& t = Table();
    EXPECT_EQ(Preview().PageCount, 1);
    EXPECT_DOUBLE_EQ(*t.ColWidth(6), unitEstimate ? 0 : 929);
    EXPECT_DOUBLE_EQ(*t.ColWidth(2), unitEstimate ? 2438 : 2400);
    EXPECT_EQ(t.At(7, 6).text, "6,5");
    EXPECT_EQ(t.At(1, 1).text, "序\r\n\r\n\r\n号");
    EXPECT_EQ(t.At(1, 1).rowSpan, 6);
    EXPECT_EQ(t.At(2, 5).text, "1,4");
    EXPECT_EQ(t.At(5, 8).text, "4,7");
    EXPECT_EQ(t.At(6, 10).text, "5,9");
    EXPECT_EQ(t.At(29, 2).align, print::kAlignLeft);
    EXPECT_EQ(t.At(30, 2).align, unitEstimate ? print::kAlignCenter : print::kAlignLeft);
    EXPECT_EQ(t.At(40, 2).align, unitEstimate ? print::kAlignCenter : print::kAlignLeft);
    EXPECT_DOUBLE_EQ(*t.RowHeight(40), 337);
    Preview().Unload();
  }
  // Page 1 of two ends before the grid does: nothing centred there.
  report.Fill(74, 10);
  Preview();
  EXPECT_EQ(Table().At(40, 2).align, print::kAlignLeft);
}

// A grid wider than the table keeps its last column off the page.
TEST_F(LayoutAnalysisTest, HiddenLastGridColumnIsNotPrinted) {
  report.report = 28;
  report.Fill(10, 8);
  Preview();
  EXPECT_EQ(Table().Cols(), 7);
  EXPECT_EQ(Cell(4, 7), "2,6");
  EXPECT_TRUE(host.Prompts().empty());
}

// 附06: 32 lines a sheet from grid row 1, its 13 columns (the hidden 14th not printed), widths and
// heights 1.4142 times as large on A3, the caption row in size 8 on A4 only.
TEST_F(LayoutAnalysisTest, Table03FormSheets) {
  report.report = 26;
  report.Fill(40, 14);
  report.sheet = 2;
  Preview();
  const print::Table& t = Table();
  ASSERT_EQ(t.Cols(), 13);
  ASSERT_EQ(t.Rows(), 33);
  EXPECT_EQ(Cell(2, 1), "33,0");
  EXPECT_EQ(Cell(8, 13), "39,12");
  EXPECT_EQ(Cell(9, 1), "");
  EXPECT_EQ(Cell(1, 2), "项 目 名 称");
  EXPECT_EQ(t.At(2, 2).align, print::kAlignLeft);
  EXPECT_EQ(t.At(2, 4).align, print::kAlignRight);
  EXPECT_DOUBLE_EQ(t.At(1, 1).font.size, 8);
  EXPECT_DOUBLE_EQ(*t.RowHeight(1), 500);
  Preview().Unload();
  report.options.paperA4 = false;
  report.options.paperA3 = true;
  Preview();
  EXPECT_DOUBLE_EQ(*Table().ColWidth(2), 3000 * 1.4142);
  EXPECT_DOUBLE_EQ(*Table().RowHeight(2), 284 * 1.4142);
  EXPECT_TRUE(host.Prompts().empty());
}

// 附07 pages an item of more than 30 quota lines over further pages of its sheet (30 lines from
// grid row 2 a page) instead of writing past the table; its two head lines carry exact blanks.
TEST_F(LayoutAnalysisTest, AnalysisByItemContinuesPastThirtyLines) {
  report.report = 27;
  report.Fill(40, 13);
  Preview();
  EXPECT_EQ(Preview().PageCount, 2);
  EXPECT_TRUE(Preview().Command1.Visible());
  const print::Table& t = Table();
  ASSERT_EQ(t.Rows(), 33);
  ASSERT_EQ(t.Cols(), 12);
  EXPECT_EQ(Cell(1, 1), "项目编号：1,0");
  EXPECT_EQ(Cell(2, 1), "项目名称：1,1" + std::string(28, ' ') + "单位：1,2" + std::string(27, ' ') + "建安费：1,10元" +
                            std::string(28, ' ') + "单价：1,11元");
  EXPECT_EQ(Cell(3, 11), "建安费（元）");
  // The two item lines stand left inside the centred head rows.
  EXPECT_EQ(t.At(1, 1).align, print::kAlignLeft);
  EXPECT_EQ(t.At(2, 1).align, print::kAlignLeft);
  EXPECT_EQ(Cell(4, 1), "2,0");
  EXPECT_EQ(Cell(33, 12), "31,11");
  EXPECT_EQ(t.At(4, 2).align, print::kAlignLeft);
  EXPECT_EQ(t.At(4, 12).align, print::kAlignRight);
  EXPECT_DOUBLE_EQ(t.At(3, 1).font.size, 8);
  Preview().Command1_Click();
  EXPECT_EQ(Cell(4, 1), "32,0");
  EXPECT_EQ(Cell(11, 1), "39,0");
  EXPECT_EQ(Cell(12, 1), "");
  EXPECT_TRUE(host.Prompts().empty());
}

// A 附07 page that cannot be drawn (here: no columns to set the table up with) ends with the
// layout's own message under 问题提示, like the other one-sheet layouts, not under 出错提示.
TEST_F(LayoutAnalysisTest, AnalysisByItemFailureUsesItsTitle) {
  hyd::PagedSheetPlan broken = hyd::AnalysisByItemLayoutPlan();
  broken.cols = 0;
  layouts.Register(27, std::make_shared<hyd::PagedSheetLayout>(broken));
  report.report = 27;
  report.Fill(10, 13);
  host.AnswerMsgBox(ui::kAnswerOk);
  host.AnswerMsgBox(ui::kAnswerOk);
  Preview();
  ASSERT_FALSE(host.Prompts().empty());
  EXPECT_EQ(host.Prompts().back().text, "预览单价分析表2时发生错误\r\n请稍后试试");
  EXPECT_EQ(host.Prompts().back().title, "问题提示");
}

// 附12: sheet 2 shows grid rows 34 to 65 from table row 3; an item of two pairs spans its number
// cell over both (and the row inside that span starts no span of its own); long step names are
// cut to 13 characters with 截除 ticked, else set smaller.
TEST_F(LayoutAnalysisTest, CompositionSheets) {
  report.report = 32;
  report.Fill(40, 7);
  grid::Grid& g = report.grid;
  for (int r = 2; r < 40; ++r)
    for (int c = 0; c < 7; ++c) g.SetTextMatrix(r, c, "");
  g.SetTextMatrix(2, 0, "1");
  g.SetTextMatrix(2, 2, "一二三四五六七八九十一二三四五");  // 15 characters
  g.SetTextMatrix(3, 2, "9.77");
  g.SetTextMatrix(4, 2, "f");
  g.SetTextMatrix(5, 2, "1");
  g.SetTextMatrix(6, 0, "2");
  g.SetTextMatrix(6, 2, "g");
  g.SetCell(grid::CellFontBold, 3, 2, 3, 2, true);
  report.options.trimLongNames = true;
  Preview();
  const print::Table& t = Table();
  ASSERT_EQ(t.Rows(), 34);
  EXPECT_EQ(Cell(1, 1), "列0");
  EXPECT_EQ(t.At(1, 1).rowSpan, 2);
  EXPECT_EQ(Cell(2, 2), "综合单价(1)+(2)+...+(n)");
  EXPECT_EQ(Cell(3, 3), "一二三四五六七八九十一二三");
  EXPECT_TRUE(t.At(4, 3).font.bold);
  EXPECT_EQ(t.At(3, 1).rowSpan, 4);
  EXPECT_EQ(t.At(5, 1).rowSpan, 1);
  EXPECT_EQ(t.At(7, 1).rowSpan, 2);
  EXPECT_EQ(Doc().Orientation(), print::kLandscape);
  Preview().Unload();

  report.options.trimLongNames = false;
  report.options.verticalComposition = true;
  Preview();
  EXPECT_EQ(Cell(3, 3), "一二三四五六七八九十一二三四五");
  EXPECT_DOUBLE_EQ(Table().At(3, 3).font.size, 6);
  EXPECT_EQ(Doc().Orientation(), print::kPortrait);
  EXPECT_DOUBLE_EQ(*Table().ColWidth(3), 1400);
  Preview().Unload();

  report.Fill(70, 7);
  report.sheet = 2;
  Preview();
  EXPECT_EQ(Cell(3, 1), "34,0");
  EXPECT_EQ(Cell(34, 1), "65,0");
  EXPECT_TRUE(host.Prompts().empty());
}

}  // namespace
