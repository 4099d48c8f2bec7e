#include "insertion/BoqTemplate.h"

#include "platform/text/Str.h"
#include "shared/Splitters.h"

namespace hyd::insertion {

const std::vector<std::string>& BoqChapterNames() {
  static const std::vector<std::string> kNames = {"第一部分   建筑工程", "第二部分   安装工程",
                                                  "第三部分   措施项目", "第四部分   其他项目",
                                                  "第五部分   零星工作项目", "第六部分   自定义项目"};
  return kNames;
}

BoqItem ReadBoqItem(std::string_view line) {
  const std::vector<std::string> fields = SplitRecord(line, Splitter::SectionName);
  auto field = [&](std::size_t k) { return text::Trim(FieldOf(fields, k)); };
  BoqItem item;
  item.field3 = field(3);
  for (int level = 1; level <= 3; ++level) {
    std::string code = field(static_cast<std::size_t>(level));
    if (code.empty()) continue;
    item.level = level;
    item.code = std::move(code);
    break;
  }
  item.name = field(4);
  item.unit = field(5);
  return item;
}

int InsuranceRowKind(std::string_view text) {
  if (text == "按合同条款规定，提供建筑工程一切险") return 8001;
  if (text == "按合同条款规定，提供第三方责任险") return 8002;
  return 0;
}

std::vector<std::string> BoqChapterLines(const std::vector<std::string>& lines, std::string_view chapter) {
  std::vector<std::string> found;
  const std::string head = text::Left(text::Trim(chapter), 5);
  std::size_t i = 0;
  while (i < lines.size() && text::Left(text::Trim(lines[i]), 5) != head) ++i;
  for (++i; i < lines.size(); ++i) {
    const std::string trimmed = text::Trim(lines[i]);
    if (trimmed.starts_with("第")) break;
    if (!trimmed.empty()) found.push_back(lines[i]);
  }
  return found;
}

std::vector<std::string> BoqLinesContaining(const std::vector<std::string>& lines, std::string_view keyword) {
  std::vector<std::string> found;
  if (keyword.empty()) return found;
  for (const std::string& line : lines) {
    const std::string s = text::Trim(line);
    if (s.empty() || s.starts_with("第") || text::Len(s) < text::Len(keyword)) continue;
    if (s.find(keyword) != std::string::npos) found.push_back(line);
  }
  return found;
}

int BoqChapterOfRow(std::string_view fixed, std::string_view level, std::string_view itemNumber) {
  auto firstDigit = [](std::string_view cell) {
    return !cell.empty() && cell[0] >= '0' && cell[0] <= '9' ? cell[0] - '0' : 0;
  };
  int part = 0;
  if (!level.empty()) part = firstDigit(level);
  if (!itemNumber.empty()) part = firstDigit(itemNumber);
  static const char* const kNumerals[] = {"一", "二", "三", "四", "五", "六"};
  const std::string numeral = text::Trim(fixed);
  for (int k = 0; k < 6; ++k)
    if (numeral == kNumerals[k]) part = k + 1;
  return part;
}

}  // namespace hyd::insertion
