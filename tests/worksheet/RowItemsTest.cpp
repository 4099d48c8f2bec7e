// Numbering in order, the unit price × quantity gate, the 增加行 items and their levels, and the
// row-data panel's write-back.
#include "WorksheetFixture.h"
#include "worksheet/RowDataPanel.h"
#include "worksheet/UnitPriceGate.h"

namespace test {
namespace {

class RowItems : public WorksheetFixture {};

TEST_F(RowItems, NumberingRestartsUnderEachLevelOneItemAndStopsAtTheTotals) {
  hyd::DisplaySettings& display = Main().Pub().DisplaySettings;
  display.LevelNamePrefix[2] = "";
  display.LevelNamePrefix[3] = " ";
  UseKind(1, 0, 10);
  Fill(1, {{col::RowId, "82"}});
  Fill(2, {{col::RowId, "100"}, {col::Level, "1"}, {col::ItemNumber, "一"}});
  Fill(3, {{col::RowId, "101"}, {col::Level, "2"}, {col::ItemNumber, "9"}});
  Fill(4, {{col::RowId, "102"}, {col::Level, "2"}});
  Fill(5, {{col::RowId, "103"}, {col::Level, "3"}});
  Fill(6, {{col::RowId, "104"}, {col::QuotaNumber, "10001"}});
  Fill(7, {{col::RowId, "83"}});  // the next part head does not restart the numbering
  Fill(8, {{col::RowId, "105"}, {col::Level, "2"}});
  Fill(9, {{col::RowId, "20"}});
  Fill(10, {{col::RowId, "106"}, {col::Level, "2"}, {col::ItemNumber, "keep"}});
  // A drag puts row 4 first: the numbers follow the new order.
  Sheet().SetRowPosition(4, 3);
  Main().Subasxbh();
  EXPECT_EQ(Cell(2, col::ItemNumber), "一");
  EXPECT_EQ(Cell(3, col::ItemNumber), "1");
  EXPECT_EQ(Cell(4, col::ItemNumber), "2");
  EXPECT_EQ(Cell(5, col::ItemNumber), " 1");
  EXPECT_EQ(Cell(8, col::ItemNumber), "3");
  EXPECT_EQ(Cell(10, col::ItemNumber), "keep");
  EXPECT_EQ(State().ProjectModified, 1);

  UseKind(3);
  host.AnswerMsgBox("工程量清单不能自动按顺序编号,请手工修改", ui::kAnswerOk);
  Main().Subasxbh();
}

TEST(UnitPriceGateTable, NextRowDecides) {
  using hyd::worksheet::UnitPriceGate;
  struct Case {
    const char* name;
    int kind, subKind;
    std::vector<std::pair<int, const char*>> current, next;
    UnitPriceGate expected;
  } cases[] = {
      {"empty row", 1, 0, {{col::RowId, "120"}}, {{col::Level, "2"}}, UnitPriceGate::kEmptyRow},
      {"standard row", 1, 0, {{col::RowId, "30"}, {col::ItemNumber, "1"}}, {{col::Level, "2"}}, UnitPriceGate::kNothing},
      {"part head", 1, 0, {{col::RowId, "82"}, {col::Level, "1"}}, {{col::Level, "2"}}, UnitPriceGate::kOpen},
      {"sub-item follows", 1, 0, {{col::RowId, "120"}, {col::ItemNumber, "1"}}, {{col::Level, "3"}, {col::RowId, "121"}},
       UnitPriceGate::kOpen},
      {"own quota follows", 1, 0, {{col::RowId, "120"}, {col::ItemNumber, "1"}},
       {{col::QuotaNumber, "10001"}, {col::RowId, "121"}}, UnitPriceGate::kHasSubItems},
      {"bill quota 81-99", 3, 0, {{col::RowId, "85"}, {col::ItemNumber, "1"}},
       {{col::QuotaNumber, "10001"}, {col::RowId, "90"}}, UnitPriceGate::kHasSubItems},
      {"insurance row", 3, 0, {{col::RowId, "85"}, {col::ItemNumber, "1"}, {col::RowKind, "8001"}},
       {{col::ItemNumber, "2"}, {col::QuotaNumber, "10001"}, {col::RowId, "86"}}, UnitPriceGate::kNothing},
      {"bill standard", 3, 0, {{col::RowId, "16"}, {col::ItemNumber, "1"}}, {{col::Level, "2"}}, UnitPriceGate::kNothing},
      {"free table any row", 3, 88, {{col::RowId, "5"}, {col::ItemNumber, "1"}}, {{col::Level, "2"}}, UnitPriceGate::kOpen},
  };
  for (const Case& c : cases) {
    grid::Grid sheet;
    sheet.SetCols(31);
    sheet.SetRows(8);
    for (const auto& [column, text] : c.current) sheet.SetTextMatrix(2, column, text);
    for (const auto& [column, text] : c.next) sheet.SetTextMatrix(3, column, text);
    EXPECT_EQ(hyd::worksheet::DecideUnitPriceGate(sheet, 2, {c.kind, c.subKind}), c.expected) << c.name;
  }
  grid::Grid sheet;
  sheet.SetCols(31);
  sheet.SetRows(3);
  sheet.SetTextMatrix(2, col::ItemNumber, "1");
  sheet.SetTextMatrix(2, col::RowId, "120");
  EXPECT_EQ(hyd::worksheet::DecideUnitPriceGate(sheet, 2, {1, 0}), UnitPriceGate::kNothing);  // the last row
}

TEST_F(RowItems, UnitPriceGateShowsItsMessages) {
  Fill(2, {{col::RowId, "120"}});
  Sheet().Select(2, col::Name);
  host.AnswerMsgBox(std::string(hyd::worksheet::kEmptyRowMessage), ui::kAnswerOk);
  Main().gljslcdj();
  Fill(2, {{col::ItemNumber, "1"}});
  Fill(3, {{col::RowId, "121"}, {col::QuotaNumber, "10001"}});
  host.AnswerMsgBox(std::string(hyd::worksheet::kHasSubItemsMessage), ui::kAnswerOk);
  Main().gljslcdj();
  EXPECT_EQ(host.Prompts().size(), 2u);
}

TEST_F(RowItems, AddedRowsTakeTheirLevelFromTheClickedRow) {
  struct Case {
    const char* name;
    int index;
    int clicked;
    const char* level;
  } cases[] = {
      {"after an item of level 2", 2, 3, "2"}, {"child of an item of level 2", 3, 3, "3"},
      {"after a quota under level 3", 2, 5, "2"}, {"child under level 3", 3, 5, "3"},
      {"before an item of level 4", 1, 6, "4"}, {"before a quota row", 1, 5, "1"},
      {"quota row", 4, 3, ""},
  };
  for (const Case& c : cases) {
    UseKind(1, 0, 8);
    Main().Menuzdbdj.SetChecked(true);
    Main().Menuxsjdxs.SetChecked(true);
    Fill(2, {{col::RowId, "100"}, {col::Level, "1"}, {col::Name, "a"}});
    Fill(3, {{col::RowId, "101"}, {col::Level, "2"}, {col::Name, "b"}});
    Fill(4, {{col::RowId, "102"}, {col::Level, "3"}, {col::Name, "c"}});
    Fill(5, {{col::RowId, "103"}, {col::QuotaNumber, "10001"}, {col::Name, "q"}});
    Fill(6, {{col::RowId, "104"}, {col::Level, "4"}, {col::Name, "d"}});
    Sheet().Select(c.clicked, col::Name);
    Main().Yjcdzqh_Click(c.index);
    const int added = c.index == 1 ? c.clicked : c.clicked + 1;
    EXPECT_EQ(Cell(added, col::Name), "") << c.name;
    EXPECT_EQ(Cell(added, col::Level), c.level) << c.name;
    if (*c.level) {
      EXPECT_TRUE(Sheet().IsSubtotal(added)) << c.name;
      EXPECT_EQ(Sheet().RowOutlineLevel(added), std::stoi(c.level));
    }
    EXPECT_EQ(State().ProjectModified, 1);
  }
}

TEST_F(RowItems, AddingBelowAStandardRowChangesNoRow) {
  Main().Menuzdbdj.SetChecked(true);
  Fill(2, {{col::RowId, "50"}, {col::Name, "standard"}});
  Fill(3, {{col::RowId, "100"}});  // a blank row that was there
  Sheet().Select(2, col::Name);
  const int rows = Sheet().Rows();
  Main().Yjcdzqh_Click(2);
  EXPECT_EQ(Sheet().Rows(), rows);
  EXPECT_EQ(Cell(3, col::Level), "");
  EXPECT_EQ(State().ProjectModified, 1);
}

class RowDataPanel : public WorksheetFixture {
 protected:
  void Edit(int panelRow, const char* text) {
    Main().VSFlexGrid2.Select(panelRow, 1);
    Main().VSFlexGrid2.SetTextMatrix(panelRow, 1, text);
    Main().VSFlexGrid2_AfterEdit(panelRow, 1);
  }
};

TEST_F(RowDataPanel, EditableCellsDependOnTheRow) {
  Fill(2, {{col::RowId, "120"}, {col::Level, "1"}, {col::Name, "item"}});
  Fill(3, {{col::RowId, "121"}, {col::QuotaNumber, "10001"}, {col::LibraryTag, "预算"}});
  grid::Grid& panel = Main().VSFlexGrid2;
  auto editable = [&](int sheetRow, int panelRow) {
    Sheet().Select(sheetRow, col::Name);
    panel.Select(panelRow, 1);
    Main().VSFlexGrid2_Click();
    return panel.Editable() != grid::kEditNone;
  };
  EXPECT_TRUE(editable(2, 0));
  EXPECT_FALSE(editable(2, 5));
  EXPECT_FALSE(editable(3, 0));
  EXPECT_TRUE(editable(3, 5));
  EXPECT_EQ(panel.ComboList().substr(0, 1), "|");
  for (int row : {2, 6, 7}) EXPECT_FALSE(editable(3, row)) << row;
  EXPECT_TRUE(editable(2, 3));
  EXPECT_EQ(panel.ComboList(), std::string(hyd::worksheet::kRowDataUnitList));
}

TEST_F(RowDataPanel, EachFieldIsWrittenBack) {
  hyd::FeeRateSet& fees = Main().Pub().ProjectRecords.FeeRateSet;
  fees.FeeRateTable[hyd::FeeRateSet::MeasuresRateIndex(0)] = 1.5;
  fees.FeeRateTable[hyd::FeeRateSet::MeasuresRateIndex(3)] = 2.5;
  Main().Pub().DisplaySettings.QuotaNamePrefix = "  ";
  Fill(2, {{col::RowId, "120"}, {col::Level, "1"}, {col::Quantity, "5"}, {col::QuantityFormula, "5: 2位"}});
  Sheet().Select(2, col::Name);
  Edit(0, " 1-2 ");
  EXPECT_EQ(Cell(2, col::ItemNumber), "1-2");
  Edit(1, "土方|开挖");
  EXPECT_EQ(Cell(2, col::Name), "土方开挖");
  EXPECT_EQ(Main().VSFlexGrid2.TextMatrix(1, 1), "土方开挖");
  Edit(3, "m3");
  EXPECT_EQ(Cell(2, col::Unit), "m3");
  Edit(4, "5");
  EXPECT_EQ(Cell(2, col::QuantityFormula), "5: 2位");  // the same number keeps the formula
  Edit(4, "7.50");
  EXPECT_EQ(Cell(2, col::Quantity), "7.5");
  EXPECT_EQ(Cell(2, col::QuantityFormula), "");
  Edit(8, "备注");
  EXPECT_EQ(Cell(2, col::Remark), "备注");
  EXPECT_EQ(State().ProjectModified, 1);

  Fill(3, {{col::RowId, "121"}, {col::QuotaNumber, "10001"}, {col::LibraryTag, "预算"}, {col::Name, "  q"}});
  Sheet().Select(3, col::Name);
  Edit(1, "新名");
  EXPECT_EQ(Cell(3, col::Name), "  新名");
  Edit(5, "3  类");
  EXPECT_EQ(Cell(3, col::FeeClass), "3  类");
  EXPECT_EQ(Cell(3, col::MeasuresRate), "2.5");
  Edit(5, "0  不计综合费率");
  EXPECT_EQ(Cell(3, col::FeeClass), "");
  EXPECT_EQ(Cell(3, col::MeasuresRate), "1.5");
  host.AnswerMsgBox("在将数据窗的数据赋值给主表格时出错，请再主表格中编辑。", ui::kAnswerOk);
  State().ProjectModified = 0;
  Edit(5, "40");
  EXPECT_EQ(Cell(3, col::FeeClass), "");  // refused before anything was written
  EXPECT_EQ(State().ProjectModified, 0);
}

TEST_F(RowDataPanel, TreeNodeFollowsARename) {
  Fill(2, {{col::RowId, "120"}, {col::Level, "1"}, {col::ItemNumber, "1"}, {col::Name, "old"}});
  Main().TreeView4.SetVisible(true);
  ui::Node& node = Main().TreeView4.Nodes().Add("120_", "1 old");
  Main().TreeView4.SetSelectedItem(&node);
  Sheet().Select(2, col::Name);
  Edit(1, "new");
  EXPECT_EQ(node.Text(), "1 new");
  Edit(0, "");
  Edit(1, "other");
  EXPECT_EQ(node.Text(), "1 new");
}

}  // namespace
}  // namespace test
