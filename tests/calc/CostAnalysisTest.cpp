// The row analyser on the calculated sample estimate (the two quota rows of the calculation
// test): the cost breakdown, the totals, the resource grids, the unit amounts and the copy, all
// worked by hand from the quota records.
//   10001, 1500 m3: labour 20157.75, material 120, measures 405.555, site 202.7775, direct
//     20886.0825, indirect 1670.8866, profit 1578.987837, tax 823.036131552, total 24958.99306855.
//   10042, 200 m3: labour 1618.4, machine 1105.888, measures 54.48576, site 27.24288, direct
//     2806.01664, indirect 224.4813312, profit 212.134857984, tax 110.573779475, total 3353.2066087.
//   Resources: labour 1 (×0.85): 18.6 × .85 × 15 + 11.2 × .85 × 2 = 256.19 at 85 → 21776.15;
//     material 999: 8 × 15 = 120 at 1; machine 1023: 2.8 × 2 = 5.6 at 197.48 → 1105.888.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "calc/Calculation.h"
#include "calc/CostAnalysis.h"
#include "calc/frmfenxq.h"
#include "mainwindow/ProgramFixture.h"
#include "support/NewProject.h"
#include "shared/WorksheetColumns.h"

namespace {

namespace col = hyd::worksheet_columns;
using Cells = std::map<int, std::string>;

// Each test starts from a running program whose worksheet holds the part head 82, the item 100
// below it and the quota rows 101 and 102 below that. The first two tests call Analyse and read
// the grids and boxes of the fixture's own view. The last one opens the real window instead and
// leaves that view unused.
class CostAnalysisTest : public test::ProgramFixture {
 protected:
  void SetUp() override {
    hyd::frmzhuct& main = Start();
    hyd::ModPubVar& pub = Pub();
    test::NewProjectRows(pub, main.VSFlexGrid1, ProgramFolder().Path(), 1);
    test::SetClassOneRates(pub);
    // The hand-worked figures rest on this price: 256.19 of labour at 85 gives 21776.15.
    pub.ResourceTables.ResourceBudgetPrice[1] = 85;
    pub.ResourceTables.ResourceBudgetPrice[2] = 85;
    pub.ResourceTables.ResourceBudgetPrice[500] = 0.86;
    // Each row goes directly below a row found by its id, so the order of these calls matters: 100
    // must exist before 101 can go below it.
    Insert(82, 100, {{col::Level, "1"}, {col::ItemNumber, "一"}, {col::Name, "土方工程"}});
    Insert(100, 101, Quota("10001", "人工挖一般土方", "1500"));
    Insert(101, 102, Quota("10042", "蛙式打夯机夯实", "200"));
  }

  grid::Grid& Sheet() { return Main().VSFlexGrid1; }
  // Rows are found by id because each insert shifts the row numbers below it. ADD_FAILURE does not
  // stop the test, so row 1 is returned to let the caller go on after a missing id.
  int RowOf(int id) {
    for (int r = 1; r < Sheet().Rows(); ++r)
      if (Sheet().TextMatrix(r, col::RowId) == std::to_string(id)) return r;
    ADD_FAILURE() << "no row " << id;
    return 1;
  }
  void Insert(int below, int id, const Cells& cells) {
    const int r = RowOf(below) + 1;
    Sheet().AddItem("", r);
    Sheet().SetTextMatrix(r, col::RowId, std::to_string(id));
    for (const auto& [c, t] : cells) Sheet().SetTextMatrix(r, c, t);
  }
  // The quantity is divided by the quota quantity of 100 to give the multiplier of the consumption
  // figures: 1500 m3 counts 15 times, 200 m3 twice.
  static Cells Quota(const std::string& number, const std::string& name, const std::string& quantity) {
    return {{col::QuotaNumber, number}, {col::Name, name}, {col::Quantity, quantity}, {col::FeeClass, "1"},
            {col::LibraryTag, "预算"}, {col::QuotaQuantity, "100"}, {col::Unit, "m3"}};
  }

  // The project is calculated first, then the analyser is told its row through CurrentRow. A
  // failed ASSERT_TRUE leaves only this helper; the calling test still runs its expectations.
  void Analyse(int id) {
    ASSERT_TRUE(Program().Commands.Run("Gcxmjs"));
    Pub().ProjectState.CurrentRow = RowOf(id);
    hyd::calc::SetUpAnalysisGrids(view);
    hyd::calc::AnalyseCurrentRow(Program(), view);
  }

  grid::Grid costs, materials, machines;
  hyd::calc::AnalysisBoxes boxes;
  vb::Array<double> quantities = vb::Array<double>(0, 6010);
  // Built from the five members above, so it must stay declared after them: members are
  // initialised in order of declaration.
  hyd::calc::CostAnalysisView view{costs, materials, machines, boxes, quantities};
};

// Empty cells keep their separator, so a position in the text still tells the column: twenty empty
// cells give nineteen bars.
std::string Row(const grid::Grid& g, int r, int from, int to) {
  std::string out;
  for (int c = from; c <= to; ++c) out += (c > from ? "|" : "") + g.TextMatrix(r, c);
  return out;
}

TEST_F(CostAnalysisTest, ItemShowsItsQuotaRowsTotalsAndResources) {
  Analyse(100);
  // The last cell is the total per unit: 24958.99 / 1500 = 16.64. Columns with no amount stay
  // empty instead of showing 0.
  EXPECT_EQ(Row(costs, 2, 0, 19),
            "1|10001|人工挖一般土方|m3|1500|20157.75|120||20277.75|405.56|202.78|20886.08|1670.89||1578.99||"
            "|823.04|24958.99|16.64");
  EXPECT_EQ(Row(costs, 3, 0, 19),
            "2|10042|蛙式打夯机夯实|m3|200|1618.4||1105.89|2724.29|54.49|27.24|2806.02|224.48||212.13||"
            "|110.57|3353.21|16.77");
  EXPECT_EQ(Row(costs, 4, 0, 19), "|||||||||||||||||||");
  // A blank row stands between the last quota row and the totals, so two quota rows in 2 and 3 put
  // the totals in row 5. Labour is 20157.75 + 1618.4 = 21776.15, and the overall total 24958.993 +
  // 3353.207 = 28312.2.
  EXPECT_EQ(costs.TextMatrix(5, 2), "合计");
  EXPECT_EQ(costs.TextMatrix(5, 5), "21776.15");
  EXPECT_EQ(costs.TextMatrix(5, 18), "28312.2");
  EXPECT_EQ(costs.TextMatrix(5, 19), "");  // the item has no quantity
  EXPECT_EQ(costs.Rows(), 6);
  EXPECT_EQ(boxes[1], "1");
  EXPECT_EQ(boxes[4], "土方工程");
  EXPECT_EQ(boxes[3], "28312.20");  // the worksheet's own amount
  EXPECT_EQ(boxes[7], "21776.15");
  EXPECT_EQ(boxes[8], "120");
  EXPECT_EQ(boxes[9], "1105.89");
  // Profit of both quota rows: 1578.987837 + 212.134858 = 1791.12.
  EXPECT_EQ(boxes[13], "1791.12");
  EXPECT_EQ(boxes[14], "");
  EXPECT_EQ(boxes[16], "28312.2");

  // Only the running number and the resource number are compared; the cut leaves the name out.
  EXPECT_EQ(Row(materials, 1, 0, 7).substr(0, 4), "1|1|");
  EXPECT_EQ(materials.TextMatrix(1, 4), "256.19");
  EXPECT_EQ(materials.TextMatrix(1, 7), "21776.15");
  EXPECT_EQ(materials.TextMatrix(2, 1), "999");
  EXPECT_EQ(materials.TextMatrix(2, 7), "120");
  // Laid out as in the cost grid, with a blank row before the total, but the label here has a
  // space in it. 21776.15 + 120 = 21896.15.
  EXPECT_EQ(materials.TextMatrix(4, 2), "合 计");
  EXPECT_EQ(materials.TextMatrix(4, 7), "21896.15");
  EXPECT_EQ(machines.TextMatrix(1, 1), "1023");
  EXPECT_EQ(machines.TextMatrix(1, 4), "5.6");
  EXPECT_EQ(machines.TextMatrix(1, 6), "197.48");
  EXPECT_EQ(machines.TextMatrix(1, 7), "1105.89");
  EXPECT_EQ(machines.TextMatrix(3, 7), "1105.89");
}

// Covers the two edges of the row selection: a quota row, which is analysed by itself, and a part
// head with no quota rows directly below it.
TEST_F(CostAnalysisTest, QuotaRowAloneAndItemWithoutQuotaRows) {
  Analyse(102);
  EXPECT_EQ(costs.TextMatrix(2, 0), "1");
  EXPECT_EQ(costs.TextMatrix(3, 2), "");
  EXPECT_EQ(costs.TextMatrix(4, 2), "合计");
  EXPECT_EQ(costs.TextMatrix(4, 18), "3353.21");
  // Unlike the item, a quota row has a quantity, so the total row gets a unit amount: 3353.21 /
  // 200 = 16.77.
  EXPECT_EQ(costs.TextMatrix(4, 19), "16.77");
  EXPECT_EQ(boxes[1], "10042");

  hyd::calc::ClearCostGrid(costs);
  Pub().ProjectState.CurrentRow = RowOf(82);  // a part head followed by the item
  hyd::calc::AnalyseCurrentRow(Program(), view);
  // With nothing to list, the blank row and the total row remain, and the total cells are empty,
  // not 0.
  EXPECT_EQ(costs.TextMatrix(2, 2), "");
  EXPECT_EQ(costs.TextMatrix(3, 2), "合计");
  EXPECT_EQ(boxes[16], "");
  EXPECT_EQ(materials.Rows(), 3);
  EXPECT_EQ(materials.TextMatrix(2, 2), "合 计");
  EXPECT_EQ(materials.TextMatrix(2, 7), "");
}

TEST_F(CostAnalysisTest, AnalyserWindowSteppingUnitAmountsAndCopy) {
  Sheet().SetRow(RowOf(101));
  bool shown = false;
  // The handler runs while the modal window is up, so it must be registered before the command.
  // Without the check of `shown` at the end, a window that never opened would skip all these
  // expectations unnoticed.
  host.OnModal<hyd::frmfenxq>("frmfenxq", [&](hyd::frmfenxq& f) {
    shown = true;
    EXPECT_EQ(f.Text[16].Text(), "24958.99");
    EXPECT_FALSE(f.Label17.Visible());
    f.Command2.UserClick();  // 下一行: the second quota row
    // Stepping moves the current row of the main worksheet too, not just the window's contents.
    EXPECT_EQ(Sheet().Row(), RowOf(102));
    EXPECT_EQ(f.Text[16].Text(), "3353.21");
    f.Command5.UserClick();  // per unit of 200 m3
    // The quantity becomes 1 and the amounts are divided by 200, now with three decimals:
    // 3353.2066 / 200 = 16.766 and 1618.4 / 200 = 8.092.
    EXPECT_EQ(f.VSFlexGrid1.TextMatrix(2, 4), "1");
    EXPECT_EQ(f.VSFlexGrid1.TextMatrix(4, 18), "16.766");
    EXPECT_EQ(f.Text[7].Text(), "8.092");
    EXPECT_FALSE(f.Command5.Enabled());
    f.SSTab1.SetTab(1);
    const std::string copied = f.CopyText();
    EXPECT_EQ(copied.substr(0, copied.find("\r\n")), "[建安费]");
    EXPECT_NE(copied.find("单价,\r\n1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\r\n"), std::string::npos);
    EXPECT_NE(copied.find("\r\n\r\n合计,,,"), std::string::npos);
    f.VSFlexGrid1.SetRow(2);
    f.VSFlexGrid1.SetCol(5);
    f.VSFlexGrid1.SetRowSel(4);
    f.VSFlexGrid1.SetColSel(5);
    int top = 0, left = 0, bottom = 0, right = 0;
    f.GetSelection1(top, left, bottom, right);
    // The selection covers rows 2 to 4 of the labour column, total row included: 8.092 + an empty
    // cell + 8.092 = 16.184.
    EXPECT_EQ(f.Label17.Caption(), "求和=16.184");
    int esc = 27;
    f.Form_KeyPress(esc);
  });
  Program().Commands.Run("frmfenxq");
  EXPECT_TRUE(shown);
}

}  // namespace
