// F5 and a save of a large project in a process that has little address space left (a child
// process under RLIMIT_AS, as `ulimit -v` gives one): each ends with its out-of-memory message,
// never with a crash, and the saved file keeps what it held. The save used to name row 0 of the
// worksheet as the fault; F5 named the row it stood on.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "mainwindow/ProgramFixture.h"
#include "platform/sys/MemoryReserve.h"
#include "platform/sys/Paths.h"
#include "platform/text/Gb18030.h"
#include "platform/text/TextFile.h"
#include "shared/OutsideFiles.h"
#include "shared/WorksheetColumns.h"
#include "support/NewProject.h"

namespace {

namespace col = hyd::worksheet_columns;

// The address space the process holds now (bytes), from /proc/self/statm.
long AddressSpace() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  statm >> pages;
  return pages * sysconf(_SC_PAGESIZE);
}

class OutOfMemoryTest : public test::ProgramFixture {
 protected:
  void SetUp() override {
    // AddressSanitizer's allocator ends the process where an allocation fails: it neither calls
    // the new-handler nor throws std::bad_alloc, so the route these tests follow is not there.
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "built with AddressSanitizer";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "built with AddressSanitizer";
#endif
#endif
  }
  void NewEstimate() {
    hyd::frmzhuct& main = Start();
    test::NewProjectRows(Pub(), main.VSFlexGrid1, ProgramFolder().Path(), 1);
    test::SetClassOneRates(Pub());
  }
  // `quotas` quota rows more under part one, named to make the saved file large.
  void AddQuotas(int quotas) {
    grid::Grid& sheet = Main().VSFlexGrid1;
    int at = 0;
    for (int r = 1; r < sheet.Rows() && at == 0; ++r)
      if (sheet.TextMatrix(r, col::RowId) == "1") at = r + 1;
    ASSERT_GT(at, 0);
    for (int i = 0; i < quotas; ++i) {
      sheet.AddItem("", at);
      sheet.SetTextMatrix(at, col::RowId, std::to_string(100000 + i));
      sheet.SetTextMatrix(at, col::QuotaNumber, "10001");
      sheet.SetTextMatrix(at, col::Name, "人工挖一般土方，运距五十米以内，含装车与卸车的全部工序" + std::to_string(i));
      sheet.SetTextMatrix(at, col::Quantity, "1500");
      sheet.SetTextMatrix(at, col::FeeClass, "1");
      sheet.SetTextMatrix(at, col::LibraryTag, "预算");
      sheet.SetTextMatrix(at, col::QuotaQuantity, "100");
      sheet.SetTextMatrix(at, col::Unit, "m3");
    }
    Pub().ProjectState.ProjectModified = 1;
  }

  // Runs `command` in a child process whose address space may grow by `room` bytes only (after the
  // program's memory reserve is taken); the
  // child's exit code: 0 when `check` held afterwards, 1 when not, a signal when it crashed.
  // `answers` answer the child's message boxes in turn.
  int InChildWithLittleMemory(long room, const std::function<void()>& command, const std::function<bool()>& check,
                              const std::vector<int>& answers = {ui::kAnswerOk}) {
    const pid_t child = fork();
    if (child == 0) {
      for (int answer : answers) host.AnswerMsgBox(answer);
      sys::InstallMemoryReserve();  // as the desktop programs have it
      const rlimit limit{static_cast<rlim_t>(AddressSpace() + room), static_cast<rlim_t>(AddressSpace() + room)};
      setrlimit(RLIMIT_AS, &limit);
      command();
      const bool held = check();
      if (!held)
        for (const std::string& p : host.PromptTexts()) fprintf(stderr, "said: %s\n", p.c_str());
      _exit(held ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return 1000 + WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  bool Said(const std::string& text) {
    for (const std::string& p : host.PromptTexts())
      if (p.find(text) != std::string::npos) return true;
    return false;
  }
};

// The save writes the file a block at a time: a large project saves whole in the little room
// that once ran out while the file was composed and encoded whole; with no room at all it runs
// out, says so, and the file keeps what it held.
TEST_F(OutOfMemoryTest, ASaveInLittleMemoryIsWrittenWholeOrSaysItRanOut) {
  NewEstimate();
  AddQuotas(3);
  const std::string path = InFolder("大项目.qpj");
  host.AnswerSaveFile(path);
  ASSERT_EQ(Main().Bcdhk(), hyd::SaveOutcome::kSaved);
  const std::string before = text::ReadFileBytes(path);
  AddQuotas(60000);  // about 13 MB of text, 7 MB of file
  host.ClearPrompts();
  hyd::SaveOutcome outcome = hyd::SaveOutcome::kFailed;
  int code = InChildWithLittleMemory(
      0, [&] { outcome = Main().Bcdhk(); },
      [&] { return outcome == hyd::SaveOutcome::kFailed && Said(hyd::OutOfMemorySaveText(sys::DisplayPath(path))); });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(text::ReadFileBytes(path), before);

  code = InChildWithLittleMemory(4L << 20, [&] { outcome = Main().Bcdhk(); },
                                 [&] { return outcome == hyd::SaveOutcome::kSaved; });
  EXPECT_EQ(code, 0);
  const std::string after = text::ReadFileBytes(path);
  EXPECT_GT(after.size(), before.size() + (6 << 20));
  EXPECT_NE(text::DecodeGb18030(after).find("人工挖一般土方，运距五十米以内，含装车与卸车的全部工序59999"), std::string::npos);
  EXPECT_EQ(hyd::OutOfMemorySaveText("D:\\a.qpj"),
            "内存不足，文件：D:\\a.qpj  没有保存，原有的文件没有改动。请关闭其他程序后再试试。");
}

// Closing a large changed project and saving it at the question, with no memory to spare for
// the save: said, and the program stays with the work; the file is as it was. The file's time has
// moved since it was read, so the check before the save reads it through as well.
TEST_F(OutOfMemoryTest, ACloseWhoseSaveRunsOutOfMemoryKeepsTheProgram) {
  NewEstimate();
  AddQuotas(60000);
  const std::string path = InFolder("大项目.qpj");
  host.AnswerSaveFile(path);
  ASSERT_EQ(Main().Bcdhk(), hyd::SaveOutcome::kSaved);
  std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
  const std::string before = text::ReadFileBytes(path);
  // A name of 24 MB: the save writes a line at a time, so this one line needs more room than the
  // child has, whatever the rest of the project costs.
  Main().VSFlexGrid1.SetTextMatrix(3, col::Name, std::string(24 << 20, 'x'));
  Pub().ProjectState.ProjectModified = 1;
  host.ClearPrompts();
  const int code = InChildWithLittleMemory(
      0, [&] { Main().UserClose(); },
      [&] { return Program().frmzhuct.IsLoaded() && Said(hyd::OutOfMemorySaveText(sys::DisplayPath(path))); },
      {ui::kAnswerYes, ui::kAnswerOk});
  EXPECT_EQ(code, 0);
  EXPECT_EQ(text::ReadFileBytes(path), before);
}

TEST_F(OutOfMemoryTest, F5ThatRunsOutOfMemorySaysSoAndLeavesTheProjectUncalculated) {
  NewEstimate();
  AddQuotas(60000);
  host.ClearPrompts();
  const int code = InChildWithLittleMemory(
      1L << 20, [&] { Program().Commands.Run("Gcxmjs"); },
      [&] { return Said("计算时内存不足") && Pub().ProjectState.ProjectCalculated == 0; });
  EXPECT_EQ(code, 0);
}

}  // namespace
