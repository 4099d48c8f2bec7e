// What only a system with links, file modes and "\" as a character of names shows.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "mainwindow/ProgramFixture.h"
#include "platform/text/TextFile.h"
#include "project/ProjectCommands.h"

namespace {

using hyd::SaveOutcome;

class ProjectCommandLinks : public test::ProgramFixture {};

// A project opened through a link is saved into the file the link names, and the link stays; the
// recovery copy of the open, which holds the password code, is the user's alone.
TEST_F(ProjectCommandLinks, AProjectOpenedThroughALinkIsSavedIntoItsFile) {
  namespace fs = std::filesystem;
  hyd::frmzhuct& main = StartNew(1);
  const std::string real = InFolder("项目文件夹/真实.qpj");
  host.AnswerSaveFile(real);
  ASSERT_EQ(main.Bcdhk(), SaveOutcome::kSaved);
  const std::string link = InFolder("链接.qpj");
  fs::create_symlink(real, link);

  Pub().ProjectState.NewProjectType = 3;
  hyd::Xjzjxm(main);
  host.AnswerOpenFile(link);
  hyd::Subdkwj(main);
  ASSERT_EQ(Pub().ProjectState.ProjectPath, link);
  struct stat st {};
  ASSERT_EQ(::stat(ProgramFolder().File("temp.qpj").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  main.VSFlexGrid1.SetTextMatrix(3, 25, "经链接保存");
  Pub().ProjectState.ProjectModified = 1;
  ASSERT_EQ(main.Bcdhk(), SaveOutcome::kSaved);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_NE(text::ReadTextFile(real).find("经链接保存"), std::string::npos);
}

}  // namespace

namespace {

using hyd::SaveOutcome;

// On this system "\" is an ordinary character of a file name the user chooses (on Windows it
// separates folders).
class PosixProjectCommands : public test::ProgramFixture {};

TEST_F(PosixProjectCommands, BackslashesInTheUsersNamesAreKept) {
  hyd::frmzhuct& main = StartNew(1);
  main.VSFlexGrid1.SetTextMatrix(3, 25, "反斜杠");
  const std::string path = InFolder("项目文件夹/x\\y.qpj");
  host.AnswerSaveFile(path);
  ASSERT_EQ(hyd::SaveAs(main), SaveOutcome::kSaved);
  EXPECT_TRUE(std::filesystem::is_regular_file(ProgramFolder().Folder() / u8"项目文件夹" / "x\\y.qpj"));
  EXPECT_EQ(ReadFile("sjwjb\\dhsjz\\wjlb.dtp"), std::vector<std::string>{path});

  Pub().ProjectState.NewProjectType = 1;
  hyd::Xjzjxm(main);
  host.AnswerOpenFile(path);
  hyd::Subdkwj(main);
  EXPECT_EQ(Pub().ProjectState.ProjectPath, path);
  EXPECT_EQ(main.VSFlexGrid1.TextMatrix(3, 25), "反斜杠");
  // Saved again over itself: the overwrite question knows the file.
  host.AnswerSaveFile(path);
  host.AnswerMsgBox("该文件已经存在，覆盖它？", ui::kAnswerYes);
  ASSERT_EQ(hyd::SaveAs(main), SaveOutcome::kSaved);
}

}  // namespace

namespace {

// A save into a project folder removed since the file was opened says so. (Windows removes no
// folder while the program holds the project's lock file in it open.)
TEST_F(PosixProjectCommands, ASaveIntoARemovedFolderSaysTheFolderIsGone) {
  hyd::frmzhuct& main = StartNew(1);
  const std::string folder = InFolder("项目文件夹/将删除");
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/工程.qpj";
  host.AnswerSaveFile(path);
  ASSERT_EQ(main.Bcdhk(), SaveOutcome::kSaved);
  std::filesystem::remove_all(folder);
  main.VSFlexGrid1.SetTextMatrix(3, 25, "改动");
  Pub().ProjectState.ProjectModified = 1;
  host.AnswerMsgBox("文件夹：" + folder + "  已不存在（可能已被删除或移走），文件：" + path + "  没有保存。请另存为到其他文件夹。",
                    ui::kAnswerOk);
  EXPECT_EQ(main.Bcdhk(), SaveOutcome::kFailed);
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
}

}  // namespace
