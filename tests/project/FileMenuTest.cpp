// The 文件 menu and the tool bar's 新建, 打开 and 保存 run the project commands in the real window.
#include <gtest/gtest.h>

#include <filesystem>

#include "mainwindow/ProgramFixture.h"
#include "platform/text/PathText.h"
#include "project/ProjectCommands.h"

namespace {

// Drives the main window the way a user does: a test starts a project with StartNew, queues the
// answer the next file dialog is to give, clicks a menu item or a tool bar button, and then checks
// the project state in Pub(), the worksheet cells and the files on disk. An answer has to be
// queued before the click that opens its dialog.
class FileMenu : public test::ProgramFixture {
 protected:
  ui::ToolbarButton& Button(hyd::frmzhuct& main, const char* key) { return main.Toolbar1.Buttons()(key); }
};

TEST_F(FileMenu, SaveThenOpenThroughTheMenu) {
  hyd::frmzhuct& main = StartNew(1);
  main.VSFlexGrid1.SetTextMatrix(3, 25, "菜单保存");
  // Set by hand, so that the 0 expected below shows that the save cleared the flag.
  Pub().ProjectState.ProjectModified = 1;
  const std::string path = InFolder("项目文件夹/菜单.qpj");
  host.AnswerSaveFile(path);
  main.baoc.UserClick();
  ASSERT_TRUE(std::filesystem::exists(text::PathOf(path)));
  EXPECT_EQ(Pub().ProjectState.ProjectPath, path);
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 0);

  // A new project of kind 3 empties the path and replaces the one of kind 1, so the path, kind and
  // cell checked after 打开 have to come from the file.
  main.Menuxjwj(3).UserClick();
  EXPECT_EQ(Pub().ProjectState.ProjectKind, 3);
  EXPECT_EQ(Pub().ProjectState.ProjectPath, "");
  host.AnswerOpenFile(path);
  main.dak.UserClick();
  EXPECT_EQ(Pub().ProjectState.ProjectPath, path);
  EXPECT_EQ(Pub().ProjectState.ProjectKind, 1);
  EXPECT_EQ(main.VSFlexGrid1.TextMatrix(3, 25), "菜单保存");
}

TEST_F(FileMenu, SaveAsAlwaysAsksAndTheToolBarSavesToTheProjectFile) {
  hyd::frmzhuct& main = StartNew(1);
  const std::string first = InFolder("项目文件夹/第一.qpj");
  host.AnswerSaveFile(first);
  // The new project has no path yet, so here 保存 asks for one and takes the queued answer.
  main.Toolbar1.UserClickButton(Button(main, "保存"));
  ASSERT_TRUE(std::filesystem::exists(text::PathOf(first)));

  // 另存为 asks even though the project has its file.
  const std::string second = InFolder("项目文件夹/第二.qpj");
  host.AnswerSaveFile(second);
  main.lcw.UserClick();
  ASSERT_TRUE(std::filesystem::exists(text::PathOf(second)));
  EXPECT_EQ(Pub().ProjectState.ProjectPath, second);

  // Both names are in the recent-file list, and in the menu at once.
  EXPECT_EQ(ReadFile("sjwjb\\dhsjz\\wjlb.dtp"), (std::vector<std::string>{first, second}));
  EXPECT_EQ(main.wjlbm(1).Caption(), first);
  EXPECT_EQ(main.wjlbm(2).Caption(), second);
  EXPECT_TRUE(main.wjlbm(2).Visible());

  // The tool bar's 保存 now writes to that file without a dialog.
  std::filesystem::remove(text::PathOf(second));
  // Counted just before the click: an equal count afterwards means no dialog opened, and since the
  // file was removed, finding it again means it was written anew.
  const size_t dialogs = host.FileDialogs().size();
  main.Toolbar1.UserClickButton(Button(main, "保存"));
  EXPECT_TRUE(std::filesystem::exists(text::PathOf(second)));
  EXPECT_EQ(host.FileDialogs().size(), dialogs);

  // 打开 on the tool bar, with the dialog cancelled, keeps the project.
  host.AnswerOpenFile("");
  main.Toolbar1.UserClickButton(Button(main, "打开"));
  EXPECT_EQ(Pub().ProjectState.ProjectPath, second);
}

TEST_F(FileMenu, RecentFileItemOpensItsPath) {
  const std::string path = InFolder("项目文件夹/最近.qpj");
  {
    hyd::frmzhuct& main = StartNew(3);
    main.VSFlexGrid1.SetTextMatrix(2, 3, "最近的项目");
    host.AnswerSaveFile(path);
    main.baoc.UserClick();
    ASSERT_TRUE(std::filesystem::exists(text::PathOf(path)));
    // Xjzjxm takes the kind from NewProjectType. Leaving a project of kind 1 open means the kind 3
    // expected at the end can only come from the saved file.
    Pub().ProjectState.NewProjectType = 1;
    hyd::Xjzjxm(main);
  }
  hyd::frmzhuct& main = Main();
  // The item's caption is the path it opens, so the test sets it directly and queues no dialog
  // answer.
  main.wjlbm(1).SetCaption(path);
  main.wjlbm(1).SetVisible(true);
  main.wjlbm(1).UserClick();
  EXPECT_EQ(Pub().ProjectState.ProjectPath, path);
  EXPECT_EQ(Pub().ProjectState.ProjectKind, 3);
  EXPECT_EQ(main.VSFlexGrid1.TextMatrix(2, 3), "最近的项目");
}

struct NewProjectCase {
  const char* how;
  int menuIndex;       // Menuxjwj index, or 0 for the drop-down item below
  // Used only when menuIndex is 0.
  const char* itemKey;
  int16_t kind, subKind;
};

TEST_F(FileMenu, NewProjectItemsCreateTheirKind) {
  // A free table has no kind of its own: it is kind 3, as a bill is, told apart by sub-kind 88.
  const NewProjectCase cases[] = {
      {"menu estimate", 1, "", 1, 0},       {"menu bill", 3, "", 3, 0},           {"menu free table", 4, "", 3, 88},
      {"item estimate", 0, "gjlxjys", 1, 0}, {"item bill", 0, "gjlxjgcl", 3, 0}, {"item free table", 0, "zybxjgc", 3, 88},
  };
  hyd::frmzhuct& main = StartNew(1);
  for (const NewProjectCase& c : cases) {
    Pub().ProjectState.ProjectKind = c.kind == 1 ? 3 : 1;  // start from the other kind
    // Starting from 0, the 88 expected for a free table has to be set by the click.
    Pub().ProjectState.ProjectSubKind = 0;
    if (c.menuIndex != 0) {
      main.Menuxjwj(c.menuIndex).UserClick();
    } else {
      main.Toolbar1.UserChooseButtonMenu(Button(main, "新建").ButtonMenus()(c.itemKey));
    }
    EXPECT_EQ(Pub().ProjectState.ProjectKind, c.kind) << c.how;
    EXPECT_EQ(Pub().ProjectState.ProjectSubKind, c.subKind) << c.how;
  }
}

TEST_F(FileMenu, NewButtonKeepsTheKindAndTurnsAFreeTableIntoABill) {
  hyd::frmzhuct& main = StartNew(1);
  // A mark in the old worksheet: the cell being empty after the click shows that a new project
  // replaced it, although the kind stays 1.
  main.VSFlexGrid1.SetTextMatrix(3, 25, "旧");
  Pub().ProjectState.NewProjectType = 88;  // the button must not take the last chosen kind
  main.Toolbar1.UserClickButton(Button(main, "新建"));
  EXPECT_EQ(Pub().ProjectState.ProjectKind, 1);
  EXPECT_EQ(main.VSFlexGrid1.TextMatrix(3, 25), "");
  EXPECT_EQ(Pub().ProjectState.NewProjectType, 88);

  // With 88, Xjzjxm makes a free table; the button then keeps its kind 3 but resets the sub-kind
  // to 0, which gives a bill.
  Pub().ProjectState.NewProjectType = 88;
  hyd::Xjzjxm(main);
  main.Toolbar1.UserClickButton(Button(main, "新建"));
  EXPECT_EQ(Pub().ProjectState.ProjectKind, 3);
  EXPECT_EQ(Pub().ProjectState.ProjectSubKind, 0);
}

}  // namespace
