// The table-driven page layout that the fixed-column tables share: the described columns, rows a
// sheet and header, with the report window's shading, bold, paper scale and grid-line choice.
#include "PreviewFixture.h"

#include "reports/preview/SheetTableLayout.h"

namespace {

using print::TableSetting;

class PreviewSheetTableTest : public test::PreviewFixture {
 protected:
  PreviewSheetTableTest() {
    shape.columns = {{900, "编号", print::kAlignCenter}, {4000, "项  目  名  称", print::kAlignLeft},
                    {1300, "合  价", print::kAlignRight}};
    shape.headerSizeOnA4 = 8;
    shape.errorText = "预览表格05表时发生错误";
    layouts.Register(5, std::make_shared<hyd::SheetTableLayout>(shape));
    report.report = 5;
    report.Fill(46, 3);
    report.options.bodyFontSize = "9";
  }
  const print::Table& Table() {
    for (const print::Block& block : Doc().Blocks())
      if (auto* t = std::get_if<print::Table>(&block)) return *t;
    throw std::logic_error("no table");
  }
  hyd::SheetTableSpec shape;
};

TEST_F(PreviewSheetTableTest, DrawsTheDescribedColumnsAndTheSheetsRows) {
  report.sheet = 2;
  report.options.headerShade = true;
  report.options.headerShadeColor = "12632256";
  report.options.headerBold = true;
  Preview();
  const print::Table& t = Table();
  ASSERT_EQ(t.Rows(), 31);
  ASSERT_EQ(t.Cols(), 3);
  EXPECT_EQ(t.At(1, 2).text, "项  目  名  称");
  EXPECT_EQ(t.At(1, 1).backColor, 12632256);
  EXPECT_TRUE(t.At(1, 3).font.bold);
  EXPECT_FALSE(t.At(2, 3).font.bold);
  EXPECT_EQ(t.At(1, 1).font.size, 8);  // the header's own size on A4
  EXPECT_EQ(t.At(2, 1).font.size, 9);
  EXPECT_EQ(t.ColWidth(2), 4000);
  EXPECT_EQ(t.RowHeight(31), 420);
  EXPECT_EQ(t.At(2, 1).align, print::kAlignCenter);
  EXPECT_EQ(t.At(2, 3).align, print::kAlignRight);
  EXPECT_EQ(t.At(3, 1).valign, print::kVAlignCenter);  // as many rows as columns are centred
  EXPECT_EQ(t.At(4, 1).valign, print::kVAlignTop);
  EXPECT_EQ(t.At(2, 1).text, "31,0");
  EXPECT_EQ(t.At(16, 3).text, "45,2");
  EXPECT_EQ(t.At(17, 1).text, "");
  EXPECT_EQ(Preview().Text1.Text(), "2");
  EXPECT_EQ(Doc().Orientation(), print::kPortrait);
}

TEST_F(PreviewSheetTableTest, A3ScalesEveryWidthAndHeightAndTakesTheBodySizeInTheHeader) {
  report.options.paperA4 = false;
  report.options.paperA3 = true;
  Preview();
  const print::Table& t = Table();
  EXPECT_DOUBLE_EQ(*t.ColWidth(2), 4000 * 1.4142);
  EXPECT_DOUBLE_EQ(*t.RowHeight(1), 420 * 1.4142);
  EXPECT_EQ(t.At(1, 1).font.size, 9);
}

TEST_F(PreviewSheetTableTest, HeaderAndColumnRulesChoiceDropsTheBodysRowRules) {
  report.options.tableFormIndex = 10;
  Preview();
  const print::Table& t = Table();
  EXPECT_FALSE(t.At(2, 1).noBorder);
  EXPECT_TRUE(t.At(3, 1).noBorder);
  EXPECT_TRUE(t.At(31, 3).noBorder);
}

TEST_F(PreviewSheetTableTest, SheetsBeyondTheGridOrBelowOneShowAnEmptyTable) {
  for (int sheet : {-1, 5}) {
    SCOPED_TRACE(sheet);
    report.sheet = sheet;
    Preview();
    EXPECT_EQ(Table().At(2, 1).text, "");
    EXPECT_EQ(Table().Rows(), 31);
    Preview().Unload();
  }
}

TEST_F(PreviewSheetTableTest, AFailureShowsTheLayoutsMessageAndKeepsWhatWasDrawn) {
  shape.columns.clear();  // no columns: the table cannot be set up
  layouts.Register(5, std::make_shared<hyd::SheetTableLayout>(shape));
  host.AnswerMsgBox(ui::kAnswerOk);
  host.AnswerMsgBox(ui::kAnswerOk);
  Preview();
  // The body font fails first with its own message, and the layout goes on to its own failure.
  EXPECT_EQ(host.PromptTexts(), (std::vector<std::string>{"在进行表体字体设置出错，请您检查后再试",
                                                          "预览表格05表时发生错误\r\n请稍后试试"}));
  EXPECT_EQ(host.Prompts()[1].title, "问题提示");
  EXPECT_EQ(Lines().front(), "|测试报表");
}

}  // namespace
