#include "quota/Subdb1G.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Host.h"
#include "support/Fifo.h"
#include "support/ScriptedHost.h"

namespace hyd {
namespace {

class Subdb1GTest : public ::testing::Test {
 protected:
  std::string LookUp(double number, std::string tag) {
    lookup.QuotaLookupNumber = number;
    lookup.QuotaLookupTag = std::move(tag);
    lookup.QuotaDataLine = "stale";
    Subdb1G(lookup, temp.data, host);
    return lookup.QuotaDataLine;
  }

  test::TempDataFolder temp;
  QuotaRecordLookup lookup;
  ::test::ScriptedHost host;
};

TEST_F(Subdb1GTest, NoNumberOrNoTagReturnsEmptyWithoutAMessage) {
  EXPECT_EQ(LookUp(0, "预算"), "");
  EXPECT_EQ(LookUp(10001, ""), "");
  EXPECT_EQ(LookUp(0, "其他"), "");
  EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(Subdb1GTest, TheTagIsComparedExactly) {
  host.AnswerMsgBox("没有本定额库： 预算，请检查定额库", ui::kAnswerOk);
  EXPECT_EQ(LookUp(10001, " 预算"), "");
  ASSERT_EQ(host.Prompts().size(), 1u);
  EXPECT_EQ(host.Prompts()[0].buttons, ui::kOkOnly);
  EXPECT_EQ(host.Prompts()[0].icon, ui::kInformation);
  EXPECT_EQ(host.Prompts()[0].title, "信息提示");
}

TEST_F(Subdb1GTest, AMissingDataFileNamesItsPath) {
  // Messages name it with the system's separators.
  const std::string path =
      sys::NativePath(temp.folder.ProgramFolder() + "\\sjwjb\\gsazde\\gsazhsj.dpp").string();
  host.AnswerMsgBox("文件：" + path + "  不存在，请重新安装本软件。", ui::kAnswerOk);
  EXPECT_EQ(LookUp(101001, "安概"), "");
  EXPECT_EQ(lookup.QuotaDataPath, path);
  ASSERT_EQ(host.Prompts().size(), 1u);
  EXPECT_EQ(host.Prompts()[0].buttons, ui::kOkOnly);
  EXPECT_EQ(host.Prompts()[0].icon, ui::kExclamation);
  EXPECT_EQ(host.Prompts()[0].title, "问题提示");
}

TEST_F(Subdb1GTest, EveryTagChoosesItsDataFile) {
  const struct {
    const char* tag;
    const char* file;
    double number;
  } libraries[] = {{"预算", "sjwjb\\dhsjz\\desjwj.dpp", 10001},
                   {"安预", "sjwjb\\ysazde\\ysazhsj.dpp", 201001},
                   {"安概", "sjwjb\\gsazde\\gsazhsj.dpp", 101001},
                   {"补充", "sjwjb\\bchde\\bcdesj.dpp", 99001},
                   {"企业", "sjwjb\\qydesj\\qydesj.dpp", 10001}};
  for (const auto& library : libraries) {
    const std::string line = std::to_string(static_cast<long>(library.number)) + ",1," + library.tag;
    temp.folder.Write(library.file, {"99999,1,1", line});
    EXPECT_EQ(LookUp(library.number, library.tag), line);
    EXPECT_EQ(lookup.QuotaDataPath, sys::NativePath(temp.folder.ProgramFolder() + "\\" + library.file).string());
  }
  EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(Subdb1GTest, MatchesTheWholeNumberAndTakesTheFirstLine) {
  temp.folder.Write("sjwjb\\dhsjz\\desjwj.dpp",
                    {"200100,1,1", "2001,1,2", "2001 0,1,3", "20010 ,1,4", "20010,1,5"});
  EXPECT_EQ(LookUp(20010, "预算"), "2001 0,1,3");
  EXPECT_EQ(LookUp(2001, "预算"), "2001,1,2");
  EXPECT_EQ(LookUp(20011, "预算"), "");
  EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(Subdb1GTest, ThePathStaysAfterALaterRefusedTag) {
  temp.folder.Write("sjwjb\\dhsjz\\desjwj.dpp", {"10001,1,2"});
  LookUp(10001, "预算");
  const std::string path = lookup.QuotaDataPath;
  host.AnswerMsgBox(ui::kAnswerOk);
  LookUp(10001, "其他");
  EXPECT_EQ(lookup.QuotaDataPath, path);
}

TEST_F(Subdb1GTest, AReadFailureEndsSilently) {
  std::filesystem::create_directories(temp.folder.Root() / "sjwjb" / "dhsjz" / "desjwj.dpp");
  EXPECT_EQ(LookUp(10001, "预算"), "");
  EXPECT_TRUE(host.Prompts().empty());

  // A pipe in place of a library's data file is not waited on: the lookup fails at once.
  temp.folder.Write("sjwjb\\bchde\\bcdesj.dpp", {"99001,1,1"});
  const ::test::Fifo fifo(temp.folder.Root() / "sjwjb" / "bchde" / "bcdesj.dpp");
  EXPECT_TRUE(fifo.ReturnsWithin([&] { EXPECT_EQ(LookUp(99001, "补充"), ""); }));
  EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(Subdb1GTest, ALibraryRewrittenByAnotherProgramIsSeenAtTheNextLookup) {
  temp.folder.Write("sjwjb\\qydesj\\qydesj.dpp", {"10001,1,2,-1"});
  EXPECT_EQ(LookUp(10001, "企业"), "10001,1,2,-1");
  temp.folder.Write("sjwjb\\qydesj\\qydesj.dpp", {"10001,1,3,-1", "10002,12,1,-1"});
  EXPECT_EQ(LookUp(10001, "企业"), "10001,1,3,-1");
  EXPECT_EQ(LookUp(10002, "企业"), "10002,12,1,-1");
}

}  // namespace
}  // namespace hyd
