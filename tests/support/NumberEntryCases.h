#pragma once
// The entries that a numeric box must refuse, each with its own reason, as every window's table
// test types them: what no amount holds, a negative where none makes sense, a decimal comma, the
// words and signs a double would read, the input method's full-width digit.
#include <string>
#include <vector>

namespace test {

enum class Reason { kTaken, kNotNumber, kTooLarge, kNegative, kComma, kFullWidth };

struct NumberEntryCase {
  std::string typed;
  Reason any;          // in a field that takes any sign
  Reason notNegative;  // in a field that takes no negative number
};

inline const std::vector<NumberEntryCase>& NumberEntryCases() {
  static const std::vector<NumberEntryCase> cases = {
      {"1e300", Reason::kTooLarge, Reason::kTooLarge},
      {std::string(40, '9'), Reason::kTooLarge, Reason::kTooLarge},
      {"-5", Reason::kTaken, Reason::kNegative},
      {"-1e400", Reason::kTooLarge, Reason::kTooLarge},  // beyond any double
      {"1,5", Reason::kComma, Reason::kComma},
      {"NaN", Reason::kNotNumber, Reason::kNotNumber},
      {"inf", Reason::kNotNumber, Reason::kNotNumber},
      {"😀", Reason::kNotNumber, Reason::kNotNumber},
      {"0x1F", Reason::kNotNumber, Reason::kNotNumber},
      {"５", Reason::kFullWidth, Reason::kFullWidth},
      {"1e308", Reason::kTooLarge, Reason::kTooLarge},
  };
  return cases;
}

// The message that refuses an entry of the field for the reason; "" for one that is taken.
inline std::string Refusal(Reason reason, const std::string& field) {
  switch (reason) {
    case Reason::kTaken: return "";
    case Reason::kNotNumber: return field + "必须是数字，请重新输入。";
    case Reason::kTooLarge: return field + "的数值太大（绝对值不能超过1000000000000），请重新输入。";
    case Reason::kNegative: return field + "不能为负数，请重新输入。";
    case Reason::kComma: return field + "中不能有逗号（小数点请用“.”，也不要用千位分隔），请重新输入。";
    case Reason::kFullWidth: return field + "中有全角字符，请用半角的数字、小数点和负号重新输入。";
  }
  return "";
}

}  // namespace test
