// A save that fails or is killed part-way leaves the old file as it was.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "ProjectDocument.h"
#include "platform/text/Gb18030.h"
#include "platform/text/TextFile.h"
#include "platform/text/TextFileTesting.h"
#include "support/ProgramFolderFixture.h"

namespace {

using test::ProjectDocument;

// Saves a project over an existing one while the write fails or the saving process is killed, and
// compares the target's bytes with a copy read beforehand. The tests that need an old file first
// save a small document to Target, then a far larger one to the same path, so that the
// interruption falls inside the second write. A folder that does not exist must make the save
// throw as well.
class ProjectFileSaveTest : public test::ProgramFolderFixture {
 protected:
  std::filesystem::path Target() { return ProgramFolder().Folder() / u8"工程.qpj"; }
  // Filling starts at row 1 and leaves row 0 alone, hence the extra row: 5 filled rows give a
  // sheet of 6.
  static void FillRows(ProjectDocument& d, int rows, std::string_view name) {
    d.sheet.SetRows(rows + 1);
    for (int r = 1; r <= rows; ++r) {
      d.sheet.SetTextMatrix(r, 3, std::string(name));
      d.sheet.SetTextMatrix(r, 9, std::to_string(r + 100));
      d.sheet.SetTextMatrix(r, 20, "1.5*2+3");
    }
  }
};

TEST_F(ProjectFileSaveTest, FullDiskKeepsTheOldFile) {
  ProjectDocument old;
  FillRows(old, 3, "旧");
  hyd::SaveProjectFile(Target(), old.Data(), test::kStamp);
  const std::string before = text::ReadFileBytes(Target());

  ProjectDocument changed;
  FillRows(changed, 2000, "新");
  // 2000 rows come to well over 1000 bytes, so the failure strikes after part of the new content
  // is out.
  text::testing::FailWritesAfterBytes(1000);
  try {
    hyd::SaveProjectFile(Target(), changed.Data(), test::kStamp);
    ADD_FAILURE() << "the save did not fail";
  } catch (const hyd::ProjectFileWriteError& e) {
    EXPECT_EQ(e.Stage, 20);
  }
  text::testing::StopFailingWrites();
  EXPECT_EQ(text::ReadFileBytes(Target()), before);
  // No temporary file is left beside it.
  EXPECT_EQ(test::RegularFilesIn(ProgramFolder().Folder()), 1);
}

TEST_F(ProjectFileSaveTest, FolderThatDoesNotExistFailsBeforeAnythingIsWritten) {
  ProjectDocument d;
  EXPECT_THROW(hyd::SaveProjectFile(ProgramFolder().Folder() / u8"无" / "a.qpj", d.Data(), test::kStamp),
               hyd::ProjectFileWriteError);
}

TEST_F(ProjectFileSaveTest, SaveKilledMidWayLeavesTheOldFileReadable) {
  ProjectDocument old;
  FillRows(old, 5, "旧");
  hyd::SaveProjectFile(Target(), old.Data(), test::kStamp);
  const std::string before = text::ReadFileBytes(Target());

  ProjectDocument big;
  FillRows(big, 60000, "一个很长的项目名称用来让文件变大");
  // The delays run 40, 77, 114, 151 and 188 ms, so the kills land at different points of a save.
  for (int attempt = 0; attempt < 5; ++attempt) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) hyd::SaveProjectFile(Target(), big.Data(), test::kStamp);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(40 + 37 * attempt));
    kill(child, SIGKILL);
    int status = 0;
    // Waiting for the child ensures that it has ended before the file is read.
    waitpid(child, &status, 0);
    // Either the old file or a complete new one; never a part of one.
    const std::string now = text::ReadFileBytes(Target());
    ProjectDocument back;
    const auto result = hyd::ReadProjectBytes(now, back.Data(), {});
    ASSERT_EQ(result.Reason, hyd::ProjectFileReason::kRead);
    if (now != before) {
      EXPECT_EQ(back.sheet.Rows(), 60001);
      EXPECT_NE(text::DecodeGb18030(now).find("本文件最近修改于"), std::string::npos);
    }
  }
}

}  // namespace
