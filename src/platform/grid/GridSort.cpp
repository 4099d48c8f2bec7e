// Sort: the rows move whole, with their styles, heights, outline and selection state.
#include <algorithm>

#include "platform/grid/Grid.h"
#include "platform/grid/RowSort.h"

namespace grid {

void Grid::Sort(int kind, int r1, int r2, int c1, int c2) {
  CheckRange(r1, c1, r2, c2);
  const int count = r2 - r1 + 1;
  SettleNumbers();
  // The order is worked out before anything moves, so a failure leaves the grid as it was.
  const std::vector<int> order =
      SortedOrder(kind, count, c2 - c1 + 1, [&](int i, int k) {
        return TextAt(rows_[r1 + i], c1 + k);
      });
  CancelEditSilently();
  std::vector<GridRow> sorted;
  sorted.reserve(static_cast<size_t>(count));
  for (int i : order) sorted.push_back(std::move(rows_[r1 + i]));
  std::move(sorted.begin(), sorted.end(), rows_.begin() + r1);
  ++textVersion_;
  InvalidateOutline();
  Tell(kAspectCells, r1, 0, r2, Cols() - 1);
}

}  // namespace grid
