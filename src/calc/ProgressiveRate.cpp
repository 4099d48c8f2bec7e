#include "calc/ProgressiveRate.h"

#include <algorithm>
#include <vector>

#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "shared/Splitters.h"

namespace hyd::calc {

ProgressiveTable ReadProgressiveTable(std::string_view text) {
  const std::vector<std::string> fields = SplitRecord(text, Splitter::Fields50);
  if (fields.empty()) return {};
  ProgressiveTable table;
  table.base = text::Trim(fields[0]);
  for (size_t i = 1; i + 2 < fields.size(); i += 3)
    table.bands.push_back({vb::Val(fields[i]), vb::Val(fields[i + 1]), vb::Val(fields[i + 2])});
  return table;
}

double ProgressiveAmount(const ProgressiveTable& table, double baseYuan) {
  constexpr double kYuanPer10k = 10000;
  double amount = 0;
  for (const ProgressiveBand& band : table.bands) {
    if (band.upper <= band.lower) continue;
    const double from = band.lower * kYuanPer10k, to = band.upper * kYuanPer10k;
    const double inside = std::min(baseYuan, to) - from;
    if (inside > 0) amount += inside * band.rate / 100;
  }
  return amount;
}

std::optional<double> ProgressiveBaseTotal(std::string_view base, const double partTotals[5]) {
  // The two fee documents and the three-part sum share the parts-one-to-three table; every other
  // offered name is a construction-installation total, the base of a plain rate as well.
  if (base == "第一二三部分合计" || base == "四川交函[2005]180号")
    return partTotals[1] + partTotals[2] + partTotals[3];
  if (base == "定额建安费国内" || base == "定额建安费国际" || base == "建筑安装工程费" ||
      base == "交公路发[2005]230号")
    return partTotals[1] + partTotals[2] + partTotals[3] + partTotals[4];
  return std::nullopt;
}

}  // namespace hyd::calc
