// The stamp a save checks a file against, and the lock a second program is told by.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/sys/FileClaim.h"
#include "platform/text/TextFile.h"

namespace {

namespace fs = std::filesystem;

class FileClaimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("hyd-claim-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path File() const { return folder_ / u8"工程.qpj"; }

  fs::path folder_;
};

// What happened to the file after its stamp was taken, and whether a save must ask.
TEST_F(FileClaimTest, ASaveAsksOnlyWhenTheFileIsAnotherOne) {
  const struct {
    const char* name;
    bool existedWhenRead;
    std::function<void(const fs::path&)> then;
    bool changed;
  } cases[] = {
      {"untouched", true, [](const fs::path&) {}, false},
      {"rewritten", true, [](const fs::path& p) { text::WriteFileAtomic(p, "1111"); }, true},
      {"same size, other bytes", true, [](const fs::path& p) { text::WriteFileAtomic(p, "abcE"); }, true},
      {"same bytes written again", true,
       [](const fs::path& p) {
         text::WriteFileAtomic(p, "abcd");
         fs::last_write_time(p, fs::last_write_time(p) + std::chrono::seconds(5));
       },
       true},
      {"removed: nothing to lose", true, [](const fs::path& p) { fs::remove(p); }, false},
      {"made where there was none", false, [](const fs::path& p) { text::WriteFileAtomic(p, "new"); }, true},
      {"still none", false, [](const fs::path&) {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(File());
    if (c.existedWhenRead) text::WriteFileAtomic(File(), "abcd");
    const sys::FileStamp stamp = sys::StampOf(File());
    EXPECT_EQ(stamp.exists, c.existedWhenRead);
    c.then(File());
    EXPECT_EQ(sys::ChangedSince(File(), stamp), c.changed);
  }
}

TEST_F(FileClaimTest, TheSecondHolderIsToldAndTheLockGoesWithTheFirst) {
  text::WriteFileAtomic(File(), "abcd");
  sys::FileLock first, second;
  EXPECT_FALSE(first.Claim(File()));
  EXPECT_TRUE(first.Holds());
  const std::optional<sys::LockHolder> holder = second.Claim(File());
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->pid, ::getpid());
  EXPECT_FALSE(second.Holds());
  // The second's release takes nothing of the first's.
  second.Release();
  EXPECT_TRUE(fs::exists(sys::FileLock::LockFileOf(File())));
  first.Release();
  EXPECT_FALSE(fs::exists(sys::FileLock::LockFileOf(File())));
  EXPECT_FALSE(second.Claim(File()));
  EXPECT_TRUE(second.Holds());
}

// A lock whose process has ended, or that this program did not write, is taken over.
TEST_F(FileClaimTest, StaleAndForeignLocksAreTakenOver) {
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  for (const std::string content : {"999999999\nsomeone\n" + std::string(host) + "\nx\n", std::string("garbage")}) {
    text::WriteFileAtomic(sys::FileLock::LockFileOf(File()), content);
    sys::FileLock lock;
    EXPECT_FALSE(lock.Claim(File()));
    EXPECT_TRUE(lock.Holds());
  }
  // One of another machine cannot be checked: it stands.
  text::WriteFileAtomic(sys::FileLock::LockFileOf(File()), "1\nsomeone\nanother-machine\nx\n");
  sys::FileLock lock;
  EXPECT_TRUE(lock.Claim(File()));
  EXPECT_FALSE(lock.Holds());
}

}  // namespace
