#include "shared/NumberEntry.h"

#include <cmath>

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
  if (!HasNumberShape(t)) return field + "必须是数字，请重新输入。";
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
