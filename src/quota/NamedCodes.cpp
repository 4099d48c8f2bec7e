#include "quota/NamedCodes.h"

#include "platform/text/Str.h"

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

}  // namespace hyd
