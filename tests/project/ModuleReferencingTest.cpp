// The project module window: another project's rows loaded, referenced by hand and automatically.
#include <gmock/gmock.h>

#include "WorkspaceFixture.h"
#include "platform/grid/GridTypes.h"
#include "platform/text/TextFile.h"
#include "project/ProjectFileFormat.h"
#include "project/workspace/ProjectModuleRows.h"
#include "project/workspace/WorkspaceWindows.h"
#include "support/InputBoxAnswers.h"

namespace {

namespace col = hyd::worksheet_columns;
namespace mc = hyd::workspace::module_columns;

// One stored worksheet row: field k holds column k - 1.
std::string StoredRow(std::initializer_list<std::pair<int, std::string_view>> cells) {
  // Cells are indexed by worksheet column, 0 to 30; a larger index would write past the end of the
  // vector.
  std::vector<std::string> fields(31);
  for (const auto& [c, t] : cells) fields[c] = std::string(t);
  std::string line;
  // Empty fields get their bar too, so a row holds 31 bars whatever cells are given, and a value
  // is found by its position alone.
  for (const std::string& f : fields) line += f + "|";
  return line;
}

// The true passed below selects the older layout, where no level is stored: it follows from how
// many number parts are filled. "1", "2", "3" give level 3 and the number "123" behind the level 3
// prefix of two spaces, while a row without parts gets neither level nor number.
TEST(ProjectModuleRows, OlderFilesKeepTheirNumberPartsInTheFirstThreeFields) {
  grid::Grid m;
  m.SetCols(20);
  hyd::DisplaySettings display;
  display.LevelNamePrefix[1] = "";
  display.LevelNamePrefix[3] = "  ";
  const std::vector<std::string> lines = {"[2000 主表格]| ", StoredRow({{0, "一"}, {3, "建筑工程"}}),
                                          StoredRow({{0, "1"}, {1, "2"}, {2, "3"}, {3, "细目"}}),
                                          StoredRow({{3, "空"}})};
  // Four lines give three rows, because the section mark is not counted.
  ASSERT_EQ(hyd::workspace::FillModuleRows(m, lines, true, display), 3);
  EXPECT_EQ(m.TextMatrix(1, 0), "");
  EXPECT_EQ(m.TextMatrix(1, 1), "1");
  EXPECT_EQ(m.TextMatrix(1, 2), "一");
  EXPECT_EQ(m.TextMatrix(2, 1), "3");
  EXPECT_EQ(m.TextMatrix(2, 2), "  123");
  EXPECT_EQ(m.TextMatrix(3, 1), "");
  EXPECT_EQ(m.TextMatrix(3, 2), "");
}

// Supplies the source file and the opened module window. The tests then set up the module grid and
// the worksheet's current row, and start the referencing with Command2 or AutoReference.
class ModuleReferencing : public test::WorkspaceFixture {
 protected:
  // A saved bill: two items, the first with two quotas, the second with one.
  std::string SourceProject(std::string_view passwordCode = "") {
    // Field 9 holds the row ids, 20 and 81 to 85, which the formulas refer to as [row id,column].
    // "[81,6]*0.5" takes column 6 of the item with id 81, 100, and so agrees with the stored
    // quantity 50. "[200,6]" names an id that no row here has. The line after the [3000 mark
    // checks that reading stops at the next section.
    const std::vector<std::string> lines = {
        "[1000 文件头]| ",
        "设置密码|" + std::string(passwordCode) + "|新版本2.5",
        "[2000 主表格]| ",
        StoredRow({{1, "1"}, {2, "一"}, {3, "建筑工程"}, {9, "20"}}),
        StoredRow({{1, "2"}, {2, " 1"}, {3, "土方开挖"}, {5, "m3"}, {6, "100"}, {9, "81"}}),
        StoredRow({{1, "99"}, {3, "人工挖土"}, {4, "10001"}, {5, "100m3"}, {6, "50"}, {7, "3"}, {9, "82"},
                   {11, "预算"}, {18, "0"}, {20, "[81,6]*0.5"}, {10, "2"},
                   {23, "1001,18.6,-1"}}),  // an adjusted row holds its adjusted composition
        StoredRow({{1, "99"}, {3, "挖掘机挖土"}, {4, "10021"}, {5, "m3"}, {9, "83"}, {11, "预算"}, {18, "100"},
                   {20, "[200,6]"}}),
        StoredRow({{1, "2"}, {2, " 2"}, {3, "石方开挖"}, {9, "84"}}),
        StoredRow({{1, "99"}, {3, "一般石方开挖"}, {4, "20001"}, {5, "m3"}, {9, "85"}, {11, "预算"}, {18, "100"}}),
        "[3000  属性]| ",
        "never a row",
    };
    // The path is fixed, so a second call in one test replaces the file, for instance with one
    // that has a password.
    const std::string path = InFolder("项目文件夹/模块源.qpj");
    text::WriteLines(path, lines);
    return path;
  }
  hyd::frmdkxmmk& Window() { return Program().Module<hyd::WorkspaceWindows>().frmdkxmmk.Get(); }
  hyd::frmdkxmmk& OpenSource(std::string_view passwordCode = "") {
    // An ASSERT cannot be used here, because it returns without a value and this function returns
    // a reference.
    EXPECT_TRUE(Program().Commands.Run("frmdkxmmk"));
    hyd::frmdkxmmk& w = Window();
    // The answer must be queued before the click, since the click is what asks for the file.
    host.AnswerOpenFile(SourceProject(passwordCode));
    w.Command1.UserClick();
    return w;
  }
};

TEST_F(ModuleReferencing, TheOtherProjectsTableFillsTheModuleGrid) {
  StartNew(88);
  hyd::frmdkxmmk& w = OpenSource();
  const grid::Grid& m = w.VSFlexGrid1;
  // The heading row and the six stored rows; the line under the next section mark is not among
  // them.
  ASSERT_EQ(m.Rows(), 7);
  EXPECT_EQ(m.TextMatrix(2, 3), "土方开挖");
  EXPECT_EQ(m.TextMatrix(3, 3), Pub().DisplaySettings.QuotaNamePrefix + "人工挖土");
  EXPECT_EQ(m.TextMatrix(3, 5), "m3");   // the unit 100m3 split
  // Row 3 stores 0 in field 18, so its 100 comes from the unit 100m3. Row 4 has the plain unit m3
  // and takes the 100 of its field 18.
  EXPECT_EQ(m.TextMatrix(3, 11), "100");
  EXPECT_EQ(m.TextMatrix(4, 11), "100");
  EXPECT_EQ(m.TextMatrix(3, 8), "82");
  // A loaded quota starts ticked in its name column but unticked in its formula column, so tests
  // that want the formula carried over must tick that cell first.
  EXPECT_EQ(m.Cell(grid::CellChecked, 3, 3), grid::kChecked);
  EXPECT_EQ(m.Cell(grid::CellChecked, 3, 16), grid::kUnchecked);
  // Items are outline nodes and quotas are the rows under them, which is how a node is known to
  // end at the next item.
  EXPECT_TRUE(m.IsSubtotal(2));
  EXPECT_FALSE(m.IsSubtotal(3));
  EXPECT_EQ(host.TopMostCalls().size(), 1u);
}

TEST_F(ModuleReferencing, AReferencedNodeArrivesWithNewIdsAndItsFormulaFollowsThem) {
  StartNew(88);
  hyd::frmdkxmmk& w = OpenSource();
  grid::Grid& m = w.VSFlexGrid1;
  w.Check1.SetValue(ui::kChecked);
  m.SetCell(grid::CellChecked, 3, 16, grid::kChecked);  // the formula with a reference travels
  m.SetCell(grid::CellChecked, 4, 16, grid::kChecked);
  // The two current rows decide what goes where: module row 2 with its quotas, rows 3 and 4,
  // arrives below worksheet row 1, in rows 2 to 4.
  Sheet().SetRow(1);
  m.SetRow(2);
  // Cleared so that the 1 checked at the end can only come from the referencing.
  Pub().ProjectState.ProjectModified = 0;
  host.AnswerMsgBox(ui::kAnswerOk);  // the reference outside the block
  w.Command2.UserClick();
  EXPECT_EQ(Cell(2, col::Name), "土方开挖");
  EXPECT_EQ(Cell(2, col::Level), "2");
  EXPECT_EQ(Cell(3, col::QuotaNumber), "10001");
  EXPECT_EQ(Cell(3, col::Quantity), "50");
  EXPECT_EQ(Cell(3, col::QuotaQuantity), "100");
  EXPECT_EQ(Cell(3, col::RowKind), "2");
  EXPECT_EQ(Cell(4, col::QuotaNumber), "10021");
  EXPECT_EQ(Cell(3, col::FeeClass), "3");  // the module row's class travels with 费率 ticked
  // A module row without a class takes its library's: earth work, class 10 in a project of no
  // category.
  EXPECT_EQ(Cell(4, col::FeeClass), "10 三类土石方工程");
  EXPECT_EQ(Cell(5, col::Name), "");  // the next item was not taken
  // The new id is known only after the insertion, so the expected formula is built from it: 81 is
  // replaced, while the column 6 and the factor 0.5 stay.
  const std::string itemId = Cell(2, col::RowId);
  EXPECT_NE(itemId, "81");
  EXPECT_EQ(Cell(3, col::QuantityFormula), "[" + itemId + ",6]*0.5");
  // A reference outside the copied block stays, and the user is told once.
  EXPECT_EQ(Cell(4, col::QuantityFormula), "[200,6]");
  EXPECT_EQ(host.PromptTexts().size(), 1u);
  EXPECT_EQ(w.Caption(), "项目模块    已引用");
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
}

// Row ids and formula references are whatever the other file holds: one too large for any row
// (once undefined to convert) names nothing, and a fraction no longer passes for its whole part.
TEST_F(ModuleReferencing, IdsThatAreNoWholeRowNumberMapToNothing) {
  StartNew(88);
  hyd::frmdkxmmk& w = OpenSource();
  grid::Grid& m = w.VSFlexGrid1;
  w.Check1.SetValue(ui::kChecked);
  // The item's id and the first reference are the same text, so comparing them as text would link
  // the two; the reference must stay as it is.
  m.SetTextMatrix(2, mc::RowId, "1e300");
  m.SetTextMatrix(3, mc::QuantityFormula, "[1e300,6]*0.5+[81.5,6]");
  m.SetCell(grid::CellChecked, 3, mc::QuantityFormula, grid::kChecked);
  Sheet().SetRow(1);
  m.SetRow(2);
  host.AnswerMsgBox(ui::kAnswerOk);  // both references lie outside the copied block
  w.Command2.UserClick();
  EXPECT_EQ(Cell(2, col::Name), "土方开挖");
  EXPECT_EQ(Cell(3, col::QuantityFormula), "[1e300,6]*0.5+[81.5,6]");
  // Two references stay unmapped, yet one message covers them both.
  EXPECT_EQ(host.PromptTexts().size(), 1u);
}

TEST_F(ModuleReferencing, FuzzyAutomaticReferencingFillsItemsByNameAndExactNeedsTheWholeKey) {
  StartNew(88);
  SetRow(3, {{col::Level, "2"}, {col::ItemNumber, " 9"}, {col::Name, "石方开挖"}});
  SetRow(5, {{col::Level, "2"}, {col::ItemNumber, " 7"}, {col::Name, "没有模块"}});
  // Level 22 without an item number: joined without a separator its exact key would equal the
  // module's level 2, item 2.
  SetRow(7, {{col::Level, "22"}, {col::Name, "石方开挖"}});
  hyd::frmdkxmmk& w = OpenSource();
  // Taken after the three items are set, so that any difference is inserted quotas.
  const int rows = Sheet().Rows();
  Pub().ProjectState.ProjectModified = 0;
  // The exact key includes level and item number: row 3 has the module item's level and name but
  // number 9 instead of 2, so nothing is inserted and the project stays unmodified.
  w.AutoReference(true);
  EXPECT_EQ(Sheet().Rows(), rows);
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 0);
  EXPECT_NE(w.Caption(), "项目模块    已引用");
  w.AutoReference(false);
  // By name alone rows 3 and 7 both match and take one quota each. The first insertion moves the
  // later items down by one, so old row 5 is checked at 6 and old row 7 at 8, with its quota at 9.
  ASSERT_EQ(Sheet().Rows(), rows + 2);
  EXPECT_EQ(Cell(4, col::QuotaNumber), "20001");
  EXPECT_EQ(Cell(4, col::Name), Pub().DisplaySettings.QuotaNamePrefix + "一般石方开挖");
  // The level 99 that marks a quota in the file is not carried into the worksheet.
  EXPECT_EQ(Cell(4, col::Level), "");
  EXPECT_EQ(Cell(6, col::Name), "没有模块");
  EXPECT_EQ(Cell(8, col::Level), "22");
  EXPECT_EQ(Cell(9, col::QuotaNumber), "20001");
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
  // The items now have their quotas: a second scan adds nothing.
  w.AutoReference(false);
  EXPECT_EQ(Sheet().Rows(), rows + 2);
}

TEST_F(ModuleReferencing, AnEstimateStandardRowTakesOnlyItsAdjustments) {
  StartNew(1);
  Program().Commands.Run("frmdkxmmk");
  hyd::frmdkxmmk& w = Window();
  grid::Grid& m = w.VSFlexGrid1;
  // No file is opened here; the module row is written straight into the grid, with 9 in its row id
  // column to match the worksheet row chosen below.
  m.SetRows(3);
  m.SetTextMatrix(1, 1, "2");
  m.SetTextMatrix(1, 8, "9");
  m.SetTextMatrix(1, 9, "9");
  m.SetTextMatrix(1, 12, "调整说明");
  m.SetTextMatrix(1, 15, "组成");
  m.SetRow(1);
  w.Check3.SetValue(ui::kUnchecked);
  Sheet().SetRow(9);  // RowId 9
  const int rows = Sheet().Rows();
  w.Command2.UserClick();
  // The values go into the standard row itself, so no row may be added.
  EXPECT_EQ(Sheet().Rows(), rows);
  EXPECT_EQ(Cell(9, col::RowKind), "9");
  EXPECT_EQ(Cell(9, col::AdjustmentNote), "调整说明");
  EXPECT_EQ(Cell(9, col::QuotaComposition), "组成");
}

TEST_F(ModuleReferencing, AFeeClassBeyondTheTableStopsBeforeItsRowIsInserted) {
  StartNew(88);
  hyd::frmdkxmmk& w = OpenSource();
  grid::Grid& m = w.VSFlexGrid1;
  // Module row 3 is the first quota under the item, so the item is already in the worksheet when
  // the class is refused.
  m.SetTextMatrix(3, 7, "40");
  m.SetRow(2);
  Sheet().SetRow(1);
  const int rows = Sheet().Rows();
  Pub().ProjectState.ProjectModified = 0;
  host.AnswerMsgBox("将分项模块引用到本项目时出错，请再试试。", ui::kAnswerOk);
  w.Command2.UserClick();
  EXPECT_EQ(Sheet().Rows(), rows + 1);  // the item only
  EXPECT_EQ(Cell(2, col::Name), "土方开挖");
  EXPECT_NE(w.Caption(), "项目模块    已引用");
  // The inserted item is not taken back, so the project counts as modified although the
  // referencing failed.
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
}

TEST_F(ModuleReferencing, AWrongPasswordOrAnOldFileLeavesTheGridAndKeepsNoTypedText) {
  StartNew(88);
  hyd::frmdkxmmk& w = OpenSource();
  ASSERT_EQ(w.VSFlexGrid1.Rows(), 7);
  host.ClearPrompts();
  // The answers are used in the order the click asks for them: the file, the password, then the
  // message.
  host.AnswerOpenFile(SourceProject(hyd::project_file::PasswordCode("secret")));
  test::AnswerPasswordBox(host, "wrong");
  host.AnswerMsgBox(ui::kAnswerOk);
  w.Command1.UserClick();
  EXPECT_EQ(host.PromptTexts().back(), "密码不正确，无法打开本项目进行项目的引用。");
  // The rows of the earlier open are still there, because a refused file must not clear the grid.
  EXPECT_EQ(w.VSFlexGrid1.Rows(), 7);
  // The typed password passes through this shared field, which has to be empty again afterwards.
  EXPECT_EQ(Pub().ProjectRecords.ProjectProperties.InputBoxText, "");

  host.AnswerOpenFile(SourceProject(hyd::project_file::PasswordCode("secret")));
  test::AnswerPasswordBox(host, "secret");
  w.Command1.UserClick();
  EXPECT_EQ(w.VSFlexGrid1.Rows(), 7);

  // This file starts with plain text where SourceProject writes the [1000 section mark.
  const std::string old = InFolder("项目文件夹/旧.qpj");
  text::WriteLines(old, {"旧文件", "x"});
  host.AnswerOpenFile(old);
  host.AnswerMsgBox(ui::kAnswerOk);
  w.Command1.UserClick();
  EXPECT_THAT(host.PromptTexts().back(), ::testing::HasSubstr("本文件为旧版软件创建的"));
  EXPECT_EQ(w.VSFlexGrid1.Rows(), 7);
}

}  // namespace
