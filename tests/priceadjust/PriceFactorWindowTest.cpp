// 总价调整's 计算 and 恢复 on a priced bill, through the menu as a cost engineer works them, with the
// figures worked by hand (the bill of PriceAdjustFixture.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/Calculation.h"
#include "platform/text/TextFile.h"
#include "priceadjust/PriceAdjustFixture.h"
#include "project/ProjectCommands.h"

namespace {

namespace col = hyd::worksheet_columns;

class PriceFactorWindowTest : public test::PriceAdjustFixture {};

// Factors 1.1 and 0.9 (worked by hand):
//   electricity 500: r3(1.1 × 0.86) = 0.946, above its limit .86 (dhmc.dpp): difference .086;
//   labour 1 and 2 stay 85;
//   machine 1023, as F5's collection builds it, with electricity at its limit: 12 + 2 × 85 +
//   18 × 0.86 = 197.48, and electricity's excess 18 × 0.086 = 1.548 a shift, to the cent 1.55,
//   its over-limit difference;
//   class 1: every rate r3(rate × 0.9): measures 1.8, indirect 7.2, the line
//   ".45,.45,.45,.45,0,0,0,1.8,2.7,4.5,0,7.2".
//   The row costing charges the difference, 1.55 × 2.8 × 2 = 8.68, as price difference, which
//   bears tax but no fees: labour 1618.4, machine 1105.888, B = 2724.288; measures 1.8 %
//   49.037184, direct 2773.325184, indirect 7.2 % 199.679413248, profit 7 % 208.110321807, tax
//   3.41 % of (3181.114919055 + 8.68) = 108.77200674; total 3298.566925796, a unit price of
//   16.49: the bill's item and tender price 200 × 16.49 = 3298 (3320 before: 200 × 16.60).
// Opened again, the calculation collects the resources in use afresh and finds the same.
TEST_F(PriceFactorWindowTest, AdjustedCalculatedAndRestoredToTheExactFormerPrices) {
  NewBill();
  OpenAdjustment([](hyd::frmzjtz& w) {
    EXPECT_EQ(w.Caption(), "总价调整");
    EXPECT_EQ(w.SSTab1.Tab(), 0);
    EXPECT_EQ(w.Text1.Text(), "1");
    EXPECT_EQ(w.Text2.Text(), "1");
    EXPECT_EQ(w.Text3.Text(), "3320");
    EXPECT_FALSE(w.Command2.Enabled());
    EXPECT_FALSE(w.Text5.Text().empty());
    w.Text1.SetText("1.1");
    w.Text2.SetText("0.9");
    w.Command1.UserClick();
    EXPECT_EQ(w.Text4.Text(), "3298");
    EXPECT_EQ(w.Text3.Text(), "3320");
    EXPECT_TRUE(w.Command2.Enabled());
    w.UserKey(ui::kKeyEscape);
  });
  EXPECT_EQ(Price(1), 85);
  EXPECT_EQ(Price(2), 85);
  EXPECT_EQ(Price(500), 0.946);
  EXPECT_EQ(Price(1023), 197.48);
  EXPECT_EQ(Pub().ResourceTables.OverLimitDifference[1023], 1.55);
  const hyd::FeeRateSet& fees = Pub().ProjectRecords.FeeRateSet;
  EXPECT_EQ(fees.FeeClassLines[1], ".45,.45,.45,.45,0,0,0,1.8,2.7,4.5,0,7.2");
  EXPECT_EQ(fees.FeeRateTable[hyd::FeeRateSet::MeasuresRateIndex(1)], 1.8);
  EXPECT_EQ(fees.FeeRateTable[hyd::FeeRateSet::IndirectRateIndex(1)], 7.2);
  EXPECT_EQ(Cell(201, col::MeasuresRate), "1.8");
  // The calculation collects afresh and writes the class's site-funds rate 0, as F5 does.
  EXPECT_EQ(Cell(201, col::SiteFundsRate), "0");
  EXPECT_EQ(Cell(201, col::IndirectRate), "7.2");
  EXPECT_EQ(Cell(16, col::BuildInstallCost), "3298.00");
  EXPECT_EQ(Adjustment().PriceAdjustUnitFactor, 1.1);
  EXPECT_EQ(Adjustment().PriceAdjustFeeFactor, 0.9);
  EXPECT_EQ(Adjustment().PricesAdjustedFlag, 66);
  EXPECT_EQ(Adjustment().FeesAdjustedFlag, 66);
  EXPECT_EQ(Adjustment().AdjustedPrices[500], 0.86);
  EXPECT_EQ(Adjustment().AdjustedFeeData[1], kClassOneLine);
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);

  // Saved and opened again: 恢复 still puts back what was there before.
  const std::string path = InFolder("调价.qpj");
  host.AnswerSaveFile(path);
  ASSERT_EQ(hyd::SaveAs(Main()), hyd::SaveOutcome::kSaved);
  // The tender price before the adjustment rides as a sixth field of the record's line.
  const std::vector<std::string> lines = text::ReadLines(path);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "总价调整数据tz|1.1|.9|66|66|3320"), lines.end());
  host.AnswerOpenFile(path);
  hyd::Subdkwj(Main());
  ASSERT_EQ(Pub().ProjectState.ProjectPath, path);
  EXPECT_EQ(Price(500), 0.946);
  EXPECT_EQ(Adjustment().PricesAdjustedFlag, 66);
  OpenAdjustment([](hyd::frmzjtz& w) {
    // The factors as typed, and the tender price before the adjustment, kept with the file.
    EXPECT_EQ(w.Text1.Text(), "1.1");
    EXPECT_EQ(w.Text2.Text(), "0.9");
    EXPECT_EQ(w.Text3.Text(), "3320");
    EXPECT_TRUE(w.Command2.Enabled());
    w.Command2.UserClick();
    EXPECT_EQ(w.Text1.Text(), "1");
    EXPECT_EQ(w.Text2.Text(), "1");
    EXPECT_EQ(w.Text4.Text(), "3320");
    // The machine's over-limit difference goes with its rebuilt price: the former total is back.
    EXPECT_EQ(w.Text3.Text(), "3320");  // as the window opened
    EXPECT_FALSE(w.Command2.Enabled());
    w.UserKey(ui::kKeyEscape);
  });
  // Restored, no amount before an adjustment is kept: the next opening shows the worksheet's.
  EXPECT_EQ(Adjustment().UnadjustedTotal, 0);
  EXPECT_EQ(Price(1), 85);
  EXPECT_EQ(Price(500), 0.86);
  EXPECT_EQ(Pub().ResourceTables.OverLimitDifference[500], 0);
  EXPECT_EQ(Price(1023), 197.48);
  EXPECT_EQ(Pub().ResourceTables.OverLimitDifference[1023], 0);
  EXPECT_EQ(fees.FeeClassLines[1], kClassOneLine);
  EXPECT_EQ(fees.FeeRateTable[hyd::FeeRateSet::MeasuresRateIndex(1)], 2);
  EXPECT_EQ(fees.FeeRateTable[hyd::FeeRateSet::SiteRateIndex(1)], 0);
  EXPECT_EQ(fees.FeeRateTable[hyd::FeeRateSet::IndirectRateIndex(1)], 8);
  EXPECT_EQ(Cell(201, col::MeasuresRate), "2");
  EXPECT_EQ(Cell(201, col::IndirectRate), "8");
  EXPECT_EQ(Cell(16, col::BuildInstallCost), "3320.00");
  EXPECT_EQ(Adjustment().PricesAdjustedFlag, 1);
  EXPECT_EQ(Adjustment().FeesAdjustedFlag, 1);
  EXPECT_EQ(Adjustment().AdjustedPrices[500], 0);
  EXPECT_EQ(Adjustment().AdjustedFeeData[1], "");
}

// 总价调整 opens on the last calculation's figures while nothing changed since, and calculates
// first once something did: a labour price set behind the program's back (no change noted) is not
// priced in, a noted change is. 200 × 16.60 = 3320 at labour 85.
TEST_F(PriceFactorWindowTest, OpensOnTheLastCalculationWhileNothingChanged) {
  namespace col = hyd::worksheet_columns;
  NewBill();
  ASSERT_TRUE(Program().Commands.Run("Gcxmjs"));
  const std::string before = Sheet().TextMatrix(RowOf(200), col::BuildInstallCost);
  EXPECT_EQ(before, "3320.00");
  Pub().ResourceTables.ResourceBudgetPrice[1] = 95;
  const auto close = [](hyd::frmzjtz& w) { w.UserKey(ui::kKeyEscape); };
  OpenAdjustment(close);
  EXPECT_EQ(Sheet().TextMatrix(RowOf(200), col::BuildInstallCost), before);
  Pub().ProjectState.ProjectModified = 1;
  OpenAdjustment(close);
  EXPECT_NE(Sheet().TextMatrix(RowOf(200), col::BuildInstallCost), before);
}

TEST_F(PriceFactorWindowTest, ASecondCalculationReplacesTheFirst) {
  NewBill();
  OpenAdjustment([](hyd::frmzjtz& w) {
    w.Text1.SetText("1.1");
    w.Command1.UserClick();
    // 1.2 × 0.86 = 1.032, not 1.2 × 0.946.
    w.Text1.SetText("1.2");
    w.Command1.UserClick();
    w.UserKey(ui::kKeyEscape);
  });
  EXPECT_EQ(Price(500), 1.032);
  EXPECT_EQ(Adjustment().AdjustedPrices[500], 0.86);
  // The fee factor stayed 1: the lines are rewritten as they were, and no fee adjustment is in force.
  EXPECT_EQ(Pub().ProjectRecords.FeeRateSet.FeeClassLines[1], ".5,.5,.5,.5,0,0,0,2,3,5,0,8");
  EXPECT_EQ(Adjustment().FeesAdjustedFlag, 1);
  EXPECT_EQ(Adjustment().PricesAdjustedFlag, 66);
}

struct RefusedFactorCase {
  const char* unitFactor;
  const char* feeFactor;
  const char* message;
};

// A factor of 0, one that is no plain number, one beyond what the calculation carries or a
// negative one is refused with its reason, and nothing changes.
TEST_F(PriceFactorWindowTest, AFactorThatIsNoUsableNumberIsRefusedAndNothingChanges) {
  const std::string unitTooLarge = "材料单价的调价系数的数值太大（绝对值不能超过1000000000000），请重新输入。";
  const std::string unitNoNumber = "材料单价的调价系数必须是数字，请重新输入。";
  const RefusedFactorCase cases[] = {
      {"0", "1.1", "材料单价的调价系数不能为0，请输入后再试。"},
      {"", "1.1", "材料单价的调价系数不能为0，请输入后再试。"},
      {"1.1", "0", "综合费率的调价系数不能为0，请输入后再试。"},
      {"1.1", "abc", "综合费率的调价系数必须是数字，请重新输入。"},
      {"1e300", "1", unitTooLarge.c_str()},
      {"9999999999999999999999999999999999999999", "1", unitTooLarge.c_str()},
      {"-1e400", "1", unitTooLarge.c_str()},
      {"1e308", "1", unitTooLarge.c_str()},
      {"-5", "1", "材料单价的调价系数不能为负数，请重新输入。"},
      {"1.1", "-0.5", "综合费率的调价系数不能为负数，请重新输入。"},
      {"1,5", "1", "材料单价的调价系数中不能有逗号（小数点请用“.”，也不要用千位分隔），请重新输入。"},
      {"NaN", "1", unitNoNumber.c_str()},
      {"inf", "1", unitNoNumber.c_str()},
      {"0x1F", "1", unitNoNumber.c_str()},
      {"５", "1", "材料单价的调价系数中有全角字符，请用半角的数字、小数点和负号重新输入。"},
      {"😀", "1", unitNoNumber.c_str()},
  };
  NewBill();
  for (const RefusedFactorCase& c : cases) {
    SCOPED_TRACE(c.message);
    host.AnswerMsgBox(c.message, ui::kAnswerOk);
    OpenAdjustment([&c](hyd::frmzjtz& w) {
      w.Text1.SetText(c.unitFactor);
      w.Text2.SetText(c.feeFactor);
      w.Command1.UserClick();
      EXPECT_EQ(w.Text4.Text(), "");
      w.UserKey(ui::kKeyEscape);
    });
    EXPECT_EQ(Price(500), 0.86);
    EXPECT_EQ(Adjustment().PriceAdjustUnitFactor, 1);
    EXPECT_EQ(Adjustment().PricesAdjustedFlag, 1);
  }
}

TEST_F(PriceFactorWindowTest, FactorsOfOneWhileAnAdjustmentIsInForceKeepRestoreAvailable) {
  NewBill();
  OpenAdjustment([](hyd::frmzjtz& w) {
    w.Text1.SetText("1.1");
    w.Command1.UserClick();
    // Both 1: stored, nothing else changes, no message.
    w.Text1.SetText("1");
    w.Command1.UserClick();
    w.UserKey(ui::kKeyEscape);
  });
  EXPECT_EQ(Adjustment().PriceAdjustUnitFactor, 1);
  EXPECT_EQ(Adjustment().PricesAdjustedFlag, 66);
  EXPECT_EQ(Price(500), 0.946);
  OpenAdjustment([](hyd::frmzjtz& w) {
    // The prices are still adjusted: 恢复 must stay within reach.
    EXPECT_TRUE(w.Command2.Enabled());
    w.Command2.UserClick();
    w.UserKey(ui::kKeyEscape);
  });
  EXPECT_EQ(Price(500), 0.86);
  EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(PriceFactorWindowTest, TheSavedPricesOfCompositeItemsGoWithTheFile) {
  NewBill();
  // A composite item the project prices at 40 (codes 4001 to 5999 are scaled with the materials).
  Pub().ResourceTables.ResourceBudgetPrice[4500] = 40;
  OpenAdjustment([](hyd::frmzjtz& w) {
    w.Text1.SetText("1.1");
    w.Command1.UserClick();
    w.UserKey(ui::kKeyEscape);
  });
  EXPECT_EQ(Price(4500), 44);
  const std::string path = InFolder("组合.qpj");
  host.AnswerSaveFile(path);
  ASSERT_EQ(hyd::SaveAs(Main()), hyd::SaveOutcome::kSaved);
  const std::vector<std::string> lines = text::ReadLines(path);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "工料机价格tz|4500|40"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "工料机价格tz|500|.86"), lines.end());
  host.AnswerOpenFile(path);
  hyd::Subdkwj(Main());
  ASSERT_EQ(Pub().ProjectState.ProjectPath, path);
  EXPECT_EQ(Adjustment().AdjustedPrices[4500], 40);
}

TEST_F(PriceFactorWindowTest, AMachineRefreshThatStopsIsReportedAndTheTotalMarkedIncomplete) {
  NewBill();
  OpenAdjustment([this](hyd::frmzjtz& w) {
    // The machine's own composition names a component beyond the tables.
    Pub().ResourceTables.MachineComposition[hyd::ResourceTables::MachineIndex(1023)] = "1023,12,7000,1";
    host.AnswerMsgBox("在刷新机械台班单价时出错，机械代号为1023，该机械及其后的机械台班单价未刷新。", ui::kAnswerOk);
    // The calculation that follows collects the resources in use as F5 does, and stops at the
    // same composition with its own message.
    host.AnswerMsgBox("在筛选材料、机械代号及名称时出错\r\n\r\n请重新试试", ui::kAnswerOk);
    w.Text1.SetText("1.1");
    w.Command1.UserClick();
    EXPECT_EQ(w.Text5.Text().rfind(" 计算未完成：机械台班单价未全部刷新\r\n", 0), 0u);
    w.UserKey(ui::kKeyEscape);
  });
  EXPECT_EQ(Main().Text1.Text(), " 计算未完成");
  EXPECT_EQ(Price(500), 0.946);
  EXPECT_EQ(Adjustment().PricesAdjustedFlag, 66);
}

TEST_F(PriceFactorWindowTest, OnlyABillThatIsNoFreeTableOpensIt) {
  Start();
  for (int type : {1, 88}) {
    Pub().ProjectState.NewProjectType = static_cast<int16_t>(type);
    hyd::Xjzjxm(Main());
    host.AnswerMsgBox("本文件不是工程量清单，只有工程量清单才能进行调价。", ui::kAnswerOk);
    ASSERT_TRUE(Program().Commands.Run("menuzjtz"));
  }
  EXPECT_TRUE(host.ModalForms().empty());
}

}  // namespace
