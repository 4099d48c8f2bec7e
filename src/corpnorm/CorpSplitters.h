#pragma once
// The editor's four field splitters. They are the shared splitting core set up with this
// program's separators and limits; the fields come back as values (no shared buffer).
#include <string>
#include <string_view>
#include <vector>

#include "shared/Splitters.h"

namespace corp {

inline constexpr hyd::SplitterTraits kBar3{{hyd::kDottedBar, {}}, 3, 3, false, {}};
inline constexpr hyd::SplitterTraits kComma5{{hyd::kComma, hyd::kFullWidthComma}, 5, 5, false, {}};
inline constexpr hyd::SplitterTraits kComma20{{hyd::kComma, hyd::kFullWidthComma}, 20, 20, false, {}};
inline constexpr hyd::SplitterTraits kComma199{{hyd::kComma, hyd::kFullWidthComma}, 200, 199, false, {}};

// Fields from index 0 (field 1 of the record). A closing separator stays in the last field.
std::vector<std::string> SplitBar3(std::string_view line);
std::vector<std::string> SplitComma5(std::string_view line);
std::vector<std::string> SplitComma20(std::string_view line);
std::vector<std::string> SplitComma199(std::string_view line);

using hyd::FieldOf;

}  // namespace corp
