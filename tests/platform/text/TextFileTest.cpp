#include "platform/text/TextFile.h"

#include <sys/stat.h>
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

  text::testing::FailWritesAfterBytes(10);
  EXPECT_EQ(ErrorNumberOf([&] { WriteLines(file, std::vector<std::string>(1000, "新的一行内容")); }), 75);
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
  EXPECT_EQ(ErrorNumberOf([&] { WriteFilesAtomic(files); }), 75);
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

// What killed writes leave behind is removed by the next write of the same target, and only that:
// a file another writer still holds, one written since this process started, another target's,
// a name of another kind, a link, are all left.
TEST_F(TextFileTest, AWriteRemovesTheStaleTemporaryFilesOfItsTarget) {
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
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_FALSE(fs::exists(stale2));
  for (const fs::path& kept : {held, fresh, other, notOurs, user}) EXPECT_TRUE(fs::exists(kept)) << kept;
  EXPECT_TRUE(fs::is_symlink(link));
  ::close(writer);

  // The start of the program clears its folders of every target's.
  RemoveStaleTemporariesIn(folder_);
  EXPECT_FALSE(fs::exists(other));
  EXPECT_FALSE(fs::exists(held));
  for (const fs::path& kept : {fresh, notOurs, user, target}) EXPECT_TRUE(fs::exists(kept)) << kept;
}

}  // namespace
