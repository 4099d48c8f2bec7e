// What only a system with links and file modes shows.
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
