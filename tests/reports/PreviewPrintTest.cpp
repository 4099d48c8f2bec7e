// Printing from the preview: the document shown, every sheet, ranges, odd and even sheets,
// copies through the printer dialog, and the range boxes' rules.
#include "PreviewFixture.h"

namespace {

using test::PreviewFixture;

// A five-sheet report of 30 lines a sheet: sheet s starts with grid row 30 (s − 1) + 1.
class PreviewPrintTest : public PreviewFixture {
 protected:
  PreviewPrintTest() {
    // One caption row and 150 lines make exactly five sheets of 30. The sheet count is set by hand
    // and has to agree with the rows, or the expected first cells no longer hold.
    report.Fill(151, 3);
    report.sheets = 5;
  }
  // Sheet 3 starts at 30 * 2 + 1, so its first cell reads "61,0". This identifies a printed sheet
  // by its content alone.
  static std::string FirstRowOf(int sheet) { return std::to_string(30 * (sheet - 1) + 1) + ",0"; }
  std::vector<std::string> Sheets(std::initializer_list<int> sheets) {
    std::vector<std::string> rows;
    for (int s : sheets) rows.push_back(FirstRowOf(s));
    return rows;
  }
};

// The range boxes open on 1 and 5, so the range command prints the whole report. It moves the
// report window along with it, and both are left on sheet 5.
TEST_F(PreviewPrintTest, PrintAllFromSheetOnePrintsEverySheet) {
  hyd::frmdyyl& p = Preview();
  p.Command15.UserClick();
  EXPECT_EQ(PrintedFirstCells(), Sheets({1, 2, 3, 4, 5}));
  EXPECT_EQ(p.Text1.Text(), "5");
  EXPECT_EQ(report.sheet, 5);
  EXPECT_TRUE(host.Prompts().empty());
}

// The sheet on view has no influence on the range: the window opens on 3, yet printing starts from
// the 1 in Text3.
TEST_F(PreviewPrintTest, PrintAllFromAnotherSheetPrintsTheRangeFromItsStart) {
  report.sheet = 3;
  hyd::frmdyyl& p = Preview();
  p.Command15.UserClick();
  EXPECT_EQ(PrintedFirstCells(), Sheets({1, 2, 3, 4, 5}));
  EXPECT_EQ(p.Text1.Text(), "5");
}

TEST_F(PreviewPrintTest, RangesAndOddAndEvenSheets) {
  struct Case {
    const char* name;
    std::string from, to;
    void (hyd::frmdyyl::*command)();
    std::vector<int> printed;
    // The walk can leave the window beyond the last sheet printed: range 2-3 ends on 4, and odd
    // 2-4 prints 3 and ends on 5. It never leaves the report, so even 1-5 prints 4 last and ends
    // on 5.
    std::string endsOn;
  };
  const Case cases[] = {
      {"range 2-3", "2", "3", &hyd::frmdyyl::Command15_Click, {2, 3}, "4"},
      {"odd 1-5", "1", "5", &hyd::frmdyyl::Cdbgdyjs_Click, {1, 3, 5}, "5"},
      {"even 1-5", "1", "5", &hyd::frmdyyl::Cdbgdyos_Click, {2, 4}, "5"},
      {"odd 2-4", "2", "4", &hyd::frmdyyl::Cdbgdyjs_Click, {3}, "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hyd::frmdyyl& p = Preview();
    p.Text4.SetText(c.to);
    p.Text3.SetText(c.from);
    // The host keeps its printed documents from one case to the next, so each case compares only
    // those added after this count.
    const size_t before = host.Printed().size();
    (p.*c.command)();
    const std::vector<std::string> all = PrintedFirstCells();
    const std::vector<std::string> printed(all.begin() + static_cast<long>(before), all.end());
    std::vector<std::string> expected;
    for (int s : c.printed) expected.push_back(FirstRowOf(s));
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(p.Text1.Text(), c.endsOn);
    EXPECT_EQ(std::to_string(report.sheet), c.endsOn);
    p.Unload();
  }
  EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(PreviewPrintTest, StartAboveEndPrintsNothingAndSaysSo) {
  hyd::frmdyyl& p = Preview();
  // The end goes in first. Text3 is not held to the end box, so 4 stands above 2; in the other
  // order Text4 would be raised to the start and the range would be valid.
  p.Text4.SetText("2");
  p.Text3.SetText("4");
  host.AnswerMsgBox(ui::kAnswerOk);
  p.Command15_Click();
  EXPECT_TRUE(host.Printed().empty());
  ASSERT_EQ(host.Prompts().size(), 1u);
  EXPECT_EQ(host.Prompts()[0].text, "开始页大于结束页，没有可打印的页。");
}

TEST_F(PreviewPrintTest, RangeBoxesStayWholeAndWithinTheSheets) {
  struct Case {
    const char* box;
    std::string typed, becomes;
  };
  // Values are held between 1 and the five sheets, and fractions are dropped, not rounded: 2.7
  // becomes 2. Each case gets a new window because the lower limit of Text4 is the current start,
  // which is 1 after loading.
  const Case cases[] = {{"Text3", "0", "1"}, {"Text3", "-3", "1"}, {"Text3", "2.7", "2"}, {"Text3", "9", "5"},
                        {"Text4", "9", "5"}, {"Text4", "0", "1"},  {"Text4", "3.2", "3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.typed);
    hyd::frmdyyl& p = Preview();
    ui::TextBox& box = std::string(c.box) == "Text3" ? p.Text3 : p.Text4;
    box.SetText(c.typed);
    EXPECT_EQ(box.Text(), c.becomes);
    p.Unload();
  }
  hyd::frmdyyl& p = Preview();
  p.Text3.SetText("3");
  p.Text4.SetText("2");  // below the start: the start
  EXPECT_EQ(p.Text4.Text(), "3");
}

TEST_F(PreviewPrintTest, MultiPageSheetsPrintEveryPage) {
  // Report 12 sheets of 2, 1 and 3 pages: the item of each sheet is rebuilt into the grid.
  class Pages : public hyd::PageLayout {
   public:
    // The grid's row count stands in for the number of pages, so a test sets the pages of a sheet
    // simply by resizing the grid.
    void Draw(hyd::frmdyyl& p) const override {
      p.StartPages(p.Source().ReportGrid().Rows());
      DrawPage(p);
    }
    // Each page is a table of one cell holding "sheet,page", which lets the printed list show both
    // numbers and their order.
    void DrawPage(hyd::frmdyyl& p) const override {
      print::Document& doc = p.vp.Doc();
      doc.Clear();
      doc.StartDoc();
      doc.StartTable();
      doc.SetTableCell(print::TableSetting::kCols, 1.0);
      doc.SetTableCell(print::TableSetting::kRows, 1.0);
      doc.SetTableCell(print::TableSetting::kText,
                       std::to_string(p.Source().CurrentSheetNo()) + "," + std::to_string(p.CurrentPageNo), {1, 1});
      doc.EndTable();
      doc.EndDoc();
    }
  };
  layouts.Register(12, std::make_shared<Pages>());
  report.report = 12;
  // Indexed by item from 0, so sheets 2, 3 and 4 have 2, 1 and 3 pages. Those are the six
  // documents expected below.
  const int pages[] = {3, 2, 1, 3, 1};
  // Moving to another sheet chooses its item, and this resizes the grid as the report window would
  // rebuild it. The page count must then be taken anew for every sheet.
  report.onChoose = [&](hyd::ItemBox, int index) { report.grid.SetRows(pages[index]); };
  report.grid.SetRows(pages[0]);
  hyd::frmdyyl& p = Preview();
  p.Text4.SetText("4");
  p.Text3.SetText("2");
  p.Command15_Click();
  EXPECT_EQ(PrintedFirstCells(), (std::vector<std::string>{"2,1", "2,2", "3,1", "4,1", "4,2", "4,3"}));
  EXPECT_EQ(p.Text1.Text(), "5");
}

TEST_F(PreviewPrintTest, WholeReportLayoutIsPrintedOnce) {
  class Whole : public hyd::PlainLayout {
   public:
    // Such a layout puts all sheets into one document, so walking the range of five would print
    // the same thing five times.
    bool WholeReport() const override { return true; }
  };
  layouts.Register(30, std::make_shared<Whole>());
  report.report = 30;
  Preview().Command15_Click();
  EXPECT_EQ(host.Printed().size(), 1u);
}

TEST_F(PreviewPrintTest, PrinterDialogPrintsTheChosenCopiesAndCancelPrintsNothing) {
  hyd::frmdyyl& p = Preview();
  host.AnswerPrinter(ui::PrinterChoice{"pdf", 3});
  p.cdbgdysz.UserClick();
  // Three copies arrive as three separate documents of the sheet on view, not as one with a copy
  // count. The cancelled dialog afterwards leaves the total at 3.
  EXPECT_EQ(PrintedFirstCells(), Sheets({1, 1, 1}));
  host.AnswerPrinter(std::nullopt);
  p.cdbgdysz_Click();
  EXPECT_EQ(host.Printed().size(), 3u);
  EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(PreviewPrintTest, PrinterFailuresAreReportedByTheCommandThatPrinted) {
  hyd::frmdyyl& p = Preview();
  host.SetPrintFails(true);
  host.AnswerMsgBox(ui::kAnswerOk);
  p.Command13.UserClick();
  host.AnswerMsgBox(ui::kAnswerOk);
  // Stopping at the first failure matters here: just one answer is queued, and going on would
  // raise a message for each remaining sheet.
  p.Command15.UserClick();  // Qbdy stops at the first sheet
  host.AnswerMsgBox(ui::kAnswerOk);
  p.Cdbgdyos_Click();
  EXPECT_EQ(host.PromptTexts(), (std::vector<std::string>{"分页打印时出现错误，请与编者联系。",
                                                          "在打印全部文件时出错，请您检查后再试",
                                                          "在打印偶数页时出错，请再试试。"}));
  EXPECT_EQ(host.Prompts()[1].title, "出错提示");
  EXPECT_EQ(p.Text1.Text(), "2");  // the even walk stopped on the sheet it failed to print
}

}  // namespace
