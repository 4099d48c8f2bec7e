// Sheet and page steps, zoom and display modes of the preview.
#include "PreviewFixture.h"

#include "reports/preview/SheetTableLayout.h"

namespace {

using test::PreviewFixture;

// A multi-page layout for the tests: pages of the page window's rows, one row a table row.
class PagedLayout : public hyd::PageLayout {
 public:
  explicit PagedLayout(int rowsAPage, int firstRow) : rowsAPage_(rowsAPage), firstRow_(firstRow) {}
  void Draw(hyd::frmdyyl& p) const override {
    const int rows = p.Source().ReportGrid().Rows();
    p.StartPages((rows - 1 - firstRow_) / rowsAPage_ + 1);
    DrawPage(p);
  }
  void DrawPage(hyd::frmdyyl& p) const override {
    drawn.emplace_back(p.Source().CurrentReportNo() == 23 ? p.SubitemPageFirstRow : p.PageFirstRow,
                       p.Source().CurrentReportNo() == 23 ? p.SubitemPageLastRow : p.PageLastRow);
    print::Document& doc = p.vp.Doc();
    doc.Clear();
    doc.StartDoc();
    doc.AddText("第" + std::to_string(p.CurrentPageNo) + "页\r\n");
    doc.EndDoc();
  }
  mutable std::vector<std::pair<int, int>> drawn;

 private:
  int rowsAPage_, firstRow_;
};

TEST_F(PreviewFixture, TwoSheetReportStepsForwardAndBackAndStopsAtBothEnds) {
  report.Fill(46, 6);  // 45 lines: sheet 2 holds 31 to 45
  report.sheets = 2;
  hyd::frmdyyl& p = Preview();
  EXPECT_FALSE(p.Command9.Enabled());
  EXPECT_TRUE(p.Command10.Enabled());
  EXPECT_EQ(Cell(2, 1), "1,0");

  p.Command10.UserClick();
  EXPECT_EQ(p.Text1.Text(), "2");
  EXPECT_EQ(report.sheet, 2);
  EXPECT_TRUE(p.Command9.Enabled());
  EXPECT_FALSE(p.Command10.Enabled());
  EXPECT_EQ(Cell(2, 1), "31,0");
  EXPECT_EQ(Cell(16, 6), "45,5");
  EXPECT_EQ(Cell(17, 1), "");  // rows past the grid stay empty

  p.Command10_Click();  // on the last sheet: the same sheet again
  EXPECT_EQ(p.Text1.Text(), "2");
  EXPECT_EQ(Cell(2, 1), "31,0");

  p.cdbgsyy.UserClick();
  EXPECT_EQ(p.Text1.Text(), "1");
  EXPECT_FALSE(p.Command9.Enabled());
  EXPECT_EQ(Cell(2, 1), "1,0");
  p.Command9_Click();
  EXPECT_EQ(p.Text1.Text(), "1");
  EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(PreviewFixture, CommaAndFullStopStepSheetsAndStillReachTheFocusedBox) {
  report.sheets = 2;
  hyd::frmdyyl& p = Preview();
  p.Text3.SetFocus();
  p.Text3.SetText("");
  p.Text3.UserType(".");
  EXPECT_EQ(p.Text1.Text(), "2");
  p.Text4.SetFocus();
  p.Text4.UserKey(ui::kKeyEscape);
  EXPECT_FALSE(preview.IsLoaded());
}

TEST_F(PreviewFixture, ItemSheetsChooseTheirItemInTheReportWindow) {
  struct Case {
    int report;
    hyd::ItemBox box;
    int sheet, index;
  };
  for (const Case& c : {Case{23, hyd::ItemBox::kCombo3, 2, 2}, Case{27, hyd::ItemBox::kCombo8, 3, 2},
                        Case{28, hyd::ItemBox::kCombo9, 2, 1}}) {
    SCOPED_TRACE(c.report);
    report.report = c.report;
    report.sheets = 5;
    hyd::frmdyyl& p = Preview();
    report.chosen.clear();
    while (p.Text1.Text() != std::to_string(c.sheet)) p.Command10_Click();
    EXPECT_EQ(report.chosen.back(), std::pair(c.box, c.index));
    p.Unload();
  }
}

TEST_F(PreviewFixture, PageWindowsOfTheMultiPageReports) {
  struct Case {
    int report, gridRows, rowsAPage, firstRow;
    std::vector<std::pair<int, int>> pages;
  };
  const Case cases[] = {
      {12, 40, 30, 2, {{2, 31}, {32, 39}}},
      {23, 75, 34, 6, {{6, 39}, {40, 73}, {74, 74}}},
      {28, 40, 32, 2, {{2, 33}, {34, 39}}},
      // 34 rows a page: no row is printed twice.
      {52, 70, 34, 1, {{1, 34}, {35, 68}, {69, 69}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.report);
    auto layout = std::make_shared<PagedLayout>(c.rowsAPage, c.firstRow);
    layouts.Register(c.report, layout);
    report.report = c.report;
    report.Fill(c.gridRows, 3);
    hyd::frmdyyl& p = Preview();
    EXPECT_TRUE(p.Command1.Visible());
    EXPECT_EQ(p.PageCount, static_cast<int>(c.pages.size()));
    EXPECT_FALSE(p.Command2.Enabled());
    EXPECT_TRUE(p.Command1.Enabled());
    for (size_t i = 1; i < c.pages.size(); ++i) p.Command1.UserClick();
    EXPECT_EQ(p.Label1.Caption(), std::to_string(c.pages.size()));
    EXPECT_FALSE(p.Command1.Enabled());
    EXPECT_TRUE(p.Command2.Enabled());
    EXPECT_EQ(layout->drawn, c.pages);
    p.Command2.UserClick();
    EXPECT_EQ(p.CurrentPageNo, static_cast<int>(c.pages.size()) - 1);
    EXPECT_EQ(layout->drawn.back(), c.pages[c.pages.size() - 2]);
    // A sheet step starts the next sheet on its page 1.
    p.Command10_Click();
    EXPECT_EQ(p.Label1.Caption(), "1");
    EXPECT_EQ(layout->drawn.back(), c.pages[0]);
    p.Unload();
  }
}

TEST_F(PreviewFixture, ZoomAndDisplayModes) {
  hyd::frmdyyl& p = Preview();
  p.cdbgbl150.UserClick();
  EXPECT_EQ(p.vp.Zoom(), 150);
  EXPECT_EQ(p.vp.Mode(), print::kZoomFree);
  p.cdbgykxs.UserClick();
  EXPECT_EQ(p.vp.Mode(), print::kZoomPageWidth);
  p.cdbgsyxs.UserClick();
  EXPECT_EQ(p.vp.Mode(), print::kZoomTwoPages);
  p.StatusBar1.UserClickPanel(p.StatusBar1.Panels()("zhengy"));
  EXPECT_EQ(p.vp.Mode(), print::kZoomWholePage);
  p.StatusBar1.UserClickPanel(p.StatusBar1.Panels()("yekuan"));
  EXPECT_EQ(p.vp.Zoom(), 100);
  p.StatusBar1.UserClickPanel(p.StatusBar1.Panels()("fangda"));
  EXPECT_EQ(p.vp.Zoom(), 100 + p.vp.ZoomStep());
  // Zooming out stops at 10 %, zooming in at 400 %.
  for (int i = 0; i < 20; ++i) p.StatusBar1.UserClickPanel(p.StatusBar1.Panels()("suoxiao"));
  EXPECT_EQ(p.vp.Zoom(), 10);
  for (int i = 0; i < 50; ++i) p.StatusBar1.UserClickPanel(p.StatusBar1.Panels()("fangda"));
  EXPECT_EQ(p.vp.Zoom(), 400);
  p.StatusBar1.UserClickPanel(p.StatusBar1.Panels()(5));  // the title panel does nothing
  EXPECT_EQ(p.vp.Zoom(), 400);
}

}  // namespace

namespace {

using test::PreviewFixture;

// Without a layout of its own, an item-per-sheet report draws the item the grid holds, page by page.
TEST_F(PreviewFixture, PlainLayoutPagesThroughTheItemOfTheSheet) {
  report.report = 28;  // pages of 32 grid rows from row 2
  layouts.Register(28, std::make_shared<hyd::PlainLayout>(30));  // as it is drawn without its own
  report.sheets = 3;
  report.sheet = 2;
  report.Fill(40, 6);
  hyd::frmdyyl& p = Preview();
  EXPECT_EQ(p.PageCount, 2);
  EXPECT_EQ(p.Text1.Text(), "2");
  EXPECT_EQ(Cell(2, 1), "2,0");  // the item's rows, whatever the sheet
  EXPECT_EQ(Cell(31, 1), "31,0");
  p.Command1.UserClick();
  EXPECT_EQ(Cell(2, 1), "34,0");
  EXPECT_EQ(Cell(7, 6), "39,5");
  EXPECT_EQ(Cell(8, 1), "");
  EXPECT_TRUE(host.Prompts().empty());
}

}  // namespace
