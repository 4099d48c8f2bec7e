#pragma once
// The auxiliary quotas an adjusted quota row was combined with, as the analysis of that row names
// them beside its number, so that "40010[H]" does not pass for quota 40010 alone.
#include <string>
#include <string_view>

namespace hyd::tables {

// "+40011×2+40012×0.5" from the row's QuotaCombination cell; "" when it holds no auxiliary quota.
std::string CombinedQuotasText(std::string_view combinationCell);

}  // namespace hyd::tables
