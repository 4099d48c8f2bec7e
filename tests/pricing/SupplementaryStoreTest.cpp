// 生效 on the three entry tabs of the supplementary editor: the lines each store adds to the
// library files, the checks that keep a bad code out of them, the overwrite of a quota, and a
// write that fails half-way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <filesystem>
#include <functional>

#include "platform/text/TextFile.h"
#include "platform/text/TextFileTesting.h"
#include "pricing/SupplementaryEditorFixture.h"
#include "quota/DataFolder.h"
#include "shared/OutsideFiles.h"
#include "platform/text/PathText.h"

namespace {

using test::SupplementaryEditorFixture;
using test::kLibraryFiles;
using Lines = std::vector<std::string>;
constexpr const auto& kFiles = kLibraryFiles;

class SupplementaryStoreTest : public SupplementaryEditorFixture {
 protected:
  Lines ResourceLines() { return ReadFile("sjwjb\\bchde\\bcdecl.dpp"); }
  static std::string TwoLines(const std::string& a, const std::string& b) { return a + "\r\n\r\n" + b; }
};

TEST_F(SupplementaryStoreTest, MaterialGoesToTheFileTheListsAndTheTables) {
  WithEditor([&](hyd::frmbcde& w) {
    // A comma in the name would cut the line into other fields: it is stored as a blank.
    StoreMaterial(w, " 土工格栅,双向 ", "405", "m2", "0.5");
    EXPECT_EQ(w.Text1.Text(), "");
    EXPECT_EQ(w.Text2.Text(), "");
    // The list in code order: 398, 399, the new 405, then its one empty row.
    EXPECT_EQ(Column(w.VSFlexGrid2, 1), (Lines{"398", "399", "405", ""}));
    const int r = RowOf(w.VSFlexGrid2, "405");
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(r, 0), "土工格栅 双向");
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(r, 3), "0.5");
  });
  // The price in the short form of the library (.5), the mark -1 last.
  EXPECT_EQ(ResourceLines().back(), "405,土工格栅 双向,m2,.5,-1");
  EXPECT_EQ(ResourceLines().size(), 4u);
  EXPECT_EQ(Tables().ResourceCodes[405], 405);
  EXPECT_EQ(Tables().ResourceSupplementMark[405], -1);
  EXPECT_EQ(Tables().ResourceName[405], "土工格栅 双向");
  EXPECT_DOUBLE_EQ(Tables().ResourceLimitPrice[405], 0.5);
}

TEST_F(SupplementaryStoreTest, MachineStoresItsShiftCosts) {
  WithEditor([&](hyd::frmbcde& w) {
    w.SSTab1.UserSelectTab(1);
    w.Text4.SetText("水力冲挖机组");
    w.Text5.SetText("2302");
    w.Combo2.SetText("组班");
    w.Text6.SetText("");
    // Fixed cost 310; labour 2.5; diesel (row 4) 40; electricity 0 is left out.
    grid::Grid& costs = w.VSFlexGrid5;
    costs.SetTextMatrix(1, 3, "310");
    costs.SetTextMatrix(2, 3, "2.5");
    costs.SetTextMatrix(4, 3, "40");
    costs.SetTextMatrix(5, 3, "0");
    w.Command1.UserClick();
    EXPECT_EQ(Column(w.VSFlexGrid4, 1), (Lines{"2301", "2302", ""}));
    EXPECT_EQ(costs.TextMatrix(1, 3), "");
  });
  EXPECT_EQ(ResourceLines().back(), "2302,水力冲挖机组,组班,0,-1");  // an empty limit price is 0
  EXPECT_EQ(ReadFile("sjwjb\\bchde\\bcdejx.dpp"), (Lines{"2301,760,2,2.7,91,86", "2302,310,2,2.5,91,40"}));
  EXPECT_EQ(Tables().ResourceUnit[2302], "组班");
}

TEST_F(SupplementaryStoreTest, QuotaStoresItsCompositionInCodeOrder) {
  WithEditor([&](hyd::frmbcde& w) {
    EnterQuota(w, "土工布铺设", "90004", "100,m2");
    // Typed out of order with a gap: 排序 puts 1 before 399 and gathers the gap at the end.
    grid::Grid& g = w.VSFlexGrid7;
    Type(g, 1, 1, "399");
    Type(g, 1, 3, "107");
    Type(g, 3, 1, "1");
    Type(g, 3, 3, "2.4");
    EXPECT_EQ(g.TextMatrix(1, 0), "生态袋 含土料");
    w.Command1.UserClick();
    EXPECT_EQ(Column(w.VSFlexGrid6, 1), (Lines{"90001", "90002", "90003", "90004", "99001", ""}));
    EXPECT_EQ(g.TextMatrix(1, 1), "");
    EXPECT_EQ(w.Text8.Text(), "");
  });
  EXPECT_EQ(ReadFile("sjwjb\\bchde\\bcdemc.dpp").back(), "90004,土工布铺设,100,m2");
  EXPECT_EQ(ReadFile("sjwjb\\bchde\\bcdesj.dpp").back(), "90004,1,2.4,399,107,-1");
}

// A consumption, a price or a name the library cannot hold or read back is refused before any
// file is written, whatever the field.
TEST_F(SupplementaryStoreTest, EntriesNoFileCanHoldWriteNothing) {
  const std::vector<std::string> before = LibraryBytes();
  const std::string nines(300, '9');
  const char* numbers[] = {"NaN", "inf", "😀", "0x1F", "1e308", "-1e400", nines.c_str(), "=[201,6]", "-2"};
  WithEditor([&](hyd::frmbcde& w) {
    for (const char* typed : numbers) {
      SCOPED_TRACE(typed);
      EnterQuota(w, "土工布铺设", "90004", "100,m2");
      Type(w.VSFlexGrid7, 1, 1, "399");
      Type(w.VSFlexGrid7, 1, 3, typed);
      host.ClearPrompts();
      host.AnswerMsgBox(ui::kAnswerOk);
      w.Command1.UserClick();
      ASSERT_FALSE(host.PromptTexts().empty());
      EXPECT_NE(host.PromptTexts().back().find("定额组成第1行（399）的消耗量"), std::string::npos);

      host.ClearPrompts();
      host.AnswerMsgBox(ui::kAnswerOk);
      StoreMaterial(w, "土工格栅", "405", "m2", typed);
      ASSERT_FALSE(host.PromptTexts().empty());
      EXPECT_EQ(host.PromptTexts().back().rfind("材料限价", 0), 0u) << host.PromptTexts().back();
    }
    host.ClearPrompts();
    EnterQuota(w, "土工布\x01铺设", "90004", "100,m2");
    Type(w.VSFlexGrid7, 1, 3, "107");
    host.AnswerMsgBox(ui::kAnswerOk);
    w.Command1.UserClick();
    EXPECT_EQ(host.PromptTexts(), std::vector<std::string>{"补充定额名称中不能有控制字符，请重新输入。"});
  });
  EXPECT_EQ(LibraryBytes(), before);
}

// What each wrong entry is told, and that it writes nothing.
struct Refusal {
  int tab;
  const char* code;
  const char* unit;
  std::string message;
  bool codeCleared;
};

class SupplementaryRefusalTest : public SupplementaryStoreTest,
                                 public ::testing::WithParamInterface<Refusal> {};

TEST_P(SupplementaryRefusalTest, WritesNothing) {
  const Refusal& c = GetParam();
  const std::vector<std::string> before = LibraryBytes();
  WithEditor([&](hyd::frmbcde& w) {
    w.SSTab1.UserSelectTab(c.tab);
    ui::TextBox* boxes[3][2] = {{&w.Text1, &w.Text2}, {&w.Text4, &w.Text5}, {&w.Text7, &w.Text8}};
    ui::ComboBox* units[3] = {&w.Combo1, &w.Combo2, &w.Combo3};
    boxes[c.tab][0]->SetText("名称");
    boxes[c.tab][1]->SetText(c.code);
    units[c.tab]->SetText(c.unit);
    host.AnswerMsgBox(c.message, ui::kAnswerOk);
    w.Command1.UserClick();
    EXPECT_EQ(boxes[c.tab][1]->Text(), c.codeCleared ? "" : c.code);
  });
  ASSERT_FALSE(host.Prompts().empty());
  EXPECT_EQ(host.Prompts().back().title, "问题提示");
  EXPECT_EQ(LibraryBytes(), before);
}

const std::string kMaterialRange = "该材料的代号不符合要求,请输入10～999的代号\r\n\r\n请重新输入材料代号";
const std::string kMaterialTaken = "该材料的代号已经存在,请输入10～999的代号\r\n\r\n请重新输入材料代号";
const std::string kMachineRange = "该机械的代号不符合要求,请输入1001～2499代号\r\n\r\n请重新输入机械代号";
const std::string kMachineTaken = "该机械的代号已经存在,请输入1001～2499代号\r\n\r\n请重新输入机械代号";
const std::string kQuotaRange = "该补充定额的代号不符合要求\r\n\r\n请重新输入补充定额代号";
const std::string kQuotaUnit = "该补充定额单位不符合要求，应为定额数量+单位（如“10,米”）\r\n\r\n请重新输入以上单位";

INSTANTIATE_TEST_SUITE_P(
    Codes, SupplementaryRefusalTest,
    ::testing::Values(
        Refusal{0, "9", "m", kMaterialRange, true}, Refusal{0, "1000", "m", kMaterialRange, true},
        Refusal{0, "10", "m", kMaterialTaken, true},  // the shipped catalogue's 水泥 32.5
        Refusal{0, "398", "m", kMaterialTaken, true},  // already supplementary
        Refusal{0, "水泥", "m", "该材料未输入名称、代号、单位\r\n\r\n请输入以上提到的数据!", false},
        Refusal{0, "405", "", "该材料未输入名称、代号、单位\r\n\r\n请输入以上提到的数据!", false},
        Refusal{1, "1000", "台班", kMachineRange, true}, Refusal{1, "2500", "台班", kMachineRange, true},
        Refusal{1, "2301", "台班", kMachineTaken, true}, Refusal{1, "1001", "台班", kMachineTaken, true},
        Refusal{2, "9999", "1,m", kQuotaRange, true}, Refusal{2, "100000", "1,m", kQuotaRange, true},
        Refusal{2, "90004", "米", kQuotaUnit, false}, Refusal{2, "90004", "0,米", kQuotaUnit, false},
        Refusal{2, "90004", "10,", kQuotaUnit, false}));

TEST_F(SupplementaryStoreTest, RangeEndsAreAccepted) {
  // The shipped catalogue holds 10, 999, 1001 and 2499: vacated here, so that the range itself is tried.
  for (long c : {10, 999, 1001, 2499}) Tables().ResourceCodes[c] = 0;
  WithEditor([&](hyd::frmbcde& w) {
    StoreMaterial(w, "甲", "10", "kg", "1");
    StoreMaterial(w, "乙", "999x", "kg", "1");  // a code followed by letters counts as its number
    w.SSTab1.UserSelectTab(1);
    for (const char* code : {"1001", "2499"}) {
      w.Text4.SetText("机");
      w.Text5.SetText(code);
      w.Combo2.SetText("台班");
      w.Command1.UserClick();
    }
  });
  EXPECT_EQ(host.PromptTexts(), Lines{});
  const Lines lines = ResourceLines();
  EXPECT_EQ(Lines(lines.end() - 4, lines.end()),
            (Lines{"10,甲,kg,1,-1", "999,乙,kg,1,-1", "1001,机,台班,0,-1", "2499,机,台班,0,-1"}));
}

TEST_F(SupplementaryStoreTest, OverwritingAQuotaReplacesItsLinesInPlace) {
  WithEditor([&](hyd::frmbcde& w) {
    EnterQuota(w, "植草护坡 满铺草皮 加厚", "90002", "10,m2");
    Type(w.VSFlexGrid7, 1, 1, "398");
    Type(w.VSFlexGrid7, 1, 3, "11");
    host.AnswerMsgBox("该补充定额的代号已经存在，需覆盖该补充定额。\r\n\r\n确定吗？", ui::kAnswerYes);
    w.Command1.UserClick();
    EXPECT_EQ(w.VSFlexGrid6.TextMatrix(RowOf(w.VSFlexGrid6, "90002"), 0), "植草护坡 满铺草皮 加厚");
    // The boxes keep what was stored.
    EXPECT_EQ(w.Text8.Text(), "90002");
  });
  EXPECT_EQ(ReadFile("sjwjb\\bchde\\bcdemc.dpp"),
            (Lines{"90001,生态袋护坡 土料装袋码放,100,m2", "90002,植草护坡 满铺草皮 加厚,10,m2",
                   "90003,长臂挖掘机清淤 Ⅲ类土,100,m3", "99001,单价×数量,1,元"}));
  EXPECT_EQ(ReadFile("sjwjb\\bchde\\bcdesj.dpp")[1], "90002,398,11,-1");
}

TEST_F(SupplementaryStoreTest, NoToTheOverwriteLeavesTheFiles) {
  const std::vector<std::string> before = LibraryBytes();
  WithEditor([&](hyd::frmbcde& w) {
    EnterQuota(w, "另一个", "90001", "1,m");
    host.AnswerMsgBox(ui::kAnswerNo);
    w.Command1.UserClick();
    EXPECT_EQ(w.Text8.Text(), "");
    EXPECT_EQ(w.Text7.Text(), "另一个");
  });
  EXPECT_EQ(LibraryBytes(), before);
}

TEST_F(SupplementaryStoreTest, NumberTypedWithBlanksIsStoredAsItsNumber) {
  WithEditor([&](hyd::frmbcde& w) {
    EnterQuota(w, "空组成", " 90005x", "1,项");
    w.Command1.UserClick();
  });
  // Both lines begin with the number itself, so the lookups find the quota; no composition: -1.
  EXPECT_EQ(ReadFile("sjwjb\\bchde\\bcdemc.dpp").back(), "90005,空组成,1,项");
  EXPECT_EQ(ReadFile("sjwjb\\bchde\\bcdesj.dpp").back(), "90005,-1");
}

// A disk that fills up while the quota's two files are written: neither file changes, the
// window says so and the list does not show a quota that is not there.
TEST_F(SupplementaryStoreTest, AWriteFailingHalfWayLeavesEveryFileAsItWas) {
  const std::vector<std::string> before = LibraryBytes();
  WithEditor([&](hyd::frmbcde& w) {
    EnterQuota(w, "失败的定额", "90006", "1,m3");
    Type(w.VSFlexGrid7, 1, 1, "1");
    Type(w.VSFlexGrid7, 1, 3, "3");
    // The names file (about 200 bytes) goes through, the data file does not: the disk is full.
    text::testing::FailWritesAfterBytes(250);
    host.AnswerMsgBox(hyd::DiskFullInFolderText(text::Utf8Of(ProgramFolder().File("sjwjb\\bchde"))), ui::kAnswerOk);
    w.Command1.UserClick();
    text::testing::StopFailingWrites();
    EXPECT_EQ(RowOf(w.VSFlexGrid6, "90006"), -1);
    EXPECT_EQ(w.Text8.Text(), "90006");  // nothing was taken: the user can try again
  });
  EXPECT_EQ(LibraryBytes(), before);
  // No temporary file is left in the folder.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(ProgramFolder().File("sjwjb\\bchde"))) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 5);
}

// 生效 and 删除 killed between the renames of their files (the first file replaced, the second
// not): the files on disk are half the new set, and the next reader of the library finishes it,
// so it finds the files exactly as an uninterrupted run leaves them.
TEST_F(SupplementaryStoreTest, AStoreKilledBetweenItsRenamesIsFoundWholeByTheNextReader) {
  struct Case {
    const char* name;
    int questions;        // asked before the files are written
    const char* failure;  // the handler's message when its write fails
    std::function<void(hyd::frmbcde&)> act;
  };
  const Case cases[] = {
      {"new quota: names and data appended", 0, "在补充材料、机械或定额时出错",
       [](hyd::frmbcde& w) {
         EnterQuota(w, "土工布铺设", "90004", "100,m2");
         Type(w.VSFlexGrid7, 1, 1, "1");
         Type(w.VSFlexGrid7, 1, 3, "2.4");
         w.Command1.UserClick();
       }},
      {"quota overwritten in both files", 1, "在补充材料、机械或定额时出错",
       [](hyd::frmbcde& w) {
         EnterQuota(w, "生态袋护坡 改", "90001", "100,m2");
         Type(w.VSFlexGrid7, 1, 1, "1");
         Type(w.VSFlexGrid7, 1, 3, "20");
         w.Command1.UserClick();
       }},
      {"machine: resource list and shift costs", 0, "在补充材料、机械或定额时出错",
       [](hyd::frmbcde& w) {
         w.SSTab1.UserSelectTab(1);
         w.Text4.SetText("水力冲挖机组");
         w.Text5.SetText("2302");
         w.Combo2.SetText("组班");
         w.VSFlexGrid5.SetTextMatrix(1, 3, "310");
         w.Command1.UserClick();
       }},
      {"quota deleted from both files", 1, "在删除补充材料、机械或定额时出错",
       [](hyd::frmbcde& w) {
         w.SSTab1.UserSelectTab(2);
         w.VSFlexGrid6.UserClick(RowOf(w.VSFlexGrid6, "90002"), 0);
         w.Command4.UserClick();
       }},
  };
  const std::vector<std::string> before = LibraryBytes();
  auto restore = [&] {
    for (std::size_t i = 0; i < before.size(); ++i) text::WriteFileAtomic(ProgramFolder().File(kFiles[i]), before[i]);
    Tables().Undefine(2302);
  };
  auto answer = [&](int count) {
    for (int i = 0; i < count; ++i)
      host.AnswerMsgBox([](const test::ScriptedHost::Prompt& p) { return p.buttons == ui::kYesNo ? ui::kAnswerYes : ui::kAnswerOk; });
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    answer(c.questions);
    WithEditor(c.act);
    const std::vector<std::string> whole = LibraryBytes();
    ASSERT_NE(whole, before);
    restore();

    host.ClearPrompts();
    answer(c.questions + 1);
    text::testing::KillFileSetAfterRenames(1);
    WithEditor(c.act);
    ASSERT_FALSE(host.PromptTexts().empty());
    EXPECT_TRUE(host.PromptTexts().back().starts_with(c.failure)) << host.PromptTexts().back();
    const std::vector<std::string> half = LibraryBytes();
    EXPECT_NE(half, whole);
    EXPECT_NE(half, before);

    // The next reader: a lookup of the library as the calculation and the browser make it.
    hyd::LibraryFileCache cache;
    const hyd::DataFolder data(ProgramFolder().Path(), cache);
    ASSERT_NE(data.Read("sjwjb\\bchde\\bcdesj.dpp"), nullptr);
    EXPECT_EQ(LibraryBytes(), whole);
    restore();
  }
}

TEST_F(SupplementaryStoreTest, AFailedMaterialStoreLeavesTheTablesAlone) {
  const std::vector<std::string> before = LibraryBytes();
  WithEditor([&](hyd::frmbcde& w) {
    text::testing::FailWritesAfterBytes(10);
    host.AnswerMsgBox(hyd::DiskFullInFolderText(text::Utf8Of(ProgramFolder().File("sjwjb\\bchde"))), ui::kAnswerOk);
    StoreMaterial(w, "失败", "406", "m", "1");
    text::testing::StopFailingWrites();
  });
  EXPECT_EQ(LibraryBytes(), before);
  EXPECT_EQ(Tables().ResourceCodes[406], 0);
}

}  // namespace
