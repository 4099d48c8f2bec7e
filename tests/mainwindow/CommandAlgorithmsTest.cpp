// The commands whose steps are the main window's own: reports, total price adjustment, the
// 删除行 and 输入法 buttons, the quota adjustment's gate, other costs, adding items and quotas.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandsFixture.h"
#include "worksheet/WorksheetWindowState.h"

namespace {

using hyd::DisplaySettings;
using hyd::ProjectState;

using Strings = std::vector<std::string>;

// Runs the main window's command handlers with the procedures and windows they lead to replaced by
// recorders. `ran` collects the names in call order, so comparing the whole list checks both which
// steps ran and their sequence.
class CommandAlgorithms : public test::CommandsFixture {
 protected:
  void SetUp() override {
    StartWith({"Subasxbh", "Gcxmjs", "GcxmjsUnlessCurrent", "frmdywj", "frmzjtz", "shchh", "frmdetz", "frmqtfy", "frmbxf", "frmxmjm",
               "frmgclqd", "frmgcxm"});
  }
  ProjectState& Project() { return Pub().ProjectState; }
  // Leaving out `subKind` sets it to 0, so Kind(3) also clears an 88 left by an earlier call.
  void Kind(int kind, int subKind = 0) {
    Project().ProjectKind = static_cast<int16_t>(kind);
    Project().ProjectSubKind = static_cast<int16_t>(subKind);
  }
  // Calls the handler directly, without going through a menu item. The log is cleared first, so
  // the result holds only what this one call ran.
  Strings RunOn(int row, void (hyd::frmzhuct::*handler)()) {
    ran.clear();
    Main().VSFlexGrid1.SetRow(row);
    (Main().*handler)();
    return ran;
  }
};

// The renumbering step needs both the check mark and kind 1, and comes before the calculation and
// the report window. Kind 3 skips it even with the mark set. Both report commands, gcbb and dyin,
// go through these steps.
TEST_F(CommandAlgorithms, ReportsRenumberOnlyAMarkedEstimate) {
  hyd::frmzhuct& main = Main();
  Kind(1);
  main.asxbh.SetChecked(true);
  main.gcbb.UserClick();
  EXPECT_EQ(ran, (Strings{"Subasxbh", "Gcxmjs", "frmdywj"}));
  ran.clear();
  main.asxbh.SetChecked(false);
  main.dyin.UserClick();
  EXPECT_EQ(ran, (Strings{"Gcxmjs", "frmdywj"}));
  ran.clear();
  Kind(3);
  main.asxbh.SetChecked(true);
  main.gcbb.UserClick();
  EXPECT_EQ(ran, (Strings{"Gcxmjs", "frmdywj"}));
}

TEST_F(CommandAlgorithms, TotalPriceAdjustmentOnlyForABillOfQuantities) {
  // Kind 3 alone is not enough: with sub-kind 88 it is refused just like kind 1.
  for (const auto& [kind, subKind] : std::vector<std::pair<int, int>>{{1, 0}, {3, 88}}) {
    Kind(kind, subKind);
    host.AnswerMsgBox("本文件不是工程量清单，只有工程量清单才能进行调价。", ui::kAnswerOk);
    Main().menuzjtz.UserClick();
    EXPECT_TRUE(ran.empty());
  }
  Kind(3);
  Main().menuzjtz.UserClick();
  EXPECT_EQ(ran, (Strings{"GcxmjsUnlessCurrent", "frmzjtz"}));
}

TEST_F(CommandAlgorithms, DeleteRowsButtonDeletesTheSelectedBlockFromItsTop) {
  hyd::frmzhuct& main = Main();
  Sheet(10);
  ui::ToolbarButton& button = main.Toolbar1.Buttons()("删除行");
  button.SetEnabled(true);
  // Selected from row 7 up to row 5: three deletions at row 5.
  main.VSFlexGrid1.SetRow(7);
  main.VSFlexGrid1.SetRowSel(5);
  main.Toolbar1.UserClickButton(button);
  // Rows 7 to 5 are 7 - 5 + 1 = 3 deletions. Each one is aimed at the top row, because after a
  // deletion the next row of the block moves up into its place; counting 5, 6, 7 would skip rows.
  EXPECT_EQ(rowsAtRun, (std::vector<int>{5, 5, 5}));
  // One current row: one deletion.
  rowsAtRun.clear();
  main.VSFlexGrid1.SetRow(4);
  main.Toolbar1.UserClickButton(button);
  EXPECT_EQ(rowsAtRun, (std::vector<int>{4}));
  // The menu item deletes one row only.
  Fake("scx");
  ran.clear();
  main.scx.SetEnabled(true);
  main.scx.UserClick();
  EXPECT_EQ(ran, (Strings{"scx"}));
}

TEST_F(CommandAlgorithms, TheInputMethodButtonAlternatesThroughTheWindowsFlag) {
  hyd::frmzhuct& main = Main();
  ui::ToolbarButton& button = main.Toolbar1.Buttons()(35);
  // Starting from pressed, the first check passes only if the click really changed the value.
  button.SetValue(ui::kTbrPressed);
  main.Toolbar1.UserClickButton(button);
  EXPECT_EQ(button.Value(), ui::kTbrUnpressed);
  main.Toolbar1.UserClickButton(button);
  EXPECT_EQ(button.Value(), ui::kTbrPressed);
}

TEST_F(CommandAlgorithms, QuotaAdjustmentOpensOnAdjustedQuotaRowsOnly) {
  struct Case {
    const char* number;
    const char* kind;
    const char* properties;
    bool opens;
  };
  Sheet(3, {{1, "81"}});
  // The first case opens the dialog; each of the others differs from it in one cell: no kind in
  // column 10, properties already in column 28, or the number 9999.
  for (const Case& c : std::vector<Case>{{"10001", "2", "", true},
                                          {"10001", "", "", false},
                                          {"10001", "2", "1,2", false},
                                          {"9999", "2", "", false}}) {
    Cell(1, 4, c.number);
    Cell(1, 10, c.kind);
    Cell(1, 28, c.properties);
    EXPECT_EQ(RunOn(1, &hyd::frmzhuct::cddetz_Click), c.opens ? Strings{"frmdetz"} : Strings{}) << c.number << c.kind;
    // The current row is recorded even when the dialog is refused.
    EXPECT_EQ(Project().CurrentRow, 1);
  }
}

TEST_F(CommandAlgorithms, OtherCostsOpenTheDialogOfTheRow) {
  // Estimate: a user row under part five (86) before any row of RowId 7 or less.
  Kind(1);
  // The pairs are row and RowId. Row 5 has the 86 row directly above it and is accepted; row 3 has
  // only 84 and 7 above it and is refused.
  Sheet(6, {{1, "7"}, {2, "84"}, {3, "90"}, {4, "86"}, {5, "91"}});
  EXPECT_EQ(RunOn(5, &hyd::frmzhuct::cdqtfysz_Click), Strings{"frmqtfy"});
  // Elsewhere nothing opens, and the message says where other costs are set.
  host.AnswerMsgBox("其他费用只能在“第五部分  独立费用”下的项目中设置，请选定该部分下的项目后再设置。", ui::kAnswerOk);
  EXPECT_EQ(RunOn(3, &hyd::frmzhuct::cdqtfysz_Click), Strings{});
  // The same row 3 that was just refused now opens the dialog: 111 in column 24 is enough,
  // wherever the row stands.
  Cell(3, 24, "111");
  EXPECT_EQ(RunOn(3, &hyd::frmzhuct::cdqtfysz_Click), Strings{"frmqtfy"});
  // Bill: the insurance rows and RowId 15.
  Kind(3);
  Sheet(4, {{1, "15"}, {2, "90"}, {3, "91"}});
  Cell(2, 10, "8002");
  Cell(3, 24, "111");
  EXPECT_EQ(RunOn(1, &hyd::frmzhuct::cdqtfysz_Click), Strings{"frmbxf"});
  EXPECT_EQ(RunOn(2, &hyd::frmzhuct::cdqtfysz_Click), Strings{"frmbxf"});
  EXPECT_EQ(RunOn(3, &hyd::frmzhuct::cdqtfysz_Click), Strings{"frmqtfy"});
  // Same sheet, same row: sub-kind 88 alone takes the insurance dialog away from RowId 15.
  Kind(3, 88);
  EXPECT_EQ(RunOn(1, &hyd::frmzhuct::cdqtfysz_Click), Strings{});
}

TEST_F(CommandAlgorithms, AddItemsRefusesTheStandardRows) {
  Kind(1);
  // In an estimate RowIds 2 and 31 are refused while 1, 32 and 82 are accepted, so the refused
  // ones are not one continuous range.
  Sheet(6, {{1, "1"}, {2, "2"}, {3, "31"}, {4, "32"}, {5, "82"}});
  EXPECT_EQ(RunOn(1, &hyd::frmzhuct::cdtjx_Click), Strings{"frmxmjm"});
  EXPECT_EQ(RunOn(2, &hyd::frmzhuct::cdtjx_Click), Strings{});
  EXPECT_EQ(RunOn(3, &hyd::frmzhuct::cdtjx_Click), Strings{});
  EXPECT_EQ(RunOn(4, &hyd::frmzhuct::cdtjx_Click), Strings{"frmxmjm"});
  EXPECT_EQ(RunOn(5, &hyd::frmzhuct::cdtjx_Click), Strings{"frmxmjm"});
  Kind(3);
  Sheet(3, {{1, "8"}, {2, "20"}});
  EXPECT_EQ(RunOn(1, &hyd::frmzhuct::cdtjx_Click), Strings{});
  EXPECT_EQ(RunOn(2, &hyd::frmzhuct::cdtjx_Click), Strings{"frmgclqd"});
  // RowId 8, refused a moment ago, is accepted under sub-kind 88.
  Kind(3, 88);
  EXPECT_EQ(RunOn(1, &hyd::frmzhuct::cdtjx_Click), Strings{"frmgclqd"});
}

TEST_F(CommandAlgorithms, AddQuotaCaptionsTheBrowserByTheRowsNumber) {
  hyd::frmzhuct& main = Main();
  Kind(1);
  Sheet(4, {{1, "81"}, {2, "82"}, {3, "83"}});
  // Row 1 has numbers in columns 1 and 2, and the caption takes the "1" of column 2. Row 2 has
  // only the one in column 0, which is used then. Row 3 has neither number nor name, so just the
  // prefix with its two spaces remains.
  Cell(1, 1, "一");
  Cell(1, 2, "1");
  Cell(1, 3, "土方工程");
  Cell(2, 0, "二");
  Cell(2, 3, "石方工程");
  hyd::worksheet::WorksheetWindowState& state = main.Worksheet();
  const std::vector<std::pair<int, std::string>> rows = {
      {1, "定额编号名称  1 土方工程"}, {2, "定额编号名称  二 石方工程"}, {3, "定额编号名称  "}};
  for (const auto& [row, caption] : rows) {
    // Reset before each run, so a caption the command failed to set would show.
    state.QuotaBrowserCaption = "定额编号名称  浏览";
    EXPECT_EQ(RunOn(row, &hyd::frmzhuct::AddQuotaCommand), Strings{"frmgcxm"});
    EXPECT_EQ(state.QuotaBrowserCaption, caption);
    EXPECT_EQ(state.QuotaBrowserMode, 0);
  }
  // The browse command has to replace both values the loop left behind: mode 0 and row 3's bare
  // prefix.
  main.dell.UserClick();
  EXPECT_EQ(state.QuotaBrowserMode, 1);
  EXPECT_EQ(state.QuotaBrowserCaption, "定额编号名称  浏览");
  // The outline tree with a node that has children refuses.
  main.TreeView4.Nodes().Add("81_", "一");
  main.TreeView4.Nodes().Add("81_", ui::kTvwChild, "82_", "二");
  // The selected node is the parent, 81_, and the tree is visible. Adding quotas and adding items
  // both refuse it, each with its own message, so each answer is scripted just before its command.
  main.TreeView4.SetSelectedItem(&main.TreeView4.Nodes()("81_"));
  main.TreeView4.SetVisible(true);
  ran.clear();
  host.AnswerMsgBox("请选定本节点下的子节点后再定额。", ui::kAnswerOk);
  main.AddQuotaCommand();
  host.AnswerMsgBox("请选定本节点下的子节点后再添加。", ui::kAnswerOk);
  main.cdtjx_Click();
  EXPECT_TRUE(ran.empty());
}

TEST_F(CommandAlgorithms, TheItemInsertionWindowFollowsTheCheckMark) {
  // These two are not in the list SetUp() replaces, so they are added here. Showing and hiding are
  // recorded under separate names, which is how the second click is told from a second opening.
  Fake("frmxmtj");
  Fake("frmxmtj.Hide");
  hyd::frmzhuct& main = Main();
  main.MenuProject.UserClick();
  main.menutjxmj.UserClick();
  EXPECT_TRUE(main.menutjxmj.Checked());
  main.menutjxmj.UserClick();
  EXPECT_FALSE(main.menutjxmj.Checked());
  EXPECT_EQ(ran, (Strings{"frmxmtj", "frmxmtj.Hide"}));
}

}  // namespace
