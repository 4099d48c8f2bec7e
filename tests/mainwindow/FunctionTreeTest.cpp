// The task pane's function tree: groups open and close on a click of their caption, items run
// their commands, and the tree's own items work on the worksheet.
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CommandsFixture.h"
#include "worksheet/WorksheetWindowState.h"

namespace {

using hyd::DisplaySettings;
using hyd::ProjectState;

// Drives the task pane's tree by clicks and keys and checks the outcome in the group's expansion,
// the recorded commands, the project flags and the worksheet cells. A test calls StartWith first,
// since the program has to run before Click and Text reach the main window. Sheet and Cell then
// fill the worksheet, and replies to message and input boxes are queued on host before the click
// that asks for them.
class FunctionTree : public test::CommandsFixture {
 protected:
  void Click(const char* key) {
    ui::TreeView& tree = Main().TreeView3;
    tree.UserClickNode(tree.Nodes()(key));
  }
  std::string Text(int row, int col) { return Main().VSFlexGrid1.TextMatrix(row, col); }
};

TEST_F(FunctionTree, AGroupOpensAndClosesOnItsCaptionAndItemsChangeNoExpansion) {
  // Only gongnj1 is clicked, so the open state of gongnj3 checked below comes from the start of
  // the program.
  hyd::frmzhuct& main = StartWith({"frmgczy"});
  ui::TreeNodes& nodes = main.TreeView3.Nodes();
  EXPECT_FALSE(nodes("gongnj1").Expanded());
  Click("gongnj1");
  EXPECT_TRUE(nodes("gongnj1").Expanded());
  Click("gzgnj1");
  EXPECT_EQ(ran, std::vector<std::string>{"frmgczy"});
  EXPECT_TRUE(nodes("gongnj1").Expanded());
  EXPECT_TRUE(nodes("gongnj3").Expanded());
  Click("gongnj1");
  EXPECT_FALSE(nodes("gongnj1").Expanded());
}

TEST_F(FunctionTree, ItemsRunTheirCommands) {
  // Pairs an entry's key with the commands its click must run, in order: gzgnj7 runs Gcxmjs and
  // then frmdywj.
  const std::vector<std::pair<const char*, std::vector<std::string>>> rows = {
      {"gzgnj1", {"frmgczy"}},  {"gzgnj2", {"frmxmjm"}},   {"gzgnj3", {"frmgcxm"}},   {"gzgnj4", {"frmfljs"}},
      {"gzgnj5", {"ysdjh"}},    {"gzgnj6", {"Gcxmjs"}},    {"gzgnj7", {"Gcxmjs", "frmdywj"}},
      {"gzgnj8", {"frmbcde"}},  {"gzgnj22", {"frmbjdemk"}}, {"gzgnj24", {"gjlswlsmk"}}, {"gzgnj30", {"frmqtfy"}},
      {"gzgnj31", {"gljslcdj"}}, {"gzgnj32", {"frmjsq"}},   {"gzgnj33", {"frmfenxq"}}, {"gzgnj34", {"frmcdjsxx"}},
      {"gzgnj36", {"frmxmtj"}}, {"gzgnj37", {"frmdkxmmk"}}, {"gzgnj40", {"chrdh"}},    {"gzgnj41", {"fzhih"}},
      {"gzgnj43", {"crx"}},     {"gzgnj44", {"shchh"}},    {"gzgnj45", {"cdshdh"}},   {"gzgnj46", {"cdxmjfuz"}},
      {"gzgnj47", {"cdxmjnt"}}, {"gzgnj48", {"Subhkfuz"}}, {"gzgnj49", {"Subhknt"}},  {"gzgnj51", {"Subqdhcr"}},
  };
  // Gcxmjs comes in twice, from gzgnj6 and gzgnj7, so a repeated registration must not make one
  // click run it twice.
  std::vector<std::string> fakes;
  for (const auto& [key, expected] : rows) fakes.insert(fakes.end(), expected.begin(), expected.end());
  // Registered although no row expects it, so an entry that ran it would fail the comparison.
  fakes.emplace_back("frmxmtj.Hide");
  hyd::frmzhuct& main = StartWith(fakes);
  Pub().ProjectState.ProjectKind = 1;
  main.asxbh.SetChecked(false);
  Sheet(4, {{1, "1"}, {2, "90"}});
  Cell(2, 24, "111");
  for (const auto& [key, expected] : rows) {
    SCOPED_TRACE(key);
    ran.clear();
    // gzgnj30 is tried on row 2, which has RowId 90 and a value in column 24; the other entries
    // run from row 1.
    main.VSFlexGrid1.SetRow(std::string(key) == "gzgnj30" ? 2 : 1);
    Click(key);
    EXPECT_EQ(ran, expected);
  }
}

TEST_F(FunctionTree, FourOperationsMarkTheProjectChangedFirstAndOthersDoNothingUnregistered) {
  StartWith({"Subhkfuz"});
  ProjectState& project = Pub().ProjectState;
  // Both flags start opposite to the expected values, and the fake does not touch them, so the
  // change must come from the click's own handling.
  project.ProjectModified = 0;
  project.ProjectCalculated = 1;
  Click("gzgnj48");
  EXPECT_EQ(project.ProjectModified, 1);
  EXPECT_EQ(project.ProjectCalculated, 0);
  // Not registered: no flag changes, nothing pretends to run.
  project.ProjectModified = 0;
  project.ProjectCalculated = 1;
  // This entry runs cdxmjnt, which this test leaves unregistered.
  Click("gzgnj47");
  EXPECT_EQ(project.ProjectModified, 0);
  EXPECT_EQ(project.ProjectCalculated, 1);
}

TEST_F(FunctionTree, ChangeQuotaNumberRefusesItemRowsAndOpensTheBrowserInReplaceMode) {
  hyd::frmzhuct& main = StartWith({"frmgcxm"});
  // The two numbers in column 4 straddle the limit: 9999 counts as an item row and is refused,
  // 10000 is taken as a quota.
  Sheet(4, {{1, "81"}, {2, "82"}});
  Cell(1, 4, "9999");
  Cell(2, 4, "10000");
  Cell(2, 3, " 土方开挖 ");
  main.VSFlexGrid1.SetRow(1);
  host.AnswerMsgBox("本行不是定额号，因此不能改变。", ui::kAnswerOk);
  Click("gzgnj25");
  EXPECT_TRUE(ran.empty());
  main.VSFlexGrid1.SetRow(2);
  Click("gzgnj25");
  EXPECT_EQ(ran, std::vector<std::string>{"frmgcxm"});
  EXPECT_EQ(main.Worksheet().QuotaBrowserMode, 2);
  // The caption is built from columns 4 and 3, with the spaces around the name in column 3
  // trimmed.
  EXPECT_EQ(main.Worksheet().QuotaBrowserCaption, "定额编号名称  10000  土方开挖");
  EXPECT_EQ(Pub().ProjectState.CurrentRow, 2);
}

// Row 2 is the item under test: it has a name, unit and quantity but no number in column 4. No
// fakes are needed because the entry edits the worksheet itself.
class UnitPriceRow : public FunctionTree {
 protected:
  void SetUp() override {
    hyd::frmzhuct& main = StartWith({});
    Pub().ProjectState.ProjectKind = 1;
    Pub().DisplaySettings.QuotaNamePrefix = "  ";
    Sheet(5, {{1, "1"}, {2, "81"}, {3, "82"}});
    Cell(2, 3, "土方开挖");
    Cell(2, 5, "m3");
    Cell(2, 6, "250");
    main.VSFlexGrid1.SetRow(2);
  }
};

TEST_F(UnitPriceRow, BuildsTheQuotaRowBelowTheItem) {
  host.AnswerInputBox("2.50");
  Click("gzgnj26");
  // One row is inserted, 5 becoming 6, and it lands at row 3, directly below the item.
  ASSERT_EQ(Main().VSFlexGrid1.Rows(), 6);
  EXPECT_EQ(Text(3, 4), "99001");
  EXPECT_EQ(Text(3, 3), "  土方开挖");
  EXPECT_EQ(Text(3, 5), "m3");
  EXPECT_EQ(Text(3, 6), "250");
  EXPECT_EQ(Text(3, 11), "补充");
  EXPECT_EQ(Text(3, 18), "1");
  EXPECT_EQ(Text(3, 10), "2");
  // The answer 2.50 is stored as 2.5 here and in columns 21 and 23, so the text typed by the user
  // is not copied as it stands.
  EXPECT_EQ(Text(3, 19), "量[390:1.000→2.5]");
  EXPECT_EQ(Text(3, 21), "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,19994,390,2.5");
  EXPECT_EQ(Text(3, 23), "390,2.5,-1");
  EXPECT_EQ(Text(3, 26), "222,0,0,0,0,0,0,0");
  EXPECT_EQ(Main().VSFlexGrid1.Row(), 3);
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
  const auto& input = host.InputPrompts().back();
  EXPECT_EQ(input.title, "单价乘数量");
  EXPECT_EQ(input.prompt, "本定额不计取所有费率，如需计取请在定额调整中设置。\r\n\r\n\r\n请输入单价数据（元）＝");
  EXPECT_EQ(input.defaultText, "1");
}

// An answer that is no price says why before the question comes again; an empty one (Cancel)
// asks again without a word.
TEST_F(UnitPriceRow, AsksAgainUntilThePriceIsPositiveAndAPriceOfOneLeavesNoAdjustment) {
  // Each answer stands with the message it must cause; nullptr means that no message may appear.
  // -1e400 gets the message about size, not the one about the sign, so the limit takes precedence
  // over the minus. The last answer, 1, is accepted and ends the loop.
  const std::pair<const char*, const char*> answers[] = {
      {"0", "单价必须大于0，请重新输入。"},
      {"-3", "单价不能为负数，请重新输入。"},
      {"abc", "单价必须是数字，请重新输入。"},
      {"1e300", "单价的数值太大（绝对值不能超过1000000000000），请重新输入。"},
      {"-1e400", "单价的数值太大（绝对值不能超过1000000000000），请重新输入。"},
      {"1,5", "单价中不能有逗号（小数点请用“.”，也不要用千位分隔），请重新输入。"},
      {"５", "单价中有全角字符，请用半角的数字、小数点和负号重新输入。"},
      {"", nullptr},
      {"1", nullptr},
  };
  // Everything is queued beforehand because the single click below asks all nine times before it
  // returns.
  for (const auto& [answer, refusal] : answers) {
    host.AnswerInputBox(answer);
    if (refusal) host.AnswerMsgBox(refusal, ui::kAnswerOk);
  }
  Click("gzgnj26");
  EXPECT_EQ(host.InputPrompts().size(), std::size(answers));
  EXPECT_EQ(Text(3, 4), "99001");
  // These columns are filled when the price is 2.5; a factor of 1 adjusts nothing, so they stay
  // empty.
  for (int col : {10, 19, 21, 26}) EXPECT_EQ(Text(3, col), "") << col;
}

TEST_F(UnitPriceRow, StandardRowsAreRefusedSilently) {
  // Replaces the RowId 81 given in SetUp; the refusal has to come before the price is asked for.
  Cell(2, 9, "32");
  Click("gzgnj26");
  EXPECT_EQ(Main().VSFlexGrid1.Rows(), 5);
  EXPECT_TRUE(host.InputPrompts().empty());
}

TEST_F(FunctionTree, BatchAdjustmentCopiesTheCurrentRowsAdjustmentToTheSameQuota) {
  hyd::frmzhuct& main = StartWith({});
  Sheet(5, {{1, "81"}, {2, "82"}, {3, "83"}, {4, "84"}});
  Cell(1, 4, "10001");
  Cell(2, 4, " 10001 ");
  Cell(3, 4, "10001.0");
  // Every column gets its own value, so a copy that lands in the wrong column shows up.
  for (int col : {3, 10, 19, 21, 22, 23, 28}) Cell(1, col, ("v" + std::to_string(col)).c_str());
  Cell(1, 6, "5");
  main.VSFlexGrid1.SetRow(1);
  // The first reply checks the whole question and cancels, which must leave row 2 untouched; the
  // second confirms.
  host.AnswerMsgBox("定额号：[10001]的定额调整内容同第1行定额,确定吗？", ui::kAnswerCancel);
  Click("gzgnj27");
  EXPECT_EQ(Text(2, 19), "");
  host.AnswerMsgBox(ui::kAnswerOk);
  Click("gzgnj27");
  for (int col : {3, 10, 19, 21, 22, 23, 28}) EXPECT_EQ(Text(2, col), "v" + std::to_string(col)) << col;
  EXPECT_EQ(Text(2, 6), "");       // the quantity stays
  EXPECT_EQ(Text(3, 19), "");      // another way of writing the number is another quota
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
}

TEST_F(FunctionTree, RepairGivesRowsWithoutIdentifierNewOnesUpToTheStopRow) {
  StartWith({});
  struct Case {
    int kind;
    std::vector<const char*> ids;
    std::vector<const char*> expected;
  };
  // Numbering goes on from the highest identifier but starts no lower than 81: after 75 come 81
  // and 82, after 120 come 121 and 122. Empty, 0 and non-numeric identifiers count as missing. The
  // stop row is 20 for kind 1 and 9 for kind 3, and the empty row behind it stays empty.
  const std::vector<Case> cases = {
      {1, {"75", "", "x", "20", ""}, {"75", "81", "82", "20", ""}},
      {1, {"120", "0", "", "20"}, {"120", "121", "122", "20"}},
      {3, {"", "9", ""}, {"81", "9", ""}},
  };
  for (const Case& c : cases) {
    Pub().ProjectState.ProjectKind = static_cast<int16_t>(c.kind);
    Sheet(static_cast<int>(c.ids.size()) + 1);
    for (std::size_t i = 0; i < c.ids.size(); ++i) Cell(static_cast<int>(i) + 1, 9, c.ids[i]);
    Click("gzgnj38");
    for (std::size_t i = 0; i < c.ids.size(); ++i) EXPECT_EQ(Text(static_cast<int>(i) + 1, 9), c.expected[i]) << i;
  }
}

TEST_F(FunctionTree, InsertAboveTakesTheLevelBelowTheNearestItem) {
  hyd::frmzhuct& main = StartWith({});
  struct Case {
    int kind;
    const char* levelAbove;
    const char* expected;
  };
  // The new level is one more than the level above, up to a limit set by the kind: 2 gives 3, but
  // 6 gives 4 for kind 1 and 5 gives 3 for kind 3.
  for (const Case& c : std::vector<Case>{{1, "2", "3"}, {1, "6", "4"}, {3, "5", "3"}}) {
    Pub().ProjectState.ProjectKind = static_cast<int16_t>(c.kind);
    Sheet(4, {{1, "81"}, {2, "82"}, {3, "83"}});
    Cell(1, 1, c.levelAbove);
    Cell(2, 4, "10001");  // a quota row between is passed over
    main.VSFlexGrid1.SetRow(3);
    Click("gzgnj42");
    EXPECT_EQ(Text(3, 1), c.expected) << c.levelAbove;
  }
  // With this menu item unchecked the inserted row gets no level, although the item above with
  // level 2 would give 3.
  main.Menuzdbdj.SetChecked(false);
  Sheet(4, {{1, "81"}, {2, "82"}, {3, "83"}});
  Cell(1, 1, "2");
  main.VSFlexGrid1.SetRow(3);
  Click("gzgnj42");
  EXPECT_EQ(Text(3, 1), "");
}

TEST_F(FunctionTree, BlockCutDeletesTheTakenBlockAndNothingWhenRefused) {
  hyd::frmzhuct& main = StartWith({"shchh"});
  Sheet(8);
  bool refuse = false;
  // As the block copy does: the block is recorded, and the clipboard filled only when taken.
  Program().Commands.Register("Subhkfuz", [&] {
    main.SelectedBlockTop = 3;
    main.SelectedBlockBottom = 5;
    main.Worksheet().BlockClipboard.clear();
    if (!refuse) main.Worksheet().BlockClipboard.resize(3);
  });
  Click("gzgnj50");
  // Rows 3 to 5 are deleted by three runs at row 3, since each real deletion moves the next row up
  // into that place.
  EXPECT_EQ(rowsAtRun, (std::vector<int>{3, 3, 3}));
  ran.clear();
  refuse = true;
  Click("gzgnj50");
  EXPECT_TRUE(ran.empty());
  main.TreeView4.SetVisible(true);
  host.AnswerMsgBox("请转换到表格状态下进行行块剪切。", ui::kAnswerOk);
  Click("gzgnj50");
}

TEST_F(FunctionTree, TreeLinesShowWhileTheMouseIsOverTheTree) {
  hyd::frmzhuct& main = StartWith({});
  main.TreeView3.SetStyle(3);
  main.TreeView3.UserMouseMove(0, 0, 100, 100);
  EXPECT_EQ(main.TreeView3.Style(), 7);
}

// The arrow keys walk the entries without running them; Enter and Space run the one reached, a
// group's caption opening or closing as its click does.
TEST_F(FunctionTree, ArrowKeysMoveTheSelectionAndEnterOrSpaceRunsIt) {
  hyd::frmzhuct& main = StartWith({"frmgczy", "frmgcxm"});
  ui::TreeView& tree = main.TreeView3;
  ui::TreeNodes& nodes = tree.Nodes();
  Click("gongnj1");
  ASSERT_TRUE(nodes("gongnj1").Expanded());
  Click("gzgnj1");
  // The click that put the selection on gzgnj1 also ran its command, so the record is emptied
  // before the keys are tried.
  ran.clear();
  // From gzgnj1 the keys lead to gzgnj2, gzgnj3, back to gzgnj2 and again to gzgnj3.
  for (int key : {ui::kKeyDown, ui::kKeyDown, ui::kKeyUp, ui::kKeyDown}) tree.UserKey(key);
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(tree.SelectedItem()->Key(), "gzgnj3");
  tree.UserKey(ui::kKeyReturn);
  EXPECT_EQ(ran, std::vector<std::string>{"frmgcxm"});
  tree.UserKey(ui::kKeyUp);
  tree.UserKey(ui::kKeyUp);
  tree.UserType(" ");
  EXPECT_EQ(ran, (std::vector<std::string>{"frmgcxm", "frmgczy"}));
  // Home reaches the group's caption; Space closes the group.
  tree.UserKey(ui::kKeyHome);
  ASSERT_EQ(tree.SelectedItem()->Key(), "gongnj1");
  tree.UserType(" ");
  EXPECT_FALSE(nodes("gongnj1").Expanded());
  // Still the two earlier runs: Space on a caption toggles the group and runs no command.
  EXPECT_EQ(ran.size(), 2u);
}

// Tree entries cannot be greyed: one whose command nobody provides says so in the status bar
// instead of doing nothing without a word.
TEST_F(FunctionTree, AnEntryWhoseCommandIsMissingSaysSo) {
  hyd::frmzhuct& main = StartWith({});
  Click("gzgnj3");  // 添加定额
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(main.StatusBar1.Panels()("xinxi").Text(),
            "本功能[" + main.TreeView3.Nodes()("gzgnj3").Text() + "]尚未提供。");
  // The notice must not interrupt the user with a message box.
  EXPECT_TRUE(host.Prompts().empty());
}

}  // namespace
