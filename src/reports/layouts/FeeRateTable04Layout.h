#pragma once
// ylb4: "04表  措施费及间接费综合费率计算表" on one landscape page whatever the sheet: a header
// block of five rows over the measures-fee and indirect-fee rates, one body row a fee class.
#include "reports/preview/PageLayout.h"

namespace hyd {

class FeeRateTable04Layout : public PageLayout {
 public:
  static constexpr int kClasses = 29;  // body rows; the builder never makes more
  void Draw(frmdyyl& preview) const override;
};

}  // namespace hyd
