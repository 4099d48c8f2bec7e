#include "properties/PropertyInput.h"

#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"

namespace hyd::properties {

namespace {

bool IsPlainNumber(const std::string& t) {
  return vb::IsNumericText(t) && t.find(',') == std::string::npos;
}

}  // namespace

std::string PercentageProblem(std::string_view typed, std::string_view name) {
  const std::string t = text::Trim(typed);
  if (t.empty()) return {};
  if (!IsPlainNumber(t)) return std::string(name) + "必须是数字，请重新输入。";
  const double v = vb::Val(t);
  if (v < 0 || v > 100) return std::string(name) + "应在0到100之间，请重新输入。";
  return {};
}

std::string CoefficientProblem(std::string_view typed, std::string_view name) {
  const std::string t = text::Trim(typed);
  if (t.empty()) return {};
  if (!IsPlainNumber(t)) return std::string(name) + "必须是数字，请重新输入。";
  if (vb::Val(t) < 0) return std::string(name) + "不能为负数，请重新输入。";
  return {};
}

}  // namespace hyd::properties
