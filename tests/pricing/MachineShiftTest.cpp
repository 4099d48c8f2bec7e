// Machine-shift prices: the capped pricing of the eight inputs on a bare machine grid, and a
// project's machine priced, edited and committed in the window.
#include <gtest/gtest.h>

#include "PriceWindowFixture.h"
#include "platform/vb/Numbers.h"
#include "pricing/MachineShiftCosts.h"

namespace {

using namespace hyd::pricing;

// A machine grid as the window lays it out, with machine 1001 in row 2.
struct MachineGrid {
  MachineGrid() {
    g.SetCols(g2::Cols);
    g.SetRows(4);
    g.SetFixedRows(2);
    g.SetTextMatrix(2, g2::Code, "1001");
    t.ResourceUnit[1001] = "台班";
  }
  grid::Grid g;
  hyd::ResourceTables t;
};

// Diesel (91), 72 kg a shift, against its limit price; the first-class cost 520 at factor 1.
// The amount is 72 × the capped price, the excess × 72 the shift's difference:
//   budget 8 over limit 7.1: 72 × 7.1 = 511.2, difference 72 × 0.9 = 64.8;
//   budget 6 below 7.1: 72 × 6 = 432, no (negative) difference;
//   no limit (0): 72 × 8 = 576; budget equal to the limit: 511.2, no difference.
// Budget price = 520 + amount (one input, no road fee).
TEST(MachineShiftPricing, OneInputAgainstItsLimit) {
  const struct {
    double budget, limit;
    const char* amount;
    const char* price;
    const char* difference;
  } cases[] = {
      {8, 7.1, "511.2", "1031.2", "64.8"},
      {6, 7.1, "432", "952", ""},
      {8, 0, "576", "1096", ""},
      {7.1, 7.1, "511.2", "1031.2", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.budget);
    MachineGrid m;
    m.t.ResourceBudgetPrice[91] = c.budget;
    m.t.ResourceLimitPrice[91] = c.limit;
    m.g.SetTextMatrix(2, g2::FixedCost, "520");
    m.g.SetTextMatrix(2, 13, "72");
    PriceMachineShifts(m.g, m.t);
    EXPECT_EQ(m.g.TextMatrix(2, 14), c.amount);
    EXPECT_EQ(m.g.TextMatrix(2, g2::Budget), c.price);
    EXPECT_EQ(m.g.TextMatrix(2, g2::Difference), c.difference);
    EXPECT_EQ(m.t.ResourceBudgetPrice[1001], vb::Val(c.price));
    EXPECT_NEAR(m.t.OverLimitDifference[1001], vb::Val(c.difference), 1e-9);
    EXPECT_EQ(m.g.TextMatrix(0, 13), "91)柴油:" + vb::CStr(c.budget));
  }
}

// Roundings of the two paths: the whole grid rounds the adjusted first-class cost to cents with
// 0.50001 (1.005 held just below 1.005 still gives 1.01), the row recompute keeps three places
// and the unrounded sum; a machine priced in 元 keeps what was typed, or 1.
TEST(MachineShiftPricing, RoundingsAndMachinesInYuan) {
  MachineGrid m;
  m.g.SetTextMatrix(2, g2::FixedCost, "1.005");
  PriceMachineShifts(m.g, m.t);
  EXPECT_EQ(m.g.TextMatrix(2, g2::FixedAdjusted), "1.01");
  m.t.FixedCostFactor = 1.05;
  m.g.SetTextMatrix(2, g2::FixedCost, "10.01");
  PriceMachineShifts(m.g, m.t);
  EXPECT_EQ(m.g.TextMatrix(2, g2::FixedAdjusted), "10.51");  // 10.5105 → 10.51
  RepriceMachineRow(m.g, 2, g2::FixedCost, m.t);
  EXPECT_EQ(m.g.TextMatrix(2, g2::FixedAdjusted), "10.511");  // three places: 10.5105 → 10.511
  EXPECT_EQ(m.g.TextMatrix(2, g2::Budget), "10.511");

  m.t.ResourceUnit[1001] = "元";
  m.g.SetTextMatrix(2, g2::Budget, "");
  PriceMachineShifts(m.g, m.t);
  EXPECT_EQ(m.g.TextMatrix(2, g2::Budget), "1");
  m.g.SetTextMatrix(2, g2::Budget, "35");
  PriceMachineShifts(m.g, m.t);
  EXPECT_EQ(m.g.TextMatrix(2, g2::Budget), "35");
  EXPECT_EQ(m.t.ResourceBudgetPrice[1001], 35);
}

class MachineWindowTest : public test::PriceWindowFixture {};

// Machine 1001 of jxtb.dpp ("1001,520,2,2.7,91,72") used by a new project, machine crews at
// 85 (their limit price), diesel at 8 over its limit 7.1:
//   labour 2.7 × 85 = 229.5; diesel 72 × 7.1 = 511.2; second class 740.7;
//   budget price 520 + 740.7 = 1260.7; difference 72 × 0.9 = 64.8.
// Diesel typed as 80 kg in the grid: 80 × 7.1 = 568, second class 797.5, price 1317.5,
// difference 72; 确定 keeps them and stores the composition as typed.
TEST_F(MachineWindowTest, ShiftPricedFromItsCompositionWithCappedDiesel) {
  NewProjectUsing({1001});
  Tables().ResourceBudgetPrice[2] = 85;
  Tables().ResourceBudgetPrice[91] = 8;
  ASSERT_EQ(Tables().ResourceLimitPrice[91], 7.1);
  WithPriceWindow([this](hyd::frmysdj& w) {
    grid::Grid& g = w.VSFlexGrid2;
    ASSERT_EQ(g.TextMatrix(2, g2::Code), "1001");
    EXPECT_EQ(g.TextMatrix(2, g2::FixedCost), "520");
    EXPECT_EQ(g.TextMatrix(2, 9), "2.7");
    EXPECT_EQ(g.TextMatrix(2, 10), "229.5");
    EXPECT_EQ(g.TextMatrix(2, 13), "72");
    EXPECT_EQ(g.TextMatrix(2, 14), "511.2");
    EXPECT_EQ(g.TextMatrix(2, g2::SecondClass), "740.7");
    EXPECT_EQ(g.TextMatrix(2, g2::Budget), "1260.7");
    EXPECT_EQ(g.TextMatrix(2, g2::Difference), "64.8");
    EXPECT_EQ(g.TextMatrix(0, 13), "91)柴油:8");
    // The inputs are listed with the labour and materials.
    EXPECT_GT(RowOfCode(w.VSFlexGrid1, g1::Code, 91), 0);

    w.SSTab1.UserSelectTab(1);
    Type(g, 2, 13, "80");
    EXPECT_EQ(g.TextMatrix(2, 14), "568");
    EXPECT_EQ(g.TextMatrix(2, g2::Budget), "1317.5");
    EXPECT_EQ(g.TextMatrix(2, g2::Difference), "72");
    EXPECT_EQ(Tables().ResourceBudgetPrice[1001], 1317.5);
    w.Command3.UserClick();
  });
  EXPECT_EQ(Tables().ResourceBudgetPrice[1001], 1317.5);
  EXPECT_NEAR(Tables().OverLimitDifference[1001], 72, 1e-9);
  EXPECT_EQ(Tables().MachineComposition[hyd::ResourceTables::MachineIndex(1001)], " 1001,520,2,2.7,91,80");
}

// Which cells of the machine grid the user may type.
TEST_F(MachineWindowTest, EditableMachineCells) {
  NewProjectUsing({1001});
  WithPriceWindow([](hyd::frmysdj& w) {
    grid::Grid& g = w.VSFlexGrid2;
    w.SSTab1.UserSelectTab(1);
    g.Select(2, g2::Difference);  // so that every case below moves the current cell
    const struct {
      int col;
      bool editable;
    } cases[] = {{1, true}, {4, true}, {5, false}, {6, true}, {7, true}, {8, false}, {9, true}, {10, false}, {23, true},
                 {25, false}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.col);
      g.Select(2, c.col);
      EXPECT_EQ(g.Editable() != grid::kEditNone, c.editable);
    }
    w.Unload();
  });
}

// A worked-out cell says how its value is changed, and typing on it opens the machine's
// composition instead of doing nothing and leaving Enter to run 确定 over it.
TEST_F(MachineWindowTest, TypingOnAWorkedOutCellOpensTheComposition) {
  NewProjectUsing({1001});
  WithPriceWindow([this](hyd::frmysdj& w) {
    grid::Grid& g = w.VSFlexGrid2;
    w.SSTab1.UserSelectTab(1);
    g.UserClick(2, g2::FixedAdjusted);
    EXPECT_NE(g.ToolTipText().find("调整值 = 一类费用定额 × 系数"), std::string::npos);
    g.UserClick(2, g2::SecondClass);
    EXPECT_NE(g.ToolTipText().find("打开机械台班组成"), std::string::npos);
    g.UserClick(2, g2::FixedCost);
    EXPECT_EQ(g.ToolTipText(), "定额数量可修改");

    g.UserClick(2, g2::FixedAdjusted);
    int opened = 0;
    host.OnModal<ui::Form>("frmphbzc", [&](ui::Form& c) {
      ++opened;
      c.Unload();
    });
    g.UserTypeText("6");
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(g.TextMatrix(2, g2::FixedCost), "520");
    w.Unload();
  });
}

}  // namespace
