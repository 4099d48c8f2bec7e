// The preview window's load, its page set-up from the report window's options, and its close.
#include "PreviewFixture.h"

namespace {

using test::PreviewFixture;

TEST_F(PreviewFixture, OpensOnTheReportWindowsSheetWithTheWholeRange) {
  // The 150 rows include the caption row, so 149 lines are spread over five sheets and the last
  // one is a line short. Sheet 3 has neighbours on both sides, which is why both step buttons are
  // enabled.
  report.Fill(150, 6);
  report.sheets = 5;
  report.sheet = 3;
  hyd::frmdyyl& p = Preview();
  EXPECT_EQ(p.Text1.Text(), "3");
  EXPECT_EQ(p.Text2.Text(), "5");
  EXPECT_TRUE(p.Command9.Enabled());
  EXPECT_TRUE(p.Command10.Enabled());
  EXPECT_EQ(p.Text3.Text(), "1");
  EXPECT_EQ(p.Text4.Text(), "5");
  EXPECT_EQ(p.StatusBar1.Panels()(5).Text(), "01表  总概（预）算表");
  EXPECT_EQ(p.Caption(), "打印预览");
  // Sheet 3 holds grid rows 61 to 90 under the header row.
  EXPECT_EQ(Cell(1, 1), "编号");  // table 01's own header
  EXPECT_EQ(Cell(2, 1), "61,0");
  // Table cells count from 1 and grid columns from 0, so table column 6 shows grid column 5. Row
  // 31 is the thirtieth line under the header.
  EXPECT_EQ(Cell(31, 6), "90,5");
  EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(PreviewFixture, OneSheetReportHasNoSheetStepsAndARangeOfOne) {
  report.Fill(20, 4);
  report.sheets = 1;
  hyd::frmdyyl& p = Preview();
  // With a single sheet there is nowhere to step in either direction, and the range closes to 1-1.
  EXPECT_FALSE(p.Command9.Enabled());
  EXPECT_FALSE(p.Command10.Enabled());
  EXPECT_EQ(p.Text3.Text(), "1");
  EXPECT_EQ(p.Text4.Text(), "1");
  EXPECT_FALSE(p.Command1.Visible());
  EXPECT_FALSE(p.Label1.Visible());
}

TEST_F(PreviewFixture, A4PageTakesEveryMarginFromTheReportWindow) {
  report.options.bodyFontSize = "9";
  report.options.bodyFontName = "仿宋_GB2312";
  Preview();
  EXPECT_EQ(Doc().PaperSize(), print::kPaperA4);
  EXPECT_EQ(Doc().marginLeft, 700);
  EXPECT_EQ(Doc().marginRight, 500);
  EXPECT_EQ(Doc().marginTop, 600);
  EXPECT_EQ(Doc().marginBottom, 200);
  // A4 is the base size: widths and heights are multiplied by this factor, so 1.0 leaves them as
  // described.
  EXPECT_EQ(Preview().PaperScale, 1.0);
  EXPECT_EQ(Doc().font.name, "仿宋_GB2312");
}

// On A3 only some reports take the top and bottom margins; the others keep the control's own.
TEST_F(PreviewFixture, A3TopAndBottomMarginsOnlyForTheListedReports) {
  struct Case {
    int report;
    double top, bottom;
  };
  for (const Case& c : {Case{13, 1440, 1440}, Case{3, 600, 200}}) {
    SCOPED_TRACE(c.report);
    report.report = c.report;
    report.options.paperA4 = false;
    report.options.paperA3 = true;
    hyd::frmdyyl& p = Preview();
    EXPECT_EQ(Doc().PaperSize(), print::kPaperA3);
    EXPECT_EQ(Doc().marginLeft, 700);
    EXPECT_EQ(Doc().marginRight, 500);
    EXPECT_EQ(Doc().marginTop, c.top);
    EXPECT_EQ(Doc().marginBottom, c.bottom);
    // The sides of A3 are those of A4 times the square root of two. The code uses the rounded
    // 1.4142, and the check expects that figure, not the exact root.
    EXPECT_DOUBLE_EQ(p.PaperScale, 1.4142);
    p.Unload();
  }
}

TEST_F(PreviewFixture, TableFormSetsTheGridStyleExceptTheLastChoice) {
  // An ordinary index is passed on as the style, so 3 gives 3. Index 10 is the exception and gives
  // all rules, not style 10, while -1, which is no entry of the list, gives 7.
  for (auto [index, style] : {std::pair{3, 3}, {10, static_cast<int>(print::kAllRules)}, {-1, 7}}) {
    SCOPED_TRACE(index);
    report.options.tableFormIndex = index;
    EXPECT_EQ(Preview().vp.Doc().tableBorder, style);
    Preview().Unload();
  }
}

// A number with no layout is not treated as an error: the page stays empty and no message appears.
TEST_F(PreviewFixture, ReportOutsideTheTableDrawsNothing) {
  report.report = 99;
  Preview();
  EXPECT_TRUE(Doc().Blocks().empty());
  EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(PreviewFixture, VariantReportWithAnUnknownVariantDrawsNothing) {
  report.report = 21;
  layouts.RegisterVariant(21, "0   默认工程量清单", std::make_shared<hyd::PlainLayout>(31));
  report.options.variant = "9   未知";
  Preview();
  EXPECT_TRUE(Doc().Blocks().empty());
  // The outer blanks are trimmed before the variant is looked up, so this finds the layout
  // registered without them. The window is still open, so DrawSheet has to be called to draw with
  // the new choice.
  report.options.variant = " 0   默认工程量清单 ";
  Preview().DrawSheet();
  EXPECT_FALSE(Doc().Blocks().empty());
}

TEST_F(PreviewFixture, CloseReturnsTheItemBoxToItsFirstEntryAndTheSheetToOne) {
  struct Case {
    int report;
    hyd::ItemBox box;
  };
  // Each of these reports steps through its items with a different box, so closing must reset the
  // box that belongs to the report and leave the others alone.
  for (const Case& c : {Case{28, hyd::ItemBox::kCombo9}, Case{23, hyd::ItemBox::kCombo3}, Case{27, hyd::ItemBox::kCombo8}}) {
    SCOPED_TRACE(c.report);
    report.report = c.report;
    report.sheets = 5;
    report.sheet = 4;
    Preview();
    // Choices recorded up to here are dropped, so that the single entry expected below can only
    // come from closing.
    report.chosen.clear();
    Preview().Text3.UserKey(ui::kKeyEscape);  // Esc closes, whatever has the focus
    EXPECT_FALSE(preview.IsLoaded());
    ASSERT_EQ(report.chosen.size(), 1u);
    EXPECT_EQ(report.chosen[0], std::pair(c.box, 0));
    EXPECT_EQ(report.sheet, 1);
  }
}

TEST_F(PreviewFixture, RightClickOnThePagePopsUpTheMenuWithTheSheetStepsEnabledAsTheyApply) {
  report.sheets = 2;
  hyd::frmdyyl& p = Preview();
  // The empty text answers the menu without choosing anything, so the window stays open and the
  // state of its items can be read.
  host.ChoosePopupItem("");
  p.vp.UserMouseDown(2, 0, 100, 100);
  ASSERT_EQ(host.PopupMenus().size(), 1u);
  EXPECT_EQ(host.PopupMenus()[0], "cdbgczcd");
  // On the first of two sheets one step applies and the other does not, so exactly one of the two
  // items is enabled.
  EXPECT_TRUE(p.cdbgxyy.Enabled());
  EXPECT_FALSE(p.cdbgsyy.Enabled());
  p.vp.UserMouseDown(1, 0, 100, 100);  // the left button pops nothing up
  EXPECT_EQ(host.PopupMenus().size(), 1u);
  host.ChoosePopupItem("关闭预览");
  p.Command3.UserClick();
  EXPECT_FALSE(preview.IsLoaded());
}

}  // namespace
