#pragma once
// The fee class a quota takes by its library and number and the project's category: the rules of
// the automatic fee classes, which every route that puts a quota row in also follows.
#include <optional>
#include <string_view>

namespace hyd::quota {

enum class WorkType { kNone, kEarthRock, kConcrete, kFoundation, kInstallation };

// The first matching rule of the library tag (trimmed) and the quota number.
WorkType WorkTypeOf(std::string_view libraryTag, double quotaNumber);

// 1, 5 or 10 for 一类工程, 二类工程, 三类工程 (or an empty category); nothing for any other text.
std::optional<int> CategoryBase(std::string_view projectCategory);

// The class number the work type gives with the category base; -1 for kNone.
int FeeClassOf(WorkType type, int categoryBase);

}  // namespace hyd::quota
