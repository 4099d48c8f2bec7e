// Bill-of-quantities import, formats 1 and 2, from text and CSV files.
#include <filesystem>

#include <gmock/gmock.h>

#include "WorkspaceFixture.h"
#include "platform/text/TextFile.h"
#include "project/workspace/BoqImportFile.h"

namespace {

namespace col = hyd::worksheet_columns;
using ::testing::ElementsAre;

class BoqImport : public test::WorkspaceFixture {
 protected:
  // An import file in the program folder, written as the system writes text (GB18030, CR LF).
  std::string ImportFile(std::string_view name, const std::vector<std::string>& lines) {
    const std::string path = InFolder(name);
    text::WriteLines(path, lines);
    return path;
  }
  std::string Names() {
    std::string out;
    for (int r = 1; r < Sheet().Rows(); ++r) out += Cell(r, col::Name) + "|";
    return out;
  }
};

TEST_F(BoqImport, Format2ReplacesTheWorksheetWithChaptersItemsAndQuotas) {
  StartNew(3);
  const std::string path = ImportFile("清单.csv", {"第一章,建筑工程,,", "1，土方，m3，100", "", "10001,100",
                                                   "150,土方工程分部,,", "2,按合同条款规定提供建筑工程一切险,项,1",
                                                   "99001,5", "乱行"});
  host.AnswerOpenFile(path);
  host.AnswerMsgBox("请问现在开始导入工程量清单，确定吗？", ui::kAnswerOk);
  ASSERT_TRUE(Program().Commands.Run("menuqdgs2"));
  grid::Grid& g = Sheet();
  ASSERT_EQ(g.Rows(), 9);
  EXPECT_EQ(Cell(1, col::Fixed), "第一章");
  EXPECT_EQ(Cell(1, col::Name), "建筑工程");
  EXPECT_EQ(Cell(1, col::Unit), "");
  EXPECT_EQ(Cell(2, col::ItemNumber), "1");
  EXPECT_EQ(Cell(2, col::Name), "土方");
  EXPECT_EQ(Cell(2, col::Unit), "m3");
  EXPECT_EQ(Cell(2, col::Quantity), "100");
  EXPECT_EQ(Cell(3, col::QuotaNumber), "10001");
  EXPECT_EQ(Cell(3, col::Quantity), "100");
  EXPECT_EQ(Cell(3, col::Name), Pub().DisplaySettings.QuotaNamePrefix + "人工挖一般土方 Ⅰ～Ⅱ类土");
  EXPECT_EQ(Cell(3, col::Unit), "m3");
  EXPECT_EQ(Cell(3, col::LibraryTag), "预算");
  EXPECT_EQ(Cell(3, col::QuotaQuantity), "100");
  EXPECT_EQ(Cell(4, col::Level), "150");
  EXPECT_EQ(Cell(5, col::RowKind), "8001");
  EXPECT_EQ(Cell(6, col::QuotaNumber), "99001");
  EXPECT_EQ(Cell(6, col::Name), "");  // not looked up
  EXPECT_EQ(Cell(7, col::ItemNumber), "乱行");  // a line without commas: an item number alone
  EXPECT_EQ(Cell(7, col::Name), "");
  EXPECT_EQ(Cell(8, col::Name), "建设工程造价");
  EXPECT_EQ(Cell(8, col::RowId), "8");
  for (int r = 1; r <= 7; ++r) EXPECT_EQ(Cell(r, col::RowId), std::to_string(80 + r));
  EXPECT_EQ(Cell(4, col::Serial), "4");
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
}

TEST_F(BoqImport, Format2OnAFileWithoutDataLinesLeavesTenRows) {
  StartNew(3);
  host.AnswerOpenFile(ImportFile("空.txt", {"", "   "}));
  host.AnswerMsgBox(ui::kAnswerOk);
  Program().Commands.Run("menuqdgs2");
  ASSERT_EQ(Sheet().Rows(), 11);
  EXPECT_EQ(Cell(10, col::Name), "建设工程造价");
}

TEST_F(BoqImport, AFileThatCannotBeReadOrACancelledQuestionLeavesTheWorksheet) {
  StartNew(3);
  SetRow(2, {{col::Name, "我的清单"}});
  const std::string before = Names();
  host.AnswerOpenFile(InFolder("没有这个文件.txt"));
  Program().Commands.Run("menuqdgs2");
  EXPECT_EQ(Names(), before);
  EXPECT_TRUE(PromptTexts().empty());

  // Yes to the save question, then a cancelled save: the import ends before touching anything.
  Pub().ProjectState.ProjectModified = 1;
  host.AnswerOpenFile(ImportFile("清单.txt", {"1,土方,m3,1"}));
  host.AnswerMsgBox("请问现在开始导入工程量清单，确定吗？", ui::kAnswerOk);
  host.AnswerMsgBox("本项目已改变，是否保存文件？", ui::kAnswerYes);
  host.AnswerSaveFile("");
  Program().Commands.Run("menuqdgs2");
  EXPECT_EQ(Names(), before);
  host.AnswerOpenFile(ImportFile("清单.txt", {"1,土方,m3,1"}));
  host.AnswerMsgBox("请问在当前的工程项目中导入清单吗？", ui::kAnswerNo);
  host.AnswerMsgBox("本项目已改变，是否保存文件？", ui::kAnswerCancel);
  Program().Commands.Run("menuqdgs1");
  EXPECT_EQ(Names(), before);
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);

  // Importing into the open project asks no save question.
  host.AnswerOpenFile(ImportFile("清单.txt", {"1,土方,m3,1"}));
  host.AnswerMsgBox("请问在当前的工程项目中导入清单吗？", ui::kAnswerYes);
  Program().Commands.Run("menuqdgs1");
  EXPECT_THAT(Names(), ::testing::HasSubstr("我的清单|"));
  EXPECT_THAT(Names(), ::testing::HasSubstr("土方|"));
}

TEST_F(BoqImport, Format1PutsItemsUnderTheirChapterRows) {
  StartNew(3);
  SetRow(3, {{col::Fixed, "第100章"}});
  const std::string path = ImportFile("清单.txt", {"第100章,总则,,", "101，土方开挖，m3，35.5", "a,零星工作,,0",
                                                   "第200章,不在表中", "102,土方回填,,", "103,按合同条款规定提供第三方责任险,项,1",
                                                   "没有逗号的行", "104,后一项,m3,1"});
  host.AnswerOpenFile(path);
  host.AnswerMsgBox("请问在当前的工程项目中导入清单吗？", ui::kAnswerYes);
  ASSERT_TRUE(Program().Commands.Run("menuqdgs1"));
  const hyd::DisplaySettings& d = Pub().DisplaySettings;
  EXPECT_EQ(Cell(4, col::Level), "2");
  EXPECT_EQ(Cell(4, col::ItemNumber), d.LevelNamePrefix[2] + "101");
  EXPECT_EQ(Cell(4, col::Name), "土方开挖");
  EXPECT_EQ(Cell(4, col::Unit), "m3");
  EXPECT_EQ(Cell(4, col::Quantity), "35.5");
  EXPECT_EQ(Cell(5, col::Level), "3");
  EXPECT_EQ(Cell(5, col::ItemNumber), d.LevelNamePrefix[3] + "a");
  EXPECT_EQ(Cell(5, col::Quantity), "");
  // A chapter label no row carries is imported as an item.
  EXPECT_EQ(Cell(6, col::ItemNumber), d.LevelNamePrefix[3] + "第200章");
  EXPECT_EQ(Cell(6, col::Name), "不在表中");
  // Two commas after the name: the third field "," is no unit.
  EXPECT_EQ(Cell(7, col::Name), "土方回填");
  EXPECT_EQ(Cell(7, col::Unit), "");
  EXPECT_EQ(Cell(8, col::RowKind), " 8002");
  // A line without fields gives a row without a name, which the next item fills again; the row
  // inserted for that item stays empty.
  EXPECT_EQ(Cell(9, col::ItemNumber), d.LevelNamePrefix[2] + "104");
  EXPECT_EQ(Cell(9, col::Name), "后一项");
  EXPECT_EQ(Cell(10, col::Name), "");
  EXPECT_EQ(Cell(10, col::ItemNumber), "");
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
  EXPECT_TRUE(PromptTexts().size() == 1u);
}

TEST_F(BoqImport, Format1WithAChapterAsTheLastLineEndsWithoutAFault) {
  StartNew(3);
  SetRow(3, {{col::Fixed, "第100章"}});
  host.AnswerOpenFile(ImportFile("清单.txt", {"101,土方开挖,m3,1", "第100章"}));
  host.AnswerMsgBox(ui::kAnswerYes);
  Program().Commands.Run("menuqdgs1");
  EXPECT_THAT(PromptTexts(), ElementsAre("请问在当前的工程项目中导入清单吗？"));
}

TEST_F(BoqImport, Format1IntoAnEstimateStartsANewBillFirst) {
  StartNew(1);
  host.AnswerOpenFile(ImportFile("清单.txt", {"101,土方开挖,m3,2"}));
  host.AnswerMsgBox(ui::kAnswerYes);
  Program().Commands.Run("menuqdgs1");
  EXPECT_EQ(Pub().ProjectState.ProjectKind, 3);
  EXPECT_THAT(Names(), ::testing::HasSubstr("土方开挖"));
}

TEST(BoqImportFile, Utf8CsvIsReadAsUtf8AndGbkTextAsGbk) {
  test::TempProgramFolder folder(false);
  const std::string utf8 = (folder.Folder() / "utf8.csv").string();
  const std::string gbk = (folder.Folder() / "gbk.txt").string();
  text::WriteFileAtomic(utf8, "\xEF\xBB\xBF" "1,土方,m3,1\n2,石方,m3,2\n");
  text::WriteLines(gbk, {"1,土方,m3,1"});
  EXPECT_THAT(*hyd::workspace::ReadImportLines(utf8), ElementsAre("1,土方,m3,1", "2,石方,m3,2", ""));
  EXPECT_THAT(*hyd::workspace::ReadImportLines(gbk), ElementsAre("1,土方,m3,1"));
  EXPECT_FALSE(hyd::workspace::ReadImportLines((folder.Folder() / "none.txt").string()));
}

}  // namespace
