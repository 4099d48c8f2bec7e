// The adjustment computation on bare grids: combination with auxiliary quotas, typed quantities,
// mix replacement, the special rules and coefficients, and the rounding and pricing that 确定
// stores. Every expected figure is worked out by hand in the comment beside it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "adjustment/AdjustmentComputation.h"
#include "support/LinesAddUp.h"

namespace {

namespace adj = hyd::adjustment;
namespace rc = adj::result_col;

class AdjustmentComputationTest : public ::testing::Test {
 protected:
  AdjustmentComputationTest() {
    result.SetCols(rc::Count);
    result.SetRows(1);
    mixes.SetCols(6);
    mixes.SetRows(2);
    for (long code : {1L, 14L, 15L, 16L, 121L, 269L, 410L, 601L, 1001L, 1790L})
      tables.ResourceName[code] = "资源" + std::to_string(code);
    tables.ResourceUnit[121] = "m3";
    tables.ResourceLimitPrice[601] = 0;
  }

  // A resource row with its quota consumption; its result as the loading leaves it.
  void Row(long code, const std::string& quota, const std::string& typed = "") {
    result.AddItem();
    const int r = result.Rows() - 1;
    result.SetTextMatrix(r, rc::Code, std::to_string(code));
    result.SetTextMatrix(r, rc::Quota, quota);
    result.SetTextMatrix(r, rc::Typed, typed);
  }
  // Labour 1 at 8 × 10, material 410 of 0.5 t (budget 12, limit 10, difference 2), machine 1001
  // at 100 × 0.1: the rows the unit-price cases price.
  void LabourMaterialMachine() {
    tables.ResourceBudgetPrice[1] = 8;
    tables.ResourceUnit[410] = "吨";
    tables.ResourceBudgetPrice[410] = 12;
    tables.ResourceLimitPrice[410] = 10;
    tables.OverLimitDifference[410] = 2;
    tables.ResourceBudgetPrice[1001] = 100;
    Row(1, "10");
    Row(410, "0.5");
    result.SetTextMatrix(2, rc::Unit, "吨");
    Row(1001, "0.1");
  }
  void Mix(long own, const std::string& amount, long chosen, const std::string& chosenAmount) {
    const int r = mixes.Rows() - 1;
    mixes.SetTextMatrix(r, adj::mix_col::QuotaCode, std::to_string(own));
    mixes.SetTextMatrix(r, adj::mix_col::QuotaAmount, amount);
    mixes.SetTextMatrix(r, adj::mix_col::Code, std::to_string(chosen));
    mixes.SetTextMatrix(r, adj::mix_col::Amount, chosenAmount);
    mixes.AddItem();
  }
  int RowOf(long code) const {
    for (int r = 1; r < result.Rows(); ++r)
      if (result.TextMatrix(r, rc::Code) == std::to_string(code)) return r;
    return -1;
  }
  std::string ResultOf(long code) const {
    const int r = RowOf(code);
    return r < 0 ? std::string("<none>") : result.TextMatrix(r, rc::Result).str();
  }
  adj::CombinationResult Combine() {
    return adj::CombineAdjustment(inputs, result, mixes, [this](double n) {
      adj::AdjustmentQuotaRecord record;
      if (auto it = library.find(n); it != library.end()) {
        record.found = true;
        record.fields = it->second;
      }
      return record;
    }, tables);
  }

  grid::Grid result;
  grid::Grid mixes;
  hyd::ResourceTables tables;
  adj::CombinationInputs inputs;
  std::map<double, std::vector<std::string>> library;
};

TEST_F(AdjustmentComputationTest, CombinesAnAuxiliaryQuotaTimesItsCoefficient) {
  Row(1, "10");
  Row(410, "(1.2)");
  // Auxiliary 10012: resource 1 with 3, 410 bracketed 2.5, and 121 which the main quota lacks.
  library[10012] = {"10012", "1", "3", "410", "(2.5)", "121", "0.33333", "-1"};
  inputs.auxiliaryNumbers = {"10012", "", ""};
  inputs.auxiliaryCoefficients = {"2", "", ""};
  const adj::CombinationResult outcome = Combine();
  ASSERT_TRUE(outcome.done);
  EXPECT_EQ(result.TextMatrix(0, rc::Aux1), "10012×2");
  // 1: 3 × 2 = 6 in 组合1, 10 + 6 = 16 as result.
  EXPECT_EQ(result.TextMatrix(RowOf(1), rc::Aux1), "6");
  EXPECT_EQ(ResultOf(1), "16");
  // 410: bracketed 2.5 × 2 shows as (5.000) and counts 0, as does the bracketed 1.2.
  EXPECT_EQ(result.TextMatrix(RowOf(410), rc::Aux1), "(5.000)");
  EXPECT_EQ(ResultOf(410), "0");
  // 121 only in the auxiliary quota: 0.33333 × 2 = 0.66666, half up to four decimals 0.6667; a
  // new row sorted between 1 and 410,
  // tinted, its 定额数量 empty.
  EXPECT_EQ(RowOf(121), 2);
  EXPECT_EQ(result.TextMatrix(2, rc::Quota), "");
  EXPECT_EQ(ResultOf(121), "0.6667");
  EXPECT_EQ(result.Cell(grid::CellBackColor, 2, 1), adj::kAddedResourceColor);
  // Pressing 综合调整 again gives the same result.
  ASSERT_TRUE(Combine().done);
  EXPECT_EQ(ResultOf(1), "16");
  EXPECT_EQ(ResultOf(121), "0.6667");
}

// An auxiliary mixing or transport quota brings that work's machines, so the main quota's own item
// for it goes (as the synthesiser takes it out) and the user is told; two items it may stand for
// are both kept and named; a typed quantity stays as typed. 40002 carries 505 and 508 at 103; 40390
// × 1.03 brings 1092 at 2.4 × 1.03 = 2.472.
TEST_F(AdjustmentComputationTest, AnAuxiliaryMixingOrTransportQuotaReplacesTheItemItStandsFor) {
  for (long code : {505L, 506L, 507L, 508L, 1092L}) tables.ResourceName[code] = "资源" + std::to_string(code);
  library[40390] = {"40390", "1", "40", "1092", "2.4", "-1"};
  library[40410] = {"40410", "1092", "1", "-1"};
  struct Case {
    const char* name;
    std::vector<std::pair<long, std::string>> rows;  // code, typed
    const char* auxiliary;
    std::map<long, std::string> results;
    std::string message;
  } cases[] = {
      {"mixing", {{505, ""}, {508, ""}}, "40390", {{505, "103"}, {508, "0"}, {1092, "2.472"}},
       "辅助定额40390已计入拌制或运输的机械，本定额中的“508 资源508”已去掉，以免重复计算。"},
      {"typed", {{505, ""}, {508, "50"}}, "40390", {{508, "50"}}, ""},
      {"two transports", {{505, ""}, {506, ""}, {508, ""}}, "40410", {{505, "103"}, {506, "103"}, {508, "103"}},
       "辅助定额40410已计入拌制或运输的机械，而本定额中仍有“505 资源505”、“506 资源506”，请在“数量调整”中将重复计算的一项改为0。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    result.SetRows(1);
    for (const auto& [code, typed] : c.rows) Row(code, "103", typed);
    inputs.auxiliaryNumbers = {c.auxiliary, "", ""};
    inputs.auxiliaryCoefficients = {"1.03", "", ""};
    const adj::CombinationResult outcome = Combine();
    ASSERT_TRUE(outcome.done);
    for (const auto& [code, expected] : c.results) EXPECT_EQ(ResultOf(code), expected) << code;
    std::string messages;
    for (const adj::AdjustmentMessage& m : outcome.messages) messages += m.text;
    EXPECT_EQ(messages, c.message);
  }
}

TEST_F(AdjustmentComputationTest, RefusesAuxiliaryNumbersItCannotCombine) {
  Row(1, "10");
  struct Case {
    std::array<std::string, 3> numbers;
    std::string message;
    int box;
  };
  const Case cases[] = {
      {{"", "1234", ""}, "不能进行定额组合，辅助定额号2应该大于10000", 1},
      {{"9999", "", "5"}, "不能进行定额组合，辅助定额号1应该大于10000", 0},
      {{"10099", "", ""}, "没有此定额号10099的编号，请检查后重新输入！", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    inputs.auxiliaryNumbers = c.numbers;
    const adj::CombinationResult outcome = Combine();
    EXPECT_FALSE(outcome.done);
    ASSERT_FALSE(outcome.messages.empty());
    EXPECT_EQ(outcome.messages.back().text, c.message);
    EXPECT_EQ(outcome.refusedAuxiliary, c.box);
    EXPECT_EQ(ResultOf(1), "");  // the result column is left alone
  }
  // 10000 and negative numbers pass the check and are not combined.
  inputs.auxiliaryNumbers = {"10000", "-3", ""};
  EXPECT_TRUE(Combine().done);
  EXPECT_EQ(ResultOf(1), "10");
}

TEST_F(AdjustmentComputationTest, TypedQuantitiesAndMixReplacement) {
  struct Case {
    const char* name;
    std::string chosenAmount;
    std::string expected601;
  };
  // Placeholder 269 at 1.03 replaced by mix 601: unchanged consumption carries the 269 result,
  // a changed one (1.05) stands as typed.
  const Case cases[] = {{"unchanged", "1.03", "1.03"}, {"changed", "1.05", "1.05"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    result.SetRows(1);
    mixes.SetRows(2);
    for (int col = 0; col < 6; ++col) mixes.SetTextMatrix(1, col, "");
    Row(1, "10", "12");
    Row(269, "1.03");
    Mix(269, "1.03", 601, c.chosenAmount);
    ASSERT_TRUE(Combine().done);
    EXPECT_EQ(ResultOf(1), "12");  // the typed quantity replaces the sum
    // Emptied by the replacement; the material coefficient (1 here) then rewrites it as 0.
    EXPECT_EQ(ResultOf(269), "0");
    EXPECT_EQ(ResultOf(601), c.expected601);
    EXPECT_EQ(RowOf(601), 3);  // added and sorted after 269
  }
}

TEST(AdjustmentRuleFactors, VentilationBySectionLength) {
  // Above 1400 m: 2.17 plus one for every begun 400 m.
  const std::pair<double, double> cases[] = {{200, 1},     {600, 1.23},  {601, 1.63},  {1400, 2.17},
                                             {1500, 3.17}, {1800, 3.17}, {1801, 4.17}};
  for (auto [length, factor] : cases) EXPECT_DOUBLE_EQ(adj::VentilationFactor(length), factor) << length;
}

TEST(AdjustmentRuleFactors, SmoothBlastingByArea) {
  struct Case {
    long code;
    double area, factor;
  };
  const Case cases[] = {{1, 50, 1.15},    {1, 100, 1.1},      {1, 101, 1.05},  {24, 0, 1.22},
                        {178, 80, 1.16},  {1075, 200, 1.13},  {85, 200, 1.1},  {2, 50, 0}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(adj::SmoothBlastingFactor(c.code, c.area), c.factor) << c.code;
}

TEST_F(AdjustmentComputationTest, EmbeddedStone) {
  struct Case {
    double percent;
    std::string labour, concrete, stone;
  };
  // Concrete mix 601 of consumption 103, labour 20, stone 121 absent:
  //   p 10: labour 20 + 4.4; concrete 103 × 0.9 = 92.7; stone 103 × 10 / 100 × 1.67 = 17.201
  //   p 7:  labour left; concrete 103 × 0.93 = 95.79; stone 103 × 0.07 × 1.67 = 12.0407
  //   p 25: labour 20 + 5.8 + 10 × 0.4 = 29.8 (the 7.8 of the table's rising line)
  const Case cases[] = {{10, "24.4", "92.7", "17.201"}, {7, "20", "95.79", "12.0407"}, {25, "29.8", "77.25", "43.0025"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    result.SetRows(1);
    Row(1, "20");
    Row(601, "103");
    for (int r = 1; r < result.Rows(); ++r) result.SetTextMatrix(r, rc::Result, result.TextMatrix(r, rc::Quota));
    mixes.SetRows(2);
    Mix(269, "103", 601, "103");
    adj::SpecialRules rules;
    rules.rubblePercent = c.percent;
    adj::ApplySpecialRules(rules, result, mixes, tables);
    EXPECT_NEAR(std::stod(ResultOf(1)), std::stod(c.labour), 1e-9);
    EXPECT_NEAR(std::stod(ResultOf(601)), std::stod(c.concrete), 1e-9);
    EXPECT_NEAR(std::stod(ResultOf(121)), std::stod(c.stone), 1e-9);
  }
}

TEST_F(AdjustmentComputationTest, RebarTideAnchorAndCoefficients) {
  auto fill = [&] {
    result.SetRows(1);
    const std::pair<long, const char*> rows[] = {{1, "10"}, {14, "0.5"}, {16, "0.6"}, {24, "2"},
                                                 {1000, "1"}, {1001, "3"}, {2500, "4"}};
    for (auto [code, amount] : rows) {
      Row(code, amount);
      result.SetTextMatrix(result.Rows() - 1, rc::Result, amount);
    }
  };
  struct Case {
    const char* name;
    adj::SpecialRules rules;
    std::map<long, std::string> expected;
  };
  adj::SpecialRules gradeI;
  gradeI.gradeI = true;
  adj::SpecialRules both = gradeI;
  both.gradeII = true;
  adj::SpecialRules tide;
  tide.tidalBore = tide.nonTidalBore = true;  // 非涌潮 decides
  adj::SpecialRules anchor;
  anchor.anchor = true;  // an emptied factor box
  adj::SpecialRules material;
  material.material = 1.1;
  const Case cases[] = {
      // 14 + 16 = 1.1 into a new row 15; the sources emptied (and read 0 after the coefficients).
      {"Ⅰ级", gradeI, {{14, "0"}, {15, "1.1"}, {16, "0"}}},
      {"both grades", both, {{14, "0.5"}, {15, "<none>"}, {16, "0.6"}}},
      // labour 10 × 1.427, machines 1001..2500 × 1.13: 3.39 and 4.52; 1000 untouched.
      {"非涌潮", tide, {{1, "14.27"}, {1000, "1"}, {1001, "3.39"}, {2500, "4.52"}}},
      {"锚杆 factor 0", anchor, {{1, "0"}, {24, "0"}, {14, "0.5"}}},
      // The material coefficient reaches 1000, not 1001.
      {"material 1.1", material, {{1000, "1.1"}, {1001, "3"}, {24, "2.2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fill();
    adj::ApplySpecialRules(c.rules, result, mixes, tables);
    for (const auto& [code, text] : c.expected) {
      if (text.empty() || text == "<none>") EXPECT_EQ(ResultOf(code), text) << code;
      else EXPECT_NEAR(std::stod(ResultOf(code)), std::stod(text), 1e-9) << code;
    }
  }
}

TEST_F(AdjustmentComputationTest, UnitPriceRoundsAndPricesTheResult) {
  LabourMaterialMachine();
  Row(3000, "1");
  result.SetTextMatrix(1, rc::Result, "10.000049");  // 4 decimals: 10
  result.SetTextMatrix(2, rc::Result, "0.5000051");  // tonnes, 5 decimals: 0.50001
  result.SetTextMatrix(3, rc::Result, "-2");         // negative: 0
  result.SetTextMatrix(4, rc::Result, "1");
  adj::UnitPriceInputs in;
  in.buildingLabourFactor = 0.85;
  in.rates = {"2", "", "8", "", "", "", ""};
  adj::UnitPriceBuildUp out;
  grid::Grid estimate, summary;
  estimate.SetCols(7);
  summary.SetCols(7);
  ASSERT_TRUE(adj::BuildUnitPrice(result, tables, in, out, &estimate, &summary));
  EXPECT_EQ(ResultOf(1), "10");
  EXPECT_EQ(ResultOf(410), "0.50001");
  EXPECT_EQ(ResultOf(1001), "0");
  // labour 10 × 8 × 0.85 = 68; material at the limit 0.50001 × 10 = 5.0001, H 0.50001 × 2;
  // A = 73.0001, B = 2 % = 1.460002, D = 74.460102, E = 8 % of D = 5.95680816,
  // J = D + E + H = 81.41693016, K = J / 100 (quantity 0), M = r2(K) = 0.81.
  EXPECT_DOUBLE_EQ(out.labour, 68);
  EXPECT_DOUBLE_EQ(out.material, 5.0001);
  EXPECT_DOUBLE_EQ(out.H, 1.00002);
  EXPECT_NEAR(out.J, 81.41693016, 1e-9);
  EXPECT_DOUBLE_EQ(out.M, 0.81);
  // The material line shows the budget price: 0.50001 × 12 = 6.00012 → 6.
  EXPECT_NE(out.feeInformation.find("  410)资源410＝6\r\n\r\n 机械费合计"), std::string::npos);
  // Code 3000 belongs to no class: listed without an amount.
  ASSERT_EQ(estimate.Rows(), 5);
  EXPECT_EQ(estimate.TextMatrix(4, 0), "3000");
  EXPECT_EQ(estimate.TextMatrix(4, 5), "");
  EXPECT_EQ(estimate.TextMatrix(1, 5), "68");
  EXPECT_EQ(summary.TextMatrix(3, 3), "2");
  EXPECT_EQ(summary.TextMatrix(12, 1), "调整后单价");
  EXPECT_EQ(summary.TextMatrix(12, 5), "0.81");
}

// Every line of the estimate sheet multiplies, as the unit estimate table prints it: the labour
// quantity carries the building factor, an over-limit material and machine show the limit price
// they are costed at, and concrete transport and mixing count with the machines.
//   labour 1: 10 × 0.85 = 8.5 at 8 → 68;
//   410: 0.50001 t at the limit 10 (budget 12) → 5.0001 → 5;
//   505 transport: 2 at 14.5 → 29, 508 mixing: 2 at 16.4 → 32.8 (machine cost, not material);
//   1001: 0.1 at its limit 90 (budget 100) → 9; machine total 29 + 32.8 + 9 = 70.8.
TEST_F(AdjustmentComputationTest, EstimateSheetLinesMultiply) {
  LabourMaterialMachine();
  tables.ResourceLimitPrice[1001] = 90;
  tables.ResourceBudgetPrice[505] = 14.5;
  tables.ResourceBudgetPrice[508] = 16.4;
  Row(505, "2");
  Row(508, "2");
  for (int r = 1; r < result.Rows(); ++r) result.SetTextMatrix(r, rc::Result, result.TextMatrix(r, rc::Quota));
  result.SetTextMatrix(2, rc::Result, "0.50001");
  adj::UnitPriceInputs in;
  in.buildingLabourFactor = 0.85;
  adj::UnitPriceBuildUp out;
  grid::Grid estimate, summary;
  estimate.SetCols(7);
  summary.SetCols(7);
  ASSERT_TRUE(adj::BuildUnitPrice(result, tables, in, out, &estimate, &summary));
  const std::vector<std::vector<std::string>> lines = {
      {"1", "8", "8.5", "68"}, {"410", "10", "0.5", "5"}, {"1001", "90", "0.1", "9"},
      {"505", "14.5", "2", "29"}, {"508", "16.4", "2", "32.8"}};
  ASSERT_EQ(estimate.Rows(), 6);
  for (int r = 1; r <= 5; ++r) {
    const auto& want = lines[static_cast<std::size_t>(r - 1)];
    EXPECT_EQ((std::vector<std::string>{estimate.TextMatrix(r, 0), estimate.TextMatrix(r, 3), estimate.TextMatrix(r, 4),
                                        estimate.TextMatrix(r, 5)}),
              want)
        << r;
  }
  EXPECT_DOUBLE_EQ(out.material, 5.0001);
  EXPECT_NEAR(out.machine, 70.8, 1e-9);
  EXPECT_EQ(summary.TextMatrix(1, 5), "5");
  EXPECT_EQ(summary.TextMatrix(2, 5), "70.8");
}

// The estimate sheet's summary with every rate set: each step of the build-up on a line of its
// own, in its order, the lines adding up to 合计 (a quota quantity's worth) and the adjusted unit
// price below. Worked by hand: labour 10 × 8 × 0.85 = 68; material 0.5 t at its limit 10 = 5, its
// difference 0.5 × 2 = 1; machine 0.1 × 100 = 10; A = 83. 措施费 2 % = 1.66; 现场经费 1 % = 0.83;
// D = 85.49; 间接费 8 % = 6.8392; 施工技术装备费 and 利润 on 92.3292: 2 % = 1.846584, 7 % = 6.463044;
// 税金 3.41 % of 92.3292 + 6.463044 + 1 = 99.792244: 3.4029155; J = 105.0417435; the stage factor
// 1.05 adds 0.05 × J = 5.2520872; 合计 J × 1.05 = 110.2938307 → 110.29; K = J / 100 (no quota
// quantity) and M = 1.05 × K = 1.1029 → 1.1.
TEST_F(AdjustmentComputationTest, SummaryLinesAddUpToTheTotal) {
  LabourMaterialMachine();
  for (int r = 1; r <= 3; ++r) result.SetTextMatrix(r, rc::Result, result.TextMatrix(r, rc::Quota));
  adj::UnitPriceInputs in;
  in.buildingLabourFactor = 0.85;
  in.rates = {"2", "1", "8", "2", "7", "3.41", "1.05"};
  adj::UnitPriceBuildUp out;
  grid::Grid estimate, summary;
  estimate.SetCols(7);
  summary.SetCols(7);
  ASSERT_TRUE(adj::BuildUnitPrice(result, tables, in, out, &estimate, &summary));
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"人工费", "68"},       {"材料费", "5"},    {"机械费", "10"},         {"措施费", "1.66"},
      {"现场经费", "0.83"},   {"间接费", "6.84"}, {"施工技术装备费", "1.85"}, {"利润", "6.46"},
      {"材料差价", "1"},      {"税金", "3.4"},    {"定额阶段系数", "5.25"},   {"合计", "110.29"},
      {"调整后单价", "1.1"},
  };
  ASSERT_EQ(summary.Rows(), static_cast<int>(expected.size()));
  for (int r = 0; r < summary.Rows(); ++r) {
    EXPECT_EQ(summary.TextMatrix(r, 1), expected[r].first) << r;
    EXPECT_EQ(summary.TextMatrix(r, 5), expected[r].second) << r;
  }
  test::ExpectLinesAddUp({summary, 1, 5, 0},
                         {{"合计", {"人工费", "材料费", "机械费", "措施费", "现场经费", "间接费", "施工技术装备费", "利润",
                                    "材料差价", "税金", "定额阶段系数"}}});
}

TEST(AdjustmentSelectionSum, AddsNumbersAndSkipsTexts) {
  grid::Grid g;
  g.SetCols(3);
  g.SetRows(3);
  g.SetRowTexts(1, {"410", "水泥", "0.25"});
  g.SetRowTexts(2, {"", "名", ".25"});
  EXPECT_EQ(adj::SelectionSumCaption(adj::SelectionSum(g, 1, 2, 2, 2)), "求和=.5");
  EXPECT_EQ(adj::SelectionSumCaption(adj::SelectionSum(g, 1, 0, 2, 2)), "求和=410.5");
}

}  // namespace
