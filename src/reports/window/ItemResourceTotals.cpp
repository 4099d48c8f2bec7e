/*
 * Keeps an array of amounts and a list of the codes reached in step. Add lists a code on its first
 * amount; AddInto and Clear walk that list alone, so their work grows with the codes reached and
 * not with the array.
 */
#include "reports/window/ItemResourceTotals.h"

#include "platform/vb/Error.h"

namespace hyd {

double ItemResourceTotalsArray::operator[](long code) const {
  if (code < kFirst || code > kLast) vb::Raise(vb::kSubscriptOutOfRange);
  return slots_[static_cast<std::size_t>(code)];
}

void ItemResourceTotalsArray::AddInto(vb::Array<double>& totals) const {
  for (int16_t code : codes_) totals[code] += slots_[static_cast<std::size_t>(code)];
}

void ItemResourceTotalsArray::Clear() {
  for (int16_t code : codes_) {
    slots_[static_cast<std::size_t>(code)] = 0;
    // Reset together with the slot: a flag left true would keep the code off the emptied list, and
    // AddInto would then miss its amounts.
    listed_[static_cast<std::size_t>(code)] = false;
  }
  codes_.clear();
}

void ItemResourceTotalsArray::Add(int16_t code, double amount) {
  if (code < 1 || code > 6000) vb::Raise(vb::kSubscriptOutOfRange);
  const auto slot = static_cast<std::size_t>(code);
  slots_[slot] += amount;
  if (!listed_[slot]) {
    listed_[slot] = true;
    codes_.push_back(code);
  }
}

}  // namespace hyd
