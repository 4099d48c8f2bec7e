#pragma once
// The progressive-rate bases the other-fee window offers and the band tables it fills in for them.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace hyd::otherfees {

// "小值", "大值" and "费率" of one band as the grid shows them.
struct BandTexts {
  const char* lower;
  const char* upper;
  const char* rate;
};

// The drop-down of the base cell; the leading "|" lets the user type a base of his own.
inline constexpr std::string_view kProgressiveBaseList =
    "|定额建安费国内|定额建安费国际|建筑安装工程费|第一二三部分合计|交公路发[2005]230号|四川交函[2005]180号";

// The built-in bands of a base; empty for a base without a table.
const std::vector<BandTexts>& BuiltInBands(std::string_view base);

}  // namespace hyd::otherfees
