#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>

#include "corpnorm/CorpNorm.h"
#include "corpnorm/LibraryColumns.h"
#include "corpnorm/LibraryFiles.h"
#include "corpnorm/LibraryPaths.h"
#include "corpnorm/frmcorpnorm.h"
#include "corpnorm/frmdexg.h"
#include "platform/text/Gb18030.h"
#include "platform/text/Str.h"
#include "platform/text/TextFile.h"
#include "platform/text/TextFileTesting.h"
#include "quota/DataFolder.h"
#include "shared/OutsideFiles.h"
#include "quota/LibraryFileCache.h"
#include "quota/QuotaDataFile.h"
#include "quota/QuotaLibraries.h"
#include "quota/QuotaNamesFile.h"
#include "quota/QuotaNotesFile.h"
#include "quota/QuotaRecordLookup.h"
#include "quota/ResourceListFile.h"
#include "shared/Splitters.h"
#include "support/ProgramFolderFixture.h"
#include "support/ScriptedHost.h"

namespace corp {
namespace {

using Lines = std::vector<std::string>;

// The estimating program's combination search: the first line whose number (first seven
// characters) is the quota; the search ends at a line whose first six characters are larger.
Lines CombinedQuotas(const Lines& lines, double quota) {
  for (const auto& line : lines) {
    if (hyd::LineTable::LeadingNumber(line, 6) > quota) break;
    if (hyd::LineTable::LeadingNumber(line, 7) != quota) continue;
    Lines combined;
    auto fields = hyd::SplitRecord(line, hyd::Splitter::Fields20);
    for (std::size_t k = 1; k < fields.size() && k <= 3; ++k)
      if (hyd::LineTable::LeadingNumber(fields[k]) >= 10000) combined.push_back(fields[k]);
    return combined;
  }
  return {};
}

class CorpNormWindow : public test::ProgramFolderFixture {
 protected:
  std::unique_ptr<CorpNorm> Start() {
    auto program = std::make_unique<CorpNorm>(host, ProgramFolder().Path());
    program->Run();
    return program;
  }
  void Press(frmcorpnorm& w, const char* key) { w.Toolbar1.UserClickButton(w.Toolbar1.Buttons()(key)); }
  void SaveAnswering(frmcorpnorm& w, std::initializer_list<int> answers) {
    for (int a : answers) host.AnswerMsgBox(a);
    Press(w, "保存");
  }
  void Set(grid::Grid& g, int r, std::initializer_list<std::pair<int, const char*>> cells) {
    if (g.Rows() <= r) g.SetRows(r + 1);
    for (auto [c, t] : cells) g.SetTextMatrix(r, c, t);
  }
  Lines FileLines(std::string_view relative) { return text::ReadLines(LibraryPath(ProgramFolder().Path(), relative)); }
  long FreeCode(const ResourceStore& store, long from) {
    for (long c = from; c < 2500; ++c)
      if (!store.Exists(c)) return c;
    return 0;
  }

  test::ScriptedHost host;
};

TEST_F(CorpNormWindow, StartsMaximisedOnTheResourceTabWithLaidOutGrids) {
  auto program = Start();
  frmcorpnorm& w = *program->MainWindow;
  EXPECT_EQ(w.Caption(), "企业定额编制");
  EXPECT_EQ(w.WindowState(), ui::kWindowMaximized);
  EXPECT_EQ(w.SSTab1.Tab(), kResourceTab);
  EXPECT_EQ(w.VSFlexGrid2.TextMatrix(0, quotacol::kEdited), "修改数据");
  EXPECT_TRUE(host.Prompts().empty()) << host.Prompts().front().text;
  // Every tab shows the library as it stands: the resource tab all 2500 codes.
  EXPECT_EQ(w.VSFlexGrid1.Rows(), 2501);
  EXPECT_EQ(w.VSFlexGrid1.TextMatrix(15, rescol::kCode), "15");
  w.yjcdqyglj.UserClick();
  EXPECT_LT(w.VSFlexGrid1.Rows(), 2501);
}

// A save whose folder went away meanwhile says so, as the other programs' saves do.
TEST_F(CorpNormWindow, ASaveIntoAFolderThatIsGoneSaysWhy) {
  auto program = Start();
  frmcorpnorm& w = *program->MainWindow;
  const long material = FreeCode(program->Store, 2);
  w.yjcdqbglj.UserClick();
  Set(w.VSFlexGrid1, static_cast<int>(material), {{rescol::kName, "企业砂"}, {rescol::kUnit, "m3"}, {rescol::kPrice, "0.5"}});
  const std::filesystem::path folder = LibraryPath(ProgramFolder().Path(), kResourceFile).parent_path();
  const std::filesystem::path moved = folder.string() + ".moved";
  std::filesystem::rename(folder, moved);
  SaveAnswering(w, {ui::kAnswerYes, ui::kAnswerOk});
  std::filesystem::rename(moved, folder);
  EXPECT_EQ(host.Prompts().back().text,
            "文件夹：" + folder.string() + "  已不存在（可能已被删除或移走），其中的文件没有保存。");
}

TEST_F(CorpNormWindow, ALibraryBuiltAndSavedIsWhatTheEstimatingProgramReads) {
  auto program = Start();
  frmcorpnorm& w = *program->MainWindow;
  const long material = FreeCode(program->Store, 2), machine = FreeCode(program->Store, 1000);
  ASSERT_NE(material, 0);
  ASSERT_NE(machine, 0);

  w.yjcdqbglj.UserClick();
  Set(w.VSFlexGrid1, static_cast<int>(material), {{rescol::kName, "企业砂, 中粗"}, {rescol::kUnit, "m3"}, {rescol::kPrice, "0.5"}});
  Set(w.VSFlexGrid1, static_cast<int>(machine), {{rescol::kName, "企业挖掘机"}, {rescol::kUnit, "台时"}, {rescol::kPrice, "120"}, {rescol::kMachine, "80,2,1.5,91,10"}});
  SaveAnswering(w, {ui::kAnswerYes, ui::kAnswerOk});
  EXPECT_EQ(host.Prompts().back().text, "企业定额的工料机数据已经保存，可以立即使用。");

  w.SSTab1.UserSelectTab(kQuotaTab);
  Press(w, "打开");
  const std::string materialData = "2,5.5," + std::to_string(material) + ",0.25,-1";
  Set(w.VSFlexGrid2, 1, {{quotacol::kCode, "第一章 土方工程"}});
  Set(w.VSFlexGrid2, 2, {{quotacol::kCode, "10000"}, {quotacol::kName, "土方开挖"}});
  Set(w.VSFlexGrid2, 3, {{quotacol::kCode, "10100"}, {quotacol::kName, "人工挖土"}, {quotacol::kQuantity, "100"}, {quotacol::kUnit, "m3"}, {quotacol::kNote, "适用于一般土方"}});
  Set(w.VSFlexGrid2, 4, {{quotacol::kCode, "10101"}, {quotacol::kName, "一类土"}, {quotacol::kQuantity, "100"}, {quotacol::kUnit, "m3"}, {quotacol::kEdited, materialData.c_str()}});
  Set(w.VSFlexGrid2, 5, {{quotacol::kCode, "10102"}, {quotacol::kName, "机械挖土"}, {quotacol::kQuantity, "1"}, {quotacol::kUnit, "m3"}, {quotacol::kData, ("2,1," + std::to_string(machine) + ",0.02,-1").c_str()}});
  SaveAnswering(w, {ui::kAnswerYes, ui::kAnswerYes, ui::kAnswerOk});
  EXPECT_EQ(host.Prompts().back().text, "企业定额的各种数据已经保存，可以立即使用。");

  w.SSTab1.UserSelectTab(kCombinationTab);
  Press(w, "打开");
  Set(w.VSFlexGrid3, 1, {{combcol::kCode, "10102"}, {combcol::kFirst, "10101"}});
  Set(w.VSFlexGrid3, 2, {{combcol::kCode, "10101"}, {combcol::kFirst, "10102"}, {combcol::kThird, "10100"}});
  SaveAnswering(w, {ui::kAnswerYes, ui::kAnswerOk});
  EXPECT_EQ(host.Prompts().back().text, "企业定额的组合数据已经保存，可以立即使用。");

  // What the estimating program reads of the library "企业".
  hyd::LibraryFileCache cache;
  hyd::DataFolder folder(ProgramFolder().Path(), cache);
  const hyd::QuotaLibrary& library = *hyd::FindQuotaLibrary("企业");
  auto name = hyd::FindQuotaName(*folder.Read(library.namesFile), 10101);
  ASSERT_TRUE(name);
  EXPECT_EQ(name->name, "一类土");
  EXPECT_EQ(name->quotaQuantity, "100");
  EXPECT_EQ(name->unit, "m3");
  hyd::QuotaRecordLookup lookup;
  lookup.QuotaLookupNumber = 10101;
  lookup.QuotaLookupTag = "企业";
  ASSERT_EQ(hyd::LookUpQuotaRecord(lookup, folder), hyd::QuotaLookupOutcome::Found);
  auto record = hyd::ParseQuotaDataLine(lookup.QuotaDataLine);
  ASSERT_EQ(record.pairs.size(), 2u);
  EXPECT_EQ(record.pairs[0].code, 2);
  EXPECT_EQ(record.pairs[0].consumption, 5.5);
  EXPECT_EQ(record.pairs[1].code, material);
  EXPECT_EQ(record.pairs[1].consumption, 0.25);
  lookup.QuotaLookupNumber = 10102;
  ASSERT_EQ(hyd::LookUpQuotaRecord(lookup, folder), hyd::QuotaLookupOutcome::Found);
  EXPECT_EQ(hyd::ParseQuotaDataLine(lookup.QuotaDataLine).pairs.at(1).code, machine);
  auto note = hyd::FindSectionNote(*folder.Read(library.notesFile), "10100");
  ASSERT_TRUE(note);
  EXPECT_NE(note->find("适用于一般土方"), std::string::npos);

  bool materialSeen = false, machineSeen = false;
  for (const auto& line : folder.Read(hyd::kEnterpriseResourceFile)->Lines()) {
    auto entry = hyd::ParseResourceLine(line, true);
    EXPECT_EQ(entry.mark, "-1");
    if (entry.code == material) {
      materialSeen = true;
      EXPECT_EQ(entry.name, "企业砂  中粗");  // the comma would have cut the record
      EXPECT_EQ(entry.limitPrice, 0.5);
    }
    if (entry.code == machine) {
      machineSeen = true;
      EXPECT_EQ(entry.unit, "台时");
      EXPECT_EQ(entry.machineData, "80,2,1.5,91,10");
    }
  }
  EXPECT_TRUE(materialSeen && machineSeen);

  // Entered out of order, found by the search that stops at a larger number.
  const Lines combinations = FileLines(kCombinationFile);
  EXPECT_EQ(CombinedQuotas(combinations, 10101), (Lines{"10102", "10100"}));
  EXPECT_EQ(CombinedQuotas(combinations, 10102), (Lines{"10101"}));

  // A fresh start reopens the same library.
  program.reset();
  auto again = Start();
  frmcorpnorm& w2 = *again->MainWindow;
  EXPECT_TRUE(again->Store.IsEnterprise(machine));
  EXPECT_EQ(again->Store.StoreMachineData[machine], "80,2,1.5,91,10");
  w2.SSTab1.UserSelectTab(kQuotaTab);
  Press(w2, "打开");
  // The closing comma of a title line stays with its only field, and is not doubled by a save.
  EXPECT_EQ(w2.VSFlexGrid2.TextMatrix(1, quotacol::kCode), "第一章 土方工程,");
  EXPECT_EQ(NamesLines(w2.VSFlexGrid2).front(), "第一章 土方工程,");
  EXPECT_EQ(w2.VSFlexGrid2.TextMatrix(3, quotacol::kNote), "适用于一般土方");
  EXPECT_EQ(w2.VSFlexGrid2.TextMatrix(4, quotacol::kData), materialData);
  EXPECT_EQ(w2.VSFlexGrid2.TextMatrix(5, quotacol::kQuantity), "1");
  w2.SSTab1.UserSelectTab(kCombinationTab);
  Press(w2, "打开");
  EXPECT_EQ(w2.VSFlexGrid3.TextMatrix(1, combcol::kCode), "10101");
  EXPECT_EQ(w2.VSFlexGrid3.TextMatrix(1, combcol::kName), "一类土,100,m3");
  EXPECT_EQ(w2.VSFlexGrid3.TextMatrix(1, combcol::kSecond), "10100");
}

TEST_F(CorpNormWindow, AnInterruptedSaveReportsAndKeepsTheOldFiles) {
  WriteLibraryFiles(ProgramFolder().Path(), {{kNamesFile, {"10001,旧定额,1,m3"}}, {kDataFile, {"10001,2,1,-1"}}, {kNotesFile, {}}});
  auto program = Start();
  frmcorpnorm& w = *program->MainWindow;
  w.SSTab1.UserSelectTab(kQuotaTab);
  Press(w, "打开");
  w.VSFlexGrid2.SetTextMatrix(1, quotacol::kName, "新定额的名字");
  w.VSFlexGrid2.SetTextMatrix(1, quotacol::kNote, "一段新的说明文字");
  text::testing::FailWritesAfterBytes(20);
  SaveAnswering(w, {ui::kAnswerYes, ui::kAnswerYes, ui::kAnswerOk});
  text::testing::StopFailingWrites();
  // The simulated failure is a full disk, and the message says so, with the library's folder.
  EXPECT_EQ(host.Prompts().back().text, "磁盘已满，文件夹：" + LibraryPath(ProgramFolder().Path(), kNamesFile).parent_path().string() +
                                            "  中的文件没有保存，原有的文件没有改动。请腾出磁盘空间后再试试。");
  EXPECT_EQ(FileLines(kNamesFile), (Lines{"10001,旧定额,1,m3"}));
  EXPECT_EQ(FileLines(kDataFile), (Lines{"10001,2,1,-1"}));
  EXPECT_TRUE(FileLines(kNotesFile).empty());
}

TEST_F(CorpNormWindow, OutOfOrderLinesSurviveOpenAndSave) {
  WriteLibraryFiles(ProgramFolder().Path(),
                    {{kNamesFile, {"10001,a,1,m3", "10002,b,1,m3", "10003,c,1,m3"}},
                     {kDataFile, {"10003,2,3,-1", "10001,2,1,-1", "10002,2,2,-1"}},
                     {kNotesFile, {"10003  三", "10001  一"}}});
  auto program = Start();
  frmcorpnorm& w = *program->MainWindow;
  w.SSTab1.UserSelectTab(kQuotaTab);
  Press(w, "打开");
  SaveAnswering(w, {ui::kAnswerYes, ui::kAnswerYes, ui::kAnswerOk});
  EXPECT_EQ(FileLines(kDataFile), (Lines{"10001,2,1,-1", "10002,2,2,-1", "10003,2,3,-1"}));
  EXPECT_EQ(FileLines(kNotesFile), (Lines{"10001  一", "10003  三"}));
}

TEST_F(CorpNormWindow, RefusalsWriteNothing) {
  WriteLibraryFiles(ProgramFolder().Path(), {{kNamesFile, {"10001,a,1,m3"}}, {kCombinationFile, {"10001,10002"}}});
  // The combination file cannot be read at the start (a folder stands in its place): its tab was
  // never filled, and saving it would empty the library.
  const std::filesystem::path combinations = LibraryPath(ProgramFolder().Path(), kCombinationFile);
  std::filesystem::rename(combinations, combinations.string() + ".kept");
  std::filesystem::create_directory(combinations);
  host.AnswerMsgBox("在打开文件时出错，请再试试。", ui::kAnswerOk);
  auto program = Start();
  frmcorpnorm& w = *program->MainWindow;
  std::filesystem::remove(combinations);
  std::filesystem::rename(combinations.string() + ".kept", combinations);
  host.ClearPrompts();
  w.SSTab1.UserSelectTab(kCombinationTab);
  SaveAnswering(w, {ui::kAnswerOk});
  EXPECT_EQ(host.PromptTexts(), (Lines{"请先打开本页的数据后，再进行保存。"}));
  // A quota of quantity 0 is marked and stops the save.
  w.SSTab1.UserSelectTab(kQuotaTab);
  w.VSFlexGrid2.SetTextMatrix(1, quotacol::kQuantity, "");
  SaveAnswering(w, {ui::kAnswerYes, ui::kAnswerOk});
  EXPECT_EQ(host.Prompts().back().text, "某些定额数量等于0，请输入后再保存。");
  EXPECT_EQ(w.VSFlexGrid2.Cell(grid::CellForeColor, 1, quotacol::kCode), 0x0000FF);
  EXPECT_EQ(FileLines(kNamesFile), (Lines{"10001,a,1,m3"}));
  EXPECT_EQ(FileLines(kCombinationFile), (Lines{"10001,10002"}));
}

}  // namespace
}  // namespace corp

namespace corp {
namespace {

TEST_F(CorpNormWindow, InPlaceEditingFollowsTheOwnerAndRefusesSeparators) {
  auto program = Start();
  frmcorpnorm& w = *program->MainWindow;
  w.yjcdqbglj.UserClick();
  long budget = 0;
  for (long c = 2; c < 1000 && !budget; ++c)
    if (program->Store.Exists(c) && !program->Store.IsEnterprise(c)) budget = c;
  ASSERT_NE(budget, 0);
  const long free = FreeCode(program->Store, 2);
  grid::Grid& g = w.VSFlexGrid1;
  g.UserClick(static_cast<int>(budget), rescol::kName);
  EXPECT_EQ(g.Editable(), grid::kEditNone);
  g.UserClick(static_cast<int>(free), rescol::kName);
  EXPECT_EQ(g.Editable(), grid::kEditKeyboard);
  g.UserTypeText("石子");
  g.UserCommit();
  EXPECT_EQ(g.TextMatrix(static_cast<int>(free), rescol::kName), "石子");
  host.AnswerMsgBox("逗号(,，)为分隔符，请不要使用。", ui::kAnswerOk);
  g.UserClick(static_cast<int>(free), rescol::kName);
  g.UserKeyDown(ui::kKeyF2);
  g.UserChangeEditText("石子,碎石");
  g.UserCommit();
  EXPECT_EQ(g.TextMatrix(static_cast<int>(free), rescol::kName), "石子");
  // A price that is no number, or one no calculation can carry, is not saved as 0: it is refused.
  g.UserClick(static_cast<int>(free), rescol::kPrice);
  g.UserKeyDown(ui::kKeyF2);
  g.UserChangeEditText("12");
  g.UserCommit();
  for (const char* typed : {"NaN", "1e400", "-3"}) {
    SCOPED_TRACE(typed);
    host.AnswerMsgBox(ui::kAnswerOk);
    g.UserClick(static_cast<int>(free), rescol::kPrice);
    g.UserKeyDown(ui::kKeyF2);
    g.UserChangeEditText(typed);
    g.UserCommit();
    EXPECT_EQ(text::Trim(g.TextMatrix(static_cast<int>(free), rescol::kPrice)), "12");
    EXPECT_EQ(host.PromptTexts().back().rfind("基价", 0), 0u) << host.PromptTexts().back();
  }
  // A double-click on a budget row says it is not the user's to change.
  host.AnswerMsgBox("本工料机为预算所有，不能进行修改。", ui::kAnswerOk);
  g.UserDoubleClick(static_cast<int>(budget), rescol::kName);
  // A list that puts other rows under the current cell applies their rule: the budget list holds
  // no row of the user's, the enterprise list its own rows.
  g.UserClick(static_cast<int>(free), rescol::kName);
  w.yjcdysglj.UserClick();
  EXPECT_EQ(g.Editable(), grid::kEditNone);
  w.yjcdqyglj.UserClick();
  g.SetRow(1);
  g.SetCol(rescol::kName);
  w.yjcdqyglj.UserClick();
  EXPECT_EQ(g.Editable(), grid::kEditKeyboard);
}

// A save killed in an earlier run left a temporary file beside a library file; the start removes it.
TEST_F(CorpNormWindow, StaleTemporaryFilesOfKilledSavesGoAtTheStart) {
  const std::filesystem::path library = LibraryPath(ProgramFolder().Path(), kNamesFile);
  const std::filesystem::path leftOver = library.parent_path() / ("." + library.filename().string() + ".~999-0");
  text::WriteTextFile(leftOver, "part");
  std::filesystem::last_write_time(leftOver, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  auto program = Start();
  EXPECT_FALSE(std::filesystem::exists(leftOver));
  EXPECT_TRUE(std::filesystem::exists(library));
}

TEST_F(CorpNormWindow, APasteIsCheckedLikeTyping) {
  auto program = Start();
  frmcorpnorm& w = *program->MainWindow;
  w.yjcdqbglj.UserClick();
  const long free = FreeCode(program->Store, 2);
  grid::Grid& g = w.VSFlexGrid1;
  g.UserClick(static_cast<int>(free), rescol::kName);
  host.SetClipboard("石子");
  Press(w, "粘贴");
  EXPECT_EQ(g.TextMatrix(static_cast<int>(free), rescol::kName), "石子");
  // Ctrl+V the same, into the unit.
  g.UserClick(static_cast<int>(free), rescol::kUnit);
  host.SetClipboard("m3");
  g.UserKey('V', ui::kCtrlMask);
  EXPECT_EQ(g.TextMatrix(static_cast<int>(free), rescol::kUnit), "m3");
  EXPECT_EQ(program->Store.StoreUnit[free], "m3");
  g.UserClick(static_cast<int>(free), rescol::kName);
  // Every separator a reader of the library cuts at, and a line break, is refused.
  for (const char* pasted : {"石子,碎石", "石子，碎石", "石子┊碎石", "石子\r\n碎石"}) {
    SCOPED_TRACE(pasted);
    host.SetClipboard(pasted);
    host.AnswerMsgBox("逗号(,，)为分隔符，请不要使用。", ui::kAnswerOk);
    Press(w, "粘贴");
    EXPECT_EQ(g.TextMatrix(static_cast<int>(free), rescol::kName), "石子");
  }
}

}  // namespace
}  // namespace corp

namespace corp {
namespace {

TEST_F(CorpNormWindow, ABadEnterpriseLineIsReportedAndTheRestRead) {
  WriteLibraryFiles(ProgramFolder().Path(), {{kResourceFile, {"", "999,坏机械,台时,1,-1┊50,2,1", "2499,好机械,台时,3,-1┊40,2,1"}}});
  host.AnswerMsgBox([](const test::ScriptedHost::Prompt& p) {
    EXPECT_NE(p.text.find("999,坏机械"), std::string::npos);
    return ui::kAnswerOk;
  });
  auto program = Start();
  EXPECT_EQ(program->Store.StoreName[2499], "好机械");
  EXPECT_EQ(program->Store.StoreMachineData[2499], "40,2,1");
  EXPECT_NE(program->Store.StoreName[999], "坏机械");
}

TEST_F(CorpNormWindow, ClosingWithUnsavedEditsAsksFirst) {
  auto program = Start();
  frmcorpnorm& w = *program->MainWindow;
  w.SSTab1.UserSelectTab(kQuotaTab);
  Press(w, "打开");
  w.VSFlexGrid2.UserClick(1, quotacol::kCode);
  w.VSFlexGrid2.UserTypeText("10001");
  w.VSFlexGrid2.UserCommit();
  EXPECT_TRUE(w.Modified(kQuotaTab));
  const std::string question = "有修改的数据还没有保存，退出前保存吗?";
  host.AnswerMsgBox(question, ui::kAnswerCancel);
  Press(w, "退出");
  EXPECT_TRUE(w.IsLoaded());
  // Yes saves each changed tab with its questions; one declined keeps the window open.
  host.AnswerMsgBox(question, ui::kAnswerYes);
  host.AnswerMsgBox("现在将覆盖企业定额数据，确定吗?", ui::kAnswerNo);
  Press(w, "退出");
  EXPECT_TRUE(w.IsLoaded());
  EXPECT_TRUE(w.Modified(kQuotaTab));
  // All saved: the window closes.
  w.VSFlexGrid2.UserClick(1, quotacol::kQuantity);
  w.VSFlexGrid2.UserTypeText("100");
  w.VSFlexGrid2.UserCommit();
  host.AnswerMsgBox(question, ui::kAnswerYes);
  for (int a : {ui::kAnswerYes, ui::kAnswerYes, ui::kAnswerOk}) host.AnswerMsgBox(a);
  w.exit.UserClick();
  EXPECT_FALSE(program->MainWindow.IsLoaded());
  EXPECT_EQ(FileLines(kNamesFile).front(), "10001,,100,");

  // No closes without saving.
  program = Start();
  frmcorpnorm& again = *program->MainWindow;
  again.SSTab1.UserSelectTab(kQuotaTab);
  again.VSFlexGrid2.UserClick(1, quotacol::kName);
  again.VSFlexGrid2.UserTypeText("不存");
  again.VSFlexGrid2.UserCommit();
  host.AnswerMsgBox(question, ui::kAnswerNo);
  again.exit.UserClick();
  EXPECT_FALSE(program->MainWindow.IsLoaded());
  EXPECT_EQ(FileLines(kNamesFile).front(), "10001,,100,");
}

}  // namespace
}  // namespace corp

namespace corp {
namespace {

TEST_F(CorpNormWindow, ClipboardAndRowCommandsActOnTheTabShown) {
  auto program = Start();
  frmcorpnorm& w = *program->MainWindow;
  grid::Grid& q = w.VSFlexGrid2;
  q.SetTextMatrix(1, quotacol::kName, "土方");
  q.SetRow(1);
  q.SetCol(quotacol::kName);
  w.VSFlexGrid1.SetRow(1);
  w.VSFlexGrid1.SetCol(rescol::kName);
  w.yjcdfz.UserClick();  // the menu acts on the tab shown, the resource tab here
  EXPECT_EQ(host.Clipboard(), w.VSFlexGrid1.TextMatrix(1, rescol::kName));
  w.SSTab1.UserSelectTab(kQuotaTab);
  Press(w, "剪切");
  EXPECT_EQ(host.Clipboard(), "土方");
  EXPECT_EQ(q.TextMatrix(1, quotacol::kName), "");
  q.SetRow(2);
  w.yjcdnt.UserClick();
  EXPECT_EQ(q.TextMatrix(2, quotacol::kName), "土方");
  const int rows = q.Rows();
  w.yjcdchrh.UserClick();
  EXPECT_EQ(q.Rows(), rows + 1);
  EXPECT_EQ(q.TextMatrix(3, quotacol::kName), "");
  EXPECT_EQ(q.TextMatrix(rows, quotacol::kNumber), std::to_string(rows));
  q.SetRow(3);
  Press(w, "删除行");
  EXPECT_EQ(q.Rows(), rows);
  EXPECT_EQ(q.TextMatrix(2, quotacol::kName), "土方");
}

}  // namespace
}  // namespace corp

namespace corp {
namespace {

// Open shows the files as they are now: nothing of an earlier Open or of a damaged line stays
// in the grid, where the next Save would write it back.
TEST_F(CorpNormWindow, OpenShowsTheFilesAsTheyAreAndLeavesDamagedLinesOut) {
  const std::filesystem::path names = LibraryPath(ProgramFolder().Path(), kNamesFile);
  WriteLibraryFiles(ProgramFolder().Path(), {{kDataFile, {"10001,2,1,-1"}}, {kNotesFile, {}}});
  // A line of random bytes between two good ones: control bytes and a cut GB18030 sequence.
  const std::string good = text::EncodeGb18030("10001,一类土,100,m3\r\n");
  const std::string tail = text::EncodeGb18030("10002,二类土,100,m3\r\n");
  std::ofstream(names, std::ios::binary) << good << std::string("\x07\xb3\x01\x9f\x81\x30\xfe", 7) << "\r\n" << tail;
  host.AnswerMsgBox("以下数据行不能读入，已经略过：\r\nqydemc.dpp 第2行", ui::kAnswerOk);
  auto program = Start();
  frmcorpnorm& w = *program->MainWindow;
  grid::Grid& q = w.VSFlexGrid2;
  EXPECT_EQ(q.TextMatrix(1, quotacol::kCode), "10001");
  EXPECT_EQ(q.TextMatrix(1, quotacol::kData), "2,1,-1");
  EXPECT_EQ(q.TextMatrix(2, quotacol::kCode), "10002");
  EXPECT_EQ(q.Rows(), 4);  // two lines and the further row

  // The file mended outside: a second Open shows it whole, with no row left of the first.
  WriteLibraryFiles(ProgramFolder().Path(), {{kNamesFile, {"10005,五类土,10,m3"}}});
  w.SSTab1.UserSelectTab(kQuotaTab);
  Press(w, "打开");
  EXPECT_EQ(q.TextMatrix(1, quotacol::kCode), "10005");
  EXPECT_EQ(q.TextMatrix(1, quotacol::kData), "");
  EXPECT_EQ(q.TextMatrix(2, quotacol::kCode), "");
  SaveAnswering(w, {ui::kAnswerYes, ui::kAnswerYes, ui::kAnswerOk});
  EXPECT_EQ(FileLines(kNamesFile), (Lines{"10005,五类土,10,m3"}));
}

TEST_F(CorpNormWindow, OpenOverUnsavedEditsAsksFirst) {
  WriteLibraryFiles(ProgramFolder().Path(), {{kNamesFile, {"10001,一类土,100,m3"}}, {kCombinationFile, {"10001,10002"}}});
  auto program = Start();
  frmcorpnorm& w = *program->MainWindow;
  grid::Grid& q = w.VSFlexGrid2;
  w.SSTab1.UserSelectTab(kQuotaTab);
  q.UserClick(1, quotacol::kName);
  q.UserTypeText("改过的名称");
  q.UserCommit();
  host.AnswerMsgBox("本页有修改的数据还没有保存，重新打开将放弃这些修改，确定吗?", ui::kAnswerNo);
  Press(w, "打开");
  EXPECT_EQ(q.TextMatrix(1, quotacol::kName), "改过的名称");
  host.AnswerMsgBox("本页有修改的数据还没有保存，重新打开将放弃这些修改，确定吗?", ui::kAnswerYes);
  Press(w, "打开");
  EXPECT_EQ(q.TextMatrix(1, quotacol::kName), "一类土");
  EXPECT_FALSE(w.Modified(kQuotaTab));
  // Nothing changed: no question.
  host.ClearPrompts();
  w.SSTab1.UserSelectTab(kCombinationTab);
  Press(w, "打开");
  EXPECT_TRUE(host.Prompts().empty());
  EXPECT_EQ(w.VSFlexGrid3.TextMatrix(1, combcol::kFirst), "10002");

  // A resource typed and given up: the reopened list is the file's again.
  const long free = FreeCode(program->Store, 2);
  w.SSTab1.UserSelectTab(kResourceTab);
  w.VSFlexGrid1.UserClick(static_cast<int>(free), rescol::kName);
  w.VSFlexGrid1.UserTypeText("石子");
  w.VSFlexGrid1.UserCommit();
  host.AnswerMsgBox("本页有修改的数据还没有保存，重新打开将放弃这些修改，确定吗?", ui::kAnswerYes);
  Press(w, "打开");
  EXPECT_EQ(w.VSFlexGrid1.TextMatrix(static_cast<int>(free), rescol::kName), "");
  EXPECT_FALSE(program->Store.Exists(free));
}

// 保存 writes the tab shown, then offers each other tab that holds unsaved changes.
TEST_F(CorpNormWindow, SaveOffersTheChangesOfTheOtherTabs) {
  WriteLibraryFiles(ProgramFolder().Path(), {{kNamesFile, {"10001,一类土,100,m3"}}, {kCombinationFile, {}}});
  auto program = Start();
  frmcorpnorm& w = *program->MainWindow;
  w.SSTab1.UserSelectTab(kQuotaTab);
  w.VSFlexGrid2.UserClick(1, quotacol::kName);
  w.VSFlexGrid2.UserTypeText("改过的名称");
  w.VSFlexGrid2.UserCommit();
  w.SSTab1.UserSelectTab(kCombinationTab);
  SaveAnswering(w, {ui::kAnswerYes, ui::kAnswerOk, ui::kAnswerYes, ui::kAnswerYes, ui::kAnswerYes, ui::kAnswerOk});
  EXPECT_EQ(host.PromptTexts(),
            (Lines{"现在将覆盖企业定额的组合数据，确定吗?", "企业定额的组合数据已经保存，可以立即使用。",
                   "「定额数据」页有修改的数据还没有保存，现在也保存吗?", "现在将覆盖企业定额数据，确定吗?",
                   "在定额中的说明不会保存，必须输入在节中。\r\n\r\n现在将覆盖企业定额的各种数据，确定吗?",
                   "企业定额的各种数据已经保存，可以立即使用。"}));
  EXPECT_EQ(FileLines(kNamesFile), (Lines{"10001,改过的名称,100,m3"}));
  EXPECT_FALSE(w.Modified(kQuotaTab));
}

// A resource typed into a free code of the resource grid can be used in a quota before the
// resource tab is saved, as one entered through the resource dialog can.
TEST_F(CorpNormWindow, AResourceTypedInPlaceIsKnownToTheQuotaEditor) {
  auto program = Start();
  frmcorpnorm& w = *program->MainWindow;
  const long free = FreeCode(program->Store, 2);
  w.VSFlexGrid1.UserClick(static_cast<int>(free), rescol::kName);
  w.VSFlexGrid1.UserTypeText("企业碎石");
  w.VSFlexGrid1.UserCommit();
  ASSERT_TRUE(program->Store.IsEnterprise(free));
  EXPECT_EQ(program->Store.StoreName[free], "企业碎石");

  w.SSTab1.UserSelectTab(kQuotaTab);
  grid::Grid& q = w.VSFlexGrid2;
  q.SetTextMatrix(1, quotacol::kCode, "10001");
  q.SetRow(1);
  host.OnModal<frmdexg>("frmdexg", [&](frmdexg& d) {
    d.VSFlexGrid1.SetTextMatrix(1, 0, std::to_string(free));
    d.ResourceCellEdited(1, 0);
    EXPECT_EQ(d.VSFlexGrid1.TextMatrix(1, 1), "企业碎石");
    d.Command2.UserClick();
  });
  Press(w, "编辑");
  EXPECT_TRUE(host.Prompts().empty()) << host.Prompts().front().text;

  // Emptying the name again takes the resource back out.
  w.SSTab1.UserSelectTab(kResourceTab);
  w.VSFlexGrid1.UserClick(static_cast<int>(free), rescol::kName);
  w.VSFlexGrid1.UserKeyDown(ui::kKeyF2);
  w.VSFlexGrid1.UserChangeEditText("");
  w.VSFlexGrid1.UserCommit();
  EXPECT_FALSE(program->Store.Exists(free));
}

}  // namespace
}  // namespace corp

namespace corp {
namespace {

// Two editors on one library: the second is told at its start, and neither save drops what the
// other saved without a question.
TEST_F(CorpNormWindow, TwoEditorsOnOneLibraryAskBeforeEitherReplacesTheOther) {
  auto a = Start();
  test::ScriptedHost otherHost;
  const std::filesystem::path library = LibraryPath(ProgramFolder().Path(), kLibraryFolder);
  otherHost.AnswerMsgBox(hyd::HeldByAnotherProgramText(library.string(), sys::ThisHolder()), ui::kAnswerOk);
  auto b = std::make_unique<CorpNorm>(otherHost, ProgramFolder().Path());
  b->Run();
  frmcorpnorm& wa = *a->MainWindow;
  frmcorpnorm& wb = *b->MainWindow;
  const long free = FreeCode(a->Store, 2);
  auto type = [](frmcorpnorm& w, long code, const char* name) {
    w.VSFlexGrid1.UserClick(static_cast<int>(code), rescol::kName);
    w.VSFlexGrid1.UserTypeText(name);
    w.VSFlexGrid1.UserCommit();
    w.VSFlexGrid1.UserClick(static_cast<int>(code), rescol::kUnit);
    w.VSFlexGrid1.UserTypeText("t");
    w.VSFlexGrid1.UserCommit();
  };
  auto saved = [&](long code) {
    for (const std::string& line : FileLines(kResourceFile))
      if (line.rfind(std::to_string(code) + ",", 0) == 0) return true;
    return false;
  };
  type(wa, free, "甲材料");
  SaveAnswering(wa, {ui::kAnswerYes, ui::kAnswerOk});
  ASSERT_TRUE(saved(free));

  type(wb, free + 1, "乙材料");
  const std::string question(hyd::kChangedByAnotherProgramQuestion);
  otherHost.AnswerMsgBox("现在将覆盖企业定额的工料机数据，确定吗?", ui::kAnswerYes);
  otherHost.AnswerMsgBox(question, ui::kAnswerNo);
  wb.Toolbar1.UserClickButton(wb.Toolbar1.Buttons()("保存"));
  EXPECT_TRUE(saved(free));
  EXPECT_FALSE(saved(free + 1));
  EXPECT_TRUE(wb.Modified(kResourceTab));

  // The quota tab's files the same: a names file A wrote where B read none.
  wa.SSTab1.UserSelectTab(kQuotaTab);
  Set(wa.VSFlexGrid2, 1, {{quotacol::kCode, "10001"}, {quotacol::kName, "土方"}, {quotacol::kQuantity, "100"},
                          {quotacol::kUnit, "m3"}});
  wa.MarkModified(kQuotaTab);
  SaveAnswering(wa, {ui::kAnswerYes, ui::kAnswerYes, ui::kAnswerOk});
  ASSERT_EQ(FileLines(kNamesFile).front(), "10001,土方,100,m3");
  wb.SSTab1.UserSelectTab(kQuotaTab);
  Set(wb.VSFlexGrid2, 1, {{quotacol::kCode, "10002"}, {quotacol::kName, "石方"}, {quotacol::kQuantity, "100"},
                          {quotacol::kUnit, "m3"}});
  wb.MarkModified(kQuotaTab);
  otherHost.AnswerMsgBox(ui::kAnswerYes);
  otherHost.AnswerMsgBox(ui::kAnswerYes);
  otherHost.AnswerMsgBox(question, ui::kAnswerNo);
  otherHost.AnswerMsgBox("「工料机」页有修改的数据还没有保存，现在也保存吗?", ui::kAnswerNo);
  wb.Toolbar1.UserClickButton(wb.Toolbar1.Buttons()("保存"));
  EXPECT_EQ(FileLines(kNamesFile).front(), "10001,土方,100,m3");

  // Yes writes over it, and after its own save B is not asked again.
  wb.SSTab1.UserSelectTab(kResourceTab);
  otherHost.AnswerMsgBox("现在将覆盖企业定额的工料机数据，确定吗?", ui::kAnswerYes);
  otherHost.AnswerMsgBox(question, ui::kAnswerYes);
  otherHost.AnswerMsgBox("企业定额的工料机数据已经保存，可以立即使用。", ui::kAnswerOk);
  otherHost.AnswerMsgBox(ui::kAnswerNo);  // the quota tab's offer
  wb.Toolbar1.UserClickButton(wb.Toolbar1.Buttons()("保存"));
  EXPECT_TRUE(saved(free + 1));
  type(wb, free + 2, "丙材料");
  otherHost.AnswerMsgBox("现在将覆盖企业定额的工料机数据，确定吗?", ui::kAnswerYes);
  otherHost.AnswerMsgBox("企业定额的工料机数据已经保存，可以立即使用。", ui::kAnswerOk);
  otherHost.AnswerMsgBox(ui::kAnswerNo);
  wb.Toolbar1.UserClickButton(wb.Toolbar1.Buttons()("保存"));
  EXPECT_TRUE(saved(free + 2));

  // The lock goes with the program: a third editor after both starts without a word.
  a.reset();
  b.reset();
  host.ClearPrompts();
  auto c = Start();
  EXPECT_TRUE(host.Prompts().empty());
}

// A user-defined character (造字, GBK 0xAAA1, read as U+E000) is text: shown, and written back
// as it was read.
TEST_F(CorpNormWindow, AUserDefinedCharacterIsTextAndSurvivesASave) {
  const std::filesystem::path names = LibraryPath(ProgramFolder().Path(), kNamesFile);
  WriteLibraryFiles(ProgramFolder().Path(), {{kDataFile, {"10001,2,1,-1"}}, {kNotesFile, {}}});
  const std::string made = "10001," + std::string("\xAA\xA1", 2) + text::EncodeGb18030("土,100,m3\r\n");
  std::ofstream(names, std::ios::binary) << made;
  auto program = Start();
  EXPECT_TRUE(host.Prompts().empty()) << host.Prompts().front().text;
  frmcorpnorm& w = *program->MainWindow;
  EXPECT_EQ(w.VSFlexGrid2.TextMatrix(1, quotacol::kName), "\uE000土");
  w.SSTab1.UserSelectTab(kQuotaTab);
  w.MarkModified(kQuotaTab);
  SaveAnswering(w, {ui::kAnswerYes, ui::kAnswerYes, ui::kAnswerOk});
  EXPECT_EQ(text::ReadFileBytes(names), made);
}

// Lines the grids do not show (a damaged line, data and a note of no quota of the names file, a
// resource line the list cannot take) are written back by the save of their tab.
TEST_F(CorpNormWindow, LinesThatAreNotShownAreWrittenBackBySaves) {
  const std::filesystem::path names = LibraryPath(ProgramFolder().Path(), kNamesFile);
  WriteLibraryFiles(ProgramFolder().Path(), {{kDataFile, {"10001,2,1,-1", "10077,2,7,-1"}},
                                             {kNotesFile, {"10078  无主的说明"}},
                                             {kResourceFile, {"999,坏机械,台时,1,-1┊50,2,1", "3000,无列的,t,1,-1"}},
                                             {kCombinationFile, {"10001,10002", "1000\x01"}}});
  std::ofstream(names, std::ios::binary) << text::EncodeGb18030("10001,一类土,100,m3\r\n") << "\x07\x31\r\n";
  host.AnswerMsgBox(ui::kAnswerOk);  // the start names the lines it could not read
  auto program = Start();
  frmcorpnorm& w = *program->MainWindow;
  EXPECT_EQ(w.VSFlexGrid2.TextMatrix(2, quotacol::kCode), "");

  w.SSTab1.UserSelectTab(kQuotaTab);
  w.MarkModified(kQuotaTab);
  SaveAnswering(w, {ui::kAnswerYes, ui::kAnswerYes, ui::kAnswerOk});
  EXPECT_EQ(FileLines(kNamesFile), (Lines{"10001,一类土,100,m3", "\x07\x31"}));
  EXPECT_EQ(FileLines(kDataFile), (Lines{"10001,2,1,-1", "10077,2,7,-1"}));
  EXPECT_EQ(FileLines(kNotesFile), (Lines{"10078  无主的说明"}));

  w.SSTab1.UserSelectTab(kCombinationTab);
  w.MarkModified(kCombinationTab);
  SaveAnswering(w, {ui::kAnswerYes, ui::kAnswerOk});
  EXPECT_EQ(FileLines(kCombinationFile), (Lines{"10001,10002", "1000\x01"}));

  const long free = FreeCode(program->Store, 2);
  w.SSTab1.UserSelectTab(kResourceTab);
  w.VSFlexGrid1.UserClick(static_cast<int>(free), rescol::kName);
  w.VSFlexGrid1.UserTypeText("石子");
  w.VSFlexGrid1.UserCommit();
  w.VSFlexGrid1.UserClick(static_cast<int>(free), rescol::kUnit);
  w.VSFlexGrid1.UserTypeText("m3");
  w.VSFlexGrid1.UserCommit();
  SaveAnswering(w, {ui::kAnswerYes, ui::kAnswerOk});
  EXPECT_EQ(FileLines(kResourceFile),
            (Lines{std::to_string(free) + ",石子,m3,0,-1", "999,坏机械,台时,1,-1┊50,2,1", "3000,无列的,t,1,-1"}));
}

}  // namespace
}  // namespace corp
