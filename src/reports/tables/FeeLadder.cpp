/*
 * Splits a row's costs into fee steps and scales either form by one factor. Of copies the steps
 * from the costing and derives the stage step from what they leave of the total; scaling every
 * field alike keeps that sum intact.
 */
#include "reports/tables/FeeLadder.h"

#include <initializer_list>

namespace hyd::tables {

// The first three steps are already inside direct, so the remainder does not subtract them again.
// With direct 100, indirect 10, profit 5, tax 3, the rest 0 and total 120, stage is 2.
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

// Works on a copy; a step missing from this list would stay unscaled and break the sum.
FeeLadder FeeLadder::Scaled(double s) const {
  FeeLadder l = *this;
  for (double FeeLadder::*m : {&FeeLadder::directWorks, &FeeLadder::measures, &FeeLadder::site, &FeeLadder::direct,
                               &FeeLadder::indirect, &FeeLadder::equipment, &FeeLadder::profit,
                               &FeeLadder::priceDifference, &FeeLadder::tax, &FeeLadder::stage, &FeeLadder::total})
    l.*m *= s;
  return l;
}

// Changes the caller's record in place, unlike Scaled.
void ScaleCosts(RowCostResult& c, double s) {
  for (double RowCostResult::*m :
       {&RowCostResult::RowQuotaBasePrice, &RowCostResult::RowDirectWorksCost, &RowCostResult::RowMeasuresFee,
        &RowCostResult::RowSiteFee, &RowCostResult::RowQuotaDirectCost, &RowCostResult::RowDirectCost,
        &RowCostResult::RowIndirectFee, &RowCostResult::RowNewFee, &RowCostResult::RowProfit, &RowCostResult::RowTax,
        &RowCostResult::RowQuotaInstallTotal, &RowCostResult::RowInstallTotal, &RowCostResult::RowLabourCost,
        &RowCostResult::RowMaterialCost, &RowCostResult::RowMachineCost, &RowCostResult::RowPriceDifference})
    c.*m *= s;
}

}  // namespace hyd::tables
