#pragma once
// A grid's change notices held for a scope (BeginUpdate / EndUpdate): a shown grid is told once,
// at the end, of what the scope wrote, instead of once for every cell or row.
#include "platform/grid/Grid.h"

namespace grid {

class HeldNotices {
 public:
  explicit HeldNotices(Grid& g) : g_(g) { g_.BeginUpdate(); }
  ~HeldNotices() { g_.EndUpdate(); }
  HeldNotices(const HeldNotices&) = delete;
  HeldNotices& operator=(const HeldNotices&) = delete;

 private:
  Grid& g_;
};

}  // namespace grid
