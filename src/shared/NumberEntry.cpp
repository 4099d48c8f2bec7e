#include "shared/NumberEntry.h"

#include <cmath>
#include <string>

#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"

namespace hyd {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Sign, digits with at most one point (at least one digit), then perhaps an exponent.
bool HasNumberShape(std::string_view t) {
  std::size_t i = 0, digits = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  for (; i < t.size() && IsDigit(t[i]); ++i) ++digits;
  if (i < t.size() && t[i] == '.')
    for (++i; i < t.size() && IsDigit(t[i]); ++i) ++digits;
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t exponent = 0;
    for (; i < t.size() && IsDigit(t[i]); ++i) ++exponent;
    if (exponent == 0) return false;
  }
  return i == t.size();
}

// A full-width form (U+FF01-U+FF5E, typed with the Chinese input method on): "５", "－"，"．".
bool HasFullWidthForm(std::string_view t) {
  for (std::size_t i = 0; i + 2 < t.size(); ++i) {
    const auto b0 = static_cast<unsigned char>(t[i]), b1 = static_cast<unsigned char>(t[i + 1]),
               b2 = static_cast<unsigned char>(t[i + 2]);
    if (b0 == 0xEF && ((b1 == 0xBC && b2 >= 0x81) || (b1 == 0xBD && b2 <= 0x9E))) return true;
  }
  return false;
}

std::string TooLarge(const std::string& field) {
  return field + "的数值太大（绝对值不能超过1000000000000），请重新输入。";
}

}  // namespace

bool IsPlainNumberText(std::string_view trimmed) {
  if (!HasNumberShape(trimmed)) return false;
  try {
    return std::isfinite(vb::Val(trimmed));
  } catch (const vb::Error&) {
    return false;  // beyond any double
  }
}

std::string NumberEntryProblem(std::string_view typed, std::string_view name, EntrySign sign) {
  const std::string t = text::Trim(typed);
  if (t.empty()) return {};
  const std::string field(name);
  if (!HasNumberShape(t)) {
    // The two slips a person makes most get their own word: a decimal comma, which as a grouping
    // comma would read ten or a thousand times the figure, and the input method's full-width digits.
    if (HasFullWidthForm(t)) return field + "中有全角字符，请用半角的数字、小数点和负号重新输入。";
    std::string uncommaed = t;
    std::erase(uncommaed, ',');
    if (uncommaed.size() != t.size() && HasNumberShape(uncommaed))
      return field + "中不能有逗号（小数点请用“.”，也不要用千位分隔），请重新输入。";
    return field + "必须是数字，请重新输入。";
  }
  double v = 0;
  try {
    v = vb::Val(t);
  } catch (const vb::Error&) {
    return TooLarge(field);
  }
  if (!std::isfinite(v) || std::fabs(v) > kLargestEntry) return TooLarge(field);
  if (sign == EntrySign::kNotNegative && v < 0) return field + "不能为负数，请重新输入。";
  return {};
}

std::string WithoutGroupingCommas(std::string_view typed) {
  const std::string t = text::Trim(typed);
  const std::size_t first = t.find(',');
  if (first == std::string::npos) return t;
  // Digits before the first comma (1 to 3, after a sign), then groups of exactly three digits,
  // ending at a point, an exponent or the end.
  std::size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
  const std::size_t lead = first - i;
  for (std::size_t k = i; k < first; ++k)
    if (!IsDigit(t[k])) return t;
  if (lead < 1 || lead > 3) return t;
  std::string out = t.substr(0, first);
  i = first;
  while (i < t.size() && t[i] == ',') {
    for (std::size_t k = i + 1; k <= i + 3; ++k)
      if (k >= t.size() || !IsDigit(t[k])) return t;
    out.append(t, i + 1, 3);
    i += 4;
  }
  if (i < t.size() && IsDigit(t[i])) return t;  // a group of four or more digits
  if (t.find(',', i) != std::string::npos) return t;
  out.append(t, i);
  return out;
}

std::string FormulaConstantProblem(std::string_view formula, std::string_view name) {
  auto word = [](char c) { return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  int depth = 0;
  for (std::size_t i = 0; i < formula.size();) {
    const char c = formula[i];
    if (c == '[') ++depth;
    if (c == ']' && depth > 0) --depth;
    const bool starts = (IsDigit(c) || (c == '.' && i + 1 < formula.size() && IsDigit(formula[i + 1]))) &&
                        (i == 0 || !word(formula[i - 1]));
    if (depth > 0 || !starts) {
      ++i;
      continue;
    }
    // The constant with what is written onto it ("0x1F", "1e400"): a token the formula reads whole.
    std::size_t end = i;
    while (end < formula.size()) {
      const char e = formula[end];
      const bool sign = (e == '+' || e == '-') && end > i && (formula[end - 1] == 'e' || formula[end - 1] == 'E');
      if (!word(e) && e != '.' && !sign) break;
      ++end;
    }
    const std::string_view constant = formula.substr(i, end - i);
    if (std::string problem = NumberEntryProblem(constant, std::string(name) + "中的常数" + std::string(constant));
        !problem.empty())
      return problem;
    i = end;
  }
  return {};
}

bool BeginsWithNumber(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  if (i < t.size() && t[i] == '.') ++i;
  return i < t.size() && IsDigit(t[i]);
}

std::string TooLargeProblem(std::string_view typed, std::string_view name) {
  const std::string t = text::Trim(typed);
  if (!BeginsWithNumber(t)) return {};
  try {
    const double v = vb::Val(t);
    if (std::isfinite(v) && std::fabs(v) <= kLargestEntry) return {};
  } catch (const vb::Error&) {
  }
  return TooLarge(std::string(name));
}

std::string NameEntryProblem(std::string_view typed, std::string_view name) {
  for (unsigned char c : typed)
    if (c < 0x20 || c == 0x7F) return std::string(name) + "中不能有控制字符，请重新输入。";
  return {};
}

}  // namespace hyd
