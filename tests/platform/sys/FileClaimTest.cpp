// The stamp a save checks a file against, and the lock a second program is told by.
#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sys/FileClaim.h"
#include "platform/text/TextFile.h"

namespace {

namespace fs = std::filesystem;

class FileClaimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("hyd-claim-" + std::to_string(sys::ThisHolder().pid));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path File() const { return folder_ / fs::path(u8"工程.qpj"); }
  fs::path Lock() const { return sys::FileLock::LockFileOf(File()); }

  fs::path folder_;
};

void Touch(const fs::path& p) { fs::last_write_time(p, fs::last_write_time(p) + std::chrono::seconds(5)); }

// What happened to the file after its stamp was taken, and whether a save must ask.
TEST_F(FileClaimTest, ASaveAsksOnlyWhenTheFileHoldsOtherBytes) {
  const struct {
    const char* name;
    bool existedWhenRead;
    std::function<void(const fs::path&)> then;
    bool changed;
  } cases[] = {
      {"untouched", true, [](const fs::path&) {}, false},
      {"rewritten", true, [](const fs::path& p) { text::WriteFileAtomic(p, "1111"); }, true},
      {"same size, other bytes", true, [](const fs::path& p) { text::WriteFileAtomic(p, "abcE"); }, true},
      {"other bytes, the time put back",
       true,
       [](const fs::path& p) {
         const auto time = fs::last_write_time(p);
         text::WriteFileAtomic(p, "abcE");
         fs::last_write_time(p, time);
       },
       true},
      {"touched", true, Touch, false},
      {"replaced by a copy of the same bytes", true,
       [](const fs::path& p) {
         text::WriteFileAtomic(p, "abcd");
         Touch(p);
       },
       false},
      {"a folder in its place", true,
       [](const fs::path& p) {
         fs::remove(p);
         fs::create_directory(p);
       },
       true},
      {"removed: nothing to lose", true, [](const fs::path& p) { fs::remove(p); }, false},
      {"made where there was none", false, [](const fs::path& p) { text::WriteFileAtomic(p, "new"); }, true},
      {"still none", false, [](const fs::path&) {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(File());
    if (c.existedWhenRead) text::WriteFileAtomic(File(), "abcd");
    const sys::FileStamp stamp = sys::StampOf(File());
    EXPECT_EQ(stamp.exists, c.existedWhenRead);
    c.then(File());
    EXPECT_EQ(sys::ChangedSince(File(), stamp), c.changed);
  }
}

// The file is hashed a block at a time on disk and whole from the bytes a read or a save held:
// both must agree at every length around the block, or a touched file would count as changed.
TEST_F(FileClaimTest, TheBytesHeldAndTheFileReadInBlocksHashAlike) {
  const std::size_t b = sys::kStampBlock;
  for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{15}, std::size_t{16}, std::size_t{17}, b - 1, b,
                           b + 1, 3 * b + 7}) {
    SCOPED_TRACE(size);
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 131 + i / 7);
    text::WriteFileAtomic(File(), bytes);
    const sys::FileStamp stamp = sys::StampOfRead(File(), bytes);
    EXPECT_EQ(stamp, sys::StampOf(File()));
    Touch(File());
    EXPECT_FALSE(sys::ChangedSince(File(), stamp));
    if (size == 0) continue;
    // One bit of the last byte, in the last block's tail: seen.
    bytes.back() = static_cast<char>(bytes.back() ^ 1);
    text::WriteFileAtomic(File(), bytes);
    EXPECT_TRUE(sys::ChangedSince(File(), stamp));
  }
}

TEST_F(FileClaimTest, PiecesOfAnyLengthHashAsTheWhole) {
  std::string bytes(100, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 37 + 1);
  sys::StampHash whole;
  whole.Add(bytes);
  for (std::size_t piece : {1, 3, 15, 16, 17, 33}) {
    SCOPED_TRACE(piece);
    sys::StampHash cut;
    for (std::size_t at = 0; at < bytes.size(); at += piece) cut.Add(std::string_view(bytes).substr(at, piece));
    EXPECT_EQ(cut.Value(), whole.Value());
  }
  // Length counts: trailing zero bytes are not the shorter text.
  sys::StampHash shorter, longer;
  shorter.Add("ab");
  longer.Add(std::string("ab\0", 3));
  EXPECT_NE(shorter.Value(), longer.Value());
}

TEST_F(FileClaimTest, TheSecondHolderIsToldWhoAndTheLockGoesWithTheFirst) {
  text::WriteFileAtomic(File(), "abcd");
  sys::FileLock first, second;
  EXPECT_FALSE(first.Claim(File()));
  EXPECT_TRUE(first.Holds());
  const std::optional<sys::LockHolder> holder = second.Claim(File());
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->pid, sys::ThisHolder().pid);
  EXPECT_EQ(holder->user, sys::ThisHolder().user);
  EXPECT_EQ(holder->host, sys::ThisHolder().host);
  EXPECT_FALSE(holder->user.empty());
  EXPECT_FALSE(second.Holds());
  // The second's release takes nothing of the first's.
  second.Release();
  EXPECT_TRUE(fs::exists(Lock()));
  EXPECT_TRUE(second.Claim(File()));
  // A lock handed on is still held.
  sys::FileLock moved = std::move(first);
  EXPECT_FALSE(first.Holds());
  EXPECT_TRUE(second.Claim(File()));
  moved.Release();
  EXPECT_FALSE(fs::exists(Lock()));
  EXPECT_FALSE(second.Claim(File()));
  EXPECT_TRUE(second.Holds());
}

// A lock file that nobody holds is taken over, whatever it says: left by a program that was
// killed, written by another machine, half written, or not this program's at all.
TEST_F(FileClaimTest, ALockFileNobodyHoldsIsTakenOver) {
  for (const std::string& content : {std::string("999999999\nsomeone\nthis-machine\n"),
                                    std::string("1\nsomeone\nanother-machine\nx\n"), std::string("12"),
                                    std::string("garbage")}) {
    SCOPED_TRACE(content);
    text::WriteFileAtomic(Lock(), content);
    sys::FileLock lock;
    EXPECT_FALSE(lock.Claim(File()));
    EXPECT_TRUE(lock.Holds());
    EXPECT_EQ(sys::ParseLockText(text::ReadFileBytes(Lock())).pid, sys::ThisHolder().pid);
  }
}

#ifndef _WIN32
// A lock file that is a link is not followed: the names would be written into the user's file.
TEST_F(FileClaimTest, ALinkInThePlaceOfTheLockFileIsNotWrittenThrough) {
  const fs::path notes = folder_ / fs::path(u8"笔记.txt");
  text::WriteFileAtomic(notes, "the user's own notes");
  fs::create_symlink(notes, Lock());
  sys::FileLock lock;
  EXPECT_FALSE(lock.Claim(File()));
  EXPECT_FALSE(lock.Holds());
  EXPECT_EQ(text::ReadFileBytes(notes), "the user's own notes");
}

// Reads one byte from `fd`; false at its end.
bool ReadByte(int fd, char& c) { return ::read(fd, &c, 1) == 1; }

// A program that holds the lock and is killed lets go of it: the next one takes it in silence.
TEST_F(FileClaimTest, AKilledHolderLetsGoOfTheLock) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    sys::FileLock lock;
    const bool held = !lock.Claim(File()) && lock.Holds();
    (void)!::write(ready[1], held ? "1" : "0", 1);
    for (;;) ::pause();
  }
  char c = 0;
  ASSERT_TRUE(ReadByte(ready[0], c));
  ASSERT_EQ(c, '1');
  sys::FileLock lock;
  const std::optional<sys::LockHolder> holder = lock.Claim(File());
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->pid, child);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  EXPECT_TRUE(fs::exists(Lock()));  // left behind, as a crash leaves it
  EXPECT_FALSE(lock.Claim(File()));
  EXPECT_TRUE(lock.Holds());
  ::close(ready[0]);
  ::close(ready[1]);
}

// Programs that find the same left-behind lock at once: exactly one of them takes it.
TEST_F(FileClaimTest, ProgramsStartingTogetherOnALeftLockAreOneHolder) {
  text::WriteFileAtomic(Lock(), "999999999\nsomeone\nthis-machine\n");
  constexpr int kPrograms = 8;
  int go[2], told[2], release[2];
  ASSERT_EQ(::pipe(go), 0);
  ASSERT_EQ(::pipe(told), 0);
  ASSERT_EQ(::pipe(release), 0);
  std::vector<pid_t> children;
  for (int i = 0; i < kPrograms; ++i) {
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(go[1]);
      ::close(release[1]);
      char c;
      ReadByte(go[0], c);  // all start together
      sys::FileLock lock;
      const bool held = !lock.Claim(File()) && lock.Holds();
      (void)!::write(told[1], held ? "1" : "0", 1);
      ReadByte(release[0], c);  // holds until the test lets them go
      _exit(0);
    }
    children.push_back(child);
  }
  ::close(release[0]);
  (void)!::write(go[1], std::string(kPrograms, 'g').data(), kPrograms);
  int holders = 0;
  for (int i = 0; i < kPrograms; ++i) {
    char c = 0;
    ASSERT_TRUE(ReadByte(told[0], c));
    holders += c == '1';
  }
  ::close(release[1]);
  for (pid_t child : children) ::waitpid(child, nullptr, 0);
  for (int fd : {go[0], go[1], told[0], told[1]}) ::close(fd);
  EXPECT_EQ(holders, 1);
}

#endif

TEST(LockText, NamesComeBackAndForeignTextIsNoName) {
  const sys::LockHolder h = sys::ParseLockText(sys::LockText({42, "张三", "pc-7"}));
  EXPECT_EQ(h.pid, 42);
  EXPECT_EQ(h.user, "张三");
  EXPECT_EQ(h.host, "pc-7");
  // Written on Windows with CR LF, or half written.
  const sys::LockHolder crlf = sys::ParseLockText("7\r\nli\r\nhost\r\n");
  EXPECT_EQ(crlf.user, "li");
  EXPECT_EQ(crlf.host, "host");
  EXPECT_EQ(sys::ParseLockText("").pid, 0);
  EXPECT_EQ(sys::ParseLockText("x\n").user, "");
}

}  // namespace
