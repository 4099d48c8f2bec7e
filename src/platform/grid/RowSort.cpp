#include "platform/grid/RowSort.h"

#include <algorithm>
#include <string_view>

#include "platform/grid/GridTypes.h"
#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"

namespace grid {
namespace {

struct Key {
  bool numeric = false;
  double value = 0;
  std::string_view text;
};

int CompareNumbers(double a, double b) { return a < b ? -1 : (b < a ? 1 : 0); }

int CompareKeys(bool generic, const Key& a, const Key& b) {
  if (!generic || (a.numeric && b.numeric)) return CompareNumbers(a.value, b.value);
  int c = a.text.compare(b.text);  // UTF-8 bytes order as code points do
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

std::vector<int> SortedOrder(int kind, int rowCount, int keyCount,
                             const std::function<std::string_view(int, int)>& keyText) {
  if (kind < kSortGenericAscending || kind > kSortNumericDescending)
    vb::Raise(vb::kInvalidPropertyValue);
  const bool generic = kind == kSortGenericAscending || kind == kSortGenericDescending;
  const bool descending = kind == kSortGenericDescending || kind == kSortNumericDescending;

  // Read every key once: the texts are parsed here, not in each comparison.
  std::vector<Key> keys(static_cast<size_t>(rowCount) * keyCount);
  for (int i = 0; i < rowCount; ++i) {
    for (int k = 0; k < keyCount; ++k) {
      Key& key = keys[static_cast<size_t>(i) * keyCount + k];
      const std::string_view text = keyText(i, k);
      key.text = text;
      if (generic) {
        key.numeric = vb::IsNumericText(text);
        if (key.numeric) key.value = vb::CDblStrict(text);
      } else {
        key.numeric = true;
        key.value = vb::Val(text);
      }
    }
  }
  auto before = [&](int a, int b) {  // row a strictly before row b
    for (int k = 0; k < keyCount; ++k) {
      int c = CompareKeys(generic, keys[static_cast<size_t>(a) * keyCount + k],
                          keys[static_cast<size_t>(b) * keyCount + k]);
      if (c != 0) return descending ? c > 0 : c < 0;
    }
    return false;
  };

  // Bottom-up merge sort: a right element passes a left one only when strictly before it.
  std::vector<int> order(rowCount), buffer(rowCount);
  for (int i = 0; i < rowCount; ++i) order[i] = i;
  for (int width = 1; width < rowCount; width *= 2) {
    for (int lo = 0; lo < rowCount; lo += 2 * width) {
      int mid = std::min(lo + width, rowCount), hi = std::min(lo + 2 * width, rowCount);
      int i = lo, j = mid, out = lo;
      while (i < mid && j < hi) buffer[out++] = before(order[j], order[i]) ? order[j++] : order[i++];
      while (i < mid) buffer[out++] = order[i++];
      while (j < hi) buffer[out++] = order[j++];
    }
    order.swap(buffer);
  }
  return order;
}

}  // namespace grid
