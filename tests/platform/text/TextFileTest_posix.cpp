// What only a system with file modes, links, fifos and users shows.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "ErrorNumber.h"
#include "TextFileFixture.h"
#include "platform/text/PrivateFolder.h"
#include "platform/text/StaleTemporaries.h"
#include "support/Fifo.h"

namespace {

// A set a killed writer left is read whole by a reader who may not write the folder and so cannot
// finish the set: through the temporaries its journal names.
TEST_F(TextFileTest, AKilledSetIsReadNewEvenWhereItCannotBeFinished) {
  const fs::path names = folder_ / "bcdemc.dpp", data = folder_ / "bcdesj.dpp";
  PutBytes(names, "old names");
  text::testing::KillFileSetAfterRenames(1);
  EXPECT_THROW(WriteFilesAtomic({{names, "new names\r\n"}, {data, "new data\r\n"}}), text::testing::SimulatedKill);
  ASSERT_FALSE(fs::exists(data));  // the set was creating it
  fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
  // Another user, who may read the folder but not write it.
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    std::string seen;
    if (::setgid(65534) == 0 && ::setuid(65534) == 0) {
      try {
        seen = ReadTextFile(data) + ReadTextFile(names);
      } catch (const std::exception&) {
        seen = "error";
      }
    }
    (void)!::write(pipeFds[1], seen.data(), seen.size());
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  std::string seen;
  char buffer[256];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) seen.append(buffer, static_cast<std::size_t>(n));
  ::close(pipeFds[0]);
  ::waitpid(child, nullptr, 0);
  if (::geteuid() == 0) {
    EXPECT_EQ(seen, "new data\r\nnew names\r\n");
  }
  EXPECT_TRUE(fs::exists(folder_ / ".~fileset"));  // that reader could not finish it
  EXPECT_EQ(ReadTextFile(data), "new data\r\n");  // this one can
  EXPECT_EQ(Entries(), (std::vector<std::string>{"bcdemc.dpp", "bcdesj.dpp"}));
}

TEST_F(TextFileTest, RewriteKeepsTheFilesPermissions) {
  const fs::path file = folder_ / "shared.ini";
  PutBytes(file, "x");
  ::chmod(file.c_str(), 0640);
  WriteTextFile(file, "y");
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(TextFileTest, ReadOnlyFileIsNotReplaced) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
  const fs::path file = folder_ / "locked.txt";
  PutBytes(file, "keep");
  ::chmod(file.c_str(), 0444);
  EXPECT_EQ(ErrorNumberOf([&] { WriteTextFile(file, "new"); }), 75);
  EXPECT_EQ(GetBytes(file), "keep");
}

// A fifo, a device or a folder put where a file is read is refused at once (75), never waited on;
// a file above the reader's limit is refused before it is read (7).
TEST_F(TextFileTest, OnlyRegularFilesAreReadAndNoneAboveTheLimit) {
  test::Fifo fifo("bzfl.dpp");
  for (const auto& [name, read] : std::vector<std::pair<const char*, std::function<void()>>>{
           {"bytes", [&] { ReadFileBytes(fifo.Path()); }},
           {"lines", [&] { ReadLines(fifo.Path()); }},
           {"append", [&] { AppendLines(fifo.Path(), {"x"}); }}}) {
    SCOPED_TRACE(name);
    int error = 0;
    EXPECT_TRUE(fifo.ReturnsWithin([&] { error = ErrorNumberOf(read); }));
    EXPECT_EQ(error, 75);
  }
  EXPECT_EQ(ErrorNumberOf([] { ReadFileBytes("/dev/zero"); }), 75);
  EXPECT_EQ(ErrorNumberOf([&] { ReadFileBytes(folder_); }), 75);

  // A sparse file: its size is what is looked at, nothing of it is read.
  const fs::path big = folder_ / u8"大.qpj";
  PutBytes(big, "");
  fs::resize_file(big, 300u << 20);
  EXPECT_EQ(ErrorNumberOf([&] { ReadFileBytes(big, 256u << 20); }), 7);
  PutBytes(big, "12345");
  EXPECT_EQ(ErrorNumberOf([&] { ReadFileBytes(big, 4); }), 7);
  EXPECT_EQ(ReadFileBytes(big, 5), "12345");
}

// Saving a file opened through a link updates the file the link names, atomically, and the link
// stays a link: also through a relative link, a chain of links, and a link to a file not yet made.
TEST_F(TextFileTest, AWriteThroughALinkReplacesTheFileItNames) {
  const fs::path real = folder_ / u8"真实" / u8"工程.qpj";
  fs::create_directories(real.parent_path());
  PutBytes(real, "old");
  ::chmod(real.c_str(), 0640);
  const fs::path link = folder_ / u8"链接.qpj", relative = folder_ / u8"相对.qpj", chain = folder_ / u8"链.qpj";
  fs::create_symlink(real, link);
  fs::create_symlink("真实/工程.qpj", relative);
  fs::create_symlink(link, chain);
  for (const fs::path& through : {link, relative, chain}) {
    SCOPED_TRACE(through.filename().string());
    WriteFileAtomic(through, "new " + through.filename().string());
    EXPECT_TRUE(fs::is_symlink(through));
    EXPECT_EQ(GetBytes(real), "new " + through.filename().string());
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all, fs::perms(0640));
  }
  const fs::path dangling = folder_ / u8"未有.qpj";
  fs::create_symlink(folder_ / u8"真实" / u8"新.qpj", dangling);
  WriteLines(dangling, {"一"});
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_EQ(GetBytes(folder_ / u8"真实" / u8"新.qpj"), "\xD2\xBB\r\n");
  // No temporary file stays beside the link or beside the file.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"未有.qpj", "相对.qpj", "真实", "链.qpj", "链接.qpj"}));

  const fs::path loop = folder_ / u8"环.qpj";
  fs::create_symlink(loop, loop);
  EXPECT_EQ(ErrorNumberOf([&] { WriteFileAtomic(loop, "x"); }), 75);
}

// Who may read what a write makes: a new file as the umask gives it, a replaced file as it was,
// a file for the owner alone 0600 whatever it had before.
TEST_F(TextFileTest, ModesOfTheFilesAWriteMakes) {
  const mode_t mask = ::umask(022);
  ::umask(mask);
  const auto modeOf = [](const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0);
    return st.st_mode & 07777;
  };
  const fs::path fresh = folder_ / u8"新.qpj", kept = folder_ / u8"共享.qpj", copy = folder_ / "temp.qpj";
  WriteFileAtomic(fresh, "x");
  EXPECT_EQ(modeOf(fresh), 0666u & ~mask);
  PutBytes(kept, "x");
  ::chmod(kept.c_str(), 0664);
  WriteFileAtomic(kept, "y");
  EXPECT_EQ(modeOf(kept), 0664u);
  PutBytes(copy, "old copy");
  ::chmod(copy.c_str(), 0644);
  WriteFileAtomic(copy, "密码", FileAccess::kOwnerOnly);
  EXPECT_EQ(modeOf(copy), 0600u);
  WriteFileAtomic(folder_ / "tempbak.qpj", "密码", FileAccess::kOwnerOnly);
  EXPECT_EQ(modeOf(folder_ / "tempbak.qpj"), 0600u);
}

// A stale temporary held locked by a writer still at work stays, and a link named as a temporary
// is never followed or removed; once the writer is gone its file goes.
TEST_F(TextFileTest, TheSweepLeavesHeldTemporariesAndLinks) {
  const fs::path target = folder_ / u8"工程.qpj";
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  const fs::path held = folder_ / text::testing::TemporaryNameOf(target, 4244, 1);
  PutBytes(held, "part");
  fs::last_write_time(held, longAgo);
  const fs::path named = folder_ / u8"其他.qpj";
  PutBytes(named, "mine");
  const fs::path link = folder_ / text::testing::TemporaryNameOf(target, 4248, 0);
  fs::create_symlink(named, link);
  const int writer = ::open(held.c_str(), O_RDONLY);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);
  WriteFileAtomic(target, "new");
  EXPECT_TRUE(fs::exists(held));
  EXPECT_TRUE(fs::is_symlink(link));
  ::close(writer);
  RemoveStaleTemporariesIn(folder_);
  EXPECT_FALSE(fs::exists(held));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(GetBytes(named), "mine");
}

// The private folder of a writer is for its owner alone.
TEST_F(TextFileTest, APrivateFolderIsTheOwnersAlone) {
  PrivateFolder folder(folder_ / u8"表.xlsx");
  struct stat st {};
  ASSERT_EQ(::stat(folder.Path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

}  // namespace
