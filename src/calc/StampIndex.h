#pragma once
// Rows of an earlier moment found again by their stamps (grid::Grid::RowStamp), made when a row
// is not where it was (rows inserted, removed or moved above it): open addressing over the stamps.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace hyd::calc {

class StampIndex {
 public:
  explicit StampIndex(std::span<const uint64_t> stamps) : stamps_(stamps) {
    std::size_t size = 16;
    while (size < stamps.size() * 2) size <<= 1;
    slots_.assign(size, -1);
    mask_ = size - 1;
    for (std::size_t j = 0; j < stamps.size(); ++j) {
      std::size_t h = Slot(stamps[j]);
      while (slots_[h] >= 0) h = (h + 1) & mask_;
      slots_[h] = static_cast<int32_t>(j);
    }
  }
  // The row that held `stamp`, -1 none.
  int32_t Find(uint64_t stamp) const {
    for (std::size_t h = Slot(stamp); slots_[h] >= 0; h = (h + 1) & mask_)
      if (stamps_[static_cast<std::size_t>(slots_[h])] == stamp) return slots_[h];
    return -1;
  }

 private:
  std::size_t Slot(uint64_t stamp) const { return static_cast<std::size_t>((stamp * 0x9E3779B97F4A7C15ull) >> 20) & mask_; }
  std::span<const uint64_t> stamps_;
  std::vector<int32_t> slots_;
  std::size_t mask_ = 0;
};

}  // namespace hyd::calc
