#pragma once
// The fee classes the quota rows use whose rates were never set: no scheme chosen and no rate
// confirmed in 费率计算, so every such row is priced without 措施费 and 间接费. A class whose
// rates the user confirmed as 0 is not among them: that zero is a choice.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/RowNumbers.h"
#include "platform/grid/Grid.h"

namespace hyd {
struct FeeRateSet;
}

namespace hyd::calc {

// One line "费率号N（名称）未设费率" a class, in the order of the class numbers. `numbers`, when
// given, are the rows' numbers as a calculation holds them (one a row): the quota numbers and
// fee classes are taken from there instead of being read again.
std::vector<std::string> UnsetFeeClasses(const grid::Grid& sheet, const FeeRateSet& fees,
                                         const std::vector<RowNumbers>* numbers = nullptr);

// The fee class a fee class cell names as the check reads it: the number of its first three
// characters when that is a whole class of the table (1 to 35), else 0.
int16_t FeeClassInUse(std::string_view feeClass);

}  // namespace hyd::calc
