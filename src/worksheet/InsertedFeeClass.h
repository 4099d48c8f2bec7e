#pragma once
// The fee class of a quota row that comes into the worksheet without one. Without a class the
// row would be priced with no measures, site or indirect fee, so every route that puts a quota
// row in gives it one here.
#include <string_view>

#include "platform/grid/Grid.h"

namespace hyd {
struct FeeRateSet;
struct ProjectRecords;
}

namespace hyd::worksheet {

// The class the quota's library and number give with the project's category; for a quota no
// rule classes (a supplementary quota, or a category the rules do not know), the class of the
// nearest classed quota row above it under the same item. Writes the class name and its three
// rates. A row that is no quota row or already has a class is left alone, and so is a row no
// class is found for: the calculation then lists it.
void GiveFeeClass(grid::Grid& sheet, int row, const FeeRateSet& fees, std::string_view projectCategory);
void GiveFeeClass(grid::Grid& sheet, int row, const ProjectRecords& records);

}  // namespace hyd::worksheet
