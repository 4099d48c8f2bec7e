// A save killed at any moment leaves the file whole: a child process keeps saving a large project
// while the parent kills it at random moments, 200 times; after every kill the file holds exactly
// the project it held before or exactly the one being saved.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "ProjectDocument.h"
#include "platform/text/TextFile.h"

namespace {

using test::ProjectDocument;
namespace fs = std::filesystem;

constexpr int kKills = 200;
constexpr int kRows = 6000;

void Fill(ProjectDocument& d, std::string_view name) {
  d.sheet.SetRows(kRows + 1);
  for (int r = 1; r <= kRows; ++r) {
    d.sheet.SetTextMatrix(r, 3, std::string(name) + std::to_string(r));
    d.sheet.SetTextMatrix(r, 4, std::to_string(10001 + r % 100));
    d.sheet.SetTextMatrix(r, 6, std::to_string(r % 997) + ".5");
    d.sheet.SetTextMatrix(r, 9, std::to_string(r + 100));
    d.sheet.SetTextMatrix(r, 20, "12.5*3+4");
  }
}

class CrashSafetyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(::testing::TempDir()) / ("hyd_crash_safety_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  fs::path Target() const { return folder_ / u8"工程.qpj"; }
  // What killed saves left behind: their temporary files, never the target itself.
  void RemoveLeftovers() const {
    for (const auto& entry : fs::directory_iterator(folder_))
      if (entry.path() != Target()) fs::remove(entry.path());
  }

  fs::path folder_;
};

TEST_F(CrashSafetyTest, FileIsAlwaysTheOldOrTheNewProject) {
  ProjectDocument projects[2];
  Fill(projects[0], "旧的项目节");
  Fill(projects[1], "新的项目节");
  const std::string bytes[2] = {hyd::ProjectFileBytes(projects[0].Data(), test::kStamp),
                                hyd::ProjectFileBytes(projects[1].Data(), test::kStamp)};
  ASSERT_NE(bytes[0], bytes[1]);

  const auto start = std::chrono::steady_clock::now();
  hyd::SaveProjectFile(Target(), projects[0].Data(), test::kStamp);
  const auto oneSave = std::chrono::steady_clock::now() - start;
  // Kills spread over a little more than one save, so they land before, during and after it.
  const auto spread = std::chrono::duration_cast<std::chrono::microseconds>(oneSave * 3 / 2).count() + 200;

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<long> moment(0, spread);
  int held = 0;  // the project the file holds
  int replaced = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    const int saving = 1 - held;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      // Bounded, so that a child the parent fails to kill still ends.
      for (int i = 0; i < 1000; ++i) hyd::SaveProjectFile(Target(), projects[saving].Data(), test::kStamp);
      _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself after kill " << kill;

    const std::string now = text::ReadFileBytes(Target());
    if (now == bytes[saving]) {
      held = saving;
      ++replaced;
    } else {
      ASSERT_TRUE(now == bytes[held]) << "after kill " << kill << " the file (" << now.size()
                                      << " bytes) is neither project";
    }
    RemoveLeftovers();
  }
  RecordProperty("replaced", replaced);
  // The file reads back as the project it holds.
  ProjectDocument back;
  ASSERT_EQ(hyd::ReadProjectBytes(text::ReadFileBytes(Target()), back.Data(), {}).Reason,
            hyd::ProjectFileReason::kRead);
  EXPECT_EQ(back.sheet.Rows(), kRows + 1);
}

}  // namespace
