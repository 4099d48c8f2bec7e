#pragma once
// The distinct cell styles of one grid. A styled cell holds a small id into this table instead of
// a record of its own, so a sheet whose rows share a handful of looks costs a few bytes a cell.
// Id 0 is the empty style: a cell holding it has no style at all.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/grid/CellStyle.h"

namespace grid {

class RowStore;

class StyleTable {
 public:
  StyleTable();

  // The id of a style equal to `style`, added if the table has none; the empty style is 0.
  // May sweep unused entries out first, which renumbers the ids held by `rows`.
  uint32_t Intern(const CellStyle& style, RowStore& rows);
  // The style of a non-zero id; valid until the next Intern or Reset.
  const CellStyle& Get(uint32_t id) const { return styles_[id]; }
  // Counts the sweeps (and resets) so far: ids held from before a change of it are stale.
  uint64_t Sweeps() const { return sweeps_; }
  // Forgets every style; the caller has dropped every id it held.
  void Reset();

 private:
  static size_t Hash(const CellStyle& s);
  void Compact(RowStore& rows);

  std::vector<CellStyle> styles_;                      // by id; [0] the empty style
  std::unordered_multimap<size_t, uint32_t> byHash_;  // hash of a style → its ids
  size_t compactAt_;                                   // table size that triggers a sweep
  uint64_t sweeps_ = 0;
};

}  // namespace grid
