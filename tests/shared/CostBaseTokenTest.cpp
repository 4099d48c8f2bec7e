#include "shared/CostBaseTokens.h"

#include <gtest/gtest.h>

#include <string>

#include "FormulaFixture.h"

namespace hyd {
namespace {

class CostBaseTokenTest : public FormulaFixture {
 protected:
  CostBaseTokenTest() {
    contextRow = AddRow("101", "  其他费用  ");
    row1 = AddRow("1");
    worksheet.SetTextMatrix(row1, WorksheetColumn::Quantity, "7.123456");
    state.FormulaContextRow = contextRow;
  }

  std::string ResolveTokens(const std::string& formula) {
    return Resolve(ResolveCostBaseTokens, formula);
  }

  static constexpr const char* kFailure = "在分解  [其他费用]  编码时出错，请检查公式后再试试。";

  int contextRow = 0, row1 = 0;
};

TEST_F(CostBaseTokenTest, EveryTokenNamesItsTotal) {
  double* const members[] = {
      &costTotals.CostBase01, &costTotals.CostBase02, &costTotals.CostBase03,
      &costTotals.CostBase04, &costTotals.CostBase05, &costTotals.CostBase06,
      &costTotals.CostBase07, &costTotals.CostBase08, nullptr,
      &costTotals.CostBase10, &costTotals.CostBase11, &costTotals.CostBase12,
      &costTotals.PartTotals[1], &costTotals.PartTotals[2], &costTotals.PartTotals[3],
      &costTotals.PartTotals[4], &costTotals.PartTotals[5], &costTotals.PartTotals[6],
      &costTotals.LandEnvironmentTotals[1], &costTotals.LandEnvironmentTotals[2],
      &costTotals.LandEnvironmentTotals[3], &costTotals.LandEnvironmentTotals[4],
      &costTotals.LandEnvironmentTotals[6],
  };
  costTotals.LandEnvironmentTotals[5] = -1;  // never read
  for (int n = 1; n <= 23; ++n) {
    if (members[n - 1]) *members[n - 1] = 1000 + n;
  }
  labourBudgetPrice = 50;
  costTotals.TotalLabourCost = 1000;
  for (int n = 1; n <= 23; ++n) {
    const std::string token = std::string("[") + (n < 10 ? "0" : "") + std::to_string(n) + "]";
    const std::string expected = n == 9 ? "20" : std::to_string(1000 + n);
    EXPECT_EQ(ResolveTokens(token + "*0.1"), expected + "*0.1") << token;
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(CostBaseTokenTest, TokenValuesAreRoundedByFeeAmountDecimals) {
  const struct {
    int decimals;
    double value;
    const char* written;
  } cases[] = {
      {2, 12345.675, "12345.68"},
      {2, 1.005, "1.01"},
      {2, 0.004, "0"},
      {2, 0.125, "0.13"},
      {0, 2.499, "3"},  // the 0.501 of no decimals
      {0, 2.4989, "2"},
      {0, -2.5, "(-2)"},
      // Each constant sits just above one half: 0.5 + 10^-(n+3).
      {1, 0.249995, "0.3"},
      {1, 0.249985, "0.2"},
      {2, 0.02499995, "0.03"},
      {2, 0.02499985, "0.02"},
      {3, 0.0024999995, "0.003"},
      {3, 0.0024999985, "0.002"},
      {4, 0.000249999995, "0.0003"},
      {4, 0.000249999985, "0.0002"},
      {5, 0.00002499999995, "0.00003"},
      {5, 0.00002499999985, "0.00002"},
      {6, 1.23456789, "1.23456789"},  // outside 0 to 5: not rounded
      {-1, 1.23456789, "1.23456789"},
  };
  for (const auto& c : cases) {
    feeAmountDecimals = c.decimals;
    costTotals.CostBase02 = c.value;
    EXPECT_EQ(ResolveTokens("[02]"), c.written) << c.decimals << " " << c.value;
  }
}

TEST_F(CostBaseTokenTest, LabourDays) {
  costTotals.CostBase02 = 5;
  costTotals.TotalLabourCost = 1000;
  labourBudgetPrice = 50;
  EXPECT_EQ(ResolveTokens("[09]*2"), "20*2");
  labourBudgetPrice = 0;  // no days, and not the value of the token before it
  EXPECT_EQ(ResolveTokens("[02]+[09]"), "5+0");
  EXPECT_TRUE(messages.empty());
}

TEST_F(CostBaseTokenTest, LengthDecidesBetweenTokenAndReference) {
  costTotals.CostBase01 = 3;
  costTotals.CostBase05 = 55;
  EXPECT_EQ(ResolveTokens("[1,6]+[1,]"), "7.123456+3");  // references are not rounded
  EXPECT_EQ(ResolveTokens("[ 5]-[5 ]"), "55-55");
  EXPECT_EQ(ResolveTokens("[]+1"), "+1");
  EXPECT_TRUE(messages.empty());
}

TEST_F(CostBaseTokenTest, MissingReferenceIsReplacedByNothing) {
  for (int16_t flag : {0, 1}) {
    state.FormulaReferenceMissing = flag;
    EXPECT_EQ(ResolveTokens("[02]+[999,6]"), "0+");
    EXPECT_EQ(state.FormulaReferenceMissing, flag);
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(CostBaseTokenTest, UnknownTokenIsReportedAndValuedEmpty) {
  costTotals.CostBase02 = 12;
  for (const char* token : {"[24]", "[ab]", "[00]", "[-1]"}) {
    messages.clear();
    EXPECT_EQ(ResolveTokens(std::string("[02]+") + token + "+1"), "12++1") << token;
    ASSERT_EQ(messages.size(), 1u) << token;
    EXPECT_EQ(messages[0].prompt, kFailure);
    EXPECT_EQ(messages[0].title, "信息提示");
  }
}

TEST_F(CostBaseTokenTest, FailureNamesTheContextRowAndKeepsTheText) {
  for (const std::string formula : {"[02]*[1,6", "[02]+[1,31]", "[2147483648,6]*[02]"}) {
    messages.clear();
    EXPECT_EQ(ResolveTokens(formula), formula);
    ASSERT_EQ(messages.size(), 1u) << formula;
    EXPECT_EQ(messages[0].prompt, kFailure);
    EXPECT_EQ(messages[0].title, "信息提示");
  }
  EXPECT_EQ(records.FieldArray[2], "[02]");  // the bracket list of the last formula

  messages.clear();
  state.FormulaContextRow = 999;  // not a worksheet row: the message names nobody
  EXPECT_EQ(ResolveTokens("[1,6"), "[1,6");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].prompt, "在分解  []  编码时出错，请检查公式后再试试。");
}

}  // namespace
}  // namespace hyd
