/*
 * Holds the builders in a map ordered by report number, so Numbers comes out ascending; an entry
 * with an empty Build is stored but treated as absent by both lookups.
 */
#include "reports/window/ReportBuilderTable.h"

namespace hyd {

void ReportBuilderTable::Register(int16_t reportNo, ReportBuilder builder) {
  builders_[reportNo] = std::move(builder);
}

const ReportBuilder* ReportBuilderTable::Find(int16_t reportNo) const {
  auto it = builders_.find(reportNo);
  return it == builders_.end() || !it->second.Build ? nullptr : &it->second;
}

std::vector<int16_t> ReportBuilderTable::Numbers() const {
  std::vector<int16_t> out;
  for (const auto& [n, b] : builders_)
    if (b.Build) out.push_back(n);
  return out;
}

}  // namespace hyd
