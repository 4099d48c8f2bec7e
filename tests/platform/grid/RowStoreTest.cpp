// The grid's row store with its gap: rows keep their order and contents through insertions,
// removals, moves and growth at any place, and new rows are empty whatever the gap held.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/grid/RowStore.h"

namespace {

using grid::GridRow;
using grid::RowStore;

// Each row is told apart by its height; a new row has the default -1 and is not selected.
std::vector<double> Heights(const RowStore& rows) {
  std::vector<double> heights;
  for (const GridRow& row : rows) heights.push_back(row.height);
  return heights;
}

TEST(RowStore, KeepsTheOrderOfAVectorThroughEveryChange) {
  RowStore rows;
  std::vector<double> expected;
  std::mt19937 random(74);
  double next = 1;
  auto tagNew = [&](std::size_t i, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
      ASSERT_EQ(rows[i + k].height, -1);
      ASSERT_FALSE(rows[i + k].selected);
      rows[i + k].height = expected[i + k] = next++;
      rows[i + k].selected = true;  // a stale flag would show in a later new row
    }
  };
  for (int step = 0; step < 3000; ++step) {
    const std::size_t size = expected.size();
    const std::size_t i = std::uniform_int_distribution<std::size_t>(0, size)(random);
    const int op = std::uniform_int_distribution<int>(0, size > 2000 ? 5 : 9)(random);
    if (op <= 2 && i < size) {  // remove a few rows, or a block
      const std::size_t count = std::min(size - i, std::size_t{op == 0 ? 300u : 1u + i % 4});
      rows.Erase(i, count);
      expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(i),
                     expected.begin() + static_cast<std::ptrdiff_t>(i + count));
    } else if (op == 3) {  // one row moved in
      GridRow row;
      row.height = next;
      rows.Insert(i, std::move(row));
      expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(i), next++);
    } else if (op == 4 && size > 1) {  // a row moved to another place, as SetRowPosition does
      const std::size_t to = std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
      const std::size_t from = i % size;
      auto at = [&](std::size_t k) { return rows.begin() + static_cast<std::ptrdiff_t>(k); };
      auto e = [&](std::size_t k) { return expected.begin() + static_cast<std::ptrdiff_t>(k); };
      if (from < to) {
        std::rotate(at(from), at(from + 1), at(to + 1));
        std::rotate(e(from), e(from + 1), e(to + 1));
      } else {
        std::rotate(at(to), at(from), at(from + 1));
        std::rotate(e(to), e(from), e(from + 1));
      }
    } else if (op == 5) {  // the end moved
      const std::size_t n = std::uniform_int_distribution<std::size_t>(0, size + 40)(random);
      rows.Resize(n);
      expected.resize(n, 0);
      if (n > size) tagNew(size, n - size);
    } else {  // empty rows inserted
      const std::size_t count = 1 + i % 7;
      rows.Insert(i, count);
      expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(i), count, 0);
      tagNew(i, count);
    }
    ASSERT_EQ(rows.size(), expected.size()) << "step " << step;
    ASSERT_EQ(Heights(rows), expected) << "step " << step;
  }
}

}  // namespace
