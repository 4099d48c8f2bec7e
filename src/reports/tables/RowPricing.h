#pragma once
// The row costing as tables 03 and 附11 run it afresh for their quota rows: the section factors
// of the item above a quota row, and one set of costing inputs for the whole walk.
#include <cstdint>
#include <optional>
#include <string_view>

#include "calc/CalcProgram.h"
#include "calc/RowCostMemo.h"
#include "calc/RowCosting.h"

namespace hyd {
class frmdywj;
struct ModPubVar;
struct PriceAdjustment;
}

namespace hyd::tables {

// The section factors of an item row from its column 18: "3322" followed by the labour, material
// and machine coefficients (a 0 or a missing one leaves its factor at 1), or one plain factor for
// all three (0 and 1 leave them at 1).
void SetSectionFactors(PriceAdjustment& factors, std::string_view sectionCoefficients);

// The section factors as a build found them, given back when it ends: a table that sets them
// item by item leaves them for the calculation after the report as it found them.
class FactorsKept {
 public:
  explicit FactorsKept(PriceAdjustment& factors);
  ~FactorsKept();
  FactorsKept(const FactorsKept&) = delete;
  FactorsKept& operator=(const FactorsKept&) = delete;

 private:
  PriceAdjustment& factors_;
  double labour_, material_, machine_;
};

class RowPricing {
 public:
  explicit RowPricing(frmdywj& w);
  // On a row that is not a quota row: the factors for the quota rows below it (SetSectionFactors).
  void SetFactorsFrom(std::string_view sectionCoefficients);
  // Costs worksheet row `row` with the factors in force; a costing that fails has shown its own
  // message and ends the table's build.
  const RowCostResult& Cost(int32_t row);
  // Leaves CostRow and RowCostResult as the last costed row left them, as the shared records
  // have always been after a report build.
  void Finish(int32_t lastRow);

 private:
  ModPubVar& pub_;
  calc::CustomFormulaServices formulas_;
  std::optional<calc::CompiledFeeFormulas> compiled_;
  calc::RowCostingInputs inputs_;
  calc::RowCostOutcome outcome_;
  bool costed_ = false;
  // The costs the calculation kept, when the project is priced as it was then (RowCostMemo).
  const calc::RowCostMemo* memo_ = nullptr;
  // The last row costed, when its costs came from the memo: outcome_ is then filled at Finish.
  int32_t memoRow_ = -1;
  calc::RowCostMemo::Factors memoFactors_;
};

}  // namespace hyd::tables
