#include "mainwindow/UnitPriceTemplate.h"

#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "shared/NumberEntry.h"

namespace hyd {

std::optional<std::string> UnitPriceTemplateQuantity(const std::vector<std::string>& lines, TextRecordBuffer& buffer) {
  for (const std::string& line : lines) {
    if (vb::Val(line) != kUnitPriceTemplate) continue;
    buffer.LineBuffer = line;
    buffer.SplitQuotaRecord();
    if (buffer.FieldArray[3].empty() || buffer.FieldArray[4].empty()) return std::nullopt;
    return buffer.FieldArray[3];
  }
  return std::nullopt;
}

std::string UnitPriceAnswerProblem(const std::string& answer) {
  if (std::string problem = NumberEntryProblem(answer, "单价", EntrySign::kNotNegative); !problem.empty())
    return problem;
  return vb::Val(text::Trim(answer)) > 0 ? std::string() : "单价必须大于0，请重新输入。";
}

}  // namespace hyd
