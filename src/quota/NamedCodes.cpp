#include "quota/NamedCodes.h"

#include "platform/text/Str.h"
#include "quota/ResourceKinds.h"

namespace hyd {

std::string NamedCodes(const std::vector<long>& codes, const ResourceTables& tables, std::size_t shown) {
  std::string text;
  for (std::size_t i = 0; i < codes.size() && i < shown; ++i) {
    const long c = codes[i];
    if (!text.empty()) text += "、";
    text += std::to_string(c);
    const std::string name = ResourceTables::IsCode(c) ? text::Trim(tables.ResourceName[c]) : std::string();
    if (!name.empty()) text += " " + name;
  }
  if (codes.size() > shown) text += "……共" + std::to_string(codes.size()) + "种";
  return text;
}

std::string TakeMixPlaceholders(std::vector<long>& codes, const ResourceTables& tables) {
  std::vector<long> placeholders, rest;
  for (long c : codes) (quota::IsMixPlaceholder(c) ? placeholders : rest).push_back(c);
  if (placeholders.empty()) return {};
  codes = std::move(rest);
  return "\r\n  未选配合比（请在定额调整中选择配合比，不是输入单价）：" + NamedCodes(placeholders, tables);
}

}  // namespace hyd
