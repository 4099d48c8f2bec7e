// The custom cost formulas window, opened by 工具 > 自定义计算式: a formula set there replaces the
// built-in fee chain of the quota rows at the next F5, worked by hand.
#include <gtest/gtest.h>

#include <functional>

#include "otherfees/OtherFeeFixture.h"
#include "otherfees/frmzdyjss.h"

namespace {

namespace col = hyd::worksheet_columns;

// One budget quota of the sample library under item 100 of part one, fee class 1 (measures 2 %,
// site 1 %, indirect 8 %; profit 7 %, tax 3.41 %, no new fee), labour priced 85:
//   10001 人工挖一般土方, 1500 m3: labour 18.6 × 0.85 × 85 × 15 = 20157.75, material 8 × 15 = 120.
class CustomFormulaTest : public test::OtherFeeFixture {
 protected:
  void SetUp() override {
    NewProject(1);
    test::SetClassOneRates(Pub());
    Pub().ResourceTables.ResourceBudgetPrice[1] = 85;
    Insert(82, 100, {{col::Level, "1"}, {col::ItemNumber, "一"}, {col::Name, "土方工程"}});
    Insert(100, 101, {{col::QuotaNumber, "10001"}, {col::Name, "人工挖一般土方"}, {col::Quantity, "1500"},
                      {col::FeeClass, "1"}, {col::LibraryTag, "预算"}, {col::QuotaQuantity, "100"}, {col::Unit, "m3"}});
  }
  void Open(std::function<void(hyd::frmzdyjss&)> script) {
    host.OnModal<hyd::frmzdyjss>("frmzdyjss", std::move(script));
    ASSERT_TRUE(Program().Commands.Run("menuzdyjss"));
  }
};

TEST_F(CustomFormulaTest, DoubledProfitReplacesTheBuiltInChain) {
  RunF5();
  // The built-in chain, for comparison: 24958.99 (see the calculation tests).
  ASSERT_EQ(Cell(101, col::BuildInstallCost), "24958.99");
  Open([](hyd::frmzdyjss& w) {
    EXPECT_TRUE(w.Option1.Value());
    grid::Grid& g = w.VSFlexGrid1;
    EXPECT_EQ(g.TextMatrix(18, 1), "利润＝");
    EXPECT_EQ(g.TextMatrix(18, 2), "([Gxfy6]+[Gxfy7])*[Sgxfl(5)]/100");
    // Under 默认值 nothing can be edited.
    ASSERT_TRUE(g.UserClick(18, 2));
    EXPECT_EQ(g.Editable(), grid::kEditNone);
    w.Option2.UserClick();
    // A row without a name stays closed; the profit formula opens. Token names ignore case.
    ASSERT_TRUE(g.UserClick(13, 2));
    EXPECT_EQ(g.Editable(), grid::kEditNone);
    TypeCell(g, 18, 2, "([Gxfy6]+[gxfy7])*[Sgxfl(5)]/100*2");
    w.Command1.UserClick();
  });
  const hyd::FeeRateSet& fees = Pub().ProjectRecords.FeeRateSet;
  EXPECT_EQ(fees.CustomFormulaMode, 8);
  EXPECT_EQ(fees.CustomFormulas[9], "([Gxfy6]+[gxfy7])*[Sgxfl(5)]/100*2");
  EXPECT_EQ(fees.CustomFormulas[3], "[Gxfy2]*[Sgxfl(1)]/100");
  EXPECT_EQ(fees.CustomFormulas[4], "");
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
  // B = 20277.75; measures 405.555, site 202.7775, direct 20886.0825, indirect 8 % 1670.8866;
  // profit 7 % × 2 of 22556.9691 = 3157.975674; tax 3.41 % of 25714.944774 = 876.879616793;
  // total 26591.824390793 → 26591.82.
  RunF5();
  EXPECT_EQ(Cell(101, col::BuildInstallCost), "26591.82");

  // Reopened, the stored formulas show; 默认值 and 确定 empty them, and F5 is built-in again.
  Open([](hyd::frmzdyjss& w) {
    EXPECT_TRUE(w.Option2.Value());
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(18, 2), "([Gxfy6]+[gxfy7])*[Sgxfl(5)]/100*2");
    w.Option1.UserClick();
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(18, 2), "([Gxfy6]+[Gxfy7])*[Sgxfl(5)]/100");
    w.UserKey(ui::kKeyReturn);
  });
  EXPECT_EQ(fees.CustomFormulaMode, 0);
  for (int k = 3; k <= 12; ++k) EXPECT_EQ(fees.CustomFormulas[k], "") << k;
  RunF5();
  EXPECT_EQ(Cell(101, col::BuildInstallCost), "24958.99");
}

TEST_F(CustomFormulaTest, EmptyMeasuresFormulaChargesNoMeasures) {
  Open([](hyd::frmzdyjss& w) {
    w.Option2.UserClick();
    TypeCell(w.VSFlexGrid1, 12, 2, "");
    w.Command1.UserClick();
  });
  // Without measures: direct 20277.75 + 202.7775 = 20480.5275, indirect 1638.4422, profit 7 % of
  // 22118.9697 = 1548.327879, tax 3.41 % of 23667.297579 = 807.054847444; total 24474.352426444.
  RunF5();
  EXPECT_EQ(Cell(101, col::BuildInstallCost), "24474.35");
}

TEST_F(CustomFormulaTest, CancelKeepsTheChoice) {
  Open([](hyd::frmzdyjss& w) {
    w.Option2.UserClick();
    w.Command2.UserClick();
  });
  EXPECT_EQ(Pub().ProjectRecords.FeeRateSet.CustomFormulaMode, 0);
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 0);
}

}  // namespace
