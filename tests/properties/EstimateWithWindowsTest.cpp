// A new estimate whose properties and fee rates are set through their windows, then calculated,
// saved, reopened and calculated again.
#include <gtest/gtest.h>

#include <map>

#include "PropertiesFixture.h"

namespace test {
namespace {

class EstimateWithWindows : public PropertiesFixture {
 protected:
  std::string Amount(int id) { return Sheet().TextMatrix(RowOf(id), col::BuildInstallCost); }
};

// One quota of the budget library, 10001 人工挖一般土方, 1500 m3 ("10001,1,18.6,999,8" per 100 m3),
// in class 1 under the item 土方工程 of part one; labour priced 85.
//   Properties: 施工技术装备费 1 %, class 二类工程 (profit 6 %), tax 3.35 %, stage 概算项目 (1.05).
//   Fee rates of class 1: 环境保护 1 + 临时设施 2 = Σ措施费 3 %; 规费 1 + 管理费 5 = Σ间接费 6 %.
//   labour 18.6 × 0.85 × 85 × 15 = 20157.75; material 8 × 15 × 1 = 120; B = 20277.75
//   measures 3 % = 608.3325; site 0; direct 20886.0825; indirect 6 % = 1253.16495
//   new fee 1 % of 22139.24745 = 221.3924745; profit 6 % = 1328.354847
//   tax 3.35 % of 22139.24745 + 1328.354847 = 23467.602297 → 786.16467695
//   total 22139.24745 + 221.3924745 + 1328.354847 + 786.16467695 = 24475.15944845
//   × 1.05 = 25698.917420873 → 25698.92
TEST_F(EstimateWithWindows, TheSummaryRowsFollowTheRatesSetInTheWindows) {
  StartNew(1);
  Pub().ResourceTables.ResourceBudgetPrice[1] = 85;
  Insert(82, 100, {{col::Level, "1"}, {col::ItemNumber, "一"}, {col::Name, "土方工程"}});
  Insert(100, 101, {{col::QuotaNumber, "10001"}, {col::Name, "人工挖一般土方"}, {col::Quantity, "1500"},
                    {col::FeeClass, "1  一类土石方工程"}, {col::LibraryTag, "预算"}, {col::QuotaQuantity, "100"},
                    {col::Unit, "m3"}});

  Properties([](hyd::frmgczy& w) {
    Type(w.VSFlexGrid1, 4, 1, "1");
    Type(w.VSFlexGrid1, 6, 1, "3.35");
    Type(w.VSFlexGrid2, 0, 1, "二类工程");
    Type(w.VSFlexGrid2, 1, 1, "概算项目");
    w.Command1.UserClick();
  });
  FeeRates([](hyd::frmfljs& w) {
    EXPECT_EQ(w.Text2.Text(), "1");
    EXPECT_EQ(w.Text3.Text(), "6");
    Type(w.VSFlexGrid1, 1, 2, "1");
    Type(w.VSFlexGrid1, 1, 6, "2");
    Type(w.VSFlexGrid1, 1, 10, "1");
    Type(w.VSFlexGrid1, 1, 11, "5");
    w.Command1.UserClick();
  });
  EXPECT_EQ(Sheet().TextMatrix(RowOf(101), col::MeasuresRate), "3");
  EXPECT_EQ(Sheet().TextMatrix(RowOf(101), col::IndirectRate), "6");

  const auto calculateAndCheck = [this](const char* when) {
    ASSERT_TRUE(Program().Commands.Run("Gcxmjs"));
    EXPECT_EQ(Amount(101), "25698.92") << when;
    EXPECT_EQ(Amount(100), "25698.92") << when;
    // 第一部分 (row 82) holds only the item and 第二 to 第五部分 are empty, so row 7, the total of
    // the five parts, carries the same amount.
    EXPECT_EQ(Amount(82), "25698.92") << when;
    EXPECT_EQ(Amount(7), "25698.92") << when;
  };
  calculateAndCheck("after the windows");

  const std::string path = InFolder("项目文件夹/窗口费率.qpj");
  host.AnswerSaveFile(path);
  ASSERT_EQ(Main().Bcdhk(), hyd::SaveOutcome::kSaved);
  StartNew(1);
  host.AnswerOpenFile(path);
  hyd::Subdkwj(Main());
  ASSERT_EQ(Pub().ProjectState.ProjectPath, path);
  EXPECT_EQ(Fees().ProfitRate, 6);
  EXPECT_EQ(Record().StageCoefficient, 1.05);
  Pub().ResourceTables.ResourceBudgetPrice[1] = 85;
  calculateAndCheck("reopened");
}

}  // namespace
}  // namespace test
