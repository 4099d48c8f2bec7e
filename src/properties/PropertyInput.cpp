/*
 * Each check returns the first message that applies, or an empty text. The number form is tested
 * by NumberEntryProblem, and the functions here add the range or the separator rule on top.
 */
#include "properties/PropertyInput.h"

#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "shared/NumberEntry.h"

namespace hyd::properties {

std::string PercentageProblem(std::string_view typed, std::string_view name) {
  if (std::string problem = NumberEntryProblem(typed, name); !problem.empty()) return problem;
  const std::string t = text::Trim(typed);
  if (t.empty()) return {};
  // Reached only after the form check, so Val reads a whole number text; 100 is taken and 100.5
  // refused.
  const double v = vb::Val(t);
  if (v < 0 || v > 100) return std::string(name) + "应在0到100之间，请重新输入。";
  return {};
}

std::string CoefficientProblem(std::string_view typed, std::string_view name) {
  return NumberEntryProblem(typed, name, EntrySign::kNotNegative);
}

std::string RateCellProblem(std::string_view typed, int column, int row, std::string_view heading) {
  const std::string field = "费率表第" + std::to_string(row) + "行的" + text::Trim(heading);
  // Columns other than the name hold rates, the totals included.
  if (column != 1) return NumberEntryProblem(typed, field);
  if (std::string problem = NameEntryProblem(typed, field); !problem.empty()) return problem;
  if (typed.find(',') != std::string_view::npos || typed.find("，") != std::string_view::npos)
    return field + "中不能有逗号，请重新输入。";
  return {};
}

}  // namespace hyd::properties
