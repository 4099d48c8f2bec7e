#include "reports/tables/FeeLadder.h"

namespace hyd::tables {

FeeLadder FeeLadder::Of(const RowCostResult& c) {
  FeeLadder l;
  l.directWorks = c.RowDirectWorksCost;
  l.measures = c.RowMeasuresFee;
  l.site = c.RowSiteFee;
  l.direct = c.RowDirectCost;
  l.indirect = c.RowIndirectFee;
  l.equipment = c.RowNewFee;
  l.profit = c.RowProfit;
  l.priceDifference = c.RowPriceDifference;
  l.tax = c.RowTax;
  l.total = c.RowInstallTotal;
  // Under the built-in fee chains this is exactly the total × (1 − 1 / stage coefficient).
  l.stage = l.total - (l.direct + l.indirect + l.equipment + l.profit + l.priceDifference + l.tax);
  return l;
}

}  // namespace hyd::tables
