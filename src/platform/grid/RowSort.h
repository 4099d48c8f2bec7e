#pragma once
// The grid's row sort: a stable order of rows by several key columns, compared left to right.
// Generic kinds compare two keys as numbers when both are numeric texts and otherwise as text by
// code point (so an empty cell sorts first ascending and last descending); numeric kinds read every
// key as a number. The comparison is not a strict weak order on mixed columns, so the merge below
// never relies on one: it stays in bounds and stable whatever the keys are.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace grid {

// Positions 0..rowCount-1 in sorted order; keyText(i, k) is key k of row i. kind is a SortKind;
// another value raises error 380. A key that is too large a number raises error 6 before any
// order is returned.
std::vector<int> SortedOrder(int kind, int rowCount, int keyCount,
                             const std::function<std::string_view(int, int)>& keyText);

}  // namespace grid
