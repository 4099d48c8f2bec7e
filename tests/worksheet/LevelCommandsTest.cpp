// 升级, 降级 and 向下等差填充 of the worksheet's context menu, run by their names as the menu does.
#include "WorksheetFixture.h"

namespace test {
namespace {

class LevelCommands : public WorksheetFixture {
 protected:
  void SetUp() override {
    WorksheetFixture::SetUp();
    hyd::DisplaySettings& display = Main().Pub().DisplaySettings;
    display.QuotaNamePrefix = "  ";
    display.LevelNamePrefix[2] = " ";
    display.LevelNamePrefix[3] = "  ";
  }
  void Run(const char* command, int row, int c = col::Name) {
    Sheet().Select(row, c);
    ASSERT_EQ(State().CurrentRow, row);
    Main().Program().Commands.Run(command);
  }
  int Colour(int row, int c = col::Name) { return Sheet().Cell(grid::CellForeColor, row, c); }
  const hyd::DisplaySettings& Display() { return Main().Pub().DisplaySettings; }
};

// Rows: 1 item level 3, 2 its child level 4, 3 a quota row, 4 another child, 5 a level-3
// sibling that ends the block, 6 a level-2 item beyond it.
TEST_F(LevelCommands, PromoteMovesTheItemAndItsBlockUp) {
  Fill(1, {{col::RowId, "120"}, {col::Level, "3"}, {col::ItemNumber, "1"}, {col::Name, "土方"}});
  Fill(2, {{col::RowId, "121"}, {col::Level, "4"}, {col::ItemNumber, "2"}});
  Fill(3, {{col::RowId, "122"}, {col::QuotaNumber, "10001"}, {col::Name, "人工挖土"}});
  Fill(4, {{col::RowId, "123"}, {col::Level, "4"}});
  Fill(5, {{col::RowId, "124"}, {col::Level, "3"}});
  Fill(6, {{col::RowId, "125"}, {col::Level, "2"}});
  Run("Menushj", 1);
  const char* levels[] = {"", "2", "3", "", "3", "3", "2"};
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(Cell(r, col::Level), levels[r]) << r;
  EXPECT_EQ(Cell(1, col::ItemNumber), " 1");   // the level-2 indent
  EXPECT_EQ(Cell(2, col::ItemNumber), "  2");  // the level-3 indent
  EXPECT_EQ(Cell(3, col::Name), "  人工挖土");
  EXPECT_EQ(Colour(1), Display().LevelTextColor[2]);
  EXPECT_EQ(Colour(3), Display().LevelTextColor[hyd::kQuotaRowLevel]);
  EXPECT_EQ(Colour(5), Display().LevelTextColor[3]);  // the sibling is restyled, not moved
  EXPECT_EQ(Colour(6), 0);
  EXPECT_EQ(State().ProjectModified, 1);

  // A level-1 item and a row without a level stay as they are.
  for (const char* level : {"1", ""}) {
    UseKind(1);
    Fill(1, {{col::RowId, "120"}, {col::Level, level}});
    Fill(2, {{col::RowId, "121"}, {col::Level, "2"}});
    Run("Menushj", 1);
    EXPECT_EQ(Cell(1, col::Level), level);
    EXPECT_EQ(Cell(2, col::Level), "2");
    EXPECT_EQ(State().ProjectModified, 0);
  }
}

TEST_F(LevelCommands, DemoteMovesTheBlockDownToTheLastRow) {
  Fill(8, {{col::RowId, "120"}, {col::Level, "2"}});
  Fill(9, {{col::RowId, "121"}, {col::Level, "3"}});
  Fill(10, {{col::RowId, "122"}, {col::QuotaNumber, "10001"}, {col::Name, "x"}});
  Fill(7, {{col::RowId, "119"}, {col::Level, "3"}});  // above the anchor: untouched
  Run("Menujiangj", 8);
  EXPECT_EQ(Cell(7, col::Level), "3");
  EXPECT_EQ(Cell(8, col::Level), "3");
  EXPECT_EQ(Cell(9, col::Level), "4");
  EXPECT_EQ(Cell(10, col::Level), "");
  EXPECT_EQ(Cell(10, col::Name), "  x");
  EXPECT_EQ(Colour(9), Display().LevelTextColor[4]);
  EXPECT_EQ(State().ProjectModified, 1);

  // A blank user row counts as level 1 and becomes 2; a blank standard row is refused.
  struct Case {
    const char* id;
    const char* expected;
  } blanks[] = {{"130", "2"}, {"80", ""}};
  for (const Case& c : blanks) {
    UseKind(1);
    Fill(3, {{col::RowId, c.id}, {col::Name, "  "}});
    Run("Menujiangj", 3);
    EXPECT_EQ(Cell(3, col::Level), c.expected) << c.id;
  }
}

// From level 80 on an item keeps its colour; a level past the display tables (101) is refused
// before anything is written.
TEST_F(LevelCommands, DemoteAtTheDeepLevels) {
  Fill(2, {{col::RowId, "120"}, {col::Level, "79"}});
  Sheet().SetCell(grid::CellForeColor, 2, col::Name, 0x123456);
  Run("Menujiangj", 2);
  EXPECT_EQ(Cell(2, col::Level), "80");
  EXPECT_EQ(Colour(2), 0x123456);

  UseKind(1);
  Fill(2, {{col::RowId, "120"}, {col::Level, "101"}, {col::ItemNumber, "7"}});
  Fill(3, {{col::RowId, "121"}, {col::Level, "102"}});
  Run("Menujiangj", 2);
  EXPECT_EQ(Cell(2, col::Level), "101");
  EXPECT_EQ(Cell(2, col::ItemNumber), "7");
  EXPECT_EQ(Cell(3, col::Level), "102");
  EXPECT_EQ(State().ProjectModified, 0);
}

TEST_F(LevelCommands, OutlineFormMakesTheMovedRowsNodes) {
  if (!Main().Menuxsjdxs.Checked()) Main().Menuxsjdxs.UserClick();
  ASSERT_TRUE(Main().Menuxsjdxs.Checked());
  Fill(2, {{col::RowId, "120"}, {col::Level, "2"}});
  Fill(3, {{col::RowId, "121"}, {col::QuotaNumber, "10001"}});
  Run("Menujiangj", 2);
  EXPECT_TRUE(Sheet().IsSubtotal(2));
  EXPECT_EQ(Sheet().RowOutlineLevel(2), 3);
}

// 向下等差填充 from the current cell. Estimate rows from RowId 120; the level of the start row is 2.
TEST_F(LevelCommands, FillCountsOnDownTheColumn) {
  struct Case {
    int column;
    const char* start;
    const char* second;  // what rows 2 and 3 get
    const char* third;
  } cases[] = {
      {col::ItemNumber, "1", " 2", " 3"},  // with the level-2 indent
      {col::Name, "A", "B", "C"},
      {col::Name, "甲", "钾", "假"},       // GBK BCD7, BCD8, BCD9
      {col::Unit, "A09", "A10", "A11"},
      {col::Unit, "A01", "A2", "A3"},      // leading zeros are not kept
      {col::Quantity, "1.9", "1.10", "1.11"},
      {col::Fixed, "第1", "第2", "第3"},
      {col::Fixed, "第1章", "第1彰", "第1漳"},  // the last character counts: GBK D5C2, D5C3, D5C4
  };
  for (const Case& c : cases) {
    UseKind(1);
    Fill(1, {{col::RowId, "120"}, {col::Level, "2"}, {c.column, c.start}});
    Fill(2, {{col::RowId, "121"}, {col::Level, "2"}});
    Fill(3, {{col::RowId, "122"}, {col::Level, "2"}});
    Fill(4, {{col::RowId, "123"}, {col::Level, "1"}, {col::Name, "下一部分"}, {col::Unit, "m"},
             {col::Quantity, "5"}});
    Run("menuxxdctc", 1, c.column);
    EXPECT_EQ(Cell(2, c.column), c.second) << c.start;
    EXPECT_EQ(Cell(3, c.column), c.third) << c.start;
    EXPECT_EQ(Cell(4, col::Level), "1") << c.start;  // ends the item fill, holds a name
    EXPECT_EQ(State().ProjectModified, 1) << c.start;
    EXPECT_TRUE(host.Prompts().empty()) << c.start;
  }
}

TEST_F(LevelCommands, FillOfNamesAndQuantitiesLeavesQuotaRowsQuotaRows) {
  Fill(1, {{col::RowId, "120"}, {col::Level, "2"}, {col::Quantity, "10"}});
  Fill(2, {{col::RowId, "121"}, {col::QuotaNumber, "10001"}});
  Fill(3, {{col::RowId, "122"}, {col::QuotaNumber, "10002"}});
  Fill(4, {{col::RowId, "123"}, {col::QuotaNumber, "10003"}, {col::Quantity, "3"}});
  Run("menuxxdctc", 1, col::Quantity);
  EXPECT_EQ(Cell(2, col::Quantity), "11");
  EXPECT_EQ(Cell(3, col::Quantity), "12");
  EXPECT_EQ(Cell(4, col::Quantity), "3");  // the first filled cell ends the fill
  EXPECT_EQ(Cell(2, col::Level), "");
  EXPECT_EQ(Cell(3, col::Level), "");

  // An item fill stops at a quota row, an item number, a shallower level or a standard row.
  struct Stop {
    const char* cell;
    int column;
  } stops[] = {{"10001", col::QuotaNumber}, {"9", col::ItemNumber}, {"1", col::Level}, {"99", col::RowId}};
  for (const Stop& s : stops) {
    UseKind(1);
    Fill(1, {{col::RowId, "120"}, {col::Level, "2"}, {col::ItemNumber, "1"}});
    Fill(2, {{col::RowId, "121"}, {col::Level, "3"}});
    Fill(3, {{col::RowId, "122"}, {col::Level, "2"}, {s.column, s.cell}});
    Run("menuxxdctc", 1, col::ItemNumber);
    EXPECT_EQ(Cell(2, col::ItemNumber), " 2") << s.cell;
    EXPECT_EQ(Cell(2, col::Level), "2") << s.cell;  // the start row's level
    EXPECT_NE(Cell(3, col::ItemNumber), " 3") << s.cell;
  }
}

TEST_F(LevelCommands, FillRefusalsAndFailures) {
  // Columns 4 and 7 on are not filled.
  for (int c : {int{col::QuotaNumber}, int{col::FeeClass}, int{col::RowId}}) {
    UseKind(1);
    Fill(1, {{col::RowId, "120"}, {c, "10001"}});
    Run("menuxxdctc", 1, c);
    EXPECT_EQ(Cell(2, c), "") << c;
    EXPECT_EQ(State().ProjectModified, 0) << c;
  }
  struct Case {
    const char* start;
    const char* message;
    const char* second;  // row 2 afterwards
  } failures[] = {
      {"32767", "在向下等差填充时序数过大，请减小试试。", ""},
      {"99999", "在向下等差填充时序数过大，请减小试试。", ""},
      {"32766", "在向下等差填充时序数过大，请减小试试。", "32767"},  // the second step overflows
      {"", "在向下等差填充时出错，请再试试。", ""},
  };
  for (const Case& c : failures) {
    UseKind(1);
    Fill(1, {{col::RowId, "120"}, {col::Name, c.start}});
    host.AnswerMsgBox(c.message, ui::kAnswerOk);
    Run("menuxxdctc", 1, col::Name);
    EXPECT_EQ(Cell(2, col::Name), c.second) << c.start;
    EXPECT_EQ(State().ProjectModified, 0) << c.start;
  }
}

}  // namespace
}  // namespace test
