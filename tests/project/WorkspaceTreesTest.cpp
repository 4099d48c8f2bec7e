// The task pane's new/open tree and favourites tree.
#include <filesystem>

#include <gmock/gmock.h>

#include "WorkspaceFixture.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Numbers.h"
#include "platform/text/PathText.h"

namespace {

namespace col = hyd::worksheet_columns;
using ::testing::EndsWith;

// These tests drive the main window's two task-pane trees through simulated clicks and check the
// project state, caption and worksheet that result. TreeView1 starts new projects and opens sample
// and saved files; TreeView5 holds favourite folders, whose numbered entries are kept in List3.
// Dialog and popup answers are given to the host before the click that uses them. The helpers look
// up nodes by text, build folders on disk and add them as favourites.
class WorkspaceTrees : public test::WorkspaceFixture {
 protected:
  // Searches direct children only and returns the first match. An unknown parent key gives null
  // just as a missing child does, so callers assert before dereferencing.
  ui::Node* Child(ui::TreeView& tree, std::string_view parentKey, std::string_view text) {
    ui::Node* parent = tree.Nodes().Find(parentKey);
    for (ui::Node* n = parent ? parent->Child() : nullptr; n; n = n->Next())
      if (n->Text() == text) return n;
    return nullptr;
  }
  // A folder holding one project file, a copy of the sample bill.
  std::string FolderWithProject(std::string_view folderName, std::string_view fileName) {
    const std::filesystem::path folder = ProgramFolder().Folder() / text::PathOf(folderName);
    std::filesystem::create_directories(folder);
    // Without an overwrite option copy_file throws if the target exists, so each folder and file
    // name pair can be used once per program folder.
    std::filesystem::copy_file(ProgramFolder().Folder() / u8"示例文件夹" / u8"示例清单.qpj", folder / text::PathOf(fileName));
    return text::Utf8Of(folder);
  }
  // Both answers must be in place before the mouse-up, since the right-button release (2) opens
  // the menu and the chosen command then asks for the folder.
  void AddFavourite(hyd::frmzhuct& main, const std::string& folder) {
    host.ChoosePopupItem("menutjscj");
    host.AnswerBrowseFolder(folder);
    main.TreeView5.UserMouseUp(2, 0, 10, 10);
  }
};

TEST_F(WorkspaceTrees, NewEntriesAndSampleFilesOpenWithOneClick) {
  hyd::frmzhuct& main = StartNew(1);
  main.TreeView1.UserClickNode(main.TreeView1.Nodes()("xjzjwj3"));
  EXPECT_EQ(Pub().ProjectState.ProjectKind, 3);
  EXPECT_EQ(main.SSTab1.Tab(), 2);

  ui::Node* sample = Child(main.TreeView1, "sgslwjj", "示例清单.qpj");
  ASSERT_NE(sample, nullptr);
  main.TreeView1.UserClickNode(*sample);
  EXPECT_THAT(Pub().ProjectState.ProjectPath, EndsWith("示例文件夹\\示例清单.qpj"));
  EXPECT_NE(Cell(1, col::Name), "");
  // The caption shows the path as the system writes it, not with the program's "\" joins.
  EXPECT_EQ(main.Caption(), "Quarvelvoze    " + text::Utf8Of(ProgramFolder().Folder() / u8"示例文件夹" / u8"示例清单.qpj"));
}

TEST_F(WorkspaceTrees, NewFromAFileBecomesANewProjectAndACancelKeepsTheOpenOne) {
  hyd::frmzhuct& main = StartNew(3);
  Pub().ProjectState.ProjectPath = InFolder("项目文件夹/现在.qpj");
  // An empty file name stands for a cancelled dialog.
  host.AnswerOpenFile("");
  main.TreeView1.UserClickNode(main.TreeView1.Nodes()("xjzjwj7"));
  EXPECT_EQ(Pub().ProjectState.ProjectPath, InFolder("项目文件夹/现在.qpj"));

  host.AnswerOpenFile(InFolder("示例文件夹/示例清单.qpj"));
  main.TreeView1.UserClickNode(main.TreeView1.Nodes()("xjzjwj7"));
  EXPECT_EQ(Pub().ProjectState.ProjectPath, "");
  EXPECT_EQ(main.Caption(), "Quarvelvoze    [新文件]");
  EXPECT_NE(Cell(1, col::Name), "");
}

TEST_F(WorkspaceTrees, AFileSavedIntoTheProjectFolderJoinsTheTreeAndOpensFromIt) {
  hyd::frmzhuct& main = StartNew(3);
  SetRow(1, {{col::Name, "新工程"}});
  host.AnswerSaveFile(InFolder("项目文件夹/新工程.qpj"));
  ASSERT_EQ(main.Bcdhk(), hyd::SaveOutcome::kSaved);
  ui::Node* saved = Child(main.TreeView1, "sgxmwjj", "新工程.qpj");
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->Key(), "101_");

  // Saved elsewhere: not added.
  std::filesystem::create_directories(ProgramFolder().Folder() / u8"项目文件夹" / u8"子");
  host.AnswerSaveFile(InFolder("项目文件夹/子/别处.qpj"));
  main.SaveAs();
  EXPECT_EQ(Child(main.TreeView1, "sgxmwjj", "别处.qpj"), nullptr);

  StartNew(1);
  // The node found before StartNew is clicked here, so this also relies on the tree keeping its
  // nodes when a new project starts.
  main.TreeView1.UserClickNode(*saved);
  EXPECT_THAT(Pub().ProjectState.ProjectPath, EndsWith("项目文件夹\\新工程.qpj"));
  EXPECT_EQ(Cell(1, col::Name), "新工程");
}

TEST_F(WorkspaceTrees, FavouriteFilesOpenFromTheirOwnFolderAfterARemovalAndARefresh) {
  hyd::frmzhuct& main = StartNew(1);
  const std::string first = FolderWithProject("甲", "甲.qpj");
  const std::string second = FolderWithProject("乙", "乙.qpj");
  AddFavourite(main, first);
  ASSERT_EQ(main.List3.ListCount(), 1);
  AddFavourite(main, second);
  ASSERT_EQ(main.List3.ListCount(), 2);

  // Remove the first folder, refresh: the second keeps the number its entry has.
  main.TreeView5.SetSelectedItem(&main.TreeView5.Nodes()(1));
  host.ChoosePopupItem("menuscscj");
  main.TreeView5.UserMouseUp(2, 0, 10, 10);
  host.ChoosePopupItem("menusxscj");
  main.TreeView5.UserMouseUp(2, 0, 10, 10);
  ASSERT_EQ(main.List3.ListCount(), 1);
  ui::Node* folder = main.TreeView5.Nodes().Roots().front();
  ASSERT_NE(folder->Child(), nullptr);
  main.TreeView5.UserClickNode(*folder->Child());
  // Only the second folder is left, so a file resolved through a stale number would give a
  // different path.
  EXPECT_EQ(Pub().ProjectState.ProjectPath, second + "\\乙.qpj");

  // A folder added after the refresh gets a number no entry has.
  main.TreeView5.SetSelectedItem(folder);
  AddFavourite(main, first);
  ASSERT_EQ(main.List3.ListCount(), 2);
  // Val reads the leading number of each entry, so the check holds whatever order the list has.
  EXPECT_NE(vb::Val(main.List3.List(0)), vb::Val(main.List3.List(1)));
}

TEST_F(WorkspaceTrees, TheFavouritesMenuShowsOnlyOverFoldersOrAnEmptyTree) {
  hyd::frmzhuct& main = StartNew(1);
  AddFavourite(main, FolderWithProject("甲", "甲.qpj"));
  main.TreeView5.SetSelectedItem(main.TreeView5.Nodes().Roots().front()->Child());
  main.TreeView5.UserMouseUp(2, 0, 10, 10);
  // The one menu counted is from AddFavourite; the mouse-up over the file node adds none.
  EXPECT_EQ(host.PopupMenus().size(), 1u);
}

}  // namespace
