// The workbooks of 到Excel for the estimate tables of the sample estimate 示例概算.qpj, opened and
// calculated: each written workbook read back with openpyxl (tests/platform/xlsx/dump_xlsx.py)
// against a small golden description, golden/workbook-NN.txt. A description line must be a line
// of the dump; a line starting with "!" names the start of a line the dump must not have.
//
// How the descriptions were worked out: the merges, widths, title range, title rows, page set-up,
// borders and labels are each layout's values as listed for its table (widths in whole
// characters, as the reader gives them: 9.5 reads 9); the cells and their number formats are the
// report grid's golden file (golden/sample_NN.txt) moved by the layout's offset: grid cell (r, c)
// in worksheet row r + the row offset, column c + 1, a number with decimals showing as many as its
// text (16798.13 → "0.00"). The title font is the report window's default 宋体 (not bold: Check1
// is not ticked), the head lines those of the report window's head boxes for the table's group,
// the foot the report window's 编制 / 复核 texts, shown in 10-point type.
#include <gtest/gtest.h>
#include <gmock/gmock.h>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/text/TextFile.h"
#include "reports/WorkbookFixture.h"
#include "reports/excel/EstimateWorkbook.h"
#include "reports/tables/TableFrame.h"
#include "reports/window/ReportWindows.h"
#include "support/WorkbookDump.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

class EstimateWorkbookTest : public test::SampleWorkbookFixture {};

TEST_F(EstimateWorkbookTest, EachEstimateTableInItsOwnLayout) {
  const struct {
    const char* title;
    const char* golden;
  } cases[] = {
      {"01表  总概（预）算表", "workbook-01"},
      {"02表  人工、主要材料、机械台班数量汇总表", "workbook-02"},
      {"03表  建筑安装工程费计算表", "workbook-03"},
      {"04表  措施费及间接费综合费率计算表", "workbook-04"},
      {"05表  建筑工程概算表", "workbook-05"},
      {"06表  设备及安装工程概算表", "workbook-06"},
      {"07表  人工、材料、机械单价汇总表", "workbook-07"},
      {"08表  临时工程概算表", "workbook-08"},
      {"09表  独立费用概算表", "workbook-09"},
      {"10表  淹没或场地征用概算表", "workbook-10"},
      {"11表  机械台班单价计算表", "workbook-11"},
      {"13表  材料预算单价计算表", "workbook-13"},
      {"附11  综合费率计算表", "workbook-A11"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    host.ClearPrompts();
    hyd::frmdywj& w = Choose(c.title);
    ExpectDescription(ExportedWorkbook(w), c.golden);
    EXPECT_TRUE(host.Prompts().empty()) << host.Prompts().front().text;
  }
}

// The title, head and foot go out as the report window holds them when the button is pressed:
// the boxes as edited, the font name trimmed, bold when ticked; no foot when 有页脚 is not ticked.
// The window's paper and margins do not matter: A4, 60/40/0/20 points.
TEST_F(EstimateWorkbookTest, TheWindowsTitleHeadAndFootAsEdited) {
  hyd::frmdywj& w = Choose("05表  建筑工程概算表");
  w.Text7.SetText("  我的概算表 ");
  w.Combo4.SetText(" 宋体 ");
  w.Check1.SetValue(ui::kChecked);
  w.Text12(1).SetText("改过的工程");
  w.Check15.SetValue(ui::kUnchecked);
  w.Option15.SetValue(true);  // A3
  w.Text3.SetText("2000");
  const std::vector<std::string> dump = ExportedWorkbook(w);
  EXPECT_THAT(dump, Contains("cell A1 str   我的概算表 "));
  EXPECT_THAT(dump, Contains("look A1 宋体 20.0 True False False center center None None None None"));
  EXPECT_THAT(dump, Contains("cell A3 str 建设项目名称：改过的工程"));  // group B: boxes 0 and 1 in row 3
  EXPECT_THAT(dump, Contains("footer None | None | None"));
  EXPECT_THAT(dump, Contains("page portrait 9"));
  EXPECT_THAT(dump, Contains("margins 60 40 0 20"));
  EXPECT_TRUE(host.Prompts().empty());
}

// A failure half-way (here a caption of grid row 0 in a column the grid no longer has) shows the
// export's message, and the workbook is still written and opened as far as it got.
TEST_F(EstimateWorkbookTest, AFailureShowsTheMessageAndKeepsWhatWasWritten) {
  hyd::frmdywj& w = Choose("04表  措施费及间接费综合费率计算表");
  w.VSFlexGrid1.SetCols(3);
  host.ClearPrompts();
  host.AnswerMsgBox(ui::kAnswerOk);
  const std::vector<std::string> dump = ExportedWorkbook(w);
  ASSERT_EQ(host.Prompts().size(), 1u);
  EXPECT_EQ(host.Prompts()[0].text, "打印到EXCEL出错，因EXCEL版本问题或打印机未安装。");
  EXPECT_EQ(host.Prompts()[0].title, "信息提示");
  EXPECT_EQ(host.Prompts()[0].icon, ui::kInformation);
  EXPECT_THAT(dump, Contains("cell B9 str 一类混凝土工程"));  // copied before the failure
  EXPECT_THAT(dump, Not(Contains(StartsWith("cell A1 "))));  // the title comes after it
}

class UnitEstimateWorkbookTest : public EstimateWorkbookTest {
 protected:
  static constexpr const char* kQuestion =
      "本表格共有：3页；输出本页请按是，全部输出请按否（最大250页）。\r\n全部导出到Excel较慢，请等待。";

  hyd::frmdywj& Choose12(const std::string& format) {
    hyd::frmdywj& w = Choose("12表  单位估价表");
    w.Combo1.SetText(format);
    w.Combo1_Click();
    host.ClearPrompts();
    return w;
  }
};

// The sample's three unit estimate sheets: the question and its three answers.
TEST_F(UnitEstimateWorkbookTest, TheSheetOnScreenOrEverySheet) {
  hyd::frmdywj& w = Choose12("0   默认估价表");
  ASSERT_EQ(w.Combo9.ListCount(), 3);

  const std::size_t opened = host.ShellOpened().size();
  host.AnswerMsgBox(ui::kAnswerCancel);
  w.Command6.UserClick();
  ASSERT_EQ(host.Prompts().size(), 1u);
  EXPECT_EQ(host.Prompts()[0].text, kQuestion);
  EXPECT_EQ(host.Prompts()[0].buttons, ui::kYesNoCancel);
  EXPECT_EQ(host.Prompts()[0].icon, ui::kInformation);
  EXPECT_EQ(host.Prompts()[0].title, "问题提示");
  EXPECT_EQ(host.ShellOpened().size(), opened);  // Cancel writes nothing

  // Yes on sheet 3: the new workbook's own worksheet, named "3", the window untouched.
  w.Combo9.SetText(w.Combo9.List(2));
  const std::string third = w.VSFlexGrid1.TextMatrix(1, 5);
  host.ClearPrompts();
  host.AnswerMsgBox(ui::kAnswerYes);
  std::vector<std::string> dump = ExportedWorkbook(w);
  EXPECT_EQ(Sheets(dump), (std::vector<std::string>{"3"}));
  EXPECT_THAT(dump, Contains("active 3"));
  EXPECT_THAT(dump, Contains("cell D4 str " + third));
  EXPECT_EQ(w.Combo9.Text(), w.Combo9.List(2));

  // No: every sheet, each built again for its item; the window ends on the last one.
  w.Combo9.SetText(w.Combo9.List(0));
  host.ClearPrompts();
  host.AnswerMsgBox(ui::kAnswerNo);
  dump = ExportedWorkbook(w);
  EXPECT_EQ(Sheets(dump), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_THAT(dump, Contains("cell D4 str " + third));
  EXPECT_EQ(w.Combo9.Text(), w.Combo9.List(2));
  EXPECT_EQ(host.Prompts().size(), 1u);
}

// Sheet 1 of the sample in the default layout and in the seven-column one.
TEST_F(UnitEstimateWorkbookTest, SheetLayoutsOfTheVariants) {
  const struct {
    const char* format;
    const char* golden;
  } cases[] = {{"0   默认估价表", "workbook-12_0"}, {"1   变体估价表", "workbook-12_1"}, {"2   变体估价表", "workbook-12_2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    hyd::frmdywj& w = Choose12(c.format);
    host.AnswerMsgBox(ui::kAnswerYes);
    ExpectDescription(ExportedWorkbook(w), c.golden);
  }
}

// The number of sheets decides the question: one sheet goes out without it; of more than 250,
// the first 250 go out. A stand-in sheet builder writes the item's number into the header values.
TEST_F(UnitEstimateWorkbookTest, OneSheetWithoutAQuestionAndAtMost250) {
  auto& builders = Program().Module<hyd::ReportWindows>().Builders;
  hyd::ReportBuilder b = *builders.Find(12);
  auto items = std::make_shared<int>(1);
  b.Build = [items](hyd::frmdywj& w) {
    w.Combo9.Clear();
    for (int i = 1; i <= *items; ++i) w.Combo9.AddItem("项" + std::to_string(i));
    w.SetSheetLabels(1, static_cast<int16_t>(*items));
    w.Combo9.SetText(w.Combo9.List(0));  // builds the first sheet, as table 12's own builder does
  };
  b.BuildItemSheet = [](hyd::frmdywj& w) {
    w.VSFlexGrid1.SetRows(3);
    w.VSFlexGrid1.SetCols(6);
    w.VSFlexGrid1.SetTextMatrix(1, 5, w.Combo9.Text());
    w.VSFlexGrid1.SetTextMatrix(2, 0, "1)人工");
  };
  builders.Register(12, b);
  const struct {
    int items;
    bool asked;
    std::vector<std::string> first, last;  // the first and last sheets of the workbook
  } cases[] = {
      {1, false, {"1"}, {}},
      {300, true, {"1", "2"}, {"249", "250"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.items);
    *items = c.items;
    hyd::frmdywj& w = Choose12("0   默认估价表");
    if (c.asked) host.AnswerMsgBox(ui::kAnswerNo);
    const std::vector<std::string> dump = ExportedWorkbook(w);
    EXPECT_EQ(host.Prompts().size(), c.asked ? 1u : 0u);
    const std::vector<std::string> sheets = Sheets(dump);
    ASSERT_GE(sheets.size(), c.first.size() + c.last.size());
    EXPECT_EQ(std::vector<std::string>(sheets.begin(), sheets.begin() + c.first.size()), c.first);
    EXPECT_EQ(std::vector<std::string>(sheets.end() - c.last.size(), sheets.end()), c.last);
    EXPECT_EQ(sheets.size(), c.asked ? 250u : 1u);
    EXPECT_THAT(dump, Contains("cell D4 str 项1"));
    if (c.asked) {
      EXPECT_THAT(dump, Contains("cell D4 str 项250"));
      EXPECT_THAT(dump, Not(Contains("cell D4 str 项251")));
      EXPECT_EQ(w.Combo9.Text(), "项250");
    }
  }
}

// A sheet that fails to build ends the walk: the sheets before it are written, and its number is
// never given to the sheet of another item. The sheets of the walk keep the new workbook's names
// (each added before the last, the workbook's own one last), the one for page 1 renamed.
TEST_F(UnitEstimateWorkbookTest, ASheetThatFailsToBuildEndsTheExport) {
  auto& builders = Program().Module<hyd::ReportWindows>().Builders;
  hyd::ReportBuilder b = *builders.Find(12);
  auto real = b.BuildItemSheet;
  b.BuildItemSheet = [real](hyd::frmdywj& w) {
    if (w.Combo9.Text() == w.Combo9.List(1))
      hyd::tables::RunTrapped(w, "在写入12表  单位估算表时出错，请再试试。", "信息提示",
                              [] { throw std::runtime_error("broken"); });
    else real(w);
  };
  builders.Register(12, b);
  hyd::frmdywj& w = Choose12("0   默认估价表");
  for (int answer : {ui::kAnswerNo, ui::kAnswerOk, ui::kAnswerOk}) host.AnswerMsgBox(answer);
  const std::vector<std::string> dump = ExportedWorkbook(w);
  EXPECT_EQ(Sheets(dump), (std::vector<std::string>{"1", "Sheet2", "Sheet1"}));
  EXPECT_EQ(host.PromptTexts(), (std::vector<std::string>{kQuestion, "在写入12表  单位估算表时出错，请再试试。",
                                                          "打印到EXCEL出错，因EXCEL版本问题或打印机未安装。"}));
}

}  // namespace
