#pragma once
// A random step the grid's random-walk tests share: a short block of rows (two to six, from a
// random first row) put back in a shuffled order in one SetRowOrder.
#include <algorithm>
#include <random>
#include <vector>

#include "platform/grid/Grid.h"

namespace gridtest {

// `rows` is the grid's row count (more than three); `pick(n)` gives 0 to n - 1.
template <typename Pick>
void ShuffleRowBlock(grid::Grid& g, int rows, Pick& pick, std::mt19937& random) {
  const int first = pick(rows - 2), count = 2 + pick(std::min(6, rows - first) - 1);
  std::vector<int> from(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) from[static_cast<size_t>(k)] = first + k;
  std::shuffle(from.begin(), from.end(), random);
  g.SetRowOrder(first, from);
}

}  // namespace gridtest
