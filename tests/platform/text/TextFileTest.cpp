#include "platform/text/TextFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "ErrorNumber.h"
#include "TextFileFixture.h"
#include "platform/text/StaleTemporaries.h"
#include "platform/text/TextFileTesting.h"

namespace {

TEST_F(TextFileTest, WritesGb18030WithCrLfAndReadsItBack) {
  const fs::path file = folder_ / u8"定额数据.dpp";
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
  const fs::path missingFolder = folder_ / u8"无此文件夹";
  const fs::path subFolder = folder_ / "sub";
  fs::create_directory(subFolder);
  const std::pair<const char*, std::pair<int, std::function<void()>>> calls[] = {
      {"read missing file", {53, [&] { ReadLines(folder_ / u8"无此文件.dpp"); }}},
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
  const fs::path file = folder_ / u8"工程.qpj";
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

// A file written in pieces: nothing is in place until Commit; a writer dropped before it, or
// one whose later piece fails, leaves the old file and no temporary, and takes no more pieces.
TEST_F(TextFileTest, AFileWrittenInPiecesIsReplacedOnlyWhenCommitted) {
  const fs::path file = folder_ / u8"工程.qpj";
  PutBytes(file, "old");
  {
    AtomicFileWriter writer(file);
    writer.Write("new ");
    EXPECT_EQ(GetBytes(file), "old");
  }
  EXPECT_EQ(Entries(), std::vector<std::string>{"工程.qpj"});
  EXPECT_EQ(GetBytes(file), "old");

  {
    AtomicFileWriter writer(file);
    writer.Write(std::string(1000, 'a'));
    text::testing::FailWritesAfterBytes(10);
    EXPECT_EQ(ErrorNumberOf([&] { writer.Write(std::string(1000, 'b')); }), 61);
    text::testing::StopFailingWrites();
    EXPECT_EQ(Entries(), std::vector<std::string>{"工程.qpj"});
    EXPECT_EQ(ErrorNumberOf([&] { writer.Write("c"); }), 5);
    EXPECT_EQ(ErrorNumberOf([&] { writer.Commit(); }), 5);
  }
  EXPECT_EQ(GetBytes(file), "old");

  AtomicFileWriter writer(file);
  for (const char* piece : {"一", "", "二\r\n", "three"}) writer.Write(piece);
  writer.Commit();
  EXPECT_EQ(GetBytes(file), "一二\r\nthree");
  EXPECT_EQ(Entries(), std::vector<std::string>{"工程.qpj"});
  EXPECT_EQ(ErrorNumberOf([&] { writer.Write("again"); }), 5);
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
  withMissingFolder.emplace_back(folder_ / u8"无" / "d.dpp", "d");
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
    if (name.starts_with(".qydesj.dpp.~")) text::testing::SetWrittenTime(folder_ / PathOf(name), longAgo);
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



}  // namespace

namespace {

// What killed writes leave behind is removed by the next write into the same folder, whatever
// target they were writing (a library file of sjwjb\\bchde that is seldom written again would
// otherwise keep them for good), and only that: a file another writer still holds, one written
// since this process started, a name of another kind, are all left.
TEST_F(TextFileTest, AWriteRemovesTheStaleTemporaryFilesOfItsFolder) {
  const fs::path target = folder_ / u8"工程.qpj";
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  auto make = [&](const std::string& name, bool old) {
    const fs::path p = folder_ / PathOf(name);
    PutBytes(p, "part");
    // A fresh file is dated a little ahead: file times lag the clock by a tick.
    text::testing::SetWrittenTime(p, old ? longAgo : fs::file_time_type::clock::now() + std::chrono::seconds(5));
    return p;
  };
  const fs::path stale = make(text::testing::TemporaryNameOf(target, 4242, 0), true);
  const fs::path stale2 = make(text::testing::TemporaryNameOf(target, 4243, 17), true);
  const fs::path fresh = make(text::testing::TemporaryNameOf(target, 4245, 0), false);
  const fs::path other = make(text::testing::TemporaryNameOf(folder_ / u8"其他.qpj", 4246, 0), true);
  const fs::path notOurs = make(".工程.qpj.~备份", true);
  const fs::path user = make(text::testing::TemporaryNameOf(target, 4247, 0).substr(1), true);
  // The same name made on another computer sharing the folder: its writer may be at work.
  std::string elsewhere = text::testing::TemporaryNameOf(target, 4248, 0);
  elsewhere.replace(elsewhere.find(".~hyd-") + 6, 8, "00000000");
  const fs::path otherComputer = make(elsewhere, true);

  WriteFileAtomic(target, "new");
  EXPECT_EQ(GetBytes(target), "new");
  for (const fs::path& gone : {stale, stale2, other}) EXPECT_FALSE(fs::exists(gone)) << gone;
  for (const fs::path& kept : {fresh, notOurs, user, otherComputer}) EXPECT_TRUE(fs::exists(kept)) << kept;
}

// A user's own files whose names look like temporaries (hidden, ending in ".~" and digits, or a
// folder named like a workbook's scratch folder), two hours old, all survive a save beside them,
// and so does everything inside the folders.
TEST_F(TextFileTest, AUsersLookAlikeFilesSurviveASave) {
  const auto twoHoursAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
  const fs::path photos = folder_ / u8".备份.~2024-05";
  fs::create_directories(photos / u8"子");
  PutBytes(photos / u8"照片1.jpg", "jpg1");
  PutBytes(photos / u8"子" / u8"照片2.jpg", "jpg2");
  PutBytes(folder_ / ".notes.txt.~1-2", "notes");
  PutBytes(folder_ / ".a.~1-1", "a");
  fs::create_directory(folder_ / u8".报表.xlsx.~backup");
  // Named as this program names its temporaries, but a folder of the user's things.
  const fs::path lookAlike = folder_ / PathOf(text::testing::TemporaryNameOf(folder_ / u8"报表.xlsx", 4242, 3));
  fs::create_directory(lookAlike);
  PutBytes(lookAlike / "book.xlsx", "PK");
  PutBytes(lookAlike / u8"我的.txt", "mine");
  for (const fs::path& p : {photos, photos / u8"子", folder_ / ".notes.txt.~1-2", folder_ / ".a.~1-1",
                            folder_ / u8".报表.xlsx.~backup", lookAlike})
    text::testing::SetWrittenTime(p, twoHoursAgo);

  WriteFileAtomic(folder_ / u8"工程.qpj", "new");
  RemoveStaleTemporariesIn(folder_);
  EXPECT_EQ(GetBytes(photos / u8"照片1.jpg"), "jpg1");
  EXPECT_EQ(GetBytes(photos / u8"子" / u8"照片2.jpg"), "jpg2");
  EXPECT_EQ(GetBytes(folder_ / ".notes.txt.~1-2"), "notes");
  EXPECT_EQ(GetBytes(folder_ / ".a.~1-1"), "a");
  EXPECT_TRUE(fs::is_directory(folder_ / u8".报表.xlsx.~backup"));
  EXPECT_EQ(GetBytes(lookAlike / "book.xlsx"), "PK");
  EXPECT_EQ(GetBytes(lookAlike / u8"我的.txt"), "mine");
}

}  // namespace

#include "platform/text/PrivateFolder.h"

namespace {




// Private folders of writers that were killed are swept as their temporary files are, empty or
// holding the workbook being written; one still held, one made since this process started, and
// folders of an earlier naming (".<name>.xlsx.~XXXXXX", which a user's folder may carry too),
// all stay.
TEST_F(TextFileTest, PrivateFoldersOfKilledWritersAreSwept) {
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  auto killed = [&](const std::string& target, bool old, bool written) {
    fs::path left;
    {
      PrivateFolder folder(folder_ / target);
      left = folder.Path();
      if (written) PutBytes(left / "book.xlsx", "PK");
      text::testing::AbandonAsKilled(folder);
    }
    if (old) text::testing::SetWrittenTime(left, longAgo);
    return left;
  };
  const fs::path stale = killed("表一-20260304-050607.xlsx", true, true);
  const fs::path staleEmpty = killed("表六-20260304-050607.xlsx", true, false);
  const fs::path fresh = killed("表二-20260304-050607.xlsx", false, true);
  const fs::path oldNaming = folder_ / u8".表三-20260304-050607.xlsx.~Ab3xY9";
  fs::create_directory(oldNaming);
  PutBytes(oldNaming / "book.xlsx", "PK");
  text::testing::SetWrittenTime(oldNaming, longAgo);
  fs::path held;
  {
    PrivateFolder working(folder_ / u8"表五.xlsx");
    held = working.Path();
    text::testing::SetWrittenTime(held, longAgo);
    RemoveStaleTemporariesIn(folder_);
    EXPECT_TRUE(fs::exists(held));
  }
  EXPECT_FALSE(fs::exists(held));  // its writer removes it when done
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_FALSE(fs::exists(staleEmpty));
  EXPECT_TRUE(fs::exists(fresh / "book.xlsx"));
  EXPECT_TRUE(fs::exists(oldNaming / "book.xlsx"));
}

}  // namespace
