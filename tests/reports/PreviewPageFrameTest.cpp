// The page frame: title font, page head lines, body font and page foot, text for text.
#include "PreviewFixture.h"

#include <algorithm>

#include "platform/vb/Numbers.h"

namespace {

using Texts = std::vector<std::string>;

// The checks read the page as strings from Lines(), where "[table]" marks the table's place and so
// divides head from foot. In a text line "<", "|" and ">" open the left, centred and right-hand
// parts, as in the centred title "|测试报表". An empty string is a line with no text, kept in the
// comparisons because spacing is part of the frame.
class PreviewPageFrameTest : public test::PreviewFixture {
 protected:
  // headTexts alternates labels and values, with the unit text last: "建设项目名称：" and "某水库" join into
  // one head part. These options have to be in place before Preview(), which builds the page from
  // them. The one-line foot is the default here, and cases that want the other style set
  // footerFormatTwo themselves.
  PreviewPageFrameTest() {
    report.options.headTexts = {"建设项目名称：", "某水库", "编 制  范 围：", "枢纽工程", "合同段：", "单位：元"};
    report.options.footerFormatTwo = false;
  }
  // Lines after the table: the spacing line and the foot.
  Texts Foot() {
    Texts all = Lines();
    auto table = std::find(all.begin(), all.end(), "[table]");
    // Stepping past the marker needs a page that holds a table, so a test that clears the document
    // reads Lines() directly instead.
    return Texts(table + 1, all.end());
  }
  // Lines between the title and the table.
  Texts Head() {
    Texts all = Lines();
    auto table = std::find(all.begin(), all.end(), "[table]");
    // The title is always the first line of a drawn page and is left out here; tests compare it on
    // its own.
    return Texts(all.begin() + 1, table);
  }
  // The line counts blocks of the document, table included, and must name a text line: std::get
  // throws on a table, and at() throws when an index is out of range.
  const print::TextPiece& Piece(int line, int piece) {
    return std::get<print::TextLine>(Doc().Blocks().at(line)).pieces.at(piece);
  }
};

TEST_F(PreviewPageFrameTest, HeadLinesByReportGroup) {
  struct Case {
    int report;
    bool pageNumbers;
    Texts head;
  };
  // Report 43 takes its values from the grid, where Fill writes each cell as "row,column", so
  // "1,3" is row 1, column 3. Its right-hand values are padded to twenty places: "1,3" gets 17
  // blanks and the empty 施工措施 gets 20. The quota " 10001 " loses its outer blanks.
  const Case cases[] = {
      {1, true, {"<建设项目名称：某水库>单位：元"}},
      {3, true, {"<建设项目名称：某水库", "<编 制  范 围：枢纽工程>第1页  共2页   单位：元"}},
      {3, false, {"<建设项目名称：某水库", "<编 制  范 围：枢纽工程>单位：元"}},
      // This group prints its sheet number whatever 有页号 holds.
      {26, false, {"<建设项目名称：某水库", "<编 制  范 围：枢纽工程>第1页  共2页   "}},
      {52, true, {"<建设项目名称：某水库", "<编 制  范 围：资源1000>合同段：吨    "}},
      {43, true, {"", "<定  额  编  号：10001>施工措施：                    ",
                  "<项目名称及编号：1,0  1,1>定额单位：1,3" + std::string(17, ' '),
                  "<工  作  内  容：1,6>单    价：1,4" + std::string(17, ' ')}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.report);
    report.report = c.report;
    report.options.hasPageNumbers = c.pageNumbers;
    // Only report 52 shows this text: the leading number 999.6 is rounded to 1000, which gives
    // 资源1000 and the unit 吨 in the expected head.
    report.options.itemText = "999.6 钢筋";
    report.options.analysedQuota = " 10001 ";
    // The 46 rows are a caption row and 45 lines, too many for one page, which is where 共2页 comes
    // from.
    report.Fill(46, 8);
    Preview();
    EXPECT_EQ(Head(), c.head);
    EXPECT_EQ(Lines().front(), "|测试报表");
    // Closing the window makes the next case load a new one, so that its report number and options
    // take effect.
    Preview().Unload();
  }
}

// Values on the right are trimmed and then filled up to twenty bytes: "  10001 " becomes five
// characters and 15 blanks. A longer value is never cut, so the 23 digits of the price print whole
// with no blank after them.
TEST_F(PreviewPageFrameTest, UnitEstimateHeadPadsItsValuesToTwentyBytes) {
  report.report = 12;
  report.options.variant = " 3   变体估价表 ";
  report.Fill(40, 7);
  report.grid.SetTextMatrix(1, 0, "土方开挖");
  report.grid.SetTextMatrix(1, 1, "  10001 ");
  report.grid.SetTextMatrix(1, 2, " 挖装运卸 ");
  report.grid.SetTextMatrix(1, 3, "100m3");
  report.grid.SetTextMatrix(1, 4, "12345678901234567890123");
  report.grid.SetTextMatrix(1, 5, "1-1");
  Preview();
  EXPECT_EQ(Head(), (Texts{"", "", "<项目编号：1-1>定额编号：10001" + std::string(15, ' '),
                           "<项目名称：土方开挖>定额单位：100m3" + std::string(15, ' '),
                           "<工作内容：挖装运卸>单    价：12345678901234567890123"}));
}

// Report 42 reads other grid columns than report 12: the item number from column 0, the name from
// 1, the unit from 2, the price from 3 and the work content from 6. The quota number comes from
// the options, not the grid. The variant decides whether these lines are printed; with variant 7
// just the spacing line is left.
TEST_F(PreviewPageFrameTest, AnalysisHeadOfReport42ByVariant) {
  report.report = 42;
  report.Fill(40, 7);
  report.grid.SetTextMatrix(1, 1, "混凝土浇筑");  // 10 bytes
  report.options.analysedQuota = "40058";
  report.options.variant = "2   变体单价分析表";
  Preview();
  EXPECT_EQ(Head(), (Texts{"", "<项目编号：1,0>定额编号：40058" + std::string(15, ' '),
                           "<项目名称：混凝土浇筑>定额单位：1,2" + std::string(17, ' '),
                           "<工作内容：1,6>单    价：1,3" + std::string(17, ' ')}));
  Preview().Unload();
  report.options.variant = "7   其他";
  Preview();
  EXPECT_EQ(Head(), Texts{""});
}

TEST_F(PreviewPageFrameTest, FootByStyleAndDateChoice) {
  struct Case {
    const char* name;
    int report;
    bool formatTwo;
    int projectKind;  // 1 estimate, 3 bill of quantities
    std::string choice, compileDate;
    Texts foot;
  };
  // An A foot is one line with both signatures and the date, while a B foot puts each on a
  // right-aligned line of its own. A date-only choice cuts the compile date at its first blank
  // after trimming, so " 2008-5-1 10:00:00 " prints as 2008-5-1. B goes further and splits the
  // date at its separators: 2008/5/1 becomes 2008年5月1日. The current-date cases rely on the
  // fixture's clock standing at 1 May 2026, 9:05:07.
  const Case cases[] = {
      {"A current date", 3, true, 3, "打印当前日期", "", {"", "<编制：|复核：>日期：2026年5月1日    "}},
      {"A current date and time", 3, false, 3, "打印当前日期时间", "", {"", "<编制：|复核：>日期：2026年5月1日  9:05:07    "}},
      {"A compile date with a time", 1, false, 3, "打印编制日期", " 2008-5-1 10:00:00 ",
       {"", "<编制：|复核：>日期：2008-5-1  "}},
      // Without a blank the whole date is printed (and the sheet text with it).
      {"A compile date alone", 26, false, 3, "打印编制日期", "2008年5月1日",
       {"", "<编制：|复核：>日期：2008年5月1日  第1页 共2页  "}},
      {"A compile date and time", 1, false, 3, "打印编制日期时间", "2008-5-1 10:00", {"", "<编制：|复核：>日期：2008-5-1 10:00    "}},
      {"A no date", 26, false, 3, "不打印日期时间", "", {"", "<编制：|复核：>  第1页 共2页    "}},
      {"A unknown choice", 1, false, 3, "其他", "", {"", "<编制：|复核："}},
      // An estimate is signed by its compiler and reviewer whatever 格式二 says: 12表 and 附08 keep
      // the A foot with its date.
      {"A estimate 12表", 12, true, 1, "打印当前日期", "", {"", "<编制：|复核：>日期：2026年5月1日    "}},
      {"A estimate 附08", 28, true, 1, "不打印日期时间", "", {"", "<编制：|复核：>  第1页 共2页/双页    "}},
      {"B current date", 21, true, 3, "打印当前日期", "", {"", "", "> 编制：   ", "", ">复核：  ", "", ">2026年5月1日    "}},
      // Report 28's sheet of 45 lines has two pages.
      {"B compile date split", 28, true, 3, "打印编制日期", "2008/5/1 10:00",
       {"", "", "> 编制：   ", "", ">复核：  ", "", ">2008年5月1日    第1页 共2页/双页  "}},
      // A date of fewer than three pieces is printed whole.
      {"B compile date of two pieces", 12, true, 3, "打印编制日期", "2008-5 x",
       {"", "", "> 编制：   ", "", ">复核：  ", "", ">2008-5    "}},
      {"B no date", 54, true, 3, "不打印日期时间", "", {"", "", "> 编制：   ", "", ">复核：  ", ">    "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    report.report = c.report;
    // 附01 is drawn by its variant's layout: variant 2 prints the page frame's head and foot.
    report.options.variant = c.report == 21 ? "2   变体工程量清单" : "";
    report.options.footerFormatTwo = c.formatTwo;
    report.options.projectKind = c.projectKind;
    report.options.dateChoice = c.choice;
    report.compileDate = c.compileDate;
    // The blanks around this signature tell the styles apart: A trims them, while B keeps them and
    // adds two more, giving one blank before and three after. The second signature has none of its
    // own, so B ends it with two.
    report.options.signature1 = " 编制： ";
    report.options.signature2 = "复核：";
    Preview();
    Texts foot = Foot();
    EXPECT_EQ(foot, c.foot);
    Preview().Unload();
  }
}

TEST_F(PreviewPageFrameTest, FootSheetTextTellsTwoAndManyPages) {
  report.report = 28;
  report.options.dateChoice = "不打印日期时间";
  hyd::frmdyyl& p = Preview();
  // PageCount decides just the ending: nothing for 1, /双页 for 2 and /多页 for 3. The total in 共2页
  // does not follow it, and still reads 2 when PageCount is 1.
  for (auto [pages, text] : {std::pair{1, "  第1页 共2页    "}, {2, "  第1页 共2页/双页    "}, {3, "  第1页 共2页/多页    "}}) {
    // Bjztsz is called on an emptied document, so the last line can only be the foot it has just
    // written and not the one from loading.
    p.vp.Doc().Clear();
    p.PageCount = pages;
    p.Bjztsz();
    EXPECT_EQ(Lines().back(), std::string("<编制：|复核：>") + text);
  }
}

TEST_F(PreviewPageFrameTest, NoFootWithoutTheFooterOption) {
  report.options.hasFooter = false;
  Preview();
  // With the option off the spacing line goes too, which is why the table itself must be the last
  // entry.
  EXPECT_EQ(Lines().back(), "[table]");
}

TEST_F(PreviewPageFrameTest, FontSizesFollowThePaperAndTheBodySize) {
  struct Case {
    int report;
    bool a4, a3;
    std::string body;
    // A zero means that no size of its own is expected: a zero title falls back to the body size,
    // and a zero head to whatever the title has. The last case therefore expects 9 for title and
    // head, but 8 for the foot.
    double title, head, foot;
  };
  const Case cases[] = {
      {3, true, false, "7", 16, 7.5, 7.5},  {3, true, false, "9", 16, 8, 8},  {1, true, false, "7", 18, 7, 7.5},
      {21, true, false, "9", 18, 9, 10},    {3, false, true, "12", 22, 10, 10}, {3, false, true, "9", 22, 9.5, 9.5},
      // Neither paper: the title keeps its size for the listed reports, head and foot theirs.
      {3, false, false, "9", 0, 0, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.report) + " " + c.body);
    report.report = c.report;
    report.options.variant = c.report == 21 ? "2   变体工程量清单" : "";
    report.options.paperA4 = c.a4;
    report.options.paperA3 = c.a3;
    report.options.bodyFontSize = c.body;
    report.options.hasPageNumbers = false;
    report.options.dateChoice = "不打印日期时间";
    Preview();
    const double loadSize = vb::Val(c.body);
    EXPECT_EQ(Piece(0, 0).font.size, c.title ? c.title : loadSize);
    const Texts all = Lines();
    // The index found in Lines() is used on the document's blocks, which works as long as each
    // block gives exactly one line. For report 3 the title is 0, the head lines are 1 and 2 and
    // the table is 3, so headLast is 2.
    const int headLast = static_cast<int>(std::find(all.begin(), all.end(), "[table]") - all.begin()) - 1;
    EXPECT_EQ(Piece(headLast, 0).font.size, c.head ? c.head : (c.title ? c.title : loadSize));
    EXPECT_EQ(Piece(headLast, 0).font.name, "宋体");
    EXPECT_FALSE(Piece(headLast, 0).font.bold);
    EXPECT_EQ(Piece(static_cast<int>(all.size()) - 1, 0).font.size, c.foot);
    Preview().Unload();
  }
}

TEST_F(PreviewPageFrameTest, TitleFontFromTheReportWindowAndBodyFontInEveryCell) {
  report.options.titleFontName = "隶书";
  report.options.titleBold = true;
  report.options.titleItalic = true;
  report.options.bodyFontName = "楷体_GB2312";
  report.options.bodyFontSize = "11";
  Preview();
  const print::TextPiece& title = Piece(0, 0);
  EXPECT_EQ(title.font.name, "隶书");
  EXPECT_TRUE(title.font.bold);
  EXPECT_TRUE(title.font.italic);
  EXPECT_EQ(title.align, print::kAlignCenter);
  for (const print::Block& block : Doc().Blocks())
    if (auto* table = std::get_if<print::Table>(&block)) {
      // Row 31, column 6 is the far corner of a full sheet, a header and 30 lines, so the font
      // must have reached the whole table and not just its first cells.
      EXPECT_EQ(table->At(31, 6).font.name, "楷体_GB2312");
      EXPECT_EQ(table->At(31, 6).font.size, 11);
      EXPECT_EQ(table->At(1, 1).font.size, 11);  // the header takes the body size on A4
    }
}

TEST_F(PreviewPageFrameTest, BodyFontBeforeTheTableCountsFailsWithItsMessage) {
  hyd::frmdyyl& p = Preview();
  // Without a table there are no cells to set, so Bttisz fails. It handles the failure itself and
  // shows one message, whose answer has to be queued before the call.
  p.vp.Doc().Clear();
  host.AnswerMsgBox(ui::kAnswerOk);
  p.Bttisz();
  ASSERT_EQ(host.Prompts().size(), 1u);
  EXPECT_EQ(host.Prompts()[0].text, "在进行表体字体设置出错，请您检查后再试");
  EXPECT_EQ(host.Prompts()[0].title, "出错提示");
}

}  // namespace
