// 风水电计算: the construction prices of electricity, water and compressed air, worked by hand from
// the tables' formulas, and what 确定 keeps of them.
#include <gtest/gtest.h>

#include "PriceWindowFixture.h"
#include "pricing/calculators/frmfsd.h"

namespace {

constexpr int kValue = 3, kShare = 4, kRemark = 5;

class UtilityPriceTest : public test::PriceWindowFixture {
 protected:
  void SetUp() override {
    PriceWindowFixture::SetUp();
    NewProjectUsing({2, 91, 500});
    Tables().ResourceBudgetPrice[2] = 85;
    Tables().ResourceBudgetPrice[91] = 7.1;
    Tables().ResourceBudgetPrice[500] = 0.9;
  }
  void Utilities(std::function<void(hyd::frmfsd&)> work) {
    host.OnModal<hyd::frmfsd>("frmfsd", [work](hyd::frmfsd& w) { work(w); });
    ASSERT_TRUE(Program().Commands.Run("frmfsd"));
  }
  // The water and air tabs can be chosen only with the simplified formulas off.
  static void FullFormulas(hyd::frmfsd& w) {
    w.Check1.UserClick();
    ASSERT_EQ(w.Check1.Value(), ui::kUnchecked);
  }
  static void TypeAll(grid::Grid& g, std::initializer_list<std::pair<int, const char*>> values, int col = kValue) {
    for (const auto& [r, text] : values) Type(g, r, col, text);
  }
  std::string& Inputs(long element) { return Tables().UtilityPriceInputs[element]; }
};

TEST_F(UtilityPriceTest, NewProjectOpensWithTheDefaultTables) {
  Utilities([](hyd::frmfsd& w) {
    // 0.815 / (1 - 3%) / (1 - 9%) + 0.02 = 0.94330 → 0.943, the whole supply from the grid.
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, kValue), "0.943");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(17, kValue), "0.943");
    EXPECT_EQ(w.Check1.Value(), ui::kChecked);
    EXPECT_FALSE(w.SSTab1.TabEnabled(1));
    EXPECT_FALSE(w.SSTab1.TabEnabled(2));
    EXPECT_FALSE(w.SSTab1.TabVisible(3));
    w.Command1.UserClick();
  });
  EXPECT_EQ(Inputs(1), ".943,.815,3,9,.02,0,0,0,0,8,.75,.7,4,9,.02,.03,.943,100,0,1");
  EXPECT_EQ(Tables().ResourceBudgetPrice[500], 0.943);
  for (long c : {500, 501, 502}) EXPECT_EQ(Tables().ResourceInUse[c], c);
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
}

// Grid: 0.8 with no losses → 0.8. Generator: D = 480, E = 0, N = 100, δ = 8, K1 = 0.75, K2 = 0.8,
// α, β, C and cooling water 0 → 480 / 100 / 8 / 0.75 / 0.8 = 1. Shares 50 / 50 → 0.9.
// The simplified formulas from 0.9: water ((0.9 × 0.7 + 0.04) × 1.15 + 0.02) = 0.7905 → 0.791,
// air ((0.9 × 0.13 + 0.02) × 1.15 + 0.002) = 0.15955 → 0.16.
TEST_F(UtilityPriceTest, ElectricityFromTheGridAndAGenerator) {
  Utilities([](hyd::frmfsd& w) {
    grid::Grid& g = w.VSFlexGrid1;
    TypeAll(g, {{2, "0.8"}, {3, "0"}, {4, "0"}, {5, "0"}, {7, "480"}, {9, "100"}, {12, "0.8"}, {13, "0"},
                {14, "0"}, {15, "0"}, {16, "0"}});
    EXPECT_EQ(g.TextMatrix(1, kValue), "0.8");
    EXPECT_EQ(g.TextMatrix(6, kValue), "1");
    EXPECT_EQ(g.TextMatrix(17, kValue), "0.8");  // the grid's share is still 100
    Type(g, 1, kShare, "50");
    EXPECT_EQ(g.TextMatrix(6, kShare), "50");
    EXPECT_EQ(g.TextMatrix(17, kValue), "0.9");
    Type(g, 6, kShare, "30");
    EXPECT_EQ(g.TextMatrix(1, kShare), "70");
    Type(g, 1, kShare, "50");
    w.Command1.UserClick();
  });
  EXPECT_EQ(Inputs(1), ".8,.8,0,0,0,1,480,0,100,8,.75,.8,0,0,0,0,.9,50,50,1");
  EXPECT_EQ(Inputs(2), "0,0");
  EXPECT_EQ(Tables().ResourceBudgetPrice[500], 0.9);
  EXPECT_EQ(Tables().ResourceBudgetPrice[502], 0.791);
  EXPECT_EQ(Tables().ResourceBudgetPrice[501], 0.16);
  EXPECT_TRUE(Inputs(4).ends_with(",100,0,0,0")) << Inputs(4);
}

// Generator 1728 (jxtb.dpp "1728,620,2,2.4,91,260"): 620 + 2.4 × 85 + 260 × 7.1 = 2670 a shift;
// its name "200kW 柴油发电机" gives N = 200. With the default table:
// 2670 / 200 / 8 / 0.75 / 0.70 / (1 - 4%) / (1 - 9%) + 0.02 + 0.03 = 3.68848 → 3.688.
TEST_F(UtilityPriceTest, GeneratorChosenFromTheListAndShownAgain) {
  Utilities([](hyd::frmfsd& w) {
    grid::Grid& g = w.VSFlexGrid1;
    g.UserClick(7, kRemark);
    EXPECT_NE(g.ComboList().find("|1728, 200kW 柴油发电机|1729, 120kW 柴油发电机"), std::string::npos);
    EXPECT_EQ(g.ComboList().rfind("|0, 不计本机械费用", 0), 0u);
    Type(g, 7, kRemark, "1728, 200kW 柴油发电机");
    EXPECT_EQ(g.TextMatrix(7, kValue), "2670");
    EXPECT_EQ(g.TextMatrix(9, kValue), "200");
    EXPECT_EQ(g.TextMatrix(6, kValue), "3.688");
    w.Command1.UserClick();
  });
  EXPECT_EQ(Inputs(2), "1728,0");
  Utilities([](hyd::frmfsd& w) {
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(7, kRemark), "1728, 200kW 柴油发电机");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(7, kValue), "2670");
    w.UserKey(ui::kKeyEscape);
  });
}

// Moving to the water tab hands the default electricity price 0.943 to code 500, which the pumps
// then draw on: 1763 costs 25 + 1.2 × 85 + 140 × 0.943 = 259.02 and 1764 60 + 102 + 350 × 0.943
// = 492.05, 751.07 a shift. 751.07 / (1 - 12.5%) / 50 / 4.2 + 0.02 = 4.10724 → 4.107 at one
// water point, which is the price of water point 1 (its share 100, no price typed for it). Two
// points, 4.107 at 60 % and 2.5 (typed) at 40 %: 2.4642 + 1 = 3.4642 → 3.464. Without pump 2:
// 259.02 / 0.875 / 50 / 4.2 + 0.02 = 1.42963 → 1.43 at point 1, which followed the computed
// price; 0.6 × 1.43 + 0.4 × 2.5 = 1.858.
TEST_F(UtilityPriceTest, WaterFromPumpsWithPipeLosses) {
  Utilities([](hyd::frmfsd& w) {
    FullFormulas(w);
    w.SSTab1.UserSelectTab(1);
    ASSERT_EQ(w.SSTab1.Tab(), 1);
    grid::Grid& g = w.VSFlexGrid2;
    Type(g, 2, kRemark, "1763");
    Type(g, 3, kRemark, "1764");
    EXPECT_EQ(g.TextMatrix(2, kValue), "259.02");
    EXPECT_EQ(g.TextMatrix(3, kValue), "492.05");
    EXPECT_EQ(g.TextMatrix(1, kValue), "751.07");
    Type(g, 8, kValue, "50");
    EXPECT_EQ(g.TextMatrix(12, kValue), "4.107");
    EXPECT_EQ(g.TextMatrix(13, kValue), "4.107");
    EXPECT_EQ(g.TextMatrix(17, kValue), "4.107");
    Type(g, 14, kValue, "2.5");
    TypeAll(g, {{13, "60"}, {14, "40"}}, kShare);
    EXPECT_EQ(g.TextMatrix(17, kValue), "3.464");
    // No pump 2 any more: its cost leaves the total.
    Type(g, 3, kRemark, "0, 不计本机械费用");
    EXPECT_EQ(g.TextMatrix(3, kRemark), "");
    EXPECT_EQ(g.TextMatrix(1, kValue), "259.02");
    EXPECT_EQ(g.TextMatrix(13, kValue), "1.43");
    EXPECT_EQ(g.TextMatrix(14, kValue), "2.5");
    w.Command1.UserClick();
  });
  EXPECT_EQ(Tables().ResourceBudgetPrice[502], 1.858);
  EXPECT_EQ(Inputs(5), "1763,0,0,0,0");
  EXPECT_EQ(Inputs(1).substr(Inputs(1).size() - 2), ",0");  // the simplified formulas off
}

// Electricity at 0.943 (handed over on the tab change): compressors 1713 (180 + 2.4 × 85 + 520 ×
// 0.943 = 874.36) and 1714 (120 + 204 + 350 × 0.943 = 654.05), 1528.41 a shift. The first one
// fills the empty output with 9 (its name begins "9m3/min"); the second finds it filled. Emptied
// and the second chosen again, the output is 9 + 6 = 15:
// 1528.41 / (1 - 12.5%) / 15 / 4.8 / 60 + 0.0015 = 0.40580 → 0.406, the price of supply point 1
// (share 100) and so of all the points together.
TEST_F(UtilityPriceTest, CompressedAirFromTwoCompressors) {
  Utilities([](hyd::frmfsd& w) {
    FullFormulas(w);
    w.SSTab1.UserSelectTab(2);
    grid::Grid& g = w.VSFlexGrid3;
    Type(g, 2, kRemark, "1713");
    Type(g, 3, kRemark, "1714");
    EXPECT_EQ(g.TextMatrix(1, kValue), "1528.41");
    EXPECT_EQ(g.TextMatrix(8, kValue), "9");
    Type(g, 8, kValue, "0");
    Type(g, 3, kRemark, "1714");
    EXPECT_EQ(g.TextMatrix(8, kValue), "15");
    EXPECT_EQ(g.TextMatrix(12, kValue), "0.406");
    EXPECT_EQ(g.TextMatrix(13, kValue), "0.406");
    EXPECT_EQ(g.TextMatrix(17, kValue), "0.406");
    w.Command1.UserClick();
  });
  EXPECT_EQ(Tables().ResourceBudgetPrice[501], 0.406);
  EXPECT_EQ(Inputs(8), "1713,1714,0,0,0");
}

// The price computed for one supply point is the price of each point with a share whose price was
// not typed, and follows the machines; a typed price stays. Compressor 1713 alone (874.36, output
// 9): 874.36 / 0.875 / 9 / 4.8 / 60 + 0.0015 = 0.38702 → 0.387. Point 2 typed 0.5 at 30 %, point 3
// given 20 % and no price, point 1 set to 50 %: 0.387 × 0.5 + 0.5 × 0.3 + 0.387 × 0.2 = 0.4209
// → 0.421. With 1714 as well (0.406, above), points 1 and 3 follow: 0.203 + 0.15 + 0.0812 =
// 0.4342 → 0.434. No compressor: nothing to price, the points that followed are empty again and
// only the typed 0.5 × 30 % = 0.15 is left.
TEST_F(UtilityPriceTest, AComputedPointPriceIsThePriceOfEveryPointNotTyped) {
  Utilities([](hyd::frmfsd& w) {
    FullFormulas(w);
    w.SSTab1.UserSelectTab(2);
    grid::Grid& g = w.VSFlexGrid3;
    Type(g, 2, kRemark, "1713");
    EXPECT_EQ(g.TextMatrix(12, kValue), "0.387");
    EXPECT_EQ(g.TextMatrix(13, kValue), "0.387");
    EXPECT_EQ(g.TextMatrix(14, kValue), "");  // no share: not a point in use
    EXPECT_EQ(g.TextMatrix(17, kValue), "0.387");
    Type(g, 14, kValue, "0.5");
    TypeAll(g, {{13, "50"}, {14, "30"}, {15, "20"}}, kShare);
    EXPECT_EQ(g.TextMatrix(15, kValue), "0.387");
    EXPECT_EQ(g.TextMatrix(17, kValue), "0.421");
    Type(g, 8, kValue, "0");
    Type(g, 3, kRemark, "1714");
    EXPECT_EQ(g.TextMatrix(12, kValue), "0.406");
    for (int r : {13, 15}) EXPECT_EQ(g.TextMatrix(r, kValue), "0.406") << r;
    EXPECT_EQ(g.TextMatrix(14, kValue), "0.5");
    EXPECT_EQ(g.TextMatrix(17, kValue), "0.434");
    Type(g, 2, kRemark, "0, 不计本机械费用");
    Type(g, 3, kRemark, "0, 不计本机械费用");
    EXPECT_EQ(g.TextMatrix(12, kValue), "0");
    for (int r : {13, 15}) EXPECT_EQ(g.TextMatrix(r, kValue), "") << r;
    EXPECT_EQ(g.TextMatrix(17, kValue), "0.15");
    w.Command2.UserClick();
  });
}

// The machine lists offer the machines the resource tables name: the codes that follow the
// ranges (1778 to 1781 for pumps and compressors, 2023 and 2024 for generators) have no name in
// the shipped tables and are left out; a named one among them is offered.
TEST_F(UtilityPriceTest, MachineListsOfferNamedMachinesOnly) {
  Tables().ResourceName[1779] = "3m3/min 柴油空压机";
  Utilities([](hyd::frmfsd& w) {
    FullFormulas(w);
    const auto listOf = [](grid::Grid& g, int r) {
      g.UserClick(r, kRemark);
      return g.ComboList();
    };
    const std::string generators = listOf(w.VSFlexGrid1, 7), pumps = listOf(w.VSFlexGrid1, 8);
    EXPECT_EQ(generators, "|0, 不计本机械费用|1728, 200kW 柴油发电机|1729, 120kW 柴油发电机");
    EXPECT_EQ(pumps, "|0, 不计本机械费用|1763, 22kW 离心水泵 单级|1764, 55kW 离心水泵 多级|1779, 3m3/min 柴油空压机");
    w.SSTab1.UserSelectTab(2);
    EXPECT_EQ(listOf(w.VSFlexGrid3, 2),
              "|0, 不计本机械费用|1713, 9m3/min 电动空压机|1714, 6m3/min 电动空压机|1779, 3m3/min 柴油空压机");
    EXPECT_EQ(listOf(w.VSFlexGrid3, 5), pumps);
    w.Command2.UserClick();
  });
}

// The simplified formulas from the electricity price E: water (E × 0.7 + 0.04) × 1.15 + 0.02 and
// air (E × 0.13 + 0.02) × 1.15 + 0.002, each to three places. E = 0.8: 0.71 and 0.1446 → 0.145;
// no electricity price at all: 0.066 and 0.025.
TEST_F(UtilityPriceTest, SimplifiedWaterAndAirPrices) {
  const struct {
    const char* tariff;
    double water, air;
  } cases[] = {{"0.8", 0.71, 0.145}, {"0", 0.066, 0.025}};
  for (const auto& c : cases) {
    Tables().ResourceBudgetPrice[500] = 0;
    Utilities([&c](hyd::frmfsd& w) {
      TypeAll(w.VSFlexGrid1, {{2, c.tariff}, {3, "0"}, {4, "0"}, {5, "0"}});
      w.Command1.UserClick();
      EXPECT_EQ(w.VSFlexGrid2.TextMatrix(13, kShare), "100");
    });
    EXPECT_EQ(Tables().ResourceBudgetPrice[502], c.water) << c.tariff;
    EXPECT_EQ(Tables().ResourceBudgetPrice[501], c.air) << c.tariff;
  }
}

// A pump that draws on a resource not in use yet (the electricity of 1763, taken out of use here)
// sends the user to 用到项 and closes through 确定.
TEST_F(UtilityPriceTest, MachineWithAResourceNotInUseClosesTheWindow) {
  Tables().ResourceInUse[500] = 0;
  host.AnswerMsgBox(ui::kAnswerOk);
  bool open = true;
  Utilities([&open](hyd::frmfsd& w) {
    FullFormulas(w);
    w.SSTab1.UserSelectTab(1);
    Type(w.VSFlexGrid2, 2, kRemark, "1763");
    open = w.IsLoaded();
  });
  EXPECT_FALSE(open);
  ASSERT_EQ(host.Prompts().size(), 1u);
  EXPECT_EQ(host.Prompts()[0].title, "问题提示");
  EXPECT_EQ(Tables().ResourceInUse[500], 500);
  EXPECT_EQ(Inputs(5), "1763,0,0,0,0");
}

// 取消 writes nothing; the electricity price handed to code 500 on moving to the water tab stays.
TEST_F(UtilityPriceTest, CancelKeepsOnlyTheHandedOverElectricityPrice) {
  Utilities([](hyd::frmfsd& w) {
    FullFormulas(w);
    w.SSTab1.UserSelectTab(1);
    w.SSTab1.UserSelectTab(0);
    w.Command2.UserClick();
  });
  EXPECT_EQ(Tables().ResourceBudgetPrice[500], 0.943);
  EXPECT_EQ(Inputs(1), "");
  EXPECT_EQ(Tables().ResourceInUse[502], 0);
}

// Through the price window's 风水电价: the new price stands in its resource table.
TEST_F(UtilityPriceTest, PricesReachThePriceWindow) {
  Tables().ResourceInUse[502] = 502;
  WithPriceWindow([this](hyd::frmysdj& w) {
    host.OnModal<hyd::frmfsd>("frmfsd", [](hyd::frmfsd& u) { u.Command1.UserClick(); });
    w.Command16.UserClick();
    const int r = RowOfCode(w.VSFlexGrid1, hyd::pricing::g1::Code, 502);
    ASSERT_GT(r, 0);
    // The simplified water price from 0.943: (0.943 × 0.7 + 0.04) × 1.15 + 0.02 = 0.82511 → 0.825.
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(r, hyd::pricing::g1::Budget), "0.825");
    w.Unload();
  });
}

}  // namespace
