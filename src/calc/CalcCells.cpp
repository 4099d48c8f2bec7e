#include "calc/CalcCells.h"

#include <cmath>

#include "platform/vb/Error.h"
#include "platform/vb/Math.h"

namespace hyd::calc {

bool IsBlankText(std::string_view s) {
  for (char ch : s) {
    if (ch != ' ') return false;
  }
  return true;
}

std::string_view TrimmedView(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return s.substr(b, e - b);
}

int32_t WholeNumber(double x) { return vb::CLng(x); }

void FieldList::Split(std::string_view text, int limit) {
  static constexpr std::string_view kWide = "，";
  count_ = 0;
  if (text.empty()) return;
  if (limit > kMaxFields) limit = kMaxFields;
  std::size_t start = 0;
  const std::size_t n = text.size();
  while (true) {
    std::size_t cut = start, cutLength = 0;
    for (; cut < n; ++cut) {
      if (text[cut] == ',') {
        cutLength = 1;
        break;
      }
      if (text[cut] == kWide[0] && text.substr(cut, 3) == kWide) {
        cutLength = 3;
        break;
      }
    }
    // The last character belongs to the last field, even when it is a separator.
    if (cutLength == 0 || cut + cutLength >= n) {
      fields_[count_++] = text.substr(start);
      return;
    }
    fields_[count_++] = text.substr(start, cut - start);
    start = cut + cutLength;
    if (count_ >= limit) return;
  }
}

}  // namespace hyd::calc
