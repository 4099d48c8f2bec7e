// The other-fee window on the rows it serves: each method set through its controls, then F5
// pricing the row as set, worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "otherfees/OtherFeeFixture.h"

namespace {

namespace col = hyd::worksheet_columns;

// An estimate whose only priced row is the equipment item 103 of part two, 1 × 6000000 as unit
// price × quantity: the total of parts one to four, the base of a rate, is 6000000 yuan (600 万元).
// Row 104 is a user row below the part head 第五部分, which the window serves.
class EstimateOtherFeeTest : public test::OtherFeeFixture {
 protected:
  void SetUp() override {
    NewProject(1);
    Insert(83, 103, {{col::Name, "设备"}, {col::RowKind, "DJ"}, {col::Quantity, "1"}, {col::LibraryTag, "6000000"}});
    Insert(86, 104, {{col::Name, "建设管理费"}});
  }
};

struct RateCase {
  const char* typed;
  const char* record;
  const char* amount;
};

class RateTest : public EstimateOtherFeeTest, public ::testing::WithParamInterface<RateCase> {};

// 6000000 × 2 / 100 = 120000; a range prices at its first figure, 0.2 %: 12000. (A comma typed
// into the rate is refused: see NumberEntryTest.)
INSTANTIATE_TEST_SUITE_P(Rates, RateTest,
                         ::testing::Values(RateCase{"2", "1,2", "120000.00"},
                                           RateCase{"0.2～0.5", "1,0.2～0.5", "12000.00"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_P(RateTest, RateOfPartsOneToFour) {
  hyd::frmqtfy& w = OpenOtherFees(104);
  // A row without a rule opens on the list, with the rate chosen on the first tab.
  EXPECT_EQ(w.SSTab1.Tab(), 1);
  EXPECT_TRUE(w.Option1.Value());
  EXPECT_EQ(w.Caption(), "建设管理费");
  EXPECT_EQ(Pub().ProjectState.OtherFeePickMode, 8);
  w.SSTab1.UserSelectTab(0);
  w.Text1.SetText(GetParam().typed);
  w.Command1.UserClick();
  EXPECT_EQ(OtherFees(), nullptr);
  EXPECT_EQ(Pub().ProjectState.OtherFeePickMode, 0);
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
  EXPECT_EQ(Cell(104, col::QuotaComposition), GetParam().record);
  EXPECT_EQ(Cell(104, col::RowKind), "8");
  EXPECT_EQ(Cell(104, col::AdjustmentNote), "按费率");
  RunF5();
  EXPECT_EQ(Cell(104, col::BuildInstallCost), GetParam().amount);
}

TEST_F(EstimateOtherFeeTest, AmountAndClear) {
  hyd::frmqtfy& w = OpenOtherFees(104);
  w.SSTab1.UserSelectTab(0);
  w.Option2.UserClick();
  EXPECT_FALSE(w.Frame2.Visible());
  w.Text2.SetText("3500.5");
  w.Command1.UserClick();
  EXPECT_EQ(Cell(104, col::QuotaComposition), "2,3500.5");
  EXPECT_EQ(Cell(104, col::BuildInstallCost), "3500.5");
  EXPECT_EQ(Cell(104, col::AdjustmentNote), "按金额");
  RunF5();
  EXPECT_EQ(Cell(104, col::BuildInstallCost), "3500.50");

  // Reopened, the amount is back on its tab; 清除 takes the rule away.
  hyd::frmqtfy& again = OpenOtherFees(104);
  EXPECT_EQ(again.SSTab1.Tab(), 0);
  EXPECT_TRUE(again.Option2.Value());
  EXPECT_EQ(again.Text2.Text(), "3500.5");
  again.Command2.UserClick();
  for (int c : {col::QuotaComposition, col::RowKind, col::BuildInstallCost, col::AdjustmentNote})
    EXPECT_EQ(Cell(104, c), "") << c;
}

// The list's quantities and prices are read as plain numbers: "120*3.5" would be priced as 120 in
// silence, so it is refused and the cell keeps what it held; "1,000" is a thousand. 1000 × 18.5 = 18500.
TEST_F(EstimateOtherFeeTest, ListQuantityAndPriceAreNumbers) {
  hyd::frmqtfy& w = OpenOtherFees(104);
  ASSERT_EQ(w.SSTab1.Tab(), 1);
  grid::Grid& g = w.VSFlexGrid1;
  TypeCell(g, 1, 1, "临时道路");
  TypeCell(g, 1, 3, "1,000");
  TypeCell(g, 1, 4, "18.5");
  host.AnswerMsgBox("第1行的数量必须是数字，请重新输入。", ui::kAnswerOk);
  TypeCell(g, 1, 3, "120*3.5");
  host.AnswerMsgBox("第1行的单价必须是数字，请重新输入。", ui::kAnswerOk);
  TypeCell(g, 1, 4, "=20");
  EXPECT_EQ(g.TextMatrix(1, 3), "1000");
  EXPECT_EQ(g.TextMatrix(1, 4), "18.5");
  EXPECT_EQ(g.TextMatrix(1, 5), "18500");
}

TEST_F(EstimateOtherFeeTest, EmptyRateWritesNothing) {
  hyd::frmqtfy& w = OpenOtherFees(104);
  w.SSTab1.UserSelectTab(0);
  w.Command1.UserClick();
  EXPECT_EQ(Cell(104, col::QuotaComposition), "");
  EXPECT_EQ(Cell(104, col::AdjustmentNote), "");
}

TEST_F(EstimateOtherFeeTest, FormulaWithACellPickedOnTheWorksheet) {
  hyd::frmqtfy& w = OpenOtherFees(104);
  // Off the formula tab a click on the worksheet is only a click.
  ASSERT_TRUE(Sheet().UserClick(RowOf(103), col::BuildInstallCost));
  EXPECT_EQ(w.Text4.Text(), "");
  w.SSTab1.UserSelectTab(2);
  ASSERT_TRUE(Sheet().UserClick(RowOf(103), col::BuildInstallCost));
  EXPECT_EQ(w.Text4.Text(), "[103,15]");
  w.Text4.SetText(w.Text4.Text() + "*（0.1）");
  // The click moved the worksheet's current row; the window still writes its own row.
  w.Command1.UserClick();
  EXPECT_EQ(Cell(104, col::QuotaComposition), "6,[103,15]*(0.1)");
  EXPECT_EQ(Cell(104, col::RowKind), "8");
  EXPECT_EQ(Cell(104, col::BuildInstallCost), "");
  EXPECT_EQ(Cell(104, col::AdjustmentNote), "计算式");
  EXPECT_EQ(Cell(103, col::QuotaComposition), "");
  // The equipment row's 6000000 × 0.1.
  RunF5();
  EXPECT_EQ(Cell(104, col::BuildInstallCost), "600000.00");
  // Reopened on the formula tab.
  EXPECT_EQ(OpenOtherFees(104).SSTab1.Tab(), 2);
  EXPECT_EQ(OtherFees()->Text4.Text(), "[103,15]*(0.1)");
}

TEST_F(EstimateOtherFeeTest, ProgressiveBandsOfABuiltInTable) {
  // A rate of 888 is stored as typed; the next opening shows the progressive tab.
  hyd::frmqtfy& w = OpenOtherFees(104);
  w.SSTab1.UserSelectTab(0);
  w.Text1.SetText("888");
  w.Command1.UserClick();
  ASSERT_EQ(Cell(104, col::QuotaComposition), "1,888");

  hyd::frmqtfy& p = OpenOtherFees(104);
  EXPECT_TRUE(p.Option5.Value());
  EXPECT_TRUE(p.SSTab1.TabEnabled(3));
  EXPECT_EQ(p.SSTab1.Tab(), 3);
  grid::Grid& g = p.VSFlexGrid2;
  EXPECT_EQ(g.TextMatrix(0, 2), "");  // the stored record had no table
  TypeCell(g, 1, 2, "交公路发[2005]230号");
  EXPECT_EQ(g.TextMatrix(0, 2), "交公路发[2005]230号");
  EXPECT_EQ(g.TextMatrix(12, 2), "≤交公路发[2005]230号<");
  EXPECT_EQ(g.TextMatrix(1, 4), "3.48");
  EXPECT_EQ(g.TextMatrix(11, 1), "300000");
  EXPECT_EQ(g.TextMatrix(11, 3), "99999999");
  EXPECT_EQ(g.TextMatrix(12, 1), "");
  p.Command1.UserClick();
  EXPECT_EQ(Cell(104, col::AdjustmentNote), "累进制");
  const std::string& table = Cell(104, col::QuotaCombination);
  EXPECT_EQ(table.rfind("交公路发[2005]230号, 0,500,3.48, 500,1000,2.73, 1000,5000,2.18,", 0), 0u) << table;
  EXPECT_NE(table.find(", 300000,99999999,.32, 0,0,0"), std::string::npos) << table;
  // The base is parts one to four, 600 万元: 500 万元 at 3.48 % = 174000, the next 100 万元 at
  // 2.73 % = 27300; 201300.
  RunF5();
  EXPECT_EQ(Cell(104, col::BuildInstallCost), "201300.00");

  // Reopened, the bands come back; a base of the user's own has no total to charge.
  hyd::frmqtfy& q = OpenOtherFees(104);
  EXPECT_EQ(q.VSFlexGrid2.TextMatrix(2, 1), "500");
  EXPECT_EQ(q.VSFlexGrid2.TextMatrix(1, 1), "");  // a lower bound of 0 shows empty
  EXPECT_EQ(q.VSFlexGrid2.TextMatrix(4, 4), "1.84");
  TypeCell(q.VSFlexGrid2, 1, 2, "自定基数");
  EXPECT_EQ(q.VSFlexGrid2.TextMatrix(1, 4), "");
  TypeCell(q.VSFlexGrid2, 1, 3, "1000");
  TypeCell(q.VSFlexGrid2, 1, 4, "1");
  q.Command1.UserClick();
  // The run says at its end that a row was not computed as asked.
  host.AnswerMsgBox("计算完成，但有1行未能按要求计算，详见“计算信息”。", ui::kAnswerOk);
  RunF5();
  EXPECT_EQ(Cell(104, col::BuildInstallCost), "");  // an amount of 0 is shown empty
  EXPECT_NE(Pub().ProjectCostTotals.CalculationReport.find("自定基数"), std::string::npos);
}

TEST_F(EstimateOtherFeeTest, ChoosingTheBaseFillsItsTable) {
  // Both names of a shared table give the same bands.
  struct Base {
    const char* name;
    int bands;
    const char* firstRate;
  };
  for (const Base& b : {Base{"建筑安装工程费", 10, "1.67"}, Base{"定额建安费国内", 10, "1.67"},
                        Base{"定额建安费国际", 7, "0.55"}, Base{"第一二三部分合计", 7, "1.50"},
                        Base{"四川交函[2005]180号", 7, "1.50"}}) {
    Sheet().SetTextMatrix(RowOf(104), col::QuotaComposition, "1,888");
    hyd::frmqtfy& p = OpenOtherFees(104);
    TypeCell(p.VSFlexGrid2, 1, 2, b.name);
    EXPECT_EQ(p.VSFlexGrid2.TextMatrix(1, 4), b.firstRate) << b.name;
    EXPECT_EQ(p.VSFlexGrid2.TextMatrix(b.bands, 3), "99999999") << b.name;
    EXPECT_EQ(p.VSFlexGrid2.TextMatrix(b.bands + 1, 3), "") << b.name;
    p.UserKey(ui::kKeyEscape);
    EXPECT_EQ(OtherFees(), nullptr);
  }
}

// A bill of quantities: the provisional sums of RowId 9 as a list, in the modal window.
class BillOtherFeeTest : public test::OtherFeeFixture {
 protected:
  void SetUp() override { NewProject(3); }
};

TEST_F(BillOtherFeeTest, ProvisionalSumsAsAList) {
  Sheet().Select(RowOf(9), col::Name);
  host.OnModal<hyd::frmqtfy>("frmqtfy", [&](hyd::frmqtfy& w) {
    EXPECT_FALSE(w.SSTab1.TabEnabled(0));
    EXPECT_TRUE(w.Command5.Enabled());
    EXPECT_FALSE(w.Command6.Enabled());
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(0, 1), "清单编号");
    EXPECT_EQ(w.VSFlexGrid1.ColWidth(4), 0);
    const char* rows[2][5] = {{"100", "101-1", "暂定 计日工", "", "1,000"}, {"200", "201-2", "暂定 检测", "", "2000.5"}};
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 5; ++c)
        if (*rows[r][c]) TypeCell(w.VSFlexGrid1, r + 1, c + 1, rows[r][c]);
    w.Command1.UserClick();
  });
  ASSERT_TRUE(Program().Commands.Run("cdqtfysz"));
  EXPECT_EQ(host.ModalForms(), std::vector<std::string>{"frmqtfy"});
  // The grouping comma leaves the typed 1,000 on leaving the cell: 1000 + 2000.5 = 3000.5.
  EXPECT_EQ(Cell(9, col::QuotaComposition), "3,100,101-1,暂定 计日工,,1000,200,201-2,暂定 检测,,2000.5,合计,, 3000.5");
  EXPECT_EQ(Cell(9, col::RowKind), "9");
  EXPECT_EQ(Cell(9, col::BuildInstallCost), "3000.5");
  EXPECT_EQ(Cell(9, col::AdjustmentNote), "按列表");
  RunF5();
  EXPECT_EQ(Cell(9, col::BuildInstallCost).rfind("3000.5", 0), 0u) << Cell(9, col::BuildInstallCost);
}

}  // namespace
