// New, open, save and the recent files in a whole program on the scripted host.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "mainwindow/ProgramFixture.h"
#include "platform/sys/Paths.h"
#include "platform/text/TextFileTesting.h"
#include "platform/vb/Error.h"
#include "project/ProjectCommands.h"
#include "project/ProjectFileFormat.h"
#include "project/ProjectFileMessages.h"
#include "project/RecentFiles.h"
#include "shared/WorksheetColumns.h"
#include "support/InputBoxAnswers.h"

namespace {

using hyd::SaveOutcome;
// Expected wording of the box that asks about saving before a modified project is replaced. Two
// tests script its answer, so a change of the wording in the program has to be made here too.
constexpr std::string_view kSaveQuestion = "本项目已改变，是否保存文件？";

// The commands run through their dialogs and boxes without returning to the test, so a test
// scripts the host's answers first, then calls the command, then looks at the grid, the caption,
// the shared state and the files on disk.
class ProjectCommands : public test::ProgramFixture {
 protected:
  // Collects column 9 from row 1 down, leaving out the header row 0, so entry r - 1 belongs to
  // grid row r. A grid with nothing but its header gives an empty list.
  std::vector<std::string> RowIds(hyd::frmzhuct& main) {
    std::vector<std::string> ids;
    for (int r = 1; r < main.VSFlexGrid1.Rows(); ++r) ids.push_back(main.VSFlexGrid1.TextMatrix(r, 9));
    return ids;
  }
  std::string Caption(hyd::frmzhuct& main) { return main.Caption(); }
};

TEST_F(ProjectCommands, NewEstimateHasItsStandardRows) {
  hyd::frmzhuct& main = StartNew(1);
  const grid::Grid& g = main.VSFlexGrid1;
  // The header and 29 standard rows. This is an ASSERT because the checks below read cells by row
  // number.
  ASSERT_EQ(g.Rows(), 30);
  // The order matters as much as the values: grid row 2 is "82", and grid row 9, whose level and
  // prefix are checked below, is "9".
  const std::vector<std::string> expected{"1",  "82", "83", "84", "85", "86", "7",  "8",  "9",  "10",
                                          "11", "12", "13", "14", "15", "96", "97", "98", "99", "20",
                                          "21", "22", "23", "24", "25", "26", "27", "28", "29"};
  EXPECT_EQ(RowIds(main), expected);
  EXPECT_EQ(g.TextMatrix(2, 3), "第一部分  建筑工程");
  EXPECT_EQ(g.TextMatrix(9, 1), "2");
  EXPECT_EQ(g.TextMatrix(9, 2), " 1");  // the level-2 prefix, one blank
  EXPECT_EQ(g.TextMatrix(9, 24), "111");
  EXPECT_EQ(g.TextMatrix(13, 24), "");
  // The cursor starts on row 2 here, while a new bill starts on row 1.
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(Caption(main), "Quarvelvoze    [新文件]");
  EXPECT_EQ(Pub().ProjectRecords.FeeRateSet.FeeClassNames[14], "14 三类安装工程");
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 0);
}

TEST_F(ProjectCommands, NewBillAndFreeTable) {
  hyd::frmzhuct& main = StartNew(3);
  // Fourteen rows below the header: 20 to 24, then 8 to 16. Row 12, checked below, is therefore
  // the one with "14".
  EXPECT_EQ(RowIds(main), (std::vector<std::string>{"20", "21", "22", "23", "24", "8", "9", "10", "11", "12", "13",
                                                    "14", "15", "16"}));
  EXPECT_EQ(main.VSFlexGrid1.TextMatrix(1, 2), "一");
  EXPECT_EQ(main.VSFlexGrid1.TextMatrix(12, 24), "111");
  EXPECT_EQ(main.VSFlexGrid1.Row(), 1);

  // The new type goes into the state before the call, which takes only the window. Nothing has
  // been modified, so no answer to the save question is scripted.
  Pub().ProjectState.NewProjectType = 88;
  hyd::Xjzjxm(main);
  // The header and 19 rows, which fits numbers running from 81 in row 1 to 99 in row 19.
  ASSERT_EQ(main.VSFlexGrid1.Rows(), 20);
  EXPECT_EQ(main.VSFlexGrid1.TextMatrix(1, 9), "81");
  EXPECT_EQ(main.VSFlexGrid1.TextMatrix(19, 9), "99");
  EXPECT_EQ(main.VSFlexGrid1.TextMatrix(1, 3), "");
  // Type 88 does not become the kind: the kind is 3, as for a bill, and 88 is kept as the
  // sub-kind.
  EXPECT_EQ(Pub().ProjectState.ProjectKind, 3);
  EXPECT_EQ(Pub().ProjectState.ProjectSubKind, 88);
}

TEST_F(ProjectCommands, SaveProposesANameThenSavesWithoutTheDialogAndOpensAgain) {
  hyd::frmzhuct& main = StartNew(1);
  main.VSFlexGrid1.SetTextMatrix(3, 25, "备注");
  // The cell was written straight into the grid, so the test marks the project as modified itself.
  Pub().ProjectState.ProjectModified = 1;
  const std::string path = InFolder("项目文件夹/新预算1.qpj");
  std::string proposed;
  // The answer is given as a function so that it can note the name already standing in the dialog
  // before it returns the chosen path. The proposal is a bare file name without a folder.
  host.AnswerSaveFile([&](const ui::FileDialog& d) {
    proposed = d.fileName;
    return path;
  });
  ASSERT_EQ(main.Bcdhk(), SaveOutcome::kSaved);
  EXPECT_EQ(proposed, "新预算1.qpj");
  EXPECT_EQ(Pub().ProjectState.ProjectPath, path);
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 0);
  EXPECT_EQ(Caption(main), "Quarvelvoze    " + path);
  EXPECT_EQ(ReadFile("sjwjb\\dhsjz\\wjlb.dtp"), std::vector<std::string>{path});
  // The second save writes to the same file without asking.
  ASSERT_EQ(main.Bcdhk(), SaveOutcome::kSaved);

  // A new bill comes in between, so that the kind 1, the 30 rows and the note found after the open
  // can only have come from the file; a new bill has 15 rows and kind 3.
  Pub().ProjectState.NewProjectType = 3;
  hyd::Xjzjxm(main);
  host.AnswerOpenFile(path);
  hyd::Subdkwj(main);
  EXPECT_EQ(Pub().ProjectState.ProjectPath, path);
  EXPECT_EQ(Pub().ProjectState.ProjectKind, 1);
  EXPECT_EQ(main.VSFlexGrid1.TextMatrix(3, 25), "备注");
  EXPECT_EQ(main.VSFlexGrid1.Rows(), 30);
  // The recovery copy of a file read whole.
  EXPECT_EQ(text::ReadFileBytes(ProgramFolder().File("temp.qpj")), text::ReadFileBytes(path));
}

TEST_F(ProjectCommands, OverwriteQuestionAndCancelledDialogWriteNothing) {
  hyd::frmzhuct& main = StartNew(1);
  const std::string path = InFolder("项目文件夹/已有.qpj");
  // The content is no project at all, so any write to the file would show in the comparison below.
  text::WriteTextFile(path, "old");
  host.AnswerSaveFile(path);
  // No to the overwrite question counts as a cancelled save, not a failed one, and the project
  // does not take the chosen name.
  host.AnswerMsgBox("该文件已经存在，覆盖它？", ui::kAnswerNo);
  EXPECT_EQ(hyd::SaveAs(main), SaveOutcome::kCancelled);
  EXPECT_EQ(text::ReadTextFile(path), "old");
  EXPECT_EQ(Pub().ProjectState.ProjectPath, "");
  // An empty path stands for Cancel in the dialog. Plain save gets here too, because a project
  // without a path has to ask for one.
  host.AnswerSaveFile("");
  EXPECT_EQ(main.Bcdhk(), SaveOutcome::kCancelled);
}

TEST_F(ProjectCommands, YesThenCancelledSaveDialogStopsTheNewProject) {
  hyd::frmzhuct& main = StartNew(1);
  main.VSFlexGrid1.SetTextMatrix(3, 25, "未保存");
  Pub().ProjectState.ProjectModified = 1;
  // Yes leads into the save dialog, since the project has no name yet, and the cancel there has to
  // stop the whole command; otherwise the unsaved row would be lost to the new project.
  host.AnswerMsgBox(std::string(kSaveQuestion), ui::kAnswerYes);
  host.AnswerSaveFile("");
  Pub().ProjectState.NewProjectType = 3;
  hyd::Xjzjxm(main);
  EXPECT_EQ(main.VSFlexGrid1.TextMatrix(3, 25), "未保存");
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
  // NewProjectType already says 3 at this point; the kind changes only when the new project is
  // really made, so it is still 1.
  EXPECT_EQ(Pub().ProjectState.ProjectKind, 1);
}

TEST_F(ProjectCommands, CancelInTheOpenDialogKeepsTheProject) {
  hyd::frmzhuct& main = StartNew(1);
  main.VSFlexGrid1.SetTextMatrix(3, 25, "留下");
  // No save question is scripted: the cell was written without setting the modified flag. The
  // cancelled dialog must return before anything is cleared.
  host.AnswerOpenFile("");
  hyd::Subdkwj(main);
  EXPECT_EQ(main.VSFlexGrid1.TextMatrix(3, 25), "留下");
}

// One file that cannot be opened whole. The message is a function of the path because one of the
// texts names the file, and the path is known only inside the loop.
struct BadFileCase {
  const char* name;
  std::string content;
  std::function<std::string(const std::string& path)> message;
  bool keepsRows;  // what was read stays (a failure part-way)
};

// Adapts a message without a path to the form BadFileCase needs. The lambda holds its own copy of
// the text, so it outlives the argument.
std::function<std::string(const std::string&)> Fixed(std::string text) {
  return [text](const std::string&) { return text; };
}

TEST_F(ProjectCommands, RefusedAndBrokenFilesLeaveTheProjectUnnamed) {
  // Three bars before the text and 27 after it make 30 separators, that is 31 fields numbered 0 to
  // 30, with the text in column 3.
  const std::string row = "|||读到的行" + std::string(27, '|');
  // The first two files are refused before any row is read. The third gets through its worksheet
  // row and then fails on a resource code beyond the tables, so that row stays in the grid.
  const BadFileCase cases[] = {
      {"not a project file", "garbage\r\n", hyd::NotProjectFileText, false},
      {"newer version", "[1000 文件头]| \r\n设置密码||新版本5\r\n", Fixed("该文件是由高版本软件创建，本软件无法打开。"),
       false},
      {"read part-way", "[1000 文件头]| \r\n[2000 主表格]| \r\n" + row + "\r\n[4000  工料机]| \r\n9999┊x| 1\r\n",
       Fixed(std::string(hyd::MessageFor(hyd::ProjectFileReason::kFailedPartway).text)), true},
  };
  // One window serves the three cases in turn. The case that keeps its row comes last, so its text
  // cannot already be in the grid when the others are checked for not having it.
  hyd::frmzhuct& main = StartNew(1);
  for (const BadFileCase& c : cases) {
    const std::string path = InFolder(std::string(c.name) + ".qpj");
    text::WriteTextFile(path, c.content);
    // A copy left by an earlier open would spoil the check below; removing a file that is not
    // there is no error.
    std::filesystem::remove(ProgramFolder().File("temp.qpj"));
    host.AnswerMsgBox(c.message(path), ui::kAnswerOk);
    host.AnswerOpenFile(path);
    hyd::Subdkwj(main);
    EXPECT_EQ(Pub().ProjectState.ProjectPath, "") << c.name;
    EXPECT_EQ(Caption(main), "Quarvelvoze    [新文件]") << c.name;
    EXPECT_EQ(main.VSFlexGrid1.TextMatrix(1, 3) == "读到的行", c.keepsRows) << c.name;
    EXPECT_FALSE(Exists("temp.qpj")) << c.name;  // no recovery copy of a file not read whole
    // A save now asks for a name instead of writing over the file.
    host.AnswerSaveFile("");
    // The cancelled result shows that the dialog came up, which happens only for a project without
    // a path. Had the path been kept, the save would have gone over the broken file.
    EXPECT_EQ(main.Bcdhk(), SaveOutcome::kCancelled) << c.name;
    EXPECT_EQ(text::ReadTextFile(path), c.content) << c.name;
  }
}

TEST_F(ProjectCommands, PasswordIsAskedAndAWrongOneRefusesTheFile) {
  hyd::frmzhuct& main = StartNew(1);
  Pub().ProjectRecords.ProjectProperties.ProjectPassword = "abc";
  const std::string path = InFolder("密.qpj");
  host.AnswerSaveFile(path);
  ASSERT_EQ(main.Bcdhk(), SaveOutcome::kSaved);
  // The file carries a code made from the password, not its plain text.
  EXPECT_EQ(text::ReadTextFile(path).find("abc"), std::string::npos);

  // Wrong in the last letter only. The refusal has to leave neither the path nor the password of
  // the file behind in the new project.
  test::AnswerPasswordBox(host, "abd");
  host.AnswerMsgBox("密码不正确，无法打开本项目；现新建一项目。", ui::kAnswerOk);
  host.AnswerOpenFile(path);
  hyd::Subdkwj(main);
  EXPECT_EQ(Pub().ProjectState.ProjectPath, "");
  EXPECT_EQ(Pub().ProjectRecords.ProjectProperties.ProjectPassword, "");

  // The same file opens with the right password, and the password is back in the records for the
  // next save.
  test::AnswerPasswordBox(host, "abc");
  host.AnswerOpenFile(path);
  hyd::Subdkwj(main);
  EXPECT_EQ(Pub().ProjectState.ProjectPath, path);
  EXPECT_EQ(Pub().ProjectRecords.ProjectProperties.ProjectPassword, "abc");
}

TEST_F(ProjectCommands, CommandLineOpensTheFileAtStart) {
  const std::string path = InFolder("命令行.qpj");
  {
    // The inner block ends the reference to the first window before the program is built again, so
    // nothing below can use it by mistake.
    hyd::frmzhuct& main = StartNew(3);
    main.VSFlexGrid1.SetTextMatrix(2, 3, "从命令行");
    host.AnswerSaveFile(path);
    ASSERT_EQ(main.Bcdhk(), SaveOutcome::kSaved);
    Pub().ProjectState.ProjectModified = 0;
  }
  test::ProgramFixture::Build();
  // The path goes in as a start argument; no answer to an open dialog is scripted.
  hyd::frmzhuct& again = Start({path});
  EXPECT_EQ(Pub().ProjectState.ProjectPath, path);
  EXPECT_EQ(again.VSFlexGrid1.TextMatrix(2, 3), "从命令行");
}

TEST_F(ProjectCommands, RecentFilesKeepFiveAndAMissingEntryIsDropped) {
  hyd::frmzhuct& main = Start();
  const std::string folder = ProgramFolder().Path();
  for (int i = 1; i <= 6; ++i) hyd::AddRecentFile(folder, "f" + std::to_string(i) + ".qpj");
  hyd::AddRecentFile(folder, "f3.qpj");  // listed: keeps its place
  hyd::AddRecentFile(folder, "F3.qpj");  // letter case counts
  // Six additions leave f2 to f6, the oldest being dropped. Adding f3 again changes nothing, and
  // F3 counts as a new name, so f2 goes and F3 is put at the end.
  EXPECT_EQ(ReadFile("sjwjb\\dhsjz\\wjlb.dtp"),
            (std::vector<std::string>{"f3.qpj", "f4.qpj", "f5.qpj", "f6.qpj", "F3.qpj"}));

  // The blank lines are there on purpose: rewriting the list drops them together with the missing
  // entry, leaving one line of the four.
  WriteFile("sjwjb\\dhsjz\\wjlb.dtp", {"", "gone.qpj", "", "kept.qpj"});
  // The menu item is given its caption by hand, because the list file was replaced behind the
  // running program's back.
  main.wjlbm(1).SetCaption("gone.qpj");
  host.AnswerMsgBox("没有找到该文件，请您确认后再试试。", ui::kAnswerOk);
  hyd::wjlbm_Click(main, 1);
  EXPECT_EQ(ReadFile("sjwjb\\dhsjz\\wjlb.dtp"), std::vector<std::string>{"kept.qpj"});
  EXPECT_FALSE(main.wjlbm(1).Visible());
  EXPECT_EQ(Pub().ProjectState.ProjectPath, "");
}

TEST_F(ProjectCommands, AutosaveWritesTheNamedProject) {
  WriteFile("hydbudget.ini", {"[Environment]", "AutosaveMinutes=0.5"});
  hyd::frmzhuct& main = StartNew(1);
  const std::string path = InFolder("自动.qpj");
  host.AnswerSaveFile(path);
  ASSERT_EQ(main.Bcdhk(), SaveOutcome::kSaved);
  // With the saved file gone, its presence at the end can only be the work of the autosave.
  std::filesystem::remove(text::PathOf(path));
  Pub().DisplaySettings.AutosaveMinutes = 0.5;
  Pub().ProjectState.ProjectModified = 1;
  // Half a minute is 30000 ms, so 31000 takes the scripted clock just past one interval without a
  // real wait.
  host.AdvanceTime(31000);
  EXPECT_TRUE(std::filesystem::exists(text::PathOf(path)));
}

}  // namespace

namespace {

TEST_F(ProjectCommands, SampleProjectsOpenWhole) {
  hyd::frmzhuct& main = Start();
  for (const char* name : {"示例概算.qpj", "示例清单.qpj"}) {
    const std::string path = InFolder(std::string("示例文件夹/") + name);
    const std::string bytes = text::ReadFileBytes(path);
    // The reader ends lines at CR and takes a bare LF as part of the text, so a sample stored with
    // LF alone would read as one long line. This check names that cause before the open fails on
    // it.
    ASSERT_NE(bytes.find("\r\n"), std::string::npos) << name;
    host.AnswerOpenFile(path);
    hyd::Subdkwj(main);
    EXPECT_EQ(Pub().ProjectState.ProjectPath, path) << name;
    EXPECT_GT(main.VSFlexGrid1.Rows(), 15) << name;
    // An open that fails or is refused shows a box, so an empty list of prompts means the sample
    // was read without complaint.
    EXPECT_TRUE(host.Prompts().empty()) << name;
  }
}

}  // namespace

namespace {

TEST_F(ProjectCommands, EmptyFileLeavesTheProjectUnnamed) {
  hyd::frmzhuct& main = StartNew(1);
  const std::string path = InFolder("空.qpj");
  text::WriteTextFile(path, "");
  // An empty file has no header line and gets the same answer as any other file that is not a
  // project.
  host.AnswerMsgBox(hyd::NotProjectFileText(path), ui::kAnswerOk);
  host.AnswerOpenFile(path);
  hyd::Subdkwj(main);
  EXPECT_EQ(Pub().ProjectState.ProjectPath, "");
  host.AnswerSaveFile("");
  EXPECT_EQ(main.Bcdhk(), SaveOutcome::kCancelled);
  EXPECT_EQ(text::ReadFileBytes(path), "");
}

}  // namespace

namespace {

TEST_F(ProjectCommands, FailedSaveKeepsTheProjectModifiedAndStopsTheNewProject) {
  hyd::frmzhuct& main = StartNew(1);
  main.VSFlexGrid1.SetTextMatrix(3, 25, "未保存");
  Pub().ProjectState.ProjectModified = 1;
  // The folder is not created anywhere in the test, so the save fails after the dialog has been
  // answered.
  const std::string nowhere = InFolder("无此文件夹/a.qpj");
  host.AnswerMsgBox(std::string(kSaveQuestion), ui::kAnswerYes);
  host.AnswerSaveFile(nowhere);
  // The box names both the folder and the whole path. A failed save then has to stop the new
  // project just as a cancelled one does.
  host.AnswerMsgBox("文件夹：" + InFolder("无此文件夹") + "  已不存在（可能已被删除或移走），文件：" + nowhere +
                        "  没有保存。请另存为到其他文件夹。",
                    ui::kAnswerOk);
  Pub().ProjectState.NewProjectType = 3;
  hyd::Xjzjxm(main);
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
  EXPECT_EQ(main.VSFlexGrid1.TextMatrix(3, 25), "未保存");
  EXPECT_EQ(Caption(main), "Quarvelvoze    [新文件]");
  // A path enters the recent files only once its save has succeeded.
  EXPECT_TRUE(ReadFile("sjwjb\\dhsjz\\wjlb.dtp").empty());
  EXPECT_EQ(Pub().ProjectState.ProjectPath, "");  // the failed save did not rename the project
}

// 显示文件路径 (checked at start) switches between the full path and the bare file name; a save
// writes the full path again while the item stays unchecked; without a file both give the
// new-file form.
TEST_F(ProjectCommands, PathDisplaySwitchesTheCaption) {
  hyd::frmzhuct& main = StartNew(1);
  ASSERT_TRUE(main.xswjlj.Checked());
  // The click itself turns the check mark over, and the caption follows the new state.
  main.xswjlj_Click();
  EXPECT_FALSE(main.xswjlj.Checked());
  EXPECT_EQ(Caption(main), "Quarvelvoze    [新文件]");
  const std::string path = InFolder("项目文件夹/渠道.qpj");
  host.AnswerSaveFile(path);
  ASSERT_EQ(main.Bcdhk(), SaveOutcome::kSaved);
  EXPECT_EQ(Caption(main), "Quarvelvoze    " + path);
  EXPECT_FALSE(main.xswjlj.Checked());
  // Now the item is checked again and the caption stays as the save wrote it; only the next click
  // brings the bare name, in brackets like the new-file form.
  main.xswjlj_Click();
  EXPECT_TRUE(main.xswjlj.Checked());
  EXPECT_EQ(Caption(main), "Quarvelvoze    " + path);
  main.xswjlj_Click();
  EXPECT_EQ(Caption(main), "Quarvelvoze    [渠道.qpj]");
}

// A failure after the dialog that the writer does not report (here the folder tree's refresh
// after the write) is named by 另存为 and by 保存 alike: a save never fails in silence. Neither
// renames the project.
TEST_F(ProjectCommands, SaveAsNamesAFailureAfterTheDialog) {
  hyd::frmzhuct& main = StartNew(1);
  // The refresh service is replaced by one that throws, which puts the failure after the write,
  // where the writer has nothing to report.
  main.Program().Services.Sxwjjnr = [](hyd::frmzhuct&) { throw vb::Error(53); };
  host.AnswerSaveFile(InFolder("项目文件夹/甲.qpj"));
  host.AnswerMsgBox("在保存文件时出错，请再保存试试。", ui::kAnswerOk);
  EXPECT_EQ(main.Bcdhk(), SaveOutcome::kFailed);
  EXPECT_EQ(Pub().ProjectState.ProjectPath, "");
  // Clears the box of the first save, so that entry 0 below belongs to the menu command.
  host.ClearPrompts();
  host.AnswerSaveFile(InFolder("项目文件夹/乙.qpj"));
  host.AnswerMsgBox("在另存为文件时出错，请再试试。", ui::kAnswerOk);
  main.lcw_Click();
  EXPECT_EQ(host.Prompts().at(0).title, "信息提示");
  EXPECT_EQ(Pub().ProjectState.ProjectPath, "");
  // Cancel in the dialog ends it silently.
  host.ClearPrompts();
  // The throwing service is still in place; silence here shows that a cancelled dialog returns
  // before the refresh is reached.
  host.AnswerSaveFile("");
  main.lcw_Click();
  EXPECT_TRUE(host.Prompts().empty());
}

}  // namespace

namespace {

// Saves killed in an earlier run left their temporary files beside the project and the program's
// own files; the next start removes them, and the next save of a project removes its own.
TEST_F(ProjectCommands, StaleTemporaryFilesOfKilledSavesAreRemoved) {
  const std::string project = InFolder("项目文件夹/渠道.qpj");
  text::WriteTextFile(project, "");
  // StartNew is given no path, so the recent list is what names this project and its folder to the
  // start.
  WriteFile("sjwjb\\dhsjz\\wjlb.dtp", {project});
  // An hour back marks the files as left over rather than as part of a save still under way.
  const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  // The time is set after the write, since writing gives the file the current time.
  auto leftOver = [&](const std::string& path) {
    text::WriteTextFile(path, "part");
    text::testing::SetWrittenTime(path, longAgo);
    return path;
  };
  // Makes a leftover in the target's own folder, under the name the writer would give its
  // temporary file for that target. Each call passes a different n.
  auto killedWriteOf = [&](const std::string& target, unsigned n) {
    const std::filesystem::path file = text::PathOf(InFolder(target));
    return leftOver(text::Utf8Of(file.parent_path() / text::PathOf(text::testing::TemporaryNameOf(file, 999, n))));
  };
  const std::string ofProject = killedWriteOf("项目文件夹/渠道.qpj", 0);
  const std::string ofCopy = killedWriteOf("temp.qpj", 1);
  const std::string ofList = killedWriteOf("sjwjb/dhsjz/wjlb.dtp", 2);
  hyd::frmzhuct& main = StartNew(1);
  for (const std::string& p : {ofProject, ofCopy, ofList}) EXPECT_FALSE(std::filesystem::exists(text::PathOf(p))) << p;

  const std::string other = InFolder("项目文件夹/其他.qpj");
  // Made after the start, so the clean-up at the start cannot account for its removal; only the
  // save below can.
  const std::string ofOther = killedWriteOf("项目文件夹/其他.qpj", 3);
  host.AnswerSaveFile(other);
  ASSERT_EQ(main.Bcdhk(), SaveOutcome::kSaved);
  EXPECT_FALSE(std::filesystem::exists(text::PathOf(ofOther)));
}

}  // namespace

namespace {

// A line break is not a character of a file name the user chooses: it would cut the name in two
// in the recent-file list.
TEST_F(ProjectCommands, LineBreaksInTheUsersNamesRefused) {
  hyd::frmzhuct& main = StartNew(1);
  const std::string path = InFolder("项目文件夹/换行.qpj");
  host.AnswerSaveFile(path);
  // This save gives the project its name, against which the refused names are checked at the end.
  ASSERT_EQ(hyd::SaveAs(main), SaveOutcome::kSaved);

  for (const std::string broken : {"项目文件夹/甲\n乙.qpj", "项目文件夹/甲\r乙.qpj"}) {
    host.AnswerSaveFile(InFolder(broken));
    host.AnswerMsgBox("文件名中不能有回车或换行符，请重新输入。", ui::kAnswerOk);
    // The refusal ends the command as cancelled instead of opening the dialog again, so one dialog
    // answer is enough for each name.
    EXPECT_EQ(hyd::SaveAs(main), SaveOutcome::kCancelled);
    EXPECT_FALSE(std::filesystem::exists(text::PathOf(InFolder(broken))));
  }
  EXPECT_EQ(Pub().ProjectState.ProjectPath, path);

  // A line with a line feed inside, written by something else, is passed over and dropped.
  WriteFile("sjwjb\\dhsjz\\wjlb.dtp", {"甲\n乙.qpj", path});
  hyd::AddRecentFile(ProgramFolder().Path(), InFolder("丙.qpj"));
  EXPECT_EQ(ReadFile("sjwjb\\dhsjz\\wjlb.dtp"), (std::vector<std::string>{path, InFolder("丙.qpj")}));
  // A name with a line break is not added at all, so the list stays at its two entries.
  hyd::AddRecentFile(ProgramFolder().Path(), InFolder("丁\n.qpj"));
  EXPECT_EQ(ReadFile("sjwjb\\dhsjz\\wjlb.dtp").size(), 2u);
}

}  // namespace

#include "platform/text/TextFileTesting.h"
#include "project/ProjectFileMessages.h"
#include "shared/OutsideFiles.h"
#include "support/Fifo.h"

namespace {


// A save that the full disk stops says so, and the file keeps what it held.
TEST_F(ProjectCommands, ASaveOnAFullDiskSaysSoAndKeepsTheFile) {
  hyd::frmzhuct& main = StartNew(1);
  const std::string path = InFolder("项目文件夹/满.qpj");
  host.AnswerSaveFile(path);
  ASSERT_EQ(main.Bcdhk(), SaveOutcome::kSaved);
  // Taken after a good save: these bytes must survive the failing one.
  const std::string before = text::ReadFileBytes(path);
  main.VSFlexGrid1.SetTextMatrix(3, 25, "写不下");
  Pub().ProjectState.ProjectModified = 1;
  // The limit lets the first 100 bytes through, so the save breaks off in the middle of writing
  // and not at its start.
  text::testing::FailWritesAfterBytes(100);
  host.AnswerMsgBox(hyd::DiskFullText(path), ui::kAnswerOk);
  EXPECT_EQ(main.Bcdhk(), SaveOutcome::kFailed);
  // The failure is a switch outside the fixture's objects and has to be turned off again, or later
  // writes would fail as well.
  text::testing::StopFailingWrites();
  EXPECT_EQ(text::ReadFileBytes(path), before);
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
  // The box above was matched against DiskFullText itself, so the wording is checked here on its
  // own. The existing file is what brings in the sentence about the old file being unchanged.
  EXPECT_EQ(hyd::DiskFullText(path),
            "磁盘已满，文件：" + path + "  没有保存，原有的文件没有改动。请腾出磁盘空间后再试试。");
}

// A new file that a full disk stops says so (there is no old file to keep).
TEST_F(ProjectCommands, AFailedSaveOfANewFileSaysTheDiskIsFull) {
  hyd::frmzhuct& main = StartNew(1);
  const std::string fresh = InFolder("项目文件夹/新.qpj");
  host.AnswerSaveFile(fresh);
  text::testing::FailWritesAfterBytes(100);
  // The shorter wording, without the sentence about an old file, because nothing exists under this
  // name.
  host.AnswerMsgBox("磁盘已满，文件：" + fresh + "  没有保存。请腾出磁盘空间后再试试。", ui::kAnswerOk);
  EXPECT_EQ(hyd::SaveAs(main), SaveOutcome::kFailed);
  text::testing::StopFailingWrites();
  // The part already written must not be left under the chosen name.
  EXPECT_FALSE(std::filesystem::exists(text::PathOf(fresh)));
}

// A pipe chosen as a project is refused at once with the open's own message, never waited on,
// and the project stays unnamed.
TEST_F(ProjectCommands, APipeChosenAsAProjectIsRefusedAtOnce) {
  hyd::frmzhuct& main = StartNew(1);
  // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody does
  // here.
  const test::Fifo fifo(text::PathOf(InFolder("管道.qpj")));
  host.AnswerOpenFile(text::Utf8Of(fifo.Path()));
  host.AnswerMsgBox(hyd::UnreadableFileText(text::Utf8Of(fifo.Path())), ui::kAnswerOk);
  // The open runs under a time limit, so a command that waits on the pipe fails the test instead
  // of hanging it.
  EXPECT_TRUE(fifo.ReturnsWithin([&] { hyd::Subdkwj(main); }));
  EXPECT_EQ(Pub().ProjectState.ProjectPath, "");
  EXPECT_EQ(Caption(main), "Quarvelvoze    [新文件]");
}

}  // namespace
