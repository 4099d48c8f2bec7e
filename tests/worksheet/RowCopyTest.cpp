// Item node and row block copy and paste, and bill rows pasted from the clipboard.
#include "WorksheetFixture.h"
#include "platform/text/Str.h"
#include "worksheet/BoqPaste.h"

namespace test {
namespace {

// The copy commands fill Window().NodeClipboard or Window().BlockClipboard, and the paste commands
// read them back, so a test can check what was taken before it checks the sheet. The selected row
// steers both, as the source of a copy and as the place of a paste, which is why Select comes
// before the command.
class RowCopy : public WorksheetFixture {
 protected:
  // An estimate item "1" with two quota rows, then item "2", below a user row.
  void EstimateNode() {
    Fill(1, {{col::RowId, "82"}, {col::Name, "第一部分"}});
    Fill(2, {{col::RowId, "100"}, {col::Level, "1"}, {col::ItemNumber, "1"}, {col::Name, "土方"}});
    // The 100 in the formula is the RowId of the item in row 2, so a paste that renumbered
    // references would show here.
    Fill(3, {{col::RowId, "101"}, {col::QuotaNumber, "10001"}, {col::Name, "人工挖土"},
             {col::QuantityFormula, "[100,6]*2: 2位"}});
    Fill(4, {{col::RowId, "102"}, {col::QuotaNumber, "10002"}, {col::Name, "机械挖土"}});
    Fill(5, {{col::RowId, "103"}, {col::Level, "1"}, {col::ItemNumber, "2"}, {col::Name, "石方"}});
    Fill(6, {{col::RowId, "104"}, {col::Level, "1"}, {col::ItemNumber, "3"}, {col::Name, "混凝土"}});
    // 105 is the highest RowId of the layout, so pasted rows are expected to start at 106. This
    // row also shows how far a paste pushes down what stands below it.
    Fill(7, {{col::RowId, "105"}, {col::Name, "备注"}});
  }
};

// The copy of row 2 takes rows 2 to 4 and ends before item "2" in row 5, which has the same level.
TEST_F(RowCopy, NodeCopyTakesTheItemWithItsQuotaRows) {
  EstimateNode();
  Sheet().Select(2, col::Name);
  Main().cdxmjfuz();
  ASSERT_EQ(Window().NodeClipboard.size(), 3u);
  Sheet().Select(3, col::Name);
  Main().cdxmjfuz();
  EXPECT_EQ(Window().NodeClipboard.size(), 1u);  // a quota row goes alone
  // RowId 7 is a standard row: the copy is refused with a message, and the single row copied
  // before stays in the clipboard.
  Fill(8, {{col::RowId, "7"}, {col::Name, "standard"}});
  Sheet().Select(8, col::Name);
  host.AnswerMsgBox("选定行不是项目节，不能进行项目节的复制。", ui::kAnswerOk);
  Main().cdxmjfuz();
  EXPECT_EQ(Window().NodeClipboard.size(), 1u);
}

// Three rows go in below item "3" in row 6, at 7 to 9, and the remark moves from 7 to 10 with its
// Serial following.
TEST_F(RowCopy, NodePasteGivesNewIdsKeepsFormulasAndStylesByLevel) {
  EstimateNode();
  // Set after the rows were filled, so the source names have no indent and the two blanks found
  // later come from the copy and paste.
  Main().Pub().DisplaySettings.QuotaNamePrefix = "  ";
  Sheet().Select(2, col::Name);
  Main().cdxmjfuz();
  Sheet().Select(6, col::Name);
  // Cleared so that the 1 checked at the end can only come from the paste.
  State().ProjectModified = 0;
  Main().cdxmjnt();
  EXPECT_EQ(Cell(7, col::Name), "土方");
  EXPECT_EQ(Cell(8, col::Name), "  人工挖土");
  EXPECT_EQ(Cell(9, col::Name), "  机械挖土");
  EXPECT_EQ(Cell(10, col::Name), "备注");
  EXPECT_EQ(Cell(7, col::RowId), "106");
  EXPECT_EQ(Cell(8, col::RowId), "107");
  EXPECT_EQ(Cell(9, col::RowId), "108");
  EXPECT_EQ(Cell(8, col::QuantityFormula), "[100,6]*2: 2位");  // still names the source row
  EXPECT_EQ(Cell(10, col::Serial), "10");
  const hyd::DisplaySettings& display = Main().Pub().DisplaySettings;
  // An item row takes the colour of its level, here 1, while a quota row, which has no level,
  // takes entry 99.
  EXPECT_EQ(Sheet().Cell(grid::CellForeColor, 7, col::Name), display.LevelTextColor[1]);
  EXPECT_EQ(Sheet().Cell(grid::CellForeColor, 8, col::Unit), display.LevelTextColor[99]);
  EXPECT_EQ(State().ProjectModified, 1);
  EXPECT_EQ(State().ProjectCalculated, 0);
}

// A pasted quota row that has no class takes its library's (10001 earth and rock work: class 10
// in a project of no category); one that has a class keeps it.
TEST_F(RowCopy, PastedQuotaRowWithoutClassTakesOne) {
  EstimateNode();
  Fill(3, {{col::LibraryTag, "预算"}});
  // Row 4 gets a class other than the one its library would give, so a paste that overwrote it
  // would be noticed.
  Fill(4, {{col::LibraryTag, "预算"}, {col::FeeClass, "1  一类土石方工程"}});
  Sheet().Select(2, col::Name);
  Main().cdxmjfuz();
  Sheet().Select(6, col::Name);
  Main().cdxmjnt();
  EXPECT_EQ(Cell(8, col::QuotaNumber), "10001");
  EXPECT_EQ(Cell(8, col::FeeClass), "10 三类土石方工程");
  EXPECT_EQ(Cell(9, col::FeeClass), "1  一类土石方工程");
}

TEST_F(RowCopy, PasteOnARowWithoutNameFillsItAndLeavesOneEmptyRow) {
  EstimateNode();
  Sheet().Select(2, col::Name);
  Main().cdxmjfuz();
  // Row 7 stays in place with RowId 105 but loses its name, which makes it a row to be filled
  // rather than one to insert below.
  Fill(7, {{col::Name, ""}, {col::Remark, ""}});
  Sheet().Select(7, col::Name);
  Main().cdxmjnt();
  EXPECT_EQ(Cell(7, col::Name), "土方");
  // The filled row keeps its own RowId; the two quota rows follow at 8 and 9, and row 10 is the
  // empty one left over.
  EXPECT_EQ(Cell(7, col::RowId), "105");
  EXPECT_EQ(text::Trim(Cell(9, col::Name)), "机械挖土");
  EXPECT_EQ(Cell(10, col::Name), "");
}

// Each refusal is checked by the row count, since a paste that stopped halfway would leave extra
// rows behind.
TEST_F(RowCopy, PasteRefusalsChangeNothing) {
  EstimateNode();
  Sheet().Select(2, col::Name);
  Main().cdxmjfuz();
  Fill(8, {{col::RowId, "20"}, {col::Name, "合计"}});
  const int rows = Sheet().Rows();
  Sheet().Select(8, col::Name);
  host.AnswerMsgBox("选定行不是项目节，不能进行项目节的粘贴。", ui::kAnswerOk);
  Main().cdxmjnt();
  EXPECT_EQ(Sheet().Rows(), rows);
  // RowId 1 may receive a paste, but no row may be inserted below it: nothing is written.
  Fill(8, {{col::RowId, "1"}, {col::Name, "建设项目"}});
  Sheet().Select(8, col::Name);
  Main().cdxmjnt();
  EXPECT_EQ(Sheet().Rows(), rows);
  EXPECT_EQ(Cell(9, col::Name), "");
  // With the tree shown the paste is refused whatever row is selected in the sheet.
  Main().TreeView4.SetVisible(true);
  host.AnswerMsgBox("请转换到表格状态下进行项目节粘贴。", ui::kAnswerOk);
  Main().cdxmjnt();
  EXPECT_EQ(Sheet().Rows(), rows);
}

// In a project of kind 3 the clipboard is filled by hand with a standard RowId, 5, and a user one,
// 90. The first line is dropped, so "item" lands directly below the chapter.
TEST_F(RowCopy, BillPasteLeavesOutLinesOfStandardRows) {
  UseKind(3);
  Fill(1, {{col::RowId, "20"}, {col::Name, "第一章"}});
  Window().NodeClipboard.resize(2);
  Window().NodeClipboard[0][col::RowId] = "5";
  Window().NodeClipboard[0][col::Name] = "standard";
  Window().NodeClipboard[1][col::RowId] = "90";
  Window().NodeClipboard[1][col::Name] = "item";
  Sheet().Select(1, col::Name);
  Main().cdxmjnt();
  EXPECT_EQ(Cell(2, col::Name), "item");
  // The copied RowId 90 is not kept. The sheet's highest is 20, yet numbering begins at 81, above
  // the standard rows' range.
  EXPECT_EQ(Cell(2, col::RowId), "81");
  Sheet().Select(1, col::Name);
  // The same row accepted a paste as RowId 20; as 12 it is refused, with a wording that differs
  // from the estimate's.
  Fill(1, {{col::RowId, "12"}});
  host.AnswerMsgBox("选定行不是章节或小节，不能进行项目节的粘贴。", ui::kAnswerOk);
  Main().cdxmjnt();
}

TEST_F(RowCopy, BlockCopyRefusesStandardRowsAndKeepsNothing) {
  Fill(1, {{col::RowId, "101"}, {col::Name, "a"}});
  Fill(2, {{col::RowId, "102"}, {col::Name, "b"}});
  Fill(3, {{col::RowId, "103"}, {col::Name, "c"}});
  Sheet().Select(1, col::Name, 2, col::Name);
  Main().Subhkfuz();
  ASSERT_EQ(Window().BlockClipboard.size(), 2u);
  Sheet().Select(3, col::Name);
  Main().Subhknt();
  EXPECT_EQ(Cell(4, col::Name), "a");
  EXPECT_EQ(Cell(5, col::Name), "b");
  // The highest RowId was 103, so the two pasted rows get 104 and 105.
  EXPECT_EQ(Cell(5, col::RowId), "105");

  Fill(6, {{col::RowId, "90"}});
  Sheet().Select(1, col::Name, 7, col::Name);  // row 6 holds the standard RowId 90
  host.AnswerMsgBox("选定的行中有本程序预设的行，不能进行块复制；\r\n请重新选定。", ui::kAnswerOk);
  Main().Subhkfuz();
  // Unlike a refused node copy, a refused block copy drops the two rows held from before, so a
  // later paste cannot bring them back.
  EXPECT_TRUE(Window().BlockClipboard.empty());
}

TEST(BoqPasteText, LinesStopAtTheFirstEmptyOneAndCellsAtTheirSeparator) {
  using hyd::worksheet::BoqPasteCells;
  using hyd::worksheet::BoqPasteLines;
  // Lines are trimmed, and the blank third line ends the reading, so "c" is not returned.
  EXPECT_EQ(BoqPasteLines("  a \r\nb\r\n  \r\nc"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(BoqPasteLines("a\r\nb"), (std::vector<std::string>{"a", "b"}));
  // A tab takes precedence: the comma inside the name stays text. Commas of either width separate
  // when the line has no tab, and a blank does not separate.
  EXPECT_EQ(BoqPasteCells("1\t土方,开挖\tm3"), (std::vector<std::string>{"1", "土方,开挖", "m3"}));
  EXPECT_EQ(BoqPasteCells("1,土方"), (std::vector<std::string>{"1", "土方"}));
  EXPECT_EQ(BoqPasteCells("1，土方"), (std::vector<std::string>{"1", "土方"}));
  EXPECT_EQ(BoqPasteCells("1 土方"), (std::vector<std::string>{"1 土方"}));
}

class BoqRowsFromClipboard : public WorksheetFixture {};

TEST_F(BoqRowsFromClipboard, TabCommaAndFullWidthCommaGiveTheSameRows) {
  for (const char* separator : {"\t", ",", "，"}) {
    UseKind(3);
    Fill(1, {{col::RowId, "20"}, {col::Name, "第一章"}});
    const std::string s = separator;
    // The cells are item number, name, unit and quantity in that order.
    host.SetClipboard("1" + s + "土方开挖" + s + "m3" + s + "100\r\n1.1" + s + "人工挖土" + s + "m3" + s + "50\r\n");
    Sheet().Select(1, col::Name);
    Main().Subqdhcr();
    EXPECT_EQ(Cell(2, col::Level), "2") << s;
    EXPECT_EQ(Cell(2, col::ItemNumber), "1");
    EXPECT_EQ(Cell(2, col::Name), "土方开挖");
    EXPECT_EQ(Cell(2, col::Unit), "m3");
    EXPECT_EQ(Cell(2, col::Quantity), "100");
    EXPECT_EQ(Cell(2, col::RowId), "81");
    // The level follows the item number: "1" gives 2 and "1.1", with one dot, gives 3.
    EXPECT_EQ(Cell(3, col::Level), "3");
    EXPECT_EQ(Cell(3, col::ItemNumber), "1.1");
    EXPECT_EQ(Cell(3, col::Quantity), "50");
    EXPECT_EQ(Cell(3, col::RowId), "82");
    EXPECT_EQ(Cell(3, col::Serial), "3");
  }
}

TEST_F(BoqRowsFromClipboard, RefusalsAndNothingToPaste) {
  struct Case {
    int kind;
    const char* id;
    const char* clipboard;
    const char* message;
  } cases[] = {
      {1, "7", "1\ta", "选定的行不能进行项目节的粘贴,请选项目行"},
      {3, "16", "1\ta", "选定的行不能进行项目节的粘贴,请选章节行"},
      {3, "20", "   ", nullptr},
      {3, "20", "Val(temptab(3))", nullptr},
  };
  // The first two cases are refused by the selected row's RowId, with a wording for each kind. In
  // the last two the row would do but the clipboard holds nothing usable: blanks, or a line of one
  // cell and so without a name. These end without a message.
  for (const Case& c : cases) {
    UseKind(c.kind);
    Fill(1, {{col::RowId, c.id}, {col::Name, "x"}});
    host.SetClipboard(c.clipboard);
    host.ClearPrompts();
    if (c.message) host.AnswerMsgBox(c.message, ui::kAnswerOk);
    const int rows = Sheet().Rows();
    Sheet().Select(1, col::Name);
    Main().Subqdhcr();
    EXPECT_EQ(Sheet().Rows(), rows) << c.id;
    EXPECT_EQ(host.Prompts().size(), c.message ? 1u : 0u);
  }
}

TEST_F(BoqRowsFromClipboard, ANamelessLineIsLeftOutWhole) {
  UseKind(3);
  Fill(1, {{col::RowId, "20"}, {col::Name, "第一章"}});
  Fill(2, {{col::RowId, "21"}, {col::Name, "第二章"}});
  // The first line has a number, a unit and a quantity but an empty name. Nothing of it is
  // written, so the second line takes row 2 and the next chapter moves down by one row, not two.
  host.SetClipboard("9\t\tm\t5\r\n2\t人工\tm3\t0");
  Sheet().Select(1, col::Name);
  Main().Subqdhcr();
  EXPECT_EQ(Cell(2, col::Name), "人工");
  EXPECT_EQ(Cell(2, col::ItemNumber), "2");
  EXPECT_EQ(Cell(2, col::Quantity), "");  // 0 is not written
  EXPECT_EQ(Cell(3, col::Name), "第二章");
}

}  // namespace
}  // namespace test
