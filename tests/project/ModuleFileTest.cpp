// Quota modules: the file, the save from the worksheet, the module editor and the insertion.
#include <filesystem>

#include <gmock/gmock.h>

#include "WorkspaceFixture.h"
#include "platform/text/Str.h"
#include "project/workspace/QuotaModuleFile.h"
#include "project/workspace/WorkspaceWindows.h"

namespace {

namespace col = hyd::worksheet_columns;
using ::testing::Contains;
using ::testing::ElementsAre;

TEST(QuotaModuleName, OnlyPlainFileNamesOfTheModuleFolderPass) {
  const std::string tooLong(201, 'a');  // outlives the table's views
  const struct {
    std::string_view name;
    bool accepted;
  } cases[] = {
      {"土方开挖", true},     {"模块 1", true},       {"a.b", true},         {"", false},
      {"   ", false},        {"..", false},          {"...", false},        {"../土方", false},
      {"..\\..\\x", false},  {"子目录/模块", false}, {"a\\b", false},       {"a:b", false},
      {"a*b", false},        {"a?b", false},         {"a|b", false},        {"a\"b", false},
      {"a<b>", false},       {"a\tb", false},        {"x..y", false},       {tooLong, false},
  };
  for (const auto& c : cases) {
    const auto problem = hyd::workspace::ModuleNameProblem(c.name);
    EXPECT_EQ(!problem.has_value(), c.accepted) << c.name;
    if (problem) EXPECT_THAT(*problem, ::testing::HasSubstr("定额模块名称"));
  }
}

TEST(QuotaModuleLine, ReadsBothCommasAndWritesFieldsThatCannotMove) {
  const hyd::workspace::QuotaModuleLine line = hyd::workspace::ParseQuotaModuleLine(" 010001，人工挖土,100，m3,预算,x,y");
  EXPECT_EQ(line.number, "10001");
  EXPECT_EQ(line.name, "人工挖土");
  EXPECT_EQ(line.quantity, "100");
  EXPECT_EQ(line.unit, "m3");
  EXPECT_EQ(line.tag, "预算");
  EXPECT_EQ(hyd::workspace::QuotaModuleLineText({"10001", "挖土,运土\r\n", "100", "m3", "预算"}),
            "10001,挖土 运土  ,100,m3,预算");
}

class QuotaModules : public test::WorkspaceFixture {
 protected:
  // An item in row 2 with three quota rows, then another item.
  hyd::frmzhuct& ItemWithQuotas() {
    hyd::frmzhuct& main = StartNew(88);
    SetRow(2, {{col::Level, "2"}, {col::ItemNumber, " 1"}, {col::Name, "土方开挖"}});
    const char* quotas[][4] = {{"10001", "人工挖土", "100", "预算"},
                               {"10021", "挖掘机挖土", "100", "预算"},
                               {"10041", "回填", "100", "补充"}};
    for (int i = 0; i < 3; ++i)
      SetRow(3 + i, {{col::QuotaNumber, quotas[i][0]}, {col::Name, std::string("  ") + quotas[i][1]},
                     {col::QuotaQuantity, quotas[i][2]}, {col::Unit, "m3"}, {col::LibraryTag, quotas[i][3]}});
    SetRow(6, {{col::Level, "2"}, {col::ItemNumber, " 2"}, {col::Name, "混凝土"}});
    Sheet().SetRow(2);
    return main;
  }
  std::string ModuleFile(std::string_view name) {
    return InFolder(std::string("sjwjb/定额模块/") + std::string(name) + ".txt");
  }
};

TEST_F(QuotaModules, SavedFromTheWorksheetThenListedAndInserted) {
  ItemWithQuotas();
  std::string proposed;
  host.AnswerSaveFile([&](const ui::FileDialog& d) {
    proposed = d.fileName;
    return ModuleFile("土方开挖");
  });
  host.AnswerMsgBox(ui::kAnswerOk);
  ASSERT_TRUE(Program().Commands.Run("gjlswlsmk"));
  EXPECT_EQ(proposed, "土方开挖.txt");
  EXPECT_THAT(ReadFile("sjwjb\\定额模块\\土方开挖.txt"),
              ElementsAre("10001,人工挖土,100,m3,预算", "10021,挖掘机挖土,100,m3,预算", "10041,回填,100,m3,补充"));
  EXPECT_THAT(PromptTexts(), ElementsAre("已保存为定额模块，可以随时调用。"));
  EXPECT_THAT(hyd::workspace::ListQuotaModules(ProgramFolder().Path()), Contains("土方开挖.txt"));

  // Inserted under the item of row 6, the second quota unticked, with fee class 1 chosen.
  Sheet().SetRow(6);
  Pub().ProjectRecords.FeeRateSet.FeeRateTable[hyd::FeeRateSet::MeasuresRateIndex(1)] = 2.5;
  host.OnModal<hyd::frmdkdemk>("frmdkdemk", [](hyd::frmdkdemk& d) {
    for (int i = 0; i < d.Combo1.ListCount(); ++i)
      if (d.Combo1.List(i) == "土方开挖.txt") d.Combo1.UserSelect(i);
    ASSERT_EQ(d.VSFlexGrid1.Rows(), 4);
    d.VSFlexGrid1.SetCell(grid::CellChecked, 2, 5, grid::kUnchecked);
    d.VSFlexGrid1.SetTextMatrix(3, 1, " 回填土 ");
    EXPECT_EQ(d.Combo2.Text(), "");  // no class until one is chosen
    d.Combo2.UserSelect(0);
    d.Command1.UserClick();
  });
  Pub().ProjectState.ProjectModified = 0;
  const int rowsBefore = Sheet().Rows();
  ASSERT_TRUE(Program().Commands.Run("frmdkdemk"));
  EXPECT_EQ(Sheet().Rows(), rowsBefore + 2);
  EXPECT_EQ(Cell(7, col::QuotaNumber), "10001");
  EXPECT_EQ(Cell(7, col::Name), Pub().DisplaySettings.QuotaNamePrefix + "人工挖土");
  EXPECT_EQ(Cell(8, col::QuotaNumber), "10041");
  EXPECT_EQ(Cell(8, col::Name), Pub().DisplaySettings.QuotaNamePrefix + "回填土");
  EXPECT_EQ(Cell(8, col::LibraryTag), "补充");
  EXPECT_EQ(Cell(8, col::QuotaQuantity), "100");
  EXPECT_EQ(Cell(7, col::FeeClass), Pub().ProjectRecords.FeeRateSet.FeeClassNames[1]);
  EXPECT_EQ(Cell(7, col::MeasuresRate), "2.5");
  EXPECT_NE(Cell(7, col::RowId), Cell(8, col::RowId));
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
}

// Left empty, the class box gives each quota the class of the automatic fee classes: in a 二类工程
// project installation quotas of 安预 take class 9 (base 5 + 4) and budget earth work class 5,
// never the building chain of class 1. A class chosen on purpose is given to all of them.
TEST_F(QuotaModules, QuotasTakeTheAutomaticClassUnlessOneIsChosen) {
  struct Case {
    int choice;  // the entry of the class list chosen, -1 none
    const char* installation;
    const char* earth;
  } cases[] = {{-1, "9  二类安装工程", "5  二类土石方工程"}, {0, "1  一类土石方工程", "1  一类土石方工程"}};
  for (const Case& c : cases) {
    StartNew(88);
    Pub().ProjectRecords.ProjectProperties.ProjectCategory = "二类工程";
    WriteFile("sjwjb\\定额模块\\安装.txt", {"200001,水轮机安装,1,台,安预", "10001,人工挖土,100,m3,预算"});
    Sheet().SetRow(1);
    host.OnModal<hyd::frmdkdemk>("frmdkdemk", [&c](hyd::frmdkdemk& d) {
      for (int i = 0; i < d.Combo1.ListCount(); ++i)
        if (d.Combo1.List(i) == "安装.txt") d.Combo1.UserSelect(i);
      EXPECT_EQ(d.Combo2.Text(), "");
      if (c.choice >= 0) d.Combo2.UserSelect(c.choice);
      d.Command1.UserClick();
    });
    ASSERT_TRUE(Program().Commands.Run("frmdkdemk"));
    EXPECT_EQ(Cell(1, col::QuotaNumber), "200001");
    EXPECT_EQ(text::Trim(Cell(1, col::FeeClass)), c.installation) << c.choice;
    EXPECT_EQ(text::Trim(Cell(2, col::FeeClass)), c.earth) << c.choice;
    Pub().ProjectState.ProjectModified = 0;  // the next case starts a new project without a question
  }
}

TEST_F(QuotaModules, TheWorksheetSaveRefusesAFileOutsideTheModuleFolder) {
  ItemWithQuotas();
  for (const std::string& path : {InFolder("项目文件夹/逃逸.txt"), InFolder("sjwjb/定额模块/../逃逸.txt")}) {
    host.ClearPrompts();
    host.AnswerSaveFile(path);
    host.AnswerMsgBox(ui::kAnswerOk);
    Program().Commands.Run("gjlswlsmk");
    EXPECT_FALSE(std::filesystem::exists(text::PathOf(path))) << path;
    ASSERT_EQ(PromptTexts().size(), 1u);
    EXPECT_THAT(PromptTexts()[0], ::testing::HasSubstr("定额模块文件夹"));
  }
  EXPECT_FALSE(Exists("sjwjb\\逃逸.txt"));
}

TEST_F(QuotaModules, TheWorksheetSaveNeedsAnItemFollowedByQuotas) {
  ItemWithQuotas();
  Sheet().SetRow(6);  // the last item: no quota below it
  host.AnswerSaveFile(ModuleFile("混凝土"));
  host.AnswerMsgBox(ui::kAnswerOk);
  Program().Commands.Run("gjlswlsmk");
  EXPECT_THAT(PromptTexts(), ElementsAre("下一行没有定额，不能设置为定额模块。"));
  Sheet().SetRow(3);  // a quota row: nothing written, nothing said
  host.ClearPrompts();
  host.AnswerSaveFile(ModuleFile("定额行"));
  Program().Commands.Run("gjlswlsmk");
  EXPECT_TRUE(PromptTexts().empty());
  EXPECT_FALSE(std::filesystem::exists(text::PathOf(ModuleFile("混凝土"))));
  EXPECT_FALSE(std::filesystem::exists(text::PathOf(ModuleFile("定额行"))));
}

TEST_F(QuotaModules, TheEditorComposesAndSavesAModuleAndRefusesANameThatLeavesTheFolder) {
  StartNew(1);
  host.OnModal<hyd::frmbjdemk>("frmbjdemk", [this](hyd::frmbjdemk& e) {
    EXPECT_THAT(e.List3.Items(), Contains("土方开挖回填.txt"));  // the shipped sample
    ASSERT_GT(e.List1.ListCount(), 1);
    // The first entry is a chapter followed directly by its first section: no quotas.
    EXPECT_EQ(e.List2.ListCount(), 0);
    e.List1.UserClickItem(1);
    ASSERT_GT(e.List2.ListCount(), 1);
    e.List2.UserClickItem(0);
    e.List2.UserDblClick();
    e.List2.UserClickItem(1);
    e.List2.UserDblClick();
    EXPECT_EQ(e.VSFlexGrid1.TextMatrix(1, 4), "预算");
    const std::string first = e.VSFlexGrid1.TextMatrix(1, 0);
    e.VSFlexGrid1.SetRow(1);
    e.Command2.UserClick();  // row 1 emptied, row 2 still holds a quota

    e.Text1.SetText("..\\..\\逃逸");
    host.AnswerMsgBox(ui::kAnswerOk);
    e.Command3.UserClick();
    EXPECT_THAT(host.PromptTexts().back(), ::testing::HasSubstr("定额模块名称"));
    e.Text1.SetText("我的模块");
    host.AnswerMsgBox(ui::kAnswerOk);
    e.Command3.UserClick();
    EXPECT_EQ(host.PromptTexts().back(), "定额模块保存完成，可以在使用。");
    EXPECT_THAT(e.List3.Items(), Contains("我的模块.txt"));
    EXPECT_EQ(e.Text1.Text(), "");
    EXPECT_NE(first, "");
    e.Command1.UserClick();
  });
  ASSERT_TRUE(Program().Commands.Run("frmbjdemk"));
  const std::vector<std::string> saved = ReadFile("sjwjb\\定额模块\\我的模块.txt");
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_THAT(saved[0], ::testing::EndsWith(",预算"));
  EXPECT_FALSE(Exists("逃逸.txt"));
  EXPECT_FALSE(Exists("sjwjb\\逃逸.txt"));
}

TEST_F(QuotaModules, InsertionStopsWhereTheRowInsertionRefuses) {
  StartNew(1);
  Sheet().SetRow(9);  // a standard row of an estimate: RowId 9
  host.OnModal<hyd::frmdkdemk>("frmdkdemk", [](hyd::frmdkdemk& d) {
    d.Command1.UserClick();  // refused by RowId: the dialog stays open
    EXPECT_TRUE(d.Visible());
    d.Command2.UserClick();
  });
  const std::vector<std::string> before = [&] {
    std::vector<std::string> names;
    for (int r = 1; r < Sheet().Rows(); ++r) names.push_back(Cell(r, col::Name));
    return names;
  }();
  Program().Commands.Run("frmdkdemk");
  for (int r = 1; r < Sheet().Rows(); ++r) EXPECT_EQ(Cell(r, col::Name), before[r - 1]);
}

TEST_F(QuotaModules, AFeeClassOutsideTheTableIsRefusedBeforeAnyQuotaIsInserted) {
  StartNew(88);
  Sheet().SetRow(1);
  const int rows = Sheet().Rows();
  host.OnModal<hyd::frmdkdemk>("frmdkdemk", [this](hyd::frmdkdemk& d) {
    ASSERT_GT(d.VSFlexGrid1.Rows(), 1);  // the shipped sample module
    d.Combo2.SetText("40  不存在");
    host.AnswerMsgBox(ui::kAnswerOk);
    d.Command1.UserClick();
    EXPECT_TRUE(d.Visible());
    d.Combo2.SetText("");
    d.Command1.UserClick();  // no fee class chosen: the library's
  });
  Program().Commands.Run("frmdkdemk");
  EXPECT_THAT(PromptTexts()[0], ::testing::HasSubstr("费率号"));
  // The empty current row takes the first quota; an empty row is left after the three.
  EXPECT_EQ(Sheet().Rows(), rows + 3);
  EXPECT_EQ(Cell(1, col::QuotaNumber), "10001");
  EXPECT_EQ(Cell(3, col::QuotaNumber), "10041");
  EXPECT_EQ(Cell(4, col::Name), "");
  // 10001 is earth and rock work: class 10 in a project of no category, whose rates are still 0.
  EXPECT_EQ(Cell(1, col::FeeClass), "10 三类土石方工程");
  EXPECT_EQ(Cell(1, col::MeasuresRate), "");
}

}  // namespace
