#include "quota/LibraryFileCache.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "platform/text/TextFile.h"
#include "platform/text/TextFileTesting.h"
#include "platform/vb/Error.h"
#include "quota/QuotaDataFile.h"

namespace hyd {
namespace {

TEST(LibraryFileCache, ASecondReadOfAnUnchangedFileIsTheCachedOne) {
  test::TempFolder folder;
  const auto path = folder.Write("sjwjb\\dhsjz\\desjwj.dpp", {"10001,1,2"});
  LibraryFileCache cache;
  const auto first = cache.Read(path);
  ASSERT_TRUE(first);
  EXPECT_EQ(cache.Read(path), first);
  EXPECT_EQ(first->Lines(), (std::vector<std::string>{"10001,1,2"}));
}

TEST(LibraryFileCache, ARewriteIsSeenAtTheNextRead) {
  test::TempFolder folder;
  const auto path = folder.Write("d.dpp", {"10001,1,2"});
  LibraryFileCache cache;
  ASSERT_EQ(FindQuotaDataLine(*cache.Read(path), 10001), "10001,1,2");
  // replaced through a temporary file, as every writer of the suite does, with the same size
  folder.Write("d.dpp", {"10001,1,3"});
  EXPECT_EQ(FindQuotaDataLine(*cache.Read(path), 10001), "10001,1,3");
  // rewritten in place by some other program
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "10001,1,4\r\n10002,5,6\r\n";
  }
  EXPECT_EQ(FindQuotaDataLine(*cache.Read(path), 10002), "10002,5,6");
}

// A set of library files whose writer was killed between its renames is finished before the cache
// says that a file the set was creating does not exist.
TEST(LibraryFileCache, AFileAKilledSetWasCreatingIsThere) {
  test::TempFolder folder;
  const auto names = folder.Write("qydemc.dpp", {"91001,old"});
  const auto data = names.parent_path() / "qydesj.dpp";
  text::testing::KillFileSetAfterRenames(1);
  EXPECT_THROW(text::WriteFilesAtomic({{names, "91001,new\r\n"}, {data, "91001,1,2\r\n"}}), text::testing::SimulatedKill);
  LibraryFileCache cache;
  const auto table = cache.Read(data);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->Lines(), (std::vector<std::string>{"91001,1,2"}));
  EXPECT_EQ(cache.Read(names)->Lines(), (std::vector<std::string>{"91001,new"}));
}

TEST(LibraryFileCache, MissingAndRemovedFilesReadAsNone) {
  test::TempFolder folder;
  LibraryFileCache cache;
  EXPECT_EQ(cache.Read(folder.Root() / "none.dpp"), nullptr);
  EXPECT_EQ(cache.Read(folder.Root() / "no" / "such" / "folder.dpp"), nullptr);
  const auto path = folder.Write("d.dpp", {"1"});
  ASSERT_TRUE(cache.Read(path));
  std::filesystem::remove(path);
  EXPECT_EQ(cache.Read(path), nullptr);
  EXPECT_EQ(cache.CachedFileCount(), 0u);
}

TEST(LibraryFileCache, AFolderOfTheFilesNameCannotBeRead) {
  test::TempFolder folder;
  std::filesystem::create_directories(folder.Root() / "desjwj.dpp");
  LibraryFileCache cache;
  EXPECT_THROW(cache.Read(folder.Root() / "desjwj.dpp"), vb::Error);
}

TEST(LibraryFileCache, LinesAreDecodedFromGb18030) {
  test::TempFolder folder;
  const auto path = folder.Write("m.dpp", {"10001,人工挖一般土方 Ⅰ～Ⅱ类土,100,m3", "┊，€"});
  LibraryFileCache cache;
  const auto table = cache.Read(path);
  ASSERT_EQ(table->Size(), 2u);
  EXPECT_EQ((*table)[0], "10001,人工挖一般土方 Ⅰ～Ⅱ类土,100,m3");
  EXPECT_EQ((*table)[1], "┊，€");
}

}  // namespace
}  // namespace hyd

namespace hyd {
namespace {

// A library cut inside a line, or a shipped table left empty, is named once a run at its first
// use; the files that may be empty (an enterprise library not yet written) are not.
TEST(DataFolderDamage, ACutOrEmptiedLibraryIsNamedOnceAtItsFirstUse) {
  test::TempDataFolder temp;
  std::vector<std::string> told;
  temp.data.OnDamagedFile = [&told](const std::string& message) { told.push_back(message); };
  const auto put = [&](const std::string& relative, const std::string& bytes) {
    const auto path = temp.folder.Write(relative, {});
    text::WriteFileAtomic(path, bytes);
    return temp.data.PathText(relative);
  };
  const std::string cut = put("sjwjb\\dhsjz\\jxtb.dpp", "1001,2,3\r\n1002,4");
  const std::string empty = put("sjwjb\\dhsjz\\dhmc.dpp", "");
  put("sjwjb\\qydesj\\qydemc.dpp", "");
  put("sjwjb\\dhsjz\\hntpb.dpp", "1,2\r\n");
  for (int pass = 0; pass < 2; ++pass)
    for (const char* file : {"sjwjb\\dhsjz\\jxtb.dpp", "sjwjb\\dhsjz\\dhmc.dpp", "sjwjb\\qydesj\\qydemc.dpp",
                             "sjwjb\\dhsjz\\hntpb.dpp"})
      ASSERT_TRUE(temp.data.Read(file)) << file;
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0], "文件：" + cut +
                         "  不完整（在最后一行中断），其最后的数据已缺失；用到它的行计算时将列在计算信息中。请恢复或重新安装该文件。");
  EXPECT_EQ(told[1], "文件：" + empty +
                         "  是空的，其中的数据已缺失；用到它的行计算时将列在计算信息中。请恢复或重新安装该文件。");
  // The cut file still gives the lines it holds whole, and the partial one as it stands.
  EXPECT_EQ(temp.data.Read("sjwjb\\dhsjz\\jxtb.dpp")->Lines(), (std::vector<std::string>{"1001,2,3", "1002,4"}));
}

// What a reader parses from a file is made once per version of the file, in a slot of its kind:
// a rewrite of the same size (a new file under the name) is parsed again, an unchanged file not.
TEST(DataFolderDerived, AParseIsMadeOncePerVersionOfTheFile) {
  test::TempDataFolder temp;
  struct Count {
    std::size_t lines;
  };
  struct First {
    std::string line;
  };
  int made = 0;
  const auto count = [&made](const LineTable& lines) {
    ++made;
    return std::make_shared<const Count>(Count{lines.Size()});
  };
  const std::string file = "sjwjb\\qydesj\\qydeglj.dpp";
  EXPECT_EQ(temp.data.Derived<Count>(file, count), nullptr);  // no file: nothing made
  EXPECT_EQ(made, 0);
  temp.folder.Write(file, {"1,a", "2,b"});
  const auto first = temp.data.Derived<Count>(file, count);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->lines, 2u);
  EXPECT_EQ(temp.data.Derived<Count>(file, count), first);
  EXPECT_EQ(made, 1);
  // Another kind from the same lines has a slot of its own.
  const auto head = temp.data.Derived<First>(
      file, [](const LineTable& lines) { return std::make_shared<const First>(First{lines[0]}); });
  EXPECT_EQ(head->line, "1,a");
  EXPECT_EQ(temp.data.Derived<Count>(file, count), first);
  temp.folder.Write(file, {"1,a", "3,c"});
  EXPECT_EQ(temp.data.Derived<First>(
                file, [](const LineTable& lines) { return std::make_shared<const First>(First{lines[1]}); })->line,
            "3,c");
  EXPECT_NE(temp.data.Derived<Count>(file, count), first);
  EXPECT_EQ(made, 2);
  temp.cache.Clear();  // a cache emptied keeps nothing made from it either
  temp.data.Derived<Count>(file, count);
  EXPECT_EQ(made, 3);
}

}  // namespace
}  // namespace hyd
