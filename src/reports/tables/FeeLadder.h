#pragma once
// The steps by which the row costing climbs from a row's direct works cost to its total, in that
// order: what every analysis table shows one line (or column) of, so that its lines add up to the
// total it prints. A table that left a step out (the site fee, the equipment fee, the stage
// factor) would print a total its lines do not reach.
#include <string_view>

#include "shared/records/RowCostResult.h"

namespace hyd::tables {

// The names of the steps that the fee-rate settings name, as the tables print them where they
// print the names unspaced.
inline constexpr std::string_view kSiteFeeName = "现场经费";
inline constexpr std::string_view kEquipmentFeeName = "施工技术装备费";
inline constexpr std::string_view kStageFactorName = "定额阶段系数";

// The ladder of one row's costs, or of several rows' summed costs (it is linear in them), in yuan
// and unrounded.
struct FeeLadder {
  double directWorks = 0;      // 直接工程费: labour + material + machine
  double measures = 0;         // 措施费
  double site = 0;             // 现场经费
  double direct = 0;           // 直接费: the three above
  double indirect = 0;         // 间接费
  double equipment = 0;        // 施工技术装备费, the costing's new fee
  double profit = 0;           // 利润
  double priceDifference = 0;  // 材料补差
  double tax = 0;              // 税金
  double stage = 0;            // what the stage factor adds: the total less every step above
  double total = 0;            // the construction-installation total

  static FeeLadder Of(const RowCostResult& cost);
  // Every step times `s` (a unit price edited in the report window): the rates stay as they are.
  FeeLadder Scaled(double s) const;

  // The bases the costing charges the fees on.
  double ProfitBase() const { return direct + indirect; }  // also the equipment fee's
  double TaxBase() const { return direct + indirect + profit + priceDifference; }
  double BeforeStage() const { return total - stage; }  // the stage factor's base
};

// Every cost of `c` times `s`: the costs of an item whose unit price was edited in the report
// window, scaled to end at the edited price.
void ScaleCosts(RowCostResult& c, double s);

}  // namespace hyd::tables
