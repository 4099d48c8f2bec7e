// The row costing on one worksheet row: composition walk, prices and differences, scaling, the
// fee switches, the built-in and the custom fee chains, the stage coefficient, price overrides.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "calc/CalcCells.h"
#include "calc/RowCostMemo.h"
#include "calc/RowCosting.h"
#include "platform/vb/Random.h"
#include "shared/Evaluator.h"
#include "shared/TextRecordBuffer.h"
#include "shared/WorksheetColumns.h"
#include "shared/records/ProjectCostTotals.h"
#include "shared/records/ProjectState.h"

namespace {

namespace col = hyd::worksheet_columns;
using hyd::calc::RowCostOutcome;

class RowCostingTest : public ::testing::Test {
 protected:
  RowCostingTest() {
    sheet.SetCols(31);
    sheet.SetRows(3);
    sheet.SetFixedRows(1);
    fees.ProfitRate = 0;
    fees.TaxRate = 0;
  }

  // A quota row: number 10001, the given composition (library form), quota quantity 100 and
  // quantity 100 unless the cells say otherwise.
  void QuotaRow(const std::string& composition, std::map<int, std::string> cells = {}) {
    std::map<int, std::string> all{{col::Name, "测试定额"}, {col::QuotaNumber, "10001"}, {col::Quantity, "100"},
                                   {col::QuotaQuantity, "100"}, {col::QuotaComposition, composition}};
    for (auto& [c, t] : cells) all[c] = t;
    for (auto& [c, t] : all) sheet.SetTextMatrix(1, c, t);
  }

  RowCostOutcome Cost(int row = 1, const hyd::calc::CompiledFeeFormulas* compiled = nullptr,
                      hyd::calc::ParsedCompositions* compositions = nullptr) {
    hyd::calc::RowCostingInputs in{sheet, res, fees, properties, factors, custom ? &services : nullptr,
                                   [this](std::string_view p) { messages.emplace_back(p); }};
    in.compiledFormulas = compiled;
    in.compositions = compositions;
    return hyd::calc::CostWorksheetRow(in, row);
  }

  grid::Grid sheet{"VSFlexGrid1"};
  hyd::ResourceTables res;
  hyd::FeeRateSet fees;
  hyd::ProjectProperties properties;
  hyd::PriceAdjustment factors;
  std::vector<std::string> messages;

  // For the custom formulas.
  bool custom = false;
  std::string resultText;
  vb::RandomSequence random;
  hyd::Evaluator evaluator{resultText, {}, random};
  hyd::TextRecordBuffer records;
  hyd::ProjectState state;
  hyd::ProjectCostTotals totals;
  hyd::calc::CustomFormulaServices services{evaluator, resultText, records, state, totals, 2};
};

TEST_F(RowCostingTest, MaterialPricesAndDifferences) {
  struct Case {
    double limit, budget, over, extra;
    double cost, difference;
    int lines;
  };
  // Consumption 3 per 100 units, quantity 100: the row uses 3 units of material 30.
  const Case cases[] = {
      {10, 12, 2, 0, 30, 6, 1},   // the limit price, the stored over-limit difference
      {0, 12, 2, 0, 36, 6, 1},    // no limit: the budget price, the difference still from the store
      {10, 12, 0, 1.5, 30, 4.5, 1},  // the extra difference alone
      {0, 12, 0, 0, 36, 0, 0},
  };
  for (const Case& c : cases) {
    res.ResourceLimitPrice[30] = c.limit;
    res.ResourceBudgetPrice[30] = c.budget;
    res.OverLimitDifference[30] = c.over;
    res.ExtraPriceDifference[30] = c.extra;
    QuotaRow("10001,30,3");
    const RowCostOutcome out = Cost();
    EXPECT_TRUE(out.priced);
    EXPECT_DOUBLE_EQ(out.cost.RowMaterialCost, c.cost) << c.limit;
    EXPECT_DOUBLE_EQ(out.cost.RowPriceDifference, c.difference) << c.limit;
    EXPECT_EQ(out.cost.PriceDifferenceLineCount, c.lines) << c.limit;
  }
}

TEST_F(RowCostingTest, MachineAboveItsLimitAddsTheExcessWithoutALine) {
  res.ResourceLimitPrice[1001] = 100;
  res.ResourceBudgetPrice[1001] = 120;
  res.OverLimitDifference[1001] = 5;
  QuotaRow("10001,1001,1");
  const RowCostOutcome out = Cost();
  EXPECT_DOUBLE_EQ(out.cost.RowMachineCost, 100);
  EXPECT_DOUBLE_EQ(out.cost.RowPriceDifference, 25);
  EXPECT_EQ(out.cost.PriceDifferenceLineCount, 1);
}

TEST_F(RowCostingTest, TransportCodesCountAsMachineButScaleDifferencesByMaterial) {
  res.ResourceBudgetPrice[505] = 10;
  res.OverLimitDifference[505] = 1;
  factors.MaterialFactor = 2;
  factors.MachineFactor = 3;
  QuotaRow("10001,505,100");
  const RowCostOutcome out = Cost();
  EXPECT_DOUBLE_EQ(out.cost.RowMaterialCost, 0);
  EXPECT_DOUBLE_EQ(out.cost.RowMachineCost, 100 * 10 * 3);  // 100 units × 10 × machine factor
  EXPECT_DOUBLE_EQ(out.cost.RowPriceDifference, 100 * 1 * 2);
}

TEST_F(RowCostingTest, LabourFactorsByCode) {
  for (long c = 1; c <= 4; ++c) res.ResourceBudgetPrice[c] = 26;
  properties.BuildingLabourFactor = 0.85;
  properties.InstallLabourFactorText = "0.9 安装";
  struct Case {
    const char* composition;
    double labour;
  };
  const Case cases[] = {{"10001,1,2", 44.2}, {"10001,3,2", 46.8}, {"10001,2,2", 52}, {"10001,4,2", 52}};
  for (const Case& c : cases) {
    QuotaRow(c.composition);
    EXPECT_NEAR(Cost().cost.RowLabourCost, c.labour, 1e-9) << c.composition;
  }
}

TEST_F(RowCostingTest, QuotaQuantityScalesAndZeroIsTakenAsHundredWithAMessage) {
  res.ResourceBudgetPrice[30] = 1;
  QuotaRow("10001,30,10", {{col::QuotaQuantity, "10"}, {col::Quantity, "25"}});
  EXPECT_DOUBLE_EQ(Cost().cost.RowMaterialCost, 25);  // 2.5 times the composition
  EXPECT_TRUE(messages.empty());

  QuotaRow("10001,30,10", {{col::QuotaQuantity, ""}, {col::Quantity, "100"}});
  EXPECT_DOUBLE_EQ(Cost().cost.RowMaterialCost, 10);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "定额为 测试定额 10001 的单位为零，现按100计算。\r\n \r\n请删除该定额号，然后再添加试试。（第 1 行）");
}

TEST_F(RowCostingTest, ZeroQuantityCostsABillionthOfAUnit) {
  res.ResourceBudgetPrice[30] = 50;
  QuotaRow("10001,30,100", {{col::Quantity, "0"}});
  const RowCostOutcome out = Cost();
  ASSERT_TRUE(out.zeroQuantityInstallTotal.has_value());
  EXPECT_DOUBLE_EQ(*out.zeroQuantityInstallTotal, out.cost.RowInstallTotal);
  EXPECT_NEAR(out.cost.RowInstallTotal / 0.000000001, 50, 1e-6);  // one unit
}

TEST_F(RowCostingTest, FeeSwitches) {
  properties.StageCoefficient = 1.05;
  fees.NewFeeRate = 1;
  fees.ProfitRate = 7;
  fees.TaxRate = 3.41;
  struct Case {
    const char* switches;
    std::vector<double> rates;  // R[1] … R[7]
  };
  const Case cases[] = {
      {"", {5, 3, 8, 1, 7, 3.41, 1.05}},
      {"222", {0, 0, 0, 0, 0, 0, 1.05}},
      {"222,1,1,1,1,1,1,0", {5, 3, 8, 1, 7, 3.41, 1}},
      {"222,0,1,1,1,1,1", {0, 3, 8, 1, 7, 3.41, 1.05}},
      {"222,1,1,1,1,1,1,0,,,,,x", {5, 3, 8, 1, 7, 3.41, 1.05}},  // a 13th field keeps the stage
      {"221,0,0", {5, 3, 8, 1, 7, 3.41, 1.05}},
  };
  for (const Case& c : cases) {
    QuotaRow("10001,30,1", {{col::MeasuresRate, "5"}, {col::SiteFundsRate, "3"}, {col::IndirectRate, "8"},
                            {col::FeeSwitches, c.switches}});
    const RowCostOutcome out = Cost();
    for (int i = 1; i <= 7; ++i) EXPECT_DOUBLE_EQ(out.rates[i], c.rates[i - 1]) << c.switches << " R" << i;
  }
}

// One row through the whole built-in chain, worked by hand:
//   labour 1: 10 × 20 = 200 × 0.85 building factor = 170; material 30: 5 × 40 = 200, over-limit 2 ×
//   5 = 10; machine 1001: 2 × 15 = 30. Quota quantity 100, quantity 100: B = 200 + 170 + 30 = 400.
//   measures 5 % = 20, site 3 % = 12, direct cost 432, indirect 8 % = 34.56, new fee 1 % of 466.56 =
//   4.6656, profit 7 % = 32.6592, tax 3.41 % of (34.56 + 432 + 32.6592 + 10) = 17.3641... ; total =
//   34.56 + 432 + 4.6656 + 32.6592 + tax + 10.
TEST_F(RowCostingTest, BuiltInChain) {
  res.ResourceBudgetPrice[1] = 20;
  res.ResourceBudgetPrice[30] = 40;
  res.OverLimitDifference[30] = 2;
  res.ResourceBudgetPrice[1001] = 15;
  properties.BuildingLabourFactor = 0.85;
  fees.NewFeeRate = 1;
  fees.ProfitRate = 7;
  fees.TaxRate = 3.41;
  QuotaRow("10001,1,10,30,5,1001,2", {{col::FeeClass, "1"}, {col::MeasuresRate, "5"}, {col::SiteFundsRate, "3"},
                                      {col::IndirectRate, "8"}});
  const RowCostOutcome out = Cost();
  const hyd::RowCostResult& r = out.cost;
  EXPECT_DOUBLE_EQ(r.RowQuotaBasePrice, 400);
  EXPECT_DOUBLE_EQ(r.RowDirectWorksCost, 400);
  EXPECT_DOUBLE_EQ(r.RowMeasuresFee, 20);
  EXPECT_DOUBLE_EQ(r.RowSiteFee, 12);
  EXPECT_DOUBLE_EQ(r.RowDirectCost, 432);
  EXPECT_DOUBLE_EQ(r.RowQuotaDirectCost, 432);
  EXPECT_DOUBLE_EQ(r.RowIndirectFee, 34.56);
  EXPECT_DOUBLE_EQ(r.RowNewFee, 4.6656);
  EXPECT_DOUBLE_EQ(r.RowProfit, 32.6592);
  const double tax = (34.56 + 432 + 32.6592 + 10) * 3.41 / 100;  // the new fee is not in the tax base
  EXPECT_DOUBLE_EQ(r.RowTax, tax);
  EXPECT_DOUBLE_EQ(r.RowInstallTotal, 34.56 + 432 + 4.6656 + 32.6592 + tax + 10);
  EXPECT_DOUBLE_EQ(r.RowQuotaInstallTotal, r.RowInstallTotal);

  // Labour-based class 9: the indirect fee on labour alone.
  sheet.SetTextMatrix(1, col::FeeClass, "9");
  EXPECT_DOUBLE_EQ(Cost().cost.RowIndirectFee, 170 * 8.0 / 100);
  // Class 0 without charging unclassed quotas: no new fee, profit or tax; measures still charged.
  sheet.SetTextMatrix(1, col::FeeClass, "0");
  fees.ChargeUnclassedQuotas = 0;
  const RowCostOutcome unclassed = Cost();
  EXPECT_DOUBLE_EQ(unclassed.cost.RowNewFee + unclassed.cost.RowProfit + unclassed.cost.RowTax, 0);
  EXPECT_DOUBLE_EQ(unclassed.cost.RowMeasuresFee, 20);
  fees.ChargeUnclassedQuotas = 1;
  EXPECT_DOUBLE_EQ(Cost().cost.RowProfit, 32.6592);

  // The stage coefficient multiplies the two totals and nothing else.
  sheet.SetTextMatrix(1, col::FeeClass, "1");
  properties.StageCoefficient = 1.05;
  const RowCostOutcome staged = Cost();
  EXPECT_DOUBLE_EQ(staged.cost.RowInstallTotal, r.RowInstallTotal * 1.05);
  EXPECT_DOUBLE_EQ(staged.cost.RowDirectCost, 432);
}

TEST_F(RowCostingTest, AdjustedFormReadsPairsFromTheFirstField) {
  res.ResourceBudgetPrice[1] = 10;
  res.ResourceBudgetPrice[1001] = 100;
  properties.BuildingLabourFactor = 1;
  QuotaRow("1,5,1001,0.5,-1", {{col::RowKind, "2"}});
  const RowCostOutcome out = Cost();
  EXPECT_DOUBLE_EQ(out.cost.RowLabourCost, 5 * 10);
  EXPECT_DOUBLE_EQ(out.cost.RowMachineCost, 0.5 * 100);
}

TEST_F(RowCostingTest, PlaceholdersOnlyWithAConsumption) {
  struct Case {
    const char* composition;
    int code;                       // unreplacedMixCode: 269 and 274 only
    std::vector<int> placeholders;  // every placeholder 269 to 277 the row is priced without
  };
  const Case cases[] = {{"10001,269,0", 0, {}},
                        {"10001,269,1", 269, {269}},
                        {"10001,269,1,274,2,269,3", 269, {269, 274}},  // the last one met
                        {"10001,270,1,277,1", 0, {270, 277}}};
  for (const Case& c : cases) {
    QuotaRow(c.composition);
    const RowCostOutcome out = Cost();
    EXPECT_EQ(out.unreplacedMixCode, c.code) << c.composition;
    EXPECT_EQ(out.unpriced.placeholders, c.placeholders) << c.composition;
    EXPECT_TRUE(out.unpriced.zeroPriced.empty()) << c.composition;  // a placeholder is not also a missing price
  }
}

// What a row is priced without besides its placeholders: the resources it uses at a budget price
// of 0 (as the row sees it, its own overrides included), or no resource at all.
TEST_F(RowCostingTest, ResourcesPricedAtZeroAndRowsWithoutResources) {
  res.ResourceBudgetPrice[1] = 85;
  res.ResourceBudgetPrice[1001] = 100;
  res.ResourceLimitPrice[502] = 0.65;  // a limit price is no price
  struct Case {
    const char* composition;
    std::map<int, std::string> cells;
    std::vector<int> zeroPriced;
    bool noResources;
  };
  const Case cases[] = {
      {"10001,1,2,502,3,1001,1,1005,0,4001,2,502,1", {}, {502, 4001}, false},
      {"10001,1,2,502,3", {{col::PriceOverrides, "502,0.7"}}, {}, false},
      {"10001,3000,5,1,0", {}, {}, true},  // 3000 is no resource the costing prices
      {"10001", {}, {}, true},
      {"", {}, {}, true},
      {"-1", {{col::RowKind, "2"}}, {}, true},
  };
  for (const Case& c : cases) {
    QuotaRow(c.composition, c.cells);
    const RowCostOutcome out = Cost();
    EXPECT_EQ(out.unpriced.zeroPriced, c.zeroPriced) << c.composition;
    EXPECT_EQ(out.unpriced.noResources, c.noResources) << c.composition;
    sheet.SetTextMatrix(1, col::PriceOverrides, "");
    sheet.SetTextMatrix(1, col::RowKind, "");
  }
}

TEST_F(RowCostingTest, PriceOverridesApplyToTheRowOnly) {
  res.ResourceBudgetPrice[1001] = 200;
  QuotaRow("10001,1001,1", {{col::PriceOverrides, "1001,300"}});
  EXPECT_DOUBLE_EQ(Cost().cost.RowMachineCost, 300);
  EXPECT_DOUBLE_EQ(res.ResourceBudgetPrice[1001], 200);
  // The last override of a code listed twice counts; the limit price still caps it.
  sheet.SetTextMatrix(1, col::PriceOverrides, "1001,300,1001,400");
  EXPECT_DOUBLE_EQ(Cost().cost.RowMachineCost, 400);
  res.ResourceLimitPrice[1001] = 250;
  const RowCostOutcome capped = Cost();
  EXPECT_DOUBLE_EQ(capped.cost.RowMachineCost, 250);
  EXPECT_DOUBLE_EQ(capped.cost.RowPriceDifference, 150);
}

TEST_F(RowCostingTest, FailuresShowTheRowAndLeaveNoPriceBehind) {
  res.ResourceBudgetPrice[1001] = 200;
  struct Case {
    const char* composition;
    const char* overrides;
  };
  const Case cases[] = {
      {"10001,7000,1", ""},        // a code beyond the resource tables
      {"10001,1001,1", "7000,5"},  // an override of a code beyond them
      {"10001,1001,1", "-3,5"},
  };
  for (const Case& c : cases) {
    messages.clear();
    QuotaRow(c.composition, {{col::PriceOverrides, c.overrides}});
    const RowCostOutcome out = Cost();
    EXPECT_FALSE(out.priced) << c.composition << " " << c.overrides;
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "在计算以下定额号时出错\r\n \r\n测试定额    10001    第 1 行");
    EXPECT_DOUBLE_EQ(res.ResourceBudgetPrice[1001], 200);
  }
  messages.clear();
  EXPECT_FALSE(Cost(5).priced);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "在计算时出错，请您点击单价后再试试。");
}

// A run reads each composition once; the row costs, lacks and fails exactly as when it reads the
// row's own text, and a composition changed during the run is read anew.
TEST_F(RowCostingTest, CompositionsReadOnceForTheRunCostAsTheRowsOwn) {
  res.ResourceBudgetPrice[1] = 85;
  res.ResourceBudgetPrice[501] = 3.5;
  res.ResourceBudgetPrice[1001] = 200;
  res.ResourceLimitPrice[1001] = 150;
  res.OverLimitDifference[501] = 0.25;
  properties.BuildingLabourFactor = 1.1;
  hyd::calc::ParsedCompositions run;
  struct Case {
    const char* composition;
    const char* kind;
  };
  const Case cases[] = {{"10001,1,2,501,3,1001,0.5,-1", ""}, {"10001,1,2,501,3,1001,0.5", ""},
                        {"1,2,501,3,-1,1001,4", "2"},         {"10001,269,1,274,2", ""},
                        {"", ""},                             {",,,,1,2", ""},
                        {"10001,7000,1", ""},                 {"10001,1,2,501,3,1001,0.5,-1", "2"}};
  for (const Case& c : cases) {
    QuotaRow(c.composition, {{col::RowKind, c.kind}});
    messages.clear();
    const RowCostOutcome own = Cost();
    const std::vector<std::string> ownMessages = messages;
    messages.clear();
    const RowCostOutcome shared = Cost(1, nullptr, &run);
    EXPECT_EQ(shared.priced, own.priced) << c.composition;
    EXPECT_EQ(shared.cost.RowInstallTotal, own.cost.RowInstallTotal) << c.composition;
    EXPECT_EQ(shared.cost.RowLabourCost, own.cost.RowLabourCost) << c.composition;
    EXPECT_EQ(shared.cost.RowMaterialCost, own.cost.RowMaterialCost) << c.composition;
    EXPECT_EQ(shared.cost.RowMachineCost, own.cost.RowMachineCost) << c.composition;
    EXPECT_EQ(shared.cost.RowPriceDifference, own.cost.RowPriceDifference) << c.composition;
    EXPECT_EQ(shared.cost.PriceDifferenceLineCount, own.cost.PriceDifferenceLineCount) << c.composition;
    EXPECT_EQ(shared.unreplacedMixCode, own.unreplacedMixCode) << c.composition;
    EXPECT_EQ(shared.unpriced, own.unpriced) << c.composition;
    EXPECT_EQ(messages, ownMessages) << c.composition;
  }
  QuotaRow("10001,1001,1", {{col::RowKind, ""}});
  EXPECT_DOUBLE_EQ(Cost(1, nullptr, &run).cost.RowMachineCost, 150);
  sheet.SetTextMatrix(1, col::QuotaComposition, "10001,1001,2");
  EXPECT_DOUBLE_EQ(Cost(1, nullptr, &run).cost.RowMachineCost, 300);
}

// A member of the costs beyond a double fails the costing, whichever member it is and whether it
// is an infinity or a NaN; large and negative figures that a double holds do not.
TEST_F(RowCostingTest, AMemberBeyondADoubleFailsTheCosting) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    double labourPrice, materialPrice, taxRate, stage;
    bool priced;
  };
  const Case cases[] = {
      // 10 × 1E+308 of labour: the labour cost and every member built on it infinite.
      {"labour beyond a double", 1E+308, 1, 0, 1, false},
      // A labour price of infinity with no consumption: 0 × infinity, a NaN in every member.
      {"a NaN", inf, 1, 0, 1, false},
      // 10 units at 1E+300 a unit, 1E+301 before the tax: the tax at 1E+10 % and the totals with
      // it infinite, the members before them not.
      {"the tax alone", 1, 1E+300, 1E+10, 1, false},
      // The stage coefficient multiplies the two totals only: they alone are infinite.
      {"the stage coefficient", 1, 1E+300, 0, 1E+10, false},
      {"large figures a double holds", 1, 1E+300, 1, 1.5, true},
      {"negative prices", -20, -40, 5, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    res.ResourceBudgetPrice[1] = c.labourPrice;
    res.ResourceBudgetPrice[30] = c.materialPrice;
    fees.TaxRate = c.taxRate;
    properties.StageCoefficient = c.stage;
    QuotaRow(c.labourPrice == inf ? "10001,1,0,30,10" : "10001,1,10,30,10", {{col::FeeClass, "1"}});
    messages.clear();
    const RowCostOutcome out = Cost();
    EXPECT_EQ(out.priced, c.priced);
    EXPECT_EQ(messages.size(), c.priced ? 0u : 1u);
  }
}

// A kept costing is found once the pass that kept it is sealed, while its row holds the stamp it
// held then: not before the seal, nor after any text of the row was written (even one the costing
// does not read, or the same text again), nor under other section factors, nor once forgotten;
// where rows were put in above, by the row it follows. The caller that knows the cells are as
// they were (trusted) finds it in any case.
TEST_F(RowCostingTest, AKeptCostingIsFoundWhileItsRowIsAsTheSealSawIt) {
  res.ResourceBudgetPrice[30] = 10;
  struct Case {
    const char* what;
    std::function<void(hyd::calc::RowCostMemo&)> after;
    int row;  // where the kept row is asked for
    bool found;
  };
  const Case cases[] = {
      {"sealed", [](hyd::calc::RowCostMemo&) {}, 1, true},
      {"a cell of another row written", [&](hyd::calc::RowCostMemo&) { sheet.SetTextMatrix(2, col::Name, "另一行"); }, 1, true},
      {"its name written", [&](hyd::calc::RowCostMemo&) { sheet.SetTextMatrix(1, col::Name, "改名的定额"); }, 1, false},
      {"its quantity typed anew", [&](hyd::calc::RowCostMemo&) { sheet.SetTextMatrix(1, col::Quantity, "100"); }, 1, false},
      {"its quantity changed", [&](hyd::calc::RowCostMemo&) { sheet.SetTextMatrix(1, col::Quantity, "101"); }, 1, false},
      {"other section factors", [&](hyd::calc::RowCostMemo&) { factors.MaterialFactor = 1.1; }, 1, false},
      {"forgotten", [](hyd::calc::RowCostMemo& memo) { memo.Forget(1); }, 1, false},
      {"a row put in above", [&](hyd::calc::RowCostMemo&) { sheet.AddItem("", 1); }, 2, false},
      {"a row put in above, followed",
       [&](hyd::calc::RowCostMemo& memo) {
         sheet.AddItem("", 1);
         const int32_t from[] = {0, -1, 1, 2};
         memo.Follow(from);
       },
       2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sheet.SetRows(3);
    factors = {};
    QuotaRow("10001,30,10", {{col::FeeClass, "1"}, {col::MeasuresRate, "5"}});
    hyd::calc::RowCostingInputs in{sheet, res, fees, properties, factors};
    hyd::calc::RowCostMemo memo;
    memo.Begin(in);
    const RowCostOutcome out = hyd::calc::CostWorksheetRow(in, 1);
    ASSERT_TRUE(out.priced);
    const hyd::calc::RowCostMemo::Outcome* kept = memo.Keep(in, 1, {1, 1, 1}, out);
    ASSERT_NE(kept, nullptr);
    // The pass may still write the row's cells: nothing is found by the stamp before the seal.
    EXPECT_EQ(memo.Find(in, 1), nullptr);
    // What the pass writes after the costing, before the seal: a cell the costing does not read.
    sheet.SetTextMatrix(1, col::BuildInstallCost, "1234.50");
    memo.Seal(sheet.TextVersion());
    c.after(memo);
    const hyd::calc::RowCostMemo::Outcome* found = memo.Find(in, c.row);
    EXPECT_EQ(found != nullptr, c.found);
    if (found) {
      EXPECT_EQ(found->cost.RowInstallTotal, out.cost.RowInstallTotal);
    }
    if (c.row == 1 && factors.MaterialFactor == 1 && c.what != std::string("forgotten")) {
      EXPECT_EQ(memo.Find(in, 1, true), kept);
    }
  }
}

TEST_F(RowCostingTest, ZeroSectionFactorBecomesOneForGood) {
  factors.LabourFactor = 0;
  QuotaRow("10001,1,1");
  Cost();
  EXPECT_DOUBLE_EQ(factors.LabourFactor, 1.0);
}

TEST_F(RowCostingTest, CustomChain) {
  custom = true;
  fees.CustomFormulaMode = 8;
  fees.NewFeeRate = 2;
  res.ResourceBudgetPrice[30] = 10;
  QuotaRow("10001,30,10", {{col::FeeClass, "1"}, {col::MeasuresRate, "5"}, {col::SiteFundsRate, "3"}});
  // Every formula blank: only the site fee and the new fee, which follow their rates.
  RowCostOutcome out = Cost();
  EXPECT_DOUBLE_EQ(out.cost.RowMeasuresFee, 0);
  EXPECT_DOUBLE_EQ(out.cost.RowSiteFee, 3);
  EXPECT_DOUBLE_EQ(out.cost.RowNewFee, 103 * 2.0 / 100);
  EXPECT_DOUBLE_EQ(out.cost.RowInstallTotal, 0);

  // Formulas see the members computed before them; a formula error counts 0 and is reported.
  fees.CustomFormulas[3] = "[gxfy2]*[sgxfl(1)]/100";
  fees.CustomFormulas[7] = "[gxfy6]*/2";
  fees.CustomFormulas[9] = "([gxfy6]+[gxfy7])*0.1";
  fees.CustomFormulas[12] = "[gxfy6]+[gxfy7]+[gxfy8]+[gxfy9]+[gxfy10]";
  out = Cost();
  EXPECT_DOUBLE_EQ(out.cost.RowMeasuresFee, 5);
  EXPECT_DOUBLE_EQ(out.cost.RowDirectCost, 108);
  EXPECT_DOUBLE_EQ(out.cost.RowIndirectFee, 0);
  EXPECT_EQ(out.failedFormulas, std::vector<int>{7});
  EXPECT_NEAR(out.cost.RowProfit, 10.8, 1e-9);
  EXPECT_NEAR(out.cost.RowInstallTotal, 108 + 0 + 108 * 0.02 + 10.8, 1e-9);
  EXPECT_DOUBLE_EQ(out.cost.RowQuotaDirectCost, 0);
  EXPECT_DOUBLE_EQ(out.cost.RowQuotaInstallTotal, 0);
}

// Compiled formulas give what the text way gives, and leave the evaluator's result text as it
// leaves it: the last formula's, whichever way that one went (a formula that does not compile, one
// whose evaluation fails and goes the text way, one in error).
TEST_F(RowCostingTest, CompiledFormulasLeaveWhatTheTextWayLeaves) {
  struct Case {
    const char* measures;
    const char* indirect;
    const char* profit;
    const char* install;
  };
  const Case cases[] = {
      {"[gxfy2]*[sgxfl(1)]/100", "[gxfy6]*[sgxfl(3)]/100", "([gxfy6]+[gxfy7])*0.07", "[gxfy6]+[gxfy7]+[gxfy9]"},
      {"[gxfy2]*[sgxfl(1)]/100", "[gxfy6]/3", "([gxfy6]+[gxfy7])*0.07", "Int([gxfy6]*100)/100"},  // last: a function
      {"[gxfy2]*[sgxfl(1)]/100", "[gxfy6]/3", "[gxfy6]/0", "[gxfy6]/7"},                     // divided by 0
      {"[gxfy2]*[sgxfl(1)]/100", "[gxfy6]/3", "([gxfy6]+[gxfy7])*0.07", "[gxfy6]*/2"},       // last in error
      {"[gxfy2]/3", "", "", ""},
  };
  custom = true;
  fees.CustomFormulaMode = 8;
  res.ResourceBudgetPrice[30] = 10;
  QuotaRow("10001,30,10.3", {{col::FeeClass, "1"}, {col::MeasuresRate, "5"}, {col::SiteFundsRate, "3"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.install);
    fees.CustomFormulas[3] = c.measures;
    fees.CustomFormulas[7] = c.indirect;
    fees.CustomFormulas[9] = c.profit;
    fees.CustomFormulas[12] = c.install;
    resultText = "before";
    const RowCostOutcome text = Cost();
    const std::string textResult = resultText;
    const hyd::calc::CompiledFeeFormulas compiled(fees);
    resultText = "before";
    const RowCostOutcome fast = Cost(1, &compiled);
    EXPECT_EQ(resultText, textResult);
    EXPECT_EQ(fast.failedFormulas, text.failedFormulas);
    for (double hyd::RowCostResult::*member :
         {&hyd::RowCostResult::RowMeasuresFee, &hyd::RowCostResult::RowIndirectFee, &hyd::RowCostResult::RowProfit,
          &hyd::RowCostResult::RowInstallTotal, &hyd::RowCostResult::RowDirectCost})
      EXPECT_EQ(fast.cost.*member, text.cost.*member);
  }
}

}  // namespace
