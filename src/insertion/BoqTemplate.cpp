/*
 * Reads meaning out of template lines and worksheet cells without keeping any state between calls.
 * A caller can take an edition's file and texts from BoqEditionOf, then sort the file's lines into
 * tree nodes with BoqKindOf, or cut out one chapter or the keyword matches. The two line searches
 * trim for comparing but return copies of the untrimmed lines.
 */
#include "insertion/BoqTemplate.h"

#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Error.h"
#include "shared/Splitters.h"

namespace hyd::insertion {

const std::vector<std::string>& BoqChapterNames() {
  static const std::vector<std::string> kNames = {"第一部分   建筑工程", "第二部分   安装工程",
                                                  "第三部分   措施项目", "第四部分   其他项目",
                                                  "第五部分   零星工作项目", "第六部分   自定义项目"};
  return kNames;
}

int InsuranceRowKind(std::string_view text) {
  if (text == "按合同条款规定，提供建筑工程一切险") return 8001;
  if (text == "按合同条款规定，提供第三方责任险") return 8002;
  return 0;
}

int InsuranceRowKind(const BoqItem& item) {
  if (const int kind = InsuranceRowKind(item.name)) return kind;
  return InsuranceRowKind(item.field3);
}

std::vector<std::string> BoqChapterLines(const std::vector<std::string>& lines, std::string_view chapter) {
  std::vector<std::string> found;
  const std::string head = text::Left(text::Trim(chapter), 5);
  std::size_t i = 0;
  while (i < lines.size() && text::Left(text::Trim(lines[i]), 5) != head) ++i;
  // The increment steps over the heading itself. When no heading matched, i already equals
  // lines.size(), so the loop does not run and the result is empty.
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

const BoqEditionInfo& BoqEditionOf(BoqEdition edition) {
  static const BoqEditionInfo kEditions[] = {
      {"水利工程工程量清单(2007版)", kBoqTemplate2007.data(), "工程量清单（2007版）"},
      {"浙江省工程量清单(2005版)", "sjwjb\\dhsjz\\gnbfb3.dpp", "工程量清单（国内标2005）"},
      {"公路工程量清单(2003版)", "sjwjb\\dhsjz\\gnbfb.dpp", "工程量清单（国内标2003）"},
  };
  // The enum value is the index, so the table's rows must stay in the order of BoqEdition.
  return kEditions[static_cast<int>(edition)];
}

BoqLineKind BoqKindOf(std::string_view line, BoqEdition edition) {
  const std::string trimmed = text::Trim(line);
  if (trimmed.empty()) return BoqLineKind::kNone;
  if (line.starts_with("第")) return BoqLineKind::kChapter;
  // Whole numbers beyond 32 bits would not fit the tree's reader: such a line fails the loading.
  const double a = vb::Val(line);
  if (a > 2147483647.0 || a < -2147483648.0) vb::Raise(6);
  const double n = vb::CLng(a);
  // In the 2007 edition 500 is an item and 1000001 a sub-item, while exactly 1000000 is neither. A
  // line indented by two blanks whose text starts with "Z" is a sub-item too, having no leading
  // number.
  if (edition == BoqEdition::k2007) {
    if (n > 0 && n < 1000000) return BoqLineKind::kItem;
    if ((line.starts_with("  ") && trimmed.starts_with("Z")) || n > 1000000) return BoqLineKind::kSubItem;
    return BoqLineKind::kNone;
  }
  // In the other editions 100 and above is an item, a line without a leading number reads as 0 and
  // is a sub-item, and 1 to 99 is skipped.
  if (n >= 100) return BoqLineKind::kItem;
  if (n <= 0) return BoqLineKind::kSubItem;
  return BoqLineKind::kNone;
}

int BoqChapterOfRow(std::string_view fixed, std::string_view level, std::string_view itemNumber) {
  auto firstDigit = [](std::string_view cell) {
    return !cell.empty() && cell[0] >= '0' && cell[0] <= '9' ? cell[0] - '0' : 0;
  };
  // Later sources overwrite earlier ones: level "2", number "305" and numeral "五" give 2, then 3,
  // then 5. A non-empty number that does not start with a digit resets the part to 0.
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
