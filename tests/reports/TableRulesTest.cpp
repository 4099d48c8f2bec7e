// The estimate tables on small worksheets written by the tests: where each table puts a row's
// figures, the sheets of long tables, empty parts, and the faults the builders mend (rows after
// an unnamed item kept, subtotals ending at part heads, fee classes 20 to 29, free-table totals).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/Calculation.h"
#include "platform/vb/Numbers.h"

#include "reports/TableFixture.h"
#include "reports/tables/FeeRateColumns.h"

namespace {

namespace col = hyd::worksheet_columns;

class TableRulesTest : public test::TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    NewProject(1);
  }

  // An item row with the figures the calculation would have left in it.
  static Cells Item(const std::string& level, const std::string& number, const std::string& name,
                    const std::string& quantity = "", const std::string& price = "", const std::string& amount = "") {
    return {{col::Level, level},       {col::ItemNumber, number}, {col::Name, name}, {col::Unit, "m3"},
            {col::Quantity, quantity}, {col::UnitPrice, price},   {col::BuildInstallCost, amount}};
  }

  // `count` items of level 1 under the part head, RowIds from `firstId`.
  void Items(int head, int firstId, int count) {
    int below = head;
    for (int i = 0; i < count; ++i) {
      Insert(below, firstId + i, Item("1", std::to_string(i + 1), "项目" + std::to_string(i + 1), "2", "3", "6"));
      below = firstId + i;
    }
  }

  std::string Cell(int r, int c) { return Open().VSFlexGrid1.TextMatrix(r, c); }
  int Rows() { return Open().VSFlexGrid1.Rows(); }
  int16_t SheetCount() { return Pub().ProjectRecords.ReportSettings.SheetCount; }
};

// ---- Table 01 ----------------------------------------------------------------------------------

TEST_F(TableRulesTest, Table01PutsEachAmountInTheColumnOfItsPart) {
  Pub().ProjectRecords.ProjectProperties.ProjectStage = "概算项目";
  Sheet().SetTextMatrix(RowOf(82), col::BuildInstallCost, "1200.5");
  Insert(82, 100, Item("1", "一", "土方", "", "", "1200.5"));
  Sheet().SetTextMatrix(RowOf(83), col::BuildInstallCost, "1300");
  Insert(83, 101, {{col::Level, "1"}, {col::Name, "设备"}, {col::RowKind, "DJ"}, {col::BuildInstallCost, "1000"}});
  Insert(101, 102, Item("2", "1", "安装", "", "", "300.4"));
  Sheet().SetTextMatrix(RowOf(85), col::BuildInstallCost, "50");
  Insert(85, 103, Item("1", "一", "临时", "", "", "50"));
  Insert(86, 104, Item("1", "一", "管理费", "", "", "0.4"));
  Sheet().SetTextMatrix(RowOf(7), col::BuildInstallCost, "2550.9");

  hyd::frmdywj& w = Choose("01表  总概（预）算表");
  EXPECT_EQ(w.Text7.Text(), "总     概     算     表");
  // Ⅰ and the other summary rows have no amount here except row 7.
  const std::vector<std::vector<std::string>> expected = {
      {"", "第一部分  建筑工程", "1201", "", "", "1201"},
      {"一", "土方", "1201", "", "", "1201"},
      {"", "第二部分  机电设备及安装工程", "1300", "", "", "1300"},
      {"", "设备", "", "1000", "", "1000"},
      {" 1", " 安装", "300", "", "", "300"},
      {"", "第四部分  临时工程", "", "", "", "50"},
      {"一", "临时", "", "", "", "50"},
      {"一", "管理费", "", "", "", ""},  // 0.4 rounds to 0 and is emptied
      {"", "一至五部分合计（2+3+4+5+6）", "", "", "", "2551"},
  };
  ASSERT_EQ(Rows(), static_cast<int>(expected.size()) + 1);
  for (std::size_t i = 0; i < expected.size(); ++i)
    for (int c = 0; c < 6; ++c) EXPECT_EQ(Cell(static_cast<int>(i) + 1, c), expected[i][static_cast<std::size_t>(c)]) << i << "," << c;
}

TEST_F(TableRulesTest, Table01TitleByStage) {
  const struct {
    int kind;
    const char* stage;
    const char* title;
  } cases[] = {
      {1, "可行性研究估算", "总 可 行 性 研 究 估 算 表"},
      {1, " 概算项目 ", "总     概     算     表"},
      {1, "预算项目", "总     预     算     表"},
      {1, "", "总     预     算     表"},
      // A stage the table does not know gets the budget title instead of the last report's.
      {1, "其他阶段", "总     预     算     表"},
      {3, "概算项目", "总     预     算     表"},
  };
  for (const auto& c : cases) {
    Pub().ProjectState.ProjectKind = static_cast<int16_t>(c.kind);
    Pub().ProjectRecords.ProjectProperties.ProjectStage = c.stage;
    Open().Text7.SetText("上一个报表");
    EXPECT_EQ(Choose("01表  总概（预）算表").Text7.Text(), c.title) << c.stage;
  }
}

// The condensed table lists every standard row whatever its amount; a thousand and more is
// grouped only with 格式化数据.
TEST_F(TableRulesTest, Table01CondensedListsTheStandardRows) {
  Sheet().SetTextMatrix(RowOf(82), col::BuildInstallCost, "1234567.5");
  Insert(82, 100, Item("1", "一", "土方", "", "", "1234567.5"));
  Choose("01-1表  汇总概（估）算表");
  EXPECT_EQ(Rows(), 1 + 29);  // the 29 standard rows of an estimate, not the item
  EXPECT_EQ(Cell(2, 1), "第一部分  建筑工程");
  EXPECT_EQ(Cell(2, 2), "1234568");
  EXPECT_EQ(Cell(2, 5), "1234568");
  EXPECT_EQ(Cell(1, 5), "");
  Open().Check19.SetValue(ui::kChecked);
  Choose("01-1表  汇总概（估）算表");
  EXPECT_EQ(Cell(2, 2), "1,234,568");
}

// A level outside the indents gets none, and the table goes on.
TEST_F(TableRulesTest, LevelWithoutIndentBuildsTheTables) {
  Insert(82, 100, Item("102", "一", "土方", "2", "3", "6"));
  Insert(100, 101, Item("1", "二", "石方", "2", "3", "6"));
  for (const char* title : {"01表  总概（预）算表", "05表  建筑工程概算表"}) {
    host.ClearPrompts();
    Choose(title);
    EXPECT_TRUE(host.Prompts().empty()) << title;
  }
  EXPECT_EQ(Rows(), 3);
  EXPECT_EQ(Cell(1, 1), "土方");
  EXPECT_EQ(Cell(2, 1), "石方");
}

// ---- Tables 05, 08 and 10 ------------------------------------------------------------------------

struct PartCase {
  const char* title;
  int head;     // the part head the items stand under
  int headRows; // rows the table shows without any item
};
constexpr PartCase kPartTables[] = {
    {"05表  建筑工程概算表", 82, 0},
    {"08表  临时工程概算表", 85, 0},
    {"10表  淹没或场地征用概算表", 99, 4},  // the part heads 96 to 99 stand in table 10
};

TEST_F(TableRulesTest, PartTablesWithoutItems) {
  for (const PartCase& c : kPartTables) {
    Choose(c.title);
    EXPECT_EQ(Rows(), 1 + c.headRows) << c.title;
    EXPECT_EQ(SheetCount(), 1) << c.title;
    EXPECT_EQ(Open().Label1.Caption(), "第 1页  共 1页") << c.title;
  }
}

TEST_F(TableRulesTest, PartTablesOfMoreThanOneSheet) {
  for (const PartCase& c : kPartTables) Items(c.head, 1000 + 100 * c.head, 31 - c.headRows);
  for (const PartCase& c : kPartTables) {
    Choose(c.title);
    EXPECT_EQ(Rows(), 32) << c.title;
    EXPECT_EQ(SheetCount(), 2) << c.title;
    EXPECT_EQ(Open().Label3.Caption(), "共 2 页") << c.title;
    EXPECT_EQ(Cell(31, 1), "项目" + std::to_string(31 - c.headRows)) << c.title;
  }
}

TEST_F(TableRulesTest, Table05FiguresAndFormats) {
  Insert(82, 100, Item("1", " 一 ", " 土方 ", "0.5", "3.33"));
  Insert(100, 101, Item("2", "1", "开挖", "", "", "987.5"));
  Insert(101, 102, {{col::Name, "定额"}, {col::QuotaNumber, "10001"}, {col::Quantity, "5"}});
  // An item without a name no longer ends the table.
  Insert(102, 103, Item("1", "二", "", "3", "1.25"));
  Insert(103, 104, Item("1", "三", "石方", "", "", "1234.5"));
  Choose("05表  建筑工程概算表");
  ASSERT_EQ(Rows(), 5);
  const char* expected[][6] = {
      {"一", "土方", "m3", "0.5", "3.33", "2"},
      {"1", " 开挖", "m3", "", "", "988"},
      {"二", "", "m3", "3", "1.25", "4"},
      {"三", "石方", "m3", "", "", "1235"},
  };
  for (int r = 1; r <= 4; ++r)
    for (int c = 0; c < 6; ++c) EXPECT_EQ(Cell(r, c), expected[r - 1][c]) << r << "," << c;
  Open().Check19.SetValue(ui::kChecked);
  Choose("05表  建筑工程概算表");
  EXPECT_EQ(Cell(1, 3), "0.50");
  EXPECT_EQ(Cell(1, 4), "3.33");
  EXPECT_EQ(Cell(3, 3), "3.00");
  EXPECT_EQ(Cell(4, 5), "1,235");
}

TEST_F(TableRulesTest, Table05OfABill) {
  NewProject(3);
  Insert(20, 100, Item("1", "1", "清单项目", "2", "3"));
  Sheet().SetTextMatrix(RowOf(8), col::BuildInstallCost, "6");
  Choose("05表  建筑工程概算表");
  ASSERT_EQ(Rows(), 3);
  EXPECT_EQ(Cell(1, 1), "清单项目");
  EXPECT_EQ(Cell(1, 5), "6");
  EXPECT_EQ(Cell(2, 5), "6");  // the bill total row
}

// ---- Table 06 ------------------------------------------------------------------------------------

TEST_F(TableRulesTest, Table06SplitsEquipmentAndInstallationWithSubtotals) {
  Insert(83, 100, Item("1", "一", "机电设备"));
  Insert(100, 101, Item("2", "1", "水泵"));
  Insert(101, 102, {{col::Level, "3"}, {col::Name, "水泵设备"}, {col::RowKind, "DJ"}, {col::Quantity, "2"},
                    {col::UnitPrice, "150.5"}, {col::BuildInstallCost, "301"}});
  Insert(102, 103, Item("3", "(1)", "水泵安装", "2", "100", "200"));
  Insert(103, 104, {{col::Name, "安装定额"}, {col::QuotaNumber, "100001"}});
  Insert(104, 105, Item("2", "2", "闸门"));
  Insert(105, 106, {{col::Level, "3"}, {col::Name, "闸门设备"}, {col::RowKind, "DJ"}, {col::Quantity, "1"},
                    {col::UnitPrice, "50"}, {col::BuildInstallCost, "50"}});
  // A level-1 item of part three: its group must not take in part two's rows, nor part two's
  // level-1 group the part head of part three.
  Insert(84, 107, Item("1", "一", "金属结构"));
  Insert(107, 108, {{col::Level, "2"}, {col::Name, "钢管"}, {col::RowKind, "DJ"}, {col::Quantity, "2"},
                    {col::UnitPrice, "0"}, {col::BuildInstallCost, "80"}});
  Choose("06表  设备及安装工程概算表");
  const char* expected[][8] = {
      {"", "第二部分  机电设备及安装工程", "", "", "", "", "", ""},
      {"一", "机电设备", "m3", "", "", "", "351", "200"},
      {"1", " 水泵", "m3", "", "", "", "301", "200"},
      {"", "  水泵设备", "", "2", "150.5", "", "301", ""},
      {"(1)", "  水泵安装", "m3", "2", "", "100", "", "200"},
      {"2", " 闸门", "m3", "", "", "", "50", ""},
      {"", "  闸门设备", "", "1", "50", "", "50", ""},
      {"", "第三部分  金属结构设备及安装工程", "", "", "", "", "", ""},
      {"一", "金属结构", "m3", "", "", "", "80", ""},
      {"", " 钢管", "", "2", "", "", "80", ""},
  };
  ASSERT_EQ(Rows(), 11);
  ASSERT_EQ(Open().VSFlexGrid1.Cols(), 8);
  for (int r = 1; r <= 10; ++r)
    for (int c = 0; c < 8; ++c) EXPECT_EQ(Cell(r, c), expected[r - 1][c]) << r << "," << c;
  EXPECT_EQ(SheetCount(), 1);
  Open().Check19.SetValue(ui::kChecked);
  Choose("06表  设备及安装工程概算表");
  EXPECT_EQ(Cell(4, 3), "2.00");
  EXPECT_EQ(Cell(4, 4), "150.50");
  EXPECT_EQ(Cell(6, 7), "0");  // a subtotal of 0 shows with 格式化数据
}

TEST_F(TableRulesTest, Table06SheetsOf29Rows) {
  Items(83, 1000, 27);
  Choose("06表  设备及安装工程概算表");
  EXPECT_EQ(Rows(), 30);  // part heads 83 and 84 with the 27 items
  EXPECT_EQ(SheetCount(), 1);
  Items(84, 2000, 1);
  Choose("06表  设备及安装工程概算表");
  EXPECT_EQ(Rows(), 31);
  EXPECT_EQ(SheetCount(), 2);
}

// ---- Table 09 ------------------------------------------------------------------------------------

TEST_F(TableRulesTest, Table09ShowsHowEachAmountWasObtained) {
  hyd::ProjectCostTotals& t = Pub().ProjectCostTotals;
  t.PartTotals[1] = 50;
  t.PartTotals[2] = 40.5;
  t.PartTotals[3] = 8.255;
  t.PartTotals[4] = 0;
  Insert(86, 100, Item("1", "一", "建设管理费"));
  Insert(100, 101, Item("2", "1", "监理费", "0.5", "120"));
  // Rate 2.5 % of parts one to four (98.755 → 98.76); the dialog's further fields are not shown.
  Insert(101, 102, {{col::Level, "2"}, {col::ItemNumber, "2"}, {col::Name, "管理费"}, {col::BuildInstallCost, "246.9"},
                    {23, "1,2.5,0,1"}});
  Insert(102, 103, {{col::Level, "2"}, {col::ItemNumber, "3"}, {col::Name, "勘测费"}, {col::BuildInstallCost, "1234.5"},
                    {23, "2,1234.5"}});
  Insert(103, 104, {{col::Level, "2"}, {col::ItemNumber, "4"}, {col::Name, "设计费"}, {col::BuildInstallCost, "60"},
                    {23, "6,[13]*0.5+[14]"}});
  Insert(104, 105, Item("2", "5", "其他"));
  Choose("09表  独立费用概算表");
  // The items' whole yuan shared out from their head, which holds no amount here (its rest is
  // −1601.4): 0 over 60, 246.9, 1234.5, 60 and −1601.4 is 60 + 246 + 1234 + 60 − 1602 and the two
  // yuan left to the largest fractions (管理费's .9 and the rest's .6); a head of 1601.4 gives the same.
  const char* expected[][4] = {
      {"一", "建设管理费", "", ""},
      {"1", " 监理费", ".5×120＝", "60"},
      {"2", " 管理费", "98.76×2.5%＝", "247"},
      {"3", " 勘测费", "1234.5＝", "1234"},
      {"4", " 设计费", "50*0.5+40.5＝", "60"},
      {"5", " 其他", "", ""},
  };
  ASSERT_EQ(Rows(), 7);
  for (int r = 1; r <= 6; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(Cell(r, c), expected[r - 1][c]) << r << "," << c;
  Open().Check19.SetValue(ui::kChecked);
  Choose("09表  独立费用概算表");
  EXPECT_EQ(Cell(4, 3), "1,234");
}

TEST_F(TableRulesTest, Table09OfABillListsNothing) {
  NewProject(3);
  Choose("09表  独立费用概算表");
  EXPECT_EQ(Rows(), 1);
  EXPECT_EQ(SheetCount(), 1);
}

// ---- Table 04 ------------------------------------------------------------------------------------

TEST_F(TableRulesTest, Table04ShowsTheStoredRates) {
  hyd::FeeRateSet& fees = Pub().ProjectRecords.FeeRateSet;
  fees.FeeClassNames[1] = "1  一类土石方工程";
  fees.FeeClassLines[1] = "0.5,1.1234,0,0,0,0,0,1.6234,-0.5,5,0,4.5";
  fees.FeeClassNames[2] = "";
  fees.FeeClassLines[2] = "1,1,1,1,1,1,1,7,1,1,1,3";
  fees.FeeClassNames[30] = "30 不显示";
  hyd::frmdywj& w = Choose("04表  措施费及间接费综合费率计算表");
  ASSERT_EQ(Rows(), 30);
  ASSERT_EQ(w.VSFlexGrid1.Cols(), 14);
  EXPECT_EQ(Cell(1, 0), "1");
  EXPECT_EQ(Cell(1, 1), "一类土石方工程");
  EXPECT_EQ(Cell(1, 2), "0.5");
  EXPECT_EQ(Cell(1, 3), "1.1234");
  EXPECT_EQ(Cell(1, 4), "");
  EXPECT_EQ(Cell(1, 10), "-0.5");
  EXPECT_EQ(Cell(1, 13), "4.5");
  EXPECT_EQ(Cell(2, 0), "");  // rates without a name
  EXPECT_EQ(Cell(2, 9), "7");
  EXPECT_EQ(w.VSFlexGrid1.Cell(grid::CellBackColor, 1, 9), 0xC0FFC0);
  EXPECT_EQ(SheetCount(), 1);
  w.Check19.SetValue(ui::kChecked);
  Choose("04表  措施费及间接费综合费率计算表");
  EXPECT_EQ(Cell(1, 2), "0.500");
  EXPECT_EQ(Cell(1, 3), "1.123");
}

// ---- Tables 03 and 附11, priced -------------------------------------------------------------------

class PricedTableTest : public TableRulesTest {
 protected:
  void SetUp() override {
    TableRulesTest::SetUp();
    hyd::ResourceTables& res = Pub().ResourceTables;
    res.ResourceBudgetPrice[1] = 85;
    res.ResourceBudgetPrice[2] = 85;
    res.ResourceBudgetPrice[500] = 0.86;
  }
  static Cells Quota(const std::string& number, const std::string& quantity, const std::string& feeClass) {
    return {{col::QuotaNumber, number}, {col::Name, "定额" + number}, {col::Quantity, quantity},
            {col::FeeClass, feeClass},  {col::LibraryTag, "预算"},   {col::QuotaQuantity, "100"},
            {col::Unit, "m3"}};
  }
  // Quota 10001 on `quantity` m3 under the item 一 土方工程, in fee class 25 with its component
  // rates 1, 2 and 0.5 % (measures 3.5 %) and 4 and 2 % (indirect 6 %); calculated.
  void QuotaInClass25(const std::string& quantity) {
    hyd::FeeRateSet& fees = Pub().ProjectRecords.FeeRateSet;
    fees.FeeClassLines[25] = "1,2,0.5,0,0,0,0,3.5,4,2,0,6";
    fees.FeeRateTable[hyd::FeeRateSet::MeasuresRateIndex(25)] = 3.5;
    fees.FeeRateTable[hyd::FeeRateSet::IndirectRateIndex(25)] = 6;
    Insert(82, 100, Item("1", "一", "土方工程"));
    Insert(100, 101, Quota("10001", quantity, "25"));
    Calculate();
  }
  // A free table of these rows alone, RowIds from 81.
  void FreeTable(const std::vector<Cells>& rows) {
    NewProject(3, 88);
    Sheet().SetRows(1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const int r = Sheet().Rows();
      Sheet().AddItem("");
      for (const auto& [c, t] : rows[i]) Sheet().SetTextMatrix(r, c, t);
      Sheet().SetTextMatrix(r, col::RowId, std::to_string(81 + i));
    }
  }
};

// The two Σ columns of 附11's body rows are shaded up to the worksheet's row count (the rows the
// grid is laid out with), no further and no other column.
void ExpectSumsShaded(const grid::Grid& g, int worksheetRows) {
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) {
      const bool sum = c == hyd::tables::kMeasuresSumColumn || c == hyd::tables::kIndirectSumColumn;
      EXPECT_EQ(g.Cell(grid::CellBackColor, r, c), sum && r >= 1 && r < worksheetRows ? hyd::tables::kSumShade : 0)
          << r << "," << c;
    }
}

// Quota 10001 on 1500 m3 (labour 20157.75, material 120, direct works cost 20277.75) in fee class
// 25, whose line holds the component rates: the components are the direct works cost (measures)
// or the direct cost (indirect) times the class's rates, the Σ columns the costing's fees.
//   measures 3.5 % 709.72125; direct cost 20987.47125; indirect 6 % 1259.248275.
TEST_F(PricedTableTest, A11BreaksDownFeeClassesAbove19) {
  QuotaInClass25("1500");
  host.ClearPrompts();
  hyd::frmdywj& w = Choose("附11  综合费率计算表");
  EXPECT_TRUE(host.Prompts().empty());
  const char* expected[][15] = {
      {"项一", "土方工程", "202.78", "405.56", "101.39", "", "", "", "", "709.72", "839.5", "419.75", "", "1259.25", ""},
      {"", "定额10001", "202.78", "405.56", "101.39", "", "", "", "", "709.72", "839.5", "419.75", "", "1259.25", "18"},
      {"", "", "", "", "", "", "", "", "", "", "", "", "", "", ""},
      {"", "合  计", "202.78", "405.56", "101.39", "", "", "", "", "709.72", "839.5", "419.75", "", "1259.25", ""},
  };
  ASSERT_EQ(Rows(), 5);
  for (int r = 1; r <= 4; ++r)
    for (int c = 0; c < 15; ++c) EXPECT_EQ(Cell(r, c), expected[r - 1][c]) << r << "," << c;
  EXPECT_EQ(w.Text7.Text(), "综  合  费  率  计  算  表");
  ExpectSumsShaded(w.VSFlexGrid1, Sheet().Rows());
  w.Check7.SetValue(ui::kUnchecked);
  w.Check7_Click();
  EXPECT_EQ(Cell(2, 0), "10001");
}

// Components below one yuan keep their "0" before the point, and with 格式化数据 ticked every
// figure shows two decimals. One unit of the quota above: direct works cost 20277.75 / 1500 =
// 13.5185, so the components at 1 %, 2 % and 0.5 % are Int(13.5185 × rate + 0.50001) / 100 =
// 0.14, 0.27 and 0.07.
TEST_F(PricedTableTest, A11FiguresBelowOneAndFormatted) {
  QuotaInClass25("1");
  hyd::frmdywj& w = Choose("附11  综合费率计算表");
  for (int r : {1, 2, 4}) {
    EXPECT_EQ(Cell(r, 2), "0.14") << r;
    EXPECT_EQ(Cell(r, 3), "0.27") << r;
    EXPECT_EQ(Cell(r, 4), "0.07") << r;
    EXPECT_EQ(Cell(r, 5), "") << r;
  }
  w.Check19.SetValue(ui::kChecked);
  Choose("附11  综合费率计算表");
  EXPECT_EQ(Cell(2, 2), "0.14");
  EXPECT_EQ(Cell(4, 3), "0.27");
  EXPECT_EQ(Cell(2, 5), "");
}

// The last worksheet row is examined too: a free table ending in a quota row lists it.
TEST_F(PricedTableTest, A11ListsTheLastRowOfAFreeTable) {
  FreeTable({Item("1", "1", "项目"), Quota("10001", "1500", "1")});
  host.AnswerMsgBox(ui::kAnswerOk);  // class 1 of a new free table has no rates: the run says so
  Calculate();
  hyd::frmdywj& w = Choose("附11  综合费率计算表");
  ASSERT_EQ(Rows(), 5);
  // A free table of two rows and its last row (four worksheet rows): the grid's total row stands
  // past them, unshaded.
  ExpectSumsShaded(w.VSFlexGrid1, Sheet().Rows());
  EXPECT_EQ(Cell(1, 0), "1");  // a bill's item shows its number alone
  EXPECT_EQ(Cell(2, 1), "定额10001");
  EXPECT_EQ(Cell(2, 14), "18");
  EXPECT_EQ(Cell(4, 1), "合  计");
}

// Table 03 of a long estimate is cut into sheets of 32 body rows; report row r is worksheet row r,
// up to the row before RowId 21.
TEST_F(PricedTableTest, Table03OfMoreThanOneSheet) {
  Items(82, 1000, 20);
  Choose("03表  建筑安装工程费计算表");
  EXPECT_EQ(Rows(), RowOf(21));
  EXPECT_GT(Rows() - 1, 32);
  EXPECT_EQ(SheetCount(), (Rows() - 1 + 31) / 32);
  EXPECT_EQ(Cell(RowOf(1000), 1), "项目1");
  EXPECT_EQ(Cell(RowOf(1000), 17), "6");  // the amount, in the total's column
}

// A free table keeps its last row and gets the totals in a row of its own.
TEST_F(PricedTableTest, Table03FreeTableTotalRowIsAdded) {
  Cells last = Item("1", "2", "最后一行", "2", "3", "6");
  last[col::RowKind] = "DJ";
  FreeTable({Item("1", "1", "项目"), Quota("10001", "1500", "1"), last});
  host.AnswerMsgBox(ui::kAnswerOk);  // class 1 of a new free table has no rates: the run says so
  Calculate();
  Choose("03表  建筑安装工程费计算表");
  // Every worksheet row keeps its line (the calculation leaves an empty row last), the totals below.
  ASSERT_EQ(Rows(), Sheet().Rows() + 1);
  EXPECT_EQ(Cell(3, 1), "最后一行");
  const int total = Rows() - 1;
  EXPECT_EQ(Cell(total, 1), "合  计");
  // 24958.99 (the quota row as worked by hand in the calculation's tests) + the "DJ" row.
  const double quota = vb::Val(Sheet().TextMatrix(2, col::BuildInstallCost));
  const double dj = vb::Val(Sheet().TextMatrix(3, col::BuildInstallCost));
  EXPECT_EQ(Cell(total, 17), vb::CStr(std::floor((quota + dj) * 100 + 0.50001) / 100));
  EXPECT_EQ(Cell(total, 4), Cell(2, 4));  // labour of the one quota row
  EXPECT_EQ(Cell(1, 4), Cell(2, 4));  // the item's subtotal
}

// Table 03 shows a quantity or unit price by what it reads as (vb::Val): 0 and text that is no
// number as nothing, a value between 0 and 1 with its "0" before the point, any other as it
// stands; 格式化数据 writes the unit price "##0.00" (text that is no number as it stands, or as
// nothing when it reads as 0).
TEST_F(PricedTableTest, Table03ShowsFiguresByWhatTheyReadAs) {
  const struct {
    const char* text;
    const char* shown;
    const char* formatted;
  } cases[] = {
      {"7.5", "7.5", "7.50"},     {".25", "0.25", "0.25"}, {"0.50", "0.5", "0.50"}, {"0", "", ""},
      {"-3", "-3", "-3.00"},      {"1e-3", "0.001", ""},   {"12a", "12a", "12a"}, {"000123", "000123", "123.00"},
      {"abc", "", ""},            {"1.", "1.", "1.00"},    {"", "", ""},
  };
  int below = 82;
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    Insert(below, 1000 + i, Item("1", std::to_string(i + 1), "项目", cases[i].text, cases[i].text));
    below = 1000 + i;
  }
  hyd::frmdywj& w = Open();
  for (const bool format : {false, true}) {
    w.Check19.SetValue(format ? ui::kChecked : ui::kUnchecked);
    Choose("03表  建筑安装工程费计算表");
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
      const int r = RowOf(1000 + i);
      EXPECT_EQ(Cell(r, 3), cases[i].shown) << cases[i].text;  // the quantity is never formatted
      EXPECT_EQ(Cell(r, 18), format ? cases[i].formatted : cases[i].shown) << cases[i].text << " " << format;
    }
  }
}

// Tables 03 and 附11 take a quota row's costs from the calculation that just ran instead of costing
// it again, but only while nothing that costing reads has changed: each table built that way must
// be the table built by costing every row afresh (the kept costs dropped), also after the
// worksheet, the section factors and the prices were changed without a new calculation.
TEST_F(PricedTableTest, TablesFromTheCalculationsRowCostsAreTheFreshTables) {
  hyd::FeeRateSet& fees = Pub().ProjectRecords.FeeRateSet;
  fees.FeeRateTable[hyd::FeeRateSet::MeasuresRateIndex(1)] = 2;
  fees.FeeRateTable[hyd::FeeRateSet::IndirectRateIndex(1)] = 8;
  Cells item = Item("1", "一", "土方工程");
  item[col::QuotaQuantity] = "3322,1.1,0,1.3";  // a 0 factor counts as 1, for good
  Insert(82, 100, item);
  Insert(100, 101, Quota("10001", "1500", "1"));
  Insert(101, 102, Quota("10002", "0", "1"));  // no quantity: costed for a billionth of a unit
  Insert(102, 103, Item("1", "二", "其他"));
  Insert(103, 104, Quota("10003", "12.5", "1"));
  Calculate();
  auto& kept = Program().Module<hyd::calc::CalculationState>().RowCosts;
  const auto both = [&](const char* title) {
    SCOPED_TRACE(title);
    const std::vector<std::string> fromKept = Dump(Choose(title));
    const hyd::RowCostResult lastCost = Pub().RowCostResult;
    const hyd::calc::RowCostMemo saved = kept;
    kept = {};
    const std::vector<std::string> fresh = Dump(Choose(title));
    EXPECT_EQ(fromKept, fresh);
    EXPECT_EQ(Pub().RowCostResult.RowInstallTotal, lastCost.RowInstallTotal);
    kept = saved;
    return fresh;
  };
  const auto tables = [&] { return std::vector{both("03表  建筑安装工程费计算表"), both("附11  综合费率计算表")}; };
  const auto calculated = tables();
  Sheet().SetTextMatrix(RowOf(101), col::Quantity, "1600");
  const auto quantityChanged = tables();
  EXPECT_NE(quantityChanged, calculated);
  Sheet().SetTextMatrix(RowOf(100), col::QuotaQuantity, "1.2");
  EXPECT_NE(tables(), quantityChanged);
  Pub().ResourceTables.ResourceBudgetPrice[1] = 90;
  tables();
}

}  // namespace
