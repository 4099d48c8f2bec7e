#include "quota/BoqTemplateFile.h"

#include "platform/text/Str.h"
#include "shared/Splitters.h"

namespace hyd::quota {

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

std::optional<BoqItem> FindBoqItem(const LineTable& lines, double code) {
  const std::optional<std::size_t> at = lines.FirstNumbered(code);
  if (!at) return std::nullopt;
  return ReadBoqItem(lines[*at]);
}

}  // namespace hyd::quota
