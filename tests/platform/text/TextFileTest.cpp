#include "platform/text/TextFile.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>

#include "ErrorNumber.h"
#include "platform/text/StaleTemporaries.h"
#include "platform/text/TextFileTesting.h"

namespace {

namespace fs = std::filesystem;
using namespace text;

class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    folder_ = fs::temp_directory_path() /
              ("test_text_" + std::to_string(::getpid()) + "_" + std::to_string(counter++)) / "项目文件夹";
    fs::create_directories(folder_);
  }
  void TearDown() override {
    text::testing::StopFailingWrites();
    fs::remove_all(folder_.parent_path());
  }

  static void PutBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
  }
  static std::string GetBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Everything in the folder, to show that no temporary file was left behind.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder_;
};

TEST_F(TextFileTest, WritesGb18030WithCrLfAndReadsItBack) {
  const fs::path file = folder_ / "定额数据.dpp";
  const std::vector<std::string> lines = {"┊，€", "𠀀㐀", "", "a b"};
  WriteLines(file, lines);
  EXPECT_EQ(GetBytes(file),
            "\xA9\xAE\xA3\xAC\x80\r\n"
            "\x95\x32\x82\x36\x81\x39\xEE\x39\r\n"
            "\r\n"
            "a b\r\n");
  EXPECT_EQ(ReadLines(file), lines);
  EXPECT_EQ(ReadTextFile(file), "┊，€\r\n𠀀㐀\r\n\r\na b\r\n");
}

TEST_F(TextFileTest, ReadingSplitsAtCrLfAndLoneCrOnly) {
  const fs::path file = folder_ / "lines.txt";
  PutBytes(file, "a\rb\nc\r\n\x80\xB0\xA1\r\n");
  EXPECT_EQ(ReadLines(file), (std::vector<std::string>{"a", "b\nc", "€啊"}));
}

TEST(SplitLinesTest, LineEnds) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"\r\n", {""}},
      {"\r\n\r\n", {"", ""}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r", {"a"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\n", {"a\n"}},
      {"\n\r\n", {"\n"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << "[" << c.text << "]";
}

TEST_F(TextFileTest, EmptyFileHasNoLines) {
  const fs::path file = folder_ / "empty.txt";
  PutBytes(file, "");
  EXPECT_TRUE(ReadLines(file).empty());
  EXPECT_EQ(ReadTextFile(file), "");
}

TEST_F(TextFileTest, WriteTextFileAddsNoLineEnds) {
  const fs::path file = folder_ / "raw.txt";
  WriteTextFile(file, "a\nb€");
  EXPECT_EQ(GetBytes(file), "a\nb\x80");
}

TEST_F(TextFileTest, AppendLinesKeepsTheOldBytes) {
  const fs::path file = folder_ / "log.txt";
  AppendLines(file, {"一"});  // a missing file is created
  EXPECT_EQ(GetBytes(file), "\xD2\xBB\r\n");
  PutBytes(file, "\xFFold\r\n");  // undecodable bytes must survive untouched
  AppendLines(file, {"二", "3"});
  EXPECT_EQ(GetBytes(file), "\xFFold\r\n\xB6\xFE\r\n3\r\n");
}

TEST_F(TextFileTest, FileErrorsRaiseTheLegacyNumbers) {
  const fs::path missingFolder = folder_ / "无此文件夹";
  const fs::path subFolder = folder_ / "sub";
  fs::create_directory(subFolder);
  const std::pair<const char*, std::pair<int, std::function<void()>>> calls[] = {
      {"read missing file", {53, [&] { ReadLines(folder_ / "无此文件.dpp"); }}},
      {"read bytes of missing file", {53, [&] { ReadFileBytes(folder_ / "x"); }}},
      {"read in missing folder", {76, [&] { ReadTextFile(missingFolder / "a.txt"); }}},
      {"read a folder", {75, [&] { ReadTextFile(subFolder); }}},
      {"write in missing folder", {76, [&] { WriteLines(missingFolder / "a.txt", {"x"}); }}},
      {"append in missing folder", {76, [&] { AppendLines(missingFolder / "a.txt", {"x"}); }}},
      {"write over a folder", {75, [&] { WriteTextFile(subFolder, "x"); }}},
  };
  for (const auto& [name, expected] : calls) EXPECT_EQ(ErrorNumberOf(expected.second), expected.first) << name;
  EXPECT_FALSE(fs::exists(missingFolder));
  EXPECT_EQ(Entries(), std::vector<std::string>{"sub"});
}

TEST_F(TextFileTest, FailedWriteLeavesTheOldFileWhole) {
  const fs::path file = folder_ / "工程.qpj";
  WriteLines(file, {"旧的第一行", "旧的第二行"});
  const std::string old = GetBytes(file);

  // A full disk is said as such (61), not as any failure to write.
  text::testing::FailWritesAfterBytes(10);
  EXPECT_EQ(ErrorNumberOf([&] { WriteLines(file, std::vector<std::string>(1000, "新的一行内容")); }), 61);
  text::testing::StopFailingWrites();

  EXPECT_EQ(GetBytes(file), old);
  EXPECT_EQ(Entries(), std::vector<std::string>{"工程.qpj"});

  WriteLines(file, {"新"});  // and the next write succeeds
  EXPECT_EQ(ReadLines(file), std::vector<std::string>{"新"});
  EXPECT_EQ(Entries(), std::vector<std::string>{"工程.qpj"});
}

TEST_F(TextFileTest, WriteFilesAtomicReplacesAllOrNone) {
  const fs::path a = folder_ / "a.dpp", b = folder_ / "b.dpp", c = folder_ / "c.dpp";
  for (const auto& p : {a, b, c}) PutBytes(p, "old " + p.filename().string());
  const std::vector<std::pair<fs::path, std::string>> files = {
      {a, std::string(100, 'a')}, {b, std::string(100, 'b')}, {c, std::string(100, 'c')}};

  text::testing::FailWritesAfterBytes(205);  // the third file fails part-way
  EXPECT_EQ(ErrorNumberOf([&] { WriteFilesAtomic(files); }), 61);
  text::testing::StopFailingWrites();
  for (const auto& p : {a, b, c}) EXPECT_EQ(GetBytes(p), "old " + p.filename().string());
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a.dpp", "b.dpp", "c.dpp"}));

  auto withMissingFolder = files;
  withMissingFolder.emplace_back(folder_ / "无" / "d.dpp", "d");
  EXPECT_EQ(ErrorNumberOf([&] { WriteFilesAtomic(withMissingFolder); }), 76);
  for (const auto& p : {a, b, c}) EXPECT_EQ(GetBytes(p), "old " + p.filename().string());

  WriteFilesAtomic(files);
  for (const auto& [path, bytes] : files) EXPECT_EQ(GetBytes(path), bytes);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a.dpp", "b.dpp", "c.dpp"}));
}

// A writer killed between the renames of a set leaves its journal; the next reader of the folder
// finishes the renames before it reads, so it sees the new set whole, and nothing is left over.
TEST_F(TextFileTest, ASetKilledBetweenItsRenamesIsFinishedByTheNextReader) {
  const fs::path names = folder_ / "bcdemc.dpp", data = folder_ / "bcdesj.dpp", notes = folder_ / "bcdesm.dpp";
  const std::vector<std::pair<fs::path, std::string>> set = {
      {names, "90004,new\r\n"}, {data, "90004,1,2,-1\r\n"}, {notes, "90004   note\r\n"}};
  for (int renamed = 0; renamed <= 2; ++renamed) {
    SCOPED_TRACE(renamed);
    for (const auto& [path, bytes] : set) PutBytes(path, "old\r\n");
    text::testing::KillFileSetAfterRenames(renamed);
    EXPECT_THROW(WriteFilesAtomic(set), text::testing::SimulatedKill);
    // On disk the set is half renamed: the first `renamed` files are new, the others old.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(GetBytes(set[i].first), i < renamed ? set[i].second : "old\r\n");
    EXPECT_TRUE(fs::exists(folder_ / ".~fileset"));

    // Any of the three read first gives the new file and finishes the others.
    const fs::path& first = set[static_cast<std::size_t>(2 - renamed)].first;
    EXPECT_EQ(ReadLines(first).front().substr(0, 5), "90004");
    for (const auto& [path, bytes] : set) EXPECT_EQ(GetBytes(path), bytes);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"bcdemc.dpp", "bcdesj.dpp", "bcdesm.dpp"}));
  }
}

// The sweep of stale temporaries must not take a dead writer's set for leftovers: it finishes it.
TEST_F(TextFileTest, TheSweepOfStaleTemporariesFinishesAKilledSet) {
  const fs::path a = folder_ / "qydemc.dpp", b = folder_ / "qydesj.dpp";
  for (const auto& p : {a, b}) PutBytes(p, "old");
  text::testing::KillFileSetAfterRenames(1);
  EXPECT_THROW(WriteFilesAtomic({{a, "new a"}, {b, "new b"}}), text::testing::SimulatedKill);
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const std::string& name : Entries())
    if (name.starts_with(".qydesj.dpp.~")) fs::last_write_time(folder_ / name, longAgo);
  RemoveStaleTemporariesIn(folder_);
  EXPECT_EQ(GetBytes(a), "new a");
  EXPECT_EQ(GetBytes(b), "new b");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"qydemc.dpp", "qydesj.dpp"}));
}

// A rename that fails part-way (the folder turned read-only under the writer) is a failure, and
// the set is undone: every file as it was, no journal for a later reader to finish, nothing left.
TEST_F(TextFileTest, ASetWhoseRenameFailsPartWayIsUndone) {
  const fs::path names = folder_ / "qydemc.dpp", data = folder_ / "qydesj.dpp", fresh = folder_ / "qydesm.dpp";
  const std::vector<std::pair<fs::path, std::string>> set = {{names, "new names"}, {data, "new data"}, {fresh, "new"}};
  for (int renamed = 0; renamed <= 2; ++renamed) {
    SCOPED_TRACE(renamed);
    PutBytes(names, "old names");
    PutBytes(data, "old data");
    fs::remove(fresh);
    text::testing::FailFileSetRenameAfter(renamed);
    EXPECT_EQ(ErrorNumberOf([&] { WriteFilesAtomic(set); }), 75);
    EXPECT_EQ(GetBytes(names), "old names");
    EXPECT_EQ(GetBytes(data), "old data");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"qydemc.dpp", "qydesj.dpp"}));
    EXPECT_EQ(ReadTextFile(names), "old names");  // and no reader finishes it later
    EXPECT_EQ(GetBytes(data), "old data");
  }
}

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

// A journal that names anything but this folder's own temporaries moves nothing.
TEST_F(TextFileTest, AJournalNamingForeignFilesMovesNothing) {
  PutBytes(folder_ / "a.dpp", "keep");
  PutBytes(folder_ / "other.txt", "foreign");
  const std::string journals[] = {std::string("other.txt\0a.dpp\0", 16), std::string("../a.dpp\0a.dpp\0", 15),
                                  std::string("no end", 6), std::string()};
  for (const std::string& journal : journals) {
    PutBytes(folder_ / ".~fileset", journal);
    EXPECT_EQ(ReadTextFile(folder_ / "a.dpp"), "keep");
    EXPECT_EQ(GetBytes(folder_ / "other.txt"), "foreign");
  }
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

}  // namespace

#include <fcntl.h>
#include <sys/file.h>

#include "platform/text/StaleTemporaries.h"

namespace {

// What killed writes leave behind is removed by the next write into the same folder, whatever
// target they were writing (a library file of sjwjb\bchde that is seldom written again would
// otherwise keep them for good), and only that: a file another writer still holds, one written
// since this process started, a name of another kind, a link, are all left.
TEST_F(TextFileTest, AWriteRemovesTheStaleTemporaryFilesOfItsFolder) {
  const fs::path target = folder_ / "工程.qpj";
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  auto make = [&](const std::string& name, bool old) {
    const fs::path p = folder_ / name;
    PutBytes(p, "part");
    // A fresh file is dated a little ahead: file times lag the clock by a tick.
    fs::last_write_time(p, old ? longAgo : fs::file_time_type::clock::now() + std::chrono::seconds(5));
    return p;
  };
  const fs::path stale = make(".工程.qpj.~4242-0", true);
  const fs::path stale2 = make(".工程.qpj.~4243-17", true);
  const fs::path held = make(".工程.qpj.~4244-1", true);
  const fs::path fresh = make(".工程.qpj.~4245-0", false);
  const fs::path other = make(".其他.qpj.~4246-0", true);
  const fs::path notOurs = make(".工程.qpj.~备份", true);
  const fs::path user = make("工程.qpj.~4247-0", true);
  const fs::path link = folder_ / ".工程.qpj.~4248-0";
  fs::create_symlink(other, link);
  // Another writer, still at work, holds its file locked.
  const int writer = ::open(held.c_str(), O_RDONLY);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);

  WriteFileAtomic(target, "new");
  EXPECT_EQ(GetBytes(target), "new");
  for (const fs::path& gone : {stale, stale2, other}) EXPECT_FALSE(fs::exists(gone)) << gone;
  for (const fs::path& kept : {held, fresh, notOurs, user}) EXPECT_TRUE(fs::exists(kept)) << kept;
  EXPECT_TRUE(fs::is_symlink(link));
  ::close(writer);

  // The start of the program clears its folders too; the writer that held its file is gone.
  RemoveStaleTemporariesIn(folder_);
  EXPECT_FALSE(fs::exists(held));
  for (const fs::path& kept : {fresh, notOurs, user, target}) EXPECT_TRUE(fs::exists(kept)) << kept;
}

}  // namespace

#include <fcntl.h>

#include "platform/text/PrivateFolder.h"
#include "support/Fifo.h"

namespace {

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
  const fs::path big = folder_ / "大.qpj";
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
  const fs::path real = folder_ / "真实" / "工程.qpj";
  fs::create_directories(real.parent_path());
  PutBytes(real, "old");
  ::chmod(real.c_str(), 0640);
  const fs::path link = folder_ / "链接.qpj", relative = folder_ / "相对.qpj", chain = folder_ / "链.qpj";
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
  const fs::path dangling = folder_ / "未有.qpj";
  fs::create_symlink(folder_ / "真实" / "新.qpj", dangling);
  WriteLines(dangling, {"一"});
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_EQ(GetBytes(folder_ / "真实" / "新.qpj"), "\xD2\xBB\r\n");
  // No temporary file stays beside the link or beside the file.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"未有.qpj", "相对.qpj", "真实", "链.qpj", "链接.qpj"}));

  const fs::path loop = folder_ / "环.qpj";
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
  const fs::path fresh = folder_ / "新.qpj", kept = folder_ / "共享.qpj", copy = folder_ / "temp.qpj";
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

// Private folders of writers that were killed are swept as their temporary files are; one still
// held, one made since this process started, and a folder of the old naming that holds anything
// but the workbook it was writing, all stay.
TEST_F(TextFileTest, PrivateFoldersOfKilledWritersAreSwept) {
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  auto killed = [&](const std::string& target, bool old) {
    fs::path left;
    {
      PrivateFolder folder(folder_ / target);
      left = folder.Path();
      PutBytes(left / "book.xlsx", "PK");
      text::testing::AbandonAsKilled(folder);
    }
    if (old) fs::last_write_time(left, longAgo);
    return left;
  };
  const fs::path stale = killed("表一-20260304-050607.xlsx", true);
  const fs::path fresh = killed("表二-20260304-050607.xlsx", false);
  const fs::path oldNaming = folder_ / ".表三-20260304-050607.xlsx.~Ab3xY9";
  const fs::path oldWithMore = folder_ / ".表四-20260304-050607.xlsx.~Qq1234";
  for (const fs::path& p : {oldNaming, oldWithMore}) {
    fs::create_directory(p);
    PutBytes(p / "book.xlsx", "PK");
  }
  PutBytes(oldWithMore / "我的.txt", "mine");
  for (const fs::path& p : {oldNaming, oldWithMore}) fs::last_write_time(p, longAgo);
  fs::path held;
  {
    PrivateFolder working(folder_ / "表五.xlsx");
    held = working.Path();
    fs::last_write_time(held, longAgo);
    RemoveStaleTemporariesIn(folder_);
    EXPECT_TRUE(fs::exists(held));
  }
  EXPECT_FALSE(fs::exists(held));  // its writer removes it when done
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_FALSE(fs::exists(oldNaming));
  EXPECT_TRUE(fs::exists(fresh));
  EXPECT_TRUE(fs::exists(oldWithMore / "我的.txt"));
  struct stat st {};
  ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

}  // namespace
