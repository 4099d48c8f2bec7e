// The one rule of numeric entries: what a field takes, and the word that refuses the rest.
#include "shared/NumberEntry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kNotNumber = "限价必须是数字，请重新输入。";
const std::string kTooLarge = "限价的数值太大（绝对值不能超过1000000000000），请重新输入。";
const std::string kNegative = "限价不能为负数，请重新输入。";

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
      {"1,000", kNotNumber, kNotNumber},  // a comma would cut the file's line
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

}  // namespace
