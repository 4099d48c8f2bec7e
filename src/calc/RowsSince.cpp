#include "calc/RowsSince.h"

#include <optional>

#include "calc/StampIndex.h"

namespace hyd::calc {

RowsSince FollowStamps(const grid::Grid& sheet, std::span<const uint64_t> then, uint64_t version) {
  RowsSince since;
  since.version = version;
  since.at = sheet.TextVersion();
  since.rowsThen = then.size();
  since.now = sheet.RowStamps();
  const std::vector<uint64_t>& now = since.now;
  // A stamp later than the version is a row written or made since.
  if (now.size() == then.size()) {
    since.inPlace = true;
    for (std::size_t r = 0; r < now.size(); ++r) {
      if (now[r] == then[r]) continue;
      if (now[r] <= version) {
        since.inPlace = false;
        break;
      }
      since.written.push_back(static_cast<int32_t>(r));
    }
    if (since.inPlace) return since;
    since.written.clear();
  }
  since.from.assign(now.size(), -1);
  std::optional<StampIndex> index;  // made at the first row not where the walk expects it
  std::size_t next = 0;             // the row of then expected next
  for (std::size_t r = 0; r < now.size(); ++r) {
    const uint64_t stamp = now[r];
    if (stamp > version) continue;
    int32_t from = -1;
    if (next < then.size() && then[next] == stamp) {
      from = static_cast<int32_t>(next);
    } else {
      if (!index) index.emplace(then);
      from = index->Find(stamp);
    }
    if (from < 0) continue;
    since.from[r] = from;
    next = static_cast<std::size_t>(from) + 1;
  }
  return since;
}

}  // namespace hyd::calc
