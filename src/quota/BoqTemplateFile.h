#pragma once
// The 2007 tender item template: where it lives and how one of its item lines reads. Both the
// item pickers and the worksheet (a bill code typed into a row takes its name and unit from the
// template) read it here, so the two cannot drift apart.
#include <optional>
#include <string>
#include <string_view>

#include "quota/LineTable.h"

namespace hyd::quota {

inline constexpr std::string_view kBoqTemplate2007 = "sjwjb\\dhsjz\\gnbfb7.dpp";

// A line cut into its fields: the level (0 when the three code columns are all blank) with the
// code of that level, the name and the unit, each trimmed; field 3 as well, which marks the
// insurance items for the picker.
struct BoqItem {
  int level = 0;
  std::string code, name, unit;
  std::string field3;
};
BoqItem ReadBoqItem(std::string_view line);

// The first line of the template that begins with the code, read as an item.
std::optional<BoqItem> FindBoqItem(const LineTable& lines, double code);

}  // namespace hyd::quota
