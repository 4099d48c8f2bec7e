#pragma once
// ylb3: a sheet of "03表  建筑安装工程费计算表", landscape, a four-row header with the profit and
// tax rates, a row of column numbers and 32 body rows; amounts re-rounded to whole yuan, names
// longer than 18 characters cut to 36 GBK bytes or printed small.
#include <string>
#include <vector>

#include "reports/preview/PageLayout.h"

namespace hyd {

class CostTable03Layout : public PageLayout {
 public:
  void Draw(frmdyyl& preview) const override;

  // The amount text as printed: a non-zero leading number rounded half up to whole yuan ("" when
  // that is 0); a zero or non-number stays as written.
  static std::string WholeYuan(const std::string& cell);
  // The amount cells of one row (grid columns 4 to 17) as printed: each rounded by WholeYuan,
  // and each of the row's totals (直接工程费合计 7, 直接费合计 10, 建安工程费合计 17) the sum of
  // the printed figures it adds, where the row has any of them.
  static std::vector<std::string> PrintedAmounts(const std::vector<std::string>& cells);
  // A rate in the header: plain decimals, no trailing zeros, no leading zero below 1.
  static std::string RateText(double rate);
};

}  // namespace hyd
