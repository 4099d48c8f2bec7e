#pragma once
// The resource quantities of one priced quota row, by resource code (slots 0 to 6010), as the
// report window's Subgljtj leaves them. Every call starts again from zero; the codes that the call
// reached are listed, so that a builder walking tens of thousands of rows adds only those into its
// own totals instead of six thousand slots a row.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/vb/Array.h"

namespace hyd {

class ItemResourceTotalsArray {
 public:
  static constexpr int kFirst = 0;
  static constexpr int kLast = 6010;

  // Slot `code`; outside 0 to 6010 a subscript error, as for any array of the program.
  double operator[](long code) const;
  // The codes the last call added to (each once, in the order the walk first reached them); every
  // other slot holds 0.
  const std::vector<int16_t>& Codes() const { return codes_; }
  // Adds every slot into `totals` (which must hold the codes listed); the caller's step after each
  // call.
  void AddInto(vb::Array<double>& totals) const;

  // Slots 1 to 6000 back to 0.
  void Clear();
  void Add(int16_t code, double amount);

 private:
  std::array<double, kLast + 1> slots_{};
  std::array<bool, kLast + 1> listed_{};
  std::vector<int16_t> codes_;
};

}  // namespace hyd
