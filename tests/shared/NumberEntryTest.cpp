// The one rule of numeric entries: what a field takes, and the word that refuses the rest.
#include "shared/NumberEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

const std::string kNotNumber = "限价必须是数字，请重新输入。";
const std::string kTooLarge = "限价的数值太大（绝对值不能超过1000000000000），请重新输入。";
const std::string kNegative = "限价不能为负数，请重新输入。";
const std::string kComma = "限价中不能有逗号（小数点请用“.”，也不要用千位分隔），请重新输入。";
const std::string kFullWidth = "限价中有全角字符，请用半角的数字、小数点和负号重新输入。";

TEST(NumberEntry, WhatAFieldTakesAndWhatItRefuses) {
  struct Case {
    std::string typed;
    std::string any, notNegative;  // the refusal, "" when taken
  };
  const std::string nines(300, '9');
  const Case cases[] = {
      {"", "", ""},
      {" 12.5 ", "", ""},
      {".5", "", ""},
      {"-5", "", kNegative},
      {"1E+3", "", ""},
      {"1000000000000", "", ""},  // the largest taken
      {"1000000000001", kTooLarge, kTooLarge},
      {"1e308", kTooLarge, kTooLarge},
      {"-1e400", kTooLarge, kTooLarge},  // beyond any double
      {nines, kTooLarge, kTooLarge},
      {"NaN", kNotNumber, kNotNumber},
      {"inf", kNotNumber, kNotNumber},
      {"0x1F", kNotNumber, kNotNumber},
      {"😀", kNotNumber, kNotNumber},
      {"=[201,6]", kNotNumber, kNotNumber},
      {"1,000", kComma, kComma},  // a comma would cut the file's line
      {"1,5", kComma, kComma},
      {"５", kFullWidth, kFullWidth},
      {"－5", kFullWidth, kFullWidth},
      {"1．5", kFullWidth, kFullWidth},
      {std::string(40, '9'), kTooLarge, kTooLarge},
      {"12abc", kNotNumber, kNotNumber},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hyd::NumberEntryProblem(c.typed, "限价"), c.any) << c.typed;
    EXPECT_EQ(hyd::NumberEntryProblem(c.typed, "限价", hyd::EntrySign::kNotNegative), c.notNegative) << c.typed;
  }
  // Read by its leading number, as a quantity is: "12abc" is 12, and only its size is looked at.
  EXPECT_EQ(hyd::TooLargeProblem("12abc", "限价"), "");
  EXPECT_EQ(hyd::TooLargeProblem("abc", "限价"), "");
  EXPECT_EQ(hyd::TooLargeProblem(nines + "m3", "限价"), kTooLarge);
  EXPECT_EQ(hyd::TooLargeProblem("-1e400", "限价"), kTooLarge);
  EXPECT_EQ(hyd::NameEntryProblem("土工\x1F布", "名称"), "名称中不能有控制字符，请重新输入。");
  EXPECT_EQ(hyd::NameEntryProblem("土工布", "名称"), "");
}

// Fields that take grouping commas lose them only where each stands before three digits: "1,5"
// read as grouping would be fifteen where one and a half was meant, so it stays for the rule.
TEST(NumberEntry, GroupingCommasComeOutOnlyWhereTheyGroup) {
  const std::pair<std::string, std::string> cases[] = {
      {"1,000", "1000"},           {" -12,345,678.25 ", "-12345678.25"}, {"999,999", "999999"},
      {"1,000e3", "1000e3"},       {"1,5", "1,5"},                       {"12,34", "12,34"},
      {"1,0000", "1,0000"},        {"1234,567", "1234,567"},             {",123", ",123"},
      {"1,,000", "1,,000"},        {"1.5,000", "1.5,000"},               {"1,000,", "1,000,"},
      {"1,000.5,000", "1,000.5,000"}, {"12.5", "12.5"},
  };
  for (const auto& [typed, taken] : cases) EXPECT_EQ(hyd::WithoutGroupingCommas(typed), taken) << typed;
  EXPECT_EQ(hyd::NumberEntryProblem(hyd::WithoutGroupingCommas("1,5"), "限价"), kComma);
}

// A formula's constants are what the rule looks at; the numbers inside a token's or a cell
// reference's brackets are names, and a sign before a constant is the formula's own operator.
TEST(NumberEntry, FormulaConstants) {
  const std::string field = "措施费的计算式";
  auto tooLarge = [&](const std::string& c) {
    return field + "中的常数" + c + "的数值太大（绝对值不能超过1000000000000），请重新输入。";
  };
  const std::pair<std::string, std::string> cases[] = {
      {"[Gxfy2]*[Sgxfl(1)]/100", ""},
      {"([Gxfy6]+[Gxfy7])*0.5-[201,6]*1.5E+2", ""},
      {"[Gxfy2]*-5", ""},
      {"[Gxfy2]*1e300", tooLarge("1e300")},
      {"[Gxfy2]*" + std::string(40, '9'), tooLarge(std::string(40, '9'))},
      {"[Gxfy2]-1e400", tooLarge("1e400")},
      {"[Gxfy2]*0x1F", field + "中的常数0x1F必须是数字，请重新输入。"},
      {"[Sumr]*1.5.5", field + "中的常数1.5.5必须是数字，请重新输入。"},
      {"Gxfy2*2", ""},  // "2" belongs to a name here, whatever the evaluator makes of it
  };
  for (const auto& [formula, refusal] : cases) EXPECT_EQ(hyd::FormulaConstantProblem(formula, field), refusal) << formula;
}

}  // namespace
