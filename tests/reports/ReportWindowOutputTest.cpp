/*
 * Checks what leaves the report window: clipboard text, preview, printing, batch printing, and the
 * notices shown before the first output after a calculation. Preview and print are replaced by
 * registered commands that record their calls, so the tests see which command ran, in what order
 * and for which report. Message answers are queued on the host before the click that needs them.
 * The notices are driven by flags and row lists in the calculation state, which an output reads
 * and then clears. Other tests cover the selection sum, sheet tracking by row, the date choice and
 * the batch list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ReportWindowFixture.h"
#include "calc/Calculation.h"
#include "reports/window/ReportClipboard.h"

namespace {

class ReportWindowOutput : public test::ReportWindowFixture {};

TEST_F(ReportWindowOutput, ClipboardTextOfASmallReport) {
  // The last row is three empty cells; it must still appear in the clipboard text.
  RegisterTable(5, "建筑工程概算表", {"编号|名称|合价", "1|土方|12.5", "||"});
  hyd::frmdywj& w = Open();
  w.Combo11.SetText("05表  建筑工程概算表");
  w.Combo11_Click();
  host.AnswerMsgBox("表格中数据已复制到剪切板，您可粘贴到其他程序中。", ui::kAnswerOk);
  w.Command4.UserClick();
  // The title comes first, then one line per grid row. Cells are separated by a backslash and
  // lines end in CR LF, so the empty row becomes two backslashes.
  EXPECT_EQ(host.Clipboard(), "建筑工程概算表\r\n编号\\名称\\合价\r\n1\\土方\\12.5\r\n\\\\\r\n");
  EXPECT_EQ(host.Prompts().back().title, "问题提示");
}

TEST_F(ReportWindowOutput, ClipboardLeavesOutTheBuildersWorkingColumns) {
  // A grid of its own is enough here, as the text function takes the grid, the title and the
  // dropped columns as arguments. Each cell holds its row and column digit: "10" is row 1, column
  // 0.
  grid::Grid g;
  g.SetRows(2);
  g.SetCols(4);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 4; ++c) g.SetTextMatrix(r, c, std::to_string(r) + std::to_string(c));
  // The columns are dropped from the right: two of the four for tables 3 and 21, one for table 52,
  // none for table 5.
  const struct {
    int16_t report;
    const char* text;
  } cases[] = {
      {3, "T\r\n00\\01\r\n10\\11\r\n"},  // 03表: the page's sums and the quota-row mark
      {21, "T\r\n00\\01\r\n10\\11\r\n"},
      {52, "T\r\n00\\01\\02\r\n10\\11\\12\r\n"},
      {5, "T\r\n00\\01\\02\\03\r\n10\\11\\12\\13\r\n"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(hyd::ReportClipboardText(g, "T", hyd::ClipboardDroppedColumns(c.report)), c.text) << c.report;
}

TEST_F(ReportWindowOutput, PreviewAndPrintRunThePreviewsCommands) {
  RegisterTable(3, "t", {"a"});
  std::vector<std::string> ran;
  Program().Commands.Register("frmdyyl", [&] { ran.push_back("preview"); });
  Program().Commands.Register("frmdyyl.Print", [&] { ran.push_back("print"); });
  Program().Commands.Register("frmdyyl.PrintSheet", [&] { ran.push_back("sheet"); });
  hyd::frmdywj& w = Open();
  // The buttons have to be enabled before the simulated clicks mean anything, so a disabled one
  // ends the test here.
  ASSERT_TRUE(w.Command3.Enabled());
  ASSERT_TRUE(w.Command2.Enabled());
  ASSERT_TRUE(w.Command5.Enabled());
  w.Command3.UserClick();
  w.Command2.UserClick();
  w.SSTab1.UserSelectTab(1);  // 打印本页 takes the place of 打印
  w.Command5.UserClick();
  EXPECT_EQ(ran, (std::vector<std::string>{"preview", "print", "sheet"}));
  // Registered under the same name, this takes over from the recording command. The exception must
  // not leave the click handler; it is turned into the message queued below.
  Program().Commands.Register("frmdyyl", [] { throw std::runtime_error("no report"); });
  host.AnswerMsgBox("在打印预览时发生错误，请重新试试。", ui::kAnswerOk);
  w.Command3.UserClick();
}

TEST_F(ReportWindowOutput, SelectionSumReadsFormattedFigures) {
  RegisterTable(5, "t", {"h|h", "1.5|2", "|1,200", "合计|x"});
  hyd::frmdywj& w = Open();
  w.Combo11.SetText("05表  建筑工程概算表");
  w.Combo11_Click();
  // Rows 1 and 2, columns 0 and 1: 1.5 + 2 + an empty cell + 1,200 = 1203.5. The empty cell counts
  // as zero and the thousands comma is read past.
  w.VSFlexGrid1.Select(1, 0, 2, 1);
  int32_t r1 = 1, c1 = 1, r2 = 1, c2 = 1;
  w.GetSelection2(r1, c1, r2, c2);
  EXPECT_EQ(w.Label11.Caption(), "求和=1203.5");
  EXPECT_EQ(r1, 1);
  EXPECT_EQ(c2, 1);
  // A cell with plain text adds nothing, so the sum is 0 and no error is raised.
  w.VSFlexGrid1.Select(3, 0, 3, 0);
  w.GetSelection2(r1, c1, r2, c2);
  EXPECT_EQ(w.Label11.Caption(), "求和=0");
}

TEST_F(ReportWindowOutput, ClickFollowsTheSheetAndSwitchesEditingOn) {
  std::vector<std::string> rows{"header"};
  // Seventy body rows under one header row give three sheets.
  for (int i = 1; i <= 70; ++i) rows.push_back(std::to_string(i));
  RegisterTable(3, "t", rows);
  hyd::frmdywj& w = Open();
  EXPECT_EQ(Report().SheetCount, 3);
  EXPECT_EQ(w.Label3.Caption(), "共 3 页");
  EXPECT_EQ(w.VSFlexGrid1.Editable(), 0);
  w.SSTab1.UserSelectTab(1);
  // Row 33 lies on the second sheet. The click updates the sheet number and its label, and also
  // makes the grid editable, which it was not after opening.
  w.VSFlexGrid1.UserClick(33, 0);
  EXPECT_EQ(Report().CurrentSheetNo, 2);
  EXPECT_EQ(w.Label1.Caption(), "第 2页  共 3页");
  EXPECT_EQ(w.VSFlexGrid1.Editable(), 1);
  EXPECT_EQ(w.VSFlexGrid1.ToolTipText(), "可以编辑本表格");
  w.VSFlexGrid1.SetRow(65);  // a keyboard move follows as well
  EXPECT_EQ(Report().CurrentSheetNo, 3);
}

TEST_F(ReportWindowOutput, BatchPrintCollatesTheTickedReports) {
  RegisterTable(5, "a", {"a"});
  RegisterTable(9, "c", {"c"});
  RegisterTable(3, "t", {"t"});
  // Registered, but with no build function, so the report can be ticked yet has nothing to print.
  Builders().Register(10, {});
  std::vector<int16_t> printed;
  Program().Commands.Register("frmdyyl.Print", [&] { printed.push_back(Report().CurrentReportNo); });
  hyd::frmdywj& w = Open();
  w.List2.SetSelected(2, true);  // 05表
  w.List2.SetSelected(5, true);  // 09表
  w.List2.SetSelected(6, true);  // 10表: no builder, not printed
  // A half rounds to the even whole number, so 2.5 gives 2 sets, not 3.
  w.Text13.SetText("2.5");       // halves go to the even neighbour: two sets
  w.Command12.UserClick();
  // Whole sets follow one another, 5 9 and again 5 9, not each report twice in a row. Table 10 is
  // passed over without a message.
  EXPECT_EQ(printed, (std::vector<int16_t>{5, 9, 5, 9}));
  EXPECT_TRUE(host.Prompts().empty());
}

// After a calculation that priced rows without part of their cost, the first preview, print, 连打
// or workbook says so once, with the first rows, and goes on; a later output asks nothing.
TEST_F(ReportWindowOutput, TheFirstOutputAfterAnIncompleteCalculationSaysSo) {
  RegisterTable(3, "t", {"t"});
  RegisterTable(5, "a", {"a"});
  int outputs = 0;
  // One shared counter is enough: the test asks only whether some output followed the notice, not
  // which.
  for (const char* command : {"frmdyyl", "frmdyyl.Print", "frmdyyl.PrintSheet"})
    Program().Commands.Register(command, [&] { ++outputs; });
  hyd::calc::CalculationState& state = Program().Module<hyd::calc::CalculationState>();
  // Puts the state where a calculation with `rows` incomplete rows would leave it. The count is
  // the full number, but at most ten lines are listed, so incomplete(12) gives count 12 and ten
  // lines.
  const auto incomplete = [&](std::size_t rows) {
    state.IncompleteNoticeDue = true;
    state.IncompleteRowCount = rows;
    state.IncompleteRowLines.clear();
    for (std::size_t i = 1; i <= rows && i <= 10; ++i)
      state.IncompleteRowLines.push_back("行" + std::to_string(i) + "  第" + std::to_string(i) + "行  定额40002");
  };
  hyd::frmdywj& w = Open();
  const std::string head = "本工程有2行定额计价不全（见计算信息），表中其单价不含未计价的工料机。";
  const std::vector<std::function<void()>> routes = {
      [&] { w.Command3.UserClick(); },  // 预览
      [&] { w.Command2.UserClick(); },  // 打印
      [&] {                             // 连打 of two tables: one notice
        w.List2.SetSelected(1, true);  // 03表
        w.List2.SetSelected(2, true);  // 05表
        w.Command12.UserClick();
      },
  };
  for (const auto& route : routes) {
    // Raised again for every route, because the route before has used the notice up.
    incomplete(2);
    host.ClearPrompts();
    host.AnswerMsgBox(head + "\r\n  行1  第1行  定额40002\r\n  行2  第2行  定额40002", ui::kAnswerOk);
    const int before = outputs;
    route();
    EXPECT_EQ(host.Prompts().size(), 1u);
    EXPECT_EQ(host.Prompts().front().title, "问题提示");
    EXPECT_GT(outputs, before);  // and goes on
    // The same output a second time: the prompt count stays 1, as the first run took the notice
    // down.
    route();
    EXPECT_EQ(host.Prompts().size(), 1u);
  }
  // More than ten rows: the first ten, then the count.
  incomplete(12);
  host.ClearPrompts();
  // Any text is accepted here; its start and end are checked afterwards.
  host.AnswerMsgBox(ui::kAnswerOk);
  w.Command3.UserClick();
  ASSERT_EQ(host.Prompts().size(), 1u);
  EXPECT_TRUE(host.Prompts().front().text.starts_with("本工程有12行定额计价不全"));
  EXPECT_TRUE(host.Prompts().front().text.ends_with("\r\n  行10  第10行  定额40002\r\n  ……共12行"));
  EXPECT_FALSE(state.IncompleteNoticeDue);

  // Fee classes without rates are named too, alone or after the rows.
  const std::string classes = "本工程有1个费率号未设费率（见计算信息），表中其定额行的措施费、间接费按零计算。"
                              "\r\n  费率号10（三类土石方工程）未设费率";
  // With 0 rows the notice is still due but the part about rows is left out, and only the fee
  // class text remains. With 2 rows both parts appear, separated by an empty line.
  for (std::size_t rows : {0u, 2u}) {
    incomplete(rows);
    state.UnsetFeeClassLines = {"费率号10（三类土石方工程）未设费率"};
    host.ClearPrompts();
    host.AnswerMsgBox(ui::kAnswerOk);
    w.Command3.UserClick();
    ASSERT_EQ(host.Prompts().size(), 1u);
    EXPECT_EQ(host.Prompts().front().text,
              rows == 0 ? classes : head + "\r\n  行1  第1行  定额40002\r\n  行2  第2行  定额40002\r\n\r\n" + classes);
  }
  // Without this the fee class part would also turn up in the messages compared below.
  state.UnsetFeeClassLines.clear();

  // Figures that lost their cents are said as well, alone or after the incomplete rows.
  const std::string inexact = "本工程有1行的金额超出计算精度（见计算信息），表中这些金额的分位不准确。\r\n  合计  第9行";
  // The first pass leaves the earlier row count and lines in the state. They must not show,
  // because the notice flag for them is already down.
  for (const bool alsoIncomplete : {false, true}) {
    if (alsoIncomplete) incomplete(1);
    state.InexactNoticeDue = true;
    state.InexactRowCount = 1;
    state.InexactRowLines = {"合计  第9行"};
    host.ClearPrompts();
    host.AnswerMsgBox(alsoIncomplete ? "本工程有1行定额计价不全（见计算信息），表中其单价不含未计价的工料机。"
                                       "\r\n  行1  第1行  定额40002\r\n\r\n" + inexact
                                     : inexact,
                      ui::kAnswerOk);
    w.Command3.UserClick();
    // The second click must ask nothing, so the count stays at 1.
    w.Command3.UserClick();
    EXPECT_EQ(host.Prompts().size(), 1u);
    EXPECT_FALSE(state.InexactNoticeDue);
  }
}

// The page foot and the cover print the compile date of 工程属性 when the project has one; a
// project without one prints the day of printing.
TEST_F(ReportWindowOutput, TheDateChoiceFollowsTheProjectsCompileDate) {
  RegisterTable(3, "t", {"t"});
  // Set before Open(), as the date choice is made while the window loads.
  Pub().ProjectRecords.ProjectProperties.CompileDate = "2025-3-2 10:20:00";
  EXPECT_EQ(Open().Combo10.Text(), "打印编制日期");
}

TEST_F(ReportWindowOutput, WithoutACompileDateTheDayOfPrinting) {
  RegisterTable(3, "t", {"t"});
  // A single blank, not an empty string: a date of spaces counts as no date.
  Pub().ProjectRecords.ProjectProperties.CompileDate = " ";
  EXPECT_EQ(Open().Combo10.Text(), "打印当前日期");
}

TEST_F(ReportWindowOutput, SelectAllBuildsNothingAndClearResetsTheCopies) {
  RegisterTable(3, "t", {"t"});
  RegisterTable(5, "a", {"a"});
  hyd::frmdywj& w = Open();
  w.Command14.UserClick();
  for (int i = 0; i < w.List2.ListCount(); ++i) EXPECT_TRUE(w.List2.Selected(i));
  // Ticking is not choosing: table 05 was never built and the window stays on table 03. Otherwise
  // this button would build every report in the list.
  EXPECT_EQ(Builds(5), 0);
  EXPECT_EQ(Report().CurrentReportNo, 3);
  w.Text13.SetText("4");
  w.Command13.UserClick();
  for (int i = 0; i < w.List2.ListCount(); ++i) EXPECT_FALSE(w.List2.Selected(i));
  EXPECT_EQ(w.Text13.Text(), "1");
  // Unlike SetSelected, which only ticks, a user click on entry 2 makes 05表 the current report.
  w.List2.UserClickItem(2);  // a click on an entry builds that report
  EXPECT_EQ(Report().CurrentReportNo, 5);
}

}  // namespace
