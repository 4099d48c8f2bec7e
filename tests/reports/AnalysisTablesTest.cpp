// The unit-price analysis tables built from the sample estimate and from small worksheets written
// by the tests: 附03, 附06, 附07, 附08 and 附12. Golden files hold whole sheets of the sample;
// each names in its notes how its figures were worked out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/TableFixture.h"

namespace {

namespace col = hyd::worksheet_columns;

class AnalysisTablesTest : public test::TableFixture {
 protected:
  // A new estimate whose resource tables list only what a test defines.
  void Fresh() {
    NewProject(1);
    hyd::ResourceTables& t = Pub().ResourceTables;
    for (long c = 0; c <= hyd::ResourceTables::kMaxCode; ++c) {
      t.ResourceCodes[c] = 0;
      t.ResourceBudgetPrice[c] = 0;
      t.ResourceLimitPrice[c] = 0;
    }
  }
  void Define(long code, const std::string& name, double budget, double limit = 0) {
    hyd::ResourceTables& t = Pub().ResourceTables;
    t.ResourceCodes[code] = static_cast<int16_t>(code);
    t.ResourceName[code] = name;
    t.ResourceUnit[code] = "kg";
    t.ResourceBudgetPrice[code] = budget;
    t.ResourceLimitPrice[code] = limit;
  }
  // Rows appended below part one's head, in order.
  int Add(const Cells& cells) {
    const int r = Insert(lastId_, nextId_, cells);
    lastId_ = nextId_++;
    return r;
  }
  int AddItem(const std::string& number, const std::string& name, const std::string& quantity = "10") {
    return Add({{col::Level, "1"}, {col::ItemNumber, number}, {col::Name, name}, {col::Unit, "m3"},
                {col::Quantity, quantity}});
  }
  // A priced quota row of quantity q in units of 100 with its library composition.
  int AddQuota(const std::string& composition, const std::string& q = "100") {
    return Add({{col::QuotaNumber, composition.substr(0, composition.find(','))}, {col::Name, "定额"},
                {col::Unit, "m3"}, {col::Quantity, q}, {col::QuotaQuantity, "100"}, {col::FeeClass, "1"},
                {col::BuildInstallCost, "1"}, {col::QuotaComposition, composition}});
  }
  std::string At(int r, int c) { return Open().VSFlexGrid1.TextMatrix(r, c); }

  int lastId_ = 82, nextId_ = 300;
};

TEST_F(AnalysisTablesTest, SampleSubitemBudgetSheets) {
  OpenSample();
  hyd::frmdywj& w = Choose("附03  分项工程预算表（分项）");
  ExpectGolden(w, "sample_a03_1_sheet1");
  w.Combo3.SetText(w.Combo3.List(2));
  ExpectGolden(w, "sample_a03_1_sheet2");
  w.Combo1.SetText("0   默认格式");
  w.Combo1_Click();
  ExpectGolden(w, "sample_a03_0_sheet1");
}

// 附03 of one item over a quota whose quota quantity is 0 (set once the window is open; each build's
// costing warns of it twice) and a quota of 50 m3 in units of 100, both of code 20 at 2 a kg. The
// second quota takes block 2 in both formats although block 1's unit cell reads 0 in format 1. The
// first is counted over the 100 units the costing prices it at: format 1 its consumption 0.4 as the
// quantity, 0.4 × 2 = 0.8 元; format 0 0.4 × 30 / 100 = 0.12 kg, 0.24 元, and an empty quantity in
// quota units with its quota number below; the second: format 0 1.2 × 50 / 100 = 0.6 kg, 0.6 × 2 =
// 1.2 元, 50 / 100 = 0.50 units; format 1 its consumption 1.2 as the quantity, 2.4 元.
TEST_F(AnalysisTablesTest, SubitemBudgetQuotaWithoutUnits) {
  Fresh();
  Define(20, "钢筋", 2);
  AddItem("1", "甲");
  const int bare = AddQuota("10001,20,0.4", "30");
  AddQuota("10002,20,1.2", "50");
  hyd::frmdywj& w = Choose("附03  分项工程预算表（分项）");
  Sheet().SetTextMatrix(bare, col::QuotaQuantity, "0");
  const struct {
    int format;
    std::vector<std::vector<std::string>> rows;  // rows 2 to 4 and line row 6, columns 4 to 9
  } cases[] = {
      {1,
       {{"10001 []", "10001 []", "10001 []", "10002 []", "10002 []", "10002 []"},
        {"定额", "定额", "定额", "定额", "定额", "定额"},
        {"0m3", "0m3", "0m3", "100m3", "100m3", "100m3"},
        {"0.4", "0.4", "0.8", "1.2", "1.2", "2.4"}}},
      {0,
       {{"0m3", "0m3", "0m3", "100m3", "100m3", "100m3"},
        {"", "", "", "0.50", "0.50", "0.50"},
        {"10001 []", "10001 []", "10001 []", "10002 []", "10002 []", "10002 []"},
        {"0.4", "0.12", "0.24", "1.2", "0.6", "1.2"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    host.ClearPrompts();
    host.AnswerMsgBox(ui::kAnswerOk);
    host.AnswerMsgBox(ui::kAnswerOk);
    w.Combo1.SetText(w.Combo1.List(c.format));
    w.Combo1_Click();
    EXPECT_EQ(host.Prompts().size(), 2u);
    const int gridRows[] = {2, 3, 4, 6};
    for (int i = 0; i < 4; ++i)
      for (int k = 0; k < 6; ++k) EXPECT_EQ(At(gridRows[i], 4 + k), c.rows[i][k]) << gridRows[i] << "," << 4 + k;
    EXPECT_EQ(At(6, 0), "20");
    EXPECT_EQ(At(7, 0), "");
  }
}

// A work item whose composition holds a code past the resource table (7000, written in once the
// window is open) fails its sheet half way: the one message of 附03 says so, rather than a sheet
// without header or ladder passing for complete.
TEST_F(AnalysisTablesTest, SubitemBudgetFailureIsTold) {
  Fresh();
  Define(20, "钢筋", 2);
  AddItem("1", "甲");
  const int bad = AddQuota("10001,20,0.4", "30");
  AddQuota("10002,20,1.2", "50");
  hyd::frmdywj& w = Choose("附03  分项工程预算表（分项）");
  Sheet().SetTextMatrix(bad, col::QuotaComposition, "10001,20,0.4,7000,1");
  host.ClearPrompts();
  host.AnswerMsgBox("改变工程细目时发生错误（表23），请重新试试。", ui::kAnswerOk);
  w.Combo3.SetText(w.Combo3.List(0));
  w.Combo3_Change();
  EXPECT_EQ(host.Prompts().size(), 1u);
}

TEST_F(AnalysisTablesTest, SampleTable03FormAndByItem) {
  OpenSample();
  ExpectGolden(Choose("附06  单价分析表（03表格式）"), "sample_a06");
  ExpectGolden(Choose("附07  单价分析表（03表分项）"), "sample_a07_1");
  ExpectGolden(Choose("附12  工程项目单价构成分析表"), "sample_a12");
}

TEST_F(AnalysisTablesTest, SampleTotalsFormSheets) {
  OpenSample();
  hyd::frmdywj& w = Choose("附08  单价分析表（08表合计）");
  ExpectGolden(w, "sample_a08_1");
}

// Lines in code order summed over the item's quota rows; the sheet takes 34 rows up to 22 lines
// (rows 2 to 23, its ten ladder rows from 24), 66 from 23; a typed text that names no item shows no line and an empty ladder, not the sums of
// the item shown before it.
TEST_F(AnalysisTablesTest, TotalsFormLinesAndSheetSize) {
  Fresh();
  std::string many = "10005";
  for (int code = 10; code < 36; ++code) {
    Define(code, "材料" + std::to_string(code), 2);
    many += "," + std::to_string(code) + ",1";
  }
  Define(1, "人工", 85);
  AddItem("1", "甲");
  AddQuota("10001,20,0.4,1,2", "50");  // 20: 0.4 × 0.5 = 0.2; 人工 2 × 0.85 × 0.5 = 0.85
  AddQuota("10002,20,1.2");             // 20: another 1.2, 1.4 in all
  AddItem("2", "乙");
  AddQuota(many);

  hyd::frmdywj& w = Choose("附08  单价分析表（08表合计）");
  ASSERT_EQ(w.Combo9.ListCount(), 2);
  EXPECT_EQ(w.Combo9.List(0), "1    甲    /300");
  EXPECT_EQ(w.Label1.Caption(), "第 1页  共 2页");
  EXPECT_EQ(w.VSFlexGrid1.Rows(), 34);
  EXPECT_EQ(At(2, 0), "1");
  EXPECT_EQ(At(2, 3), "0.85");
  EXPECT_EQ(At(2, 5), "72.25");  // 0.85 × 85
  EXPECT_EQ(At(3, 0), "20");
  EXPECT_EQ(At(3, 3), "1.4");
  EXPECT_EQ(At(3, 5), "2.8");
  EXPECT_EQ(At(4, 1), "");
  EXPECT_EQ(At(24, 1), "工料机合计");

  w.Combo9.SetText(w.Combo9.List(1));
  EXPECT_EQ(w.VSFlexGrid1.Rows(), 66);  // 26 lines
  EXPECT_EQ(At(27, 0), "35");
  EXPECT_EQ(At(56, 1), "工料机合计");
  EXPECT_EQ(w.Report().CurrentSheetNo, 2);

  w.Combo9.SetText("乙");
  EXPECT_EQ(w.VSFlexGrid1.Rows(), 34);
  EXPECT_EQ(At(1, 1), "");
  EXPECT_EQ(At(27, 5), "");
  EXPECT_EQ(At(33, 5), "");
  EXPECT_EQ(w.Report().CurrentSheetNo, 1);
  EXPECT_TRUE(host.Prompts().empty());
}

// A quota row with a code past the resource table (40000, written into the row once the window is
// open) cannot be costed: the costing tells of the row, then 附08 stops the item's sheet with its
// own message, and the 0.4 of code 20 the row also holds is not listed as if it were the item's.
TEST_F(AnalysisTablesTest, TotalsFormStopsAtARowThatCannotBeCosted) {
  Fresh();
  Define(20, "钢筋", 2);
  AddItem("1", "甲");
  const int quota = AddQuota("10001,20,0.4");
  AddItem("2", "乙");
  AddQuota("10002,20,1");
  hyd::frmdywj& w = Choose("附08  单价分析表（08表合计）");
  ASSERT_EQ(At(2, 0), "20");
  Sheet().SetTextMatrix(quota, col::QuotaComposition, "10001,20,0.4,40000,1");
  host.ClearPrompts();
  host.AnswerMsgBox(ui::kAnswerOk);
  host.AnswerMsgBox("在写入数据时出错，请再试试。", ui::kAnswerOk);
  w.Combo9.SetText(w.Combo9.List(1));
  w.Combo9.SetText(w.Combo9.List(0));
  ASSERT_EQ(host.Prompts().size(), 2u);
  EXPECT_EQ(host.Prompts()[0].text.rfind("在计算以下定额号时出错", 0), 0u);
  EXPECT_EQ(host.Prompts()[1].text, "在写入数据时出错，请再试试。");
  EXPECT_NE(At(2, 0), "20");
}

// 附06 on a worksheet that is only its caption row and one quota row: the run starts right under
// the captions, so its item row has no worksheet row to come from. The captions stay, the item
// row carries the run's figures alone, and the table needs four rows where the worksheet has two.
TEST_F(AnalysisTablesTest, Table03FormRunUnderTheCaptions) {
  Fresh();
  Define(20, "钢筋", 2);
  grid::Grid& ws = Sheet();
  ws.SetRows(2);
  for (int c = 0; c < ws.Cols(); ++c) ws.SetTextMatrix(1, c, "");
  const std::pair<int, const char*> cells[] = {{col::QuotaNumber, "10001"}, {col::Name, "定额"},       {col::Unit, "m3"},
                                               {col::Quantity, "100"},      {col::QuotaQuantity, "100"}, {col::FeeClass, "1"},
                                               {col::BuildInstallCost, "1"}, {col::QuotaComposition, "10001,20,1"}};
  for (const auto& [c, text] : cells) ws.SetTextMatrix(1, c, text);
  hyd::frmdywj& w = Choose("附06  单价分析表（03表格式）");
  ASSERT_EQ(w.VSFlexGrid1.Rows(), 4);
  EXPECT_EQ(At(0, 0), "编号");
  EXPECT_EQ(At(0, 1), "项目名称");
  for (int c = 0; c <= 3; ++c) EXPECT_EQ(At(1, c), "") << c;
  EXPECT_EQ(At(1, 13), "");
  EXPECT_EQ(At(2, 0), "10001");
  EXPECT_EQ(At(2, 13), "18");
  EXPECT_EQ(At(3, 1), "合计");
  // The item row and the total row both sum the one quota row: 1 × 钢筋 at 2 on 100 of 100 units
  // is 2 of direct works cost, whole yuan 2 in 材料费, 工料机合计 and 合计.
  for (int c = 4; c <= 11; ++c) EXPECT_EQ(At(1, c), At(2, c)) << c;
  for (int c : {4, 5, 6, 7, 9, 10, 11}) EXPECT_EQ(At(3, c), At(2, c)) << c;
  EXPECT_EQ(At(3, 7), "2");
  // The total row's rate is taken from its whole-yuan sums: the fee on 2 yuan rounds to 0 whole
  // yuan, so the rate is 0 / 2 and stands empty, while the quota row shows its unrounded rate.
  EXPECT_EQ(At(3, 9), "");
  EXPECT_EQ(At(3, 8), "");
  EXPECT_NE(At(2, 8), "");
  // The quantity as the closing pass shows it: its "0" before the point, an exact 0 emptied.
  for (const auto& [quantity, shown] : {std::pair{".5", "0.5"}, std::pair{"0", ""}, std::pair{"-.5", "-.5"}}) {
    ws.SetTextMatrix(1, col::Quantity, quantity);
    Choose("附06  单价分析表（03表格式）");
    EXPECT_EQ(At(2, 3), shown) << quantity;
  }
}

// 附12 from the amounts the worksheet holds: amount 100 on a quantity of 3 is 33.33 a unit; two
// steps of 50 give 16.67 each, and the last takes 33.33 − 16.67 = 16.66 so the shares add up. Six
// steps run into a second row pair; an item without a quantity shows no shares.
TEST_F(AnalysisTablesTest, CompositionSharesAddUpToTheUnitPrice) {
  Fresh();
  auto quota = [&](const std::string& name, const std::string& amount) {
    Add({{col::QuotaNumber, "10001"}, {col::Name, name}, {col::QuotaQuantity, "100"}, {col::BuildInstallCost, amount}});
  };
  Add({{col::ItemNumber, "1"}, {col::Name, "甲"}, {col::Unit, "m3"}, {col::Quantity, "3"}, {col::BuildInstallCost, "100"}});
  quota("一", "50");
  quota("二", "50");
  Add({{col::ItemNumber, "2"}, {col::Name, "乙"}, {col::Unit, "t"}, {col::Quantity, "1"}, {col::BuildInstallCost, "6"}});
  for (const char* name : {"a", "b", "c", "d", "e", "f"}) quota(name, "1");
  Add({{col::ItemNumber, "3"}, {col::Name, "丙"}, {col::Unit, "t"}, {col::Quantity, "0"}, {col::BuildInstallCost, "6"}});
  quota("g", "1.5");
  hyd::frmdywj& w = Choose("附12  工程项目单价构成分析表");
  const std::vector<std::vector<std::string>> expected{
      {"1", "甲", "一", "二", "", "", ""},       {"", "33.33元/m3", "16.67", "16.66", "", "", ""},
      {"2", "乙", "a", "b", "c", "d", "e"},      {"", "6元/t", "1", "1", "1", "1", "1"},
      {"", "", "f", "", "", "", ""},             {"", "", "1", "", "", "", ""},
      {"3", "丙", "g", "", "", "", ""},          {"", "数量为0，无单价", "", "", "", "", ""},
  };
  ASSERT_EQ(w.VSFlexGrid1.Rows(), 2 + static_cast<int>(expected.size()));
  for (std::size_t r = 0; r < expected.size(); ++r)
    for (int c = 0; c < 7; ++c) EXPECT_EQ(At(static_cast<int>(r) + 2, c), expected[r][c]) << r + 2 << "," << c;
  // Bold: the price row's price and every step's share cell, empty or not (the unpriced item's
  // too); italic: the price alone. A second pair's price column holds no price and stays plain.
  // B bold, I bold and italic, . neither; grid rows 2 to 9, columns 0 to 6.
  const char* const styles[] = {".......", ".IBB...", ".......", ".IBBBBB",
                                ".......", "..B....", ".......", ".IB...."};
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 7; ++c) {
      const char want = styles[r][c];
      EXPECT_EQ(w.VSFlexGrid1.Cell(grid::CellFontBold, r + 2, c), want != '.') << r + 2 << "," << c;
      EXPECT_EQ(w.VSFlexGrid1.Cell(grid::CellFontItalic, r + 2, c), want == 'I') << r + 2 << "," << c;
    }
}

}  // namespace
