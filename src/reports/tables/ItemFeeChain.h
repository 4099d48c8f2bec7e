#pragma once
// The fee chain of one worksheet row worked out from four amounts of that row (Subzdyjs), under
// the built-in chains or the project's custom fee formulas; and the split of an amount by a
// quantity written as two numbers (subssljs). Both belong to the report window and have no caller
// among its commands: they are kept for the builders that want them.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/vb/Array.h"
#include "platform/vb/Random.h"

namespace hyd {
class Evaluator;
class HydBudget;
class frmdywj;
}  // namespace hyd

namespace hyd::tables {

// The report window's members of the fee chain: set AnalysedRow and the four amounts, run
// Subzdyjs, read ItemFeeChain (slots 1 to 12; 13 to 20 stay 0) and RowRateVector slots 1 to 6.
struct ItemFeeChainState {
  explicit ItemFeeChainState(HydBudget&);
  ~ItemFeeChainState();
  int32_t AnalysedRow = 0;
  double ItemQuotaBasePrice = 0;
  double ItemDirectWorksCost = 0;
  double ItemPriceDifference = 0;
  double ItemLabourCost = 0;
  vb::Array<double> ItemFeeChain{0, 20};
  // The window's own evaluator, made when a custom formula first needs it.
  std::unique_ptr<Evaluator> FormulaEvaluator;
  vb::RandomSequence Random;
};

// Slots: 1 quota base, 2 direct works, 3 measures, 4 site fee, 5 direct cost at quota prices, 6
// direct cost, 7 indirect fee, 8 new fee, 9 profit, 10 tax, 11 total at quota prices, 12 total.
// Nothing is rounded; a failure ends the chain silently with the slots as far as they got.
void Subzdyjs(frmdywj& w);

// The report window's members of the quantity split.
struct QuantitySplitState {
  explicit QuantitySplitState(HydBudget&) {}
  std::string SplitQuantityText;  // a, "/" or "／", b
  double SplitQuantityAmount = 0;
  std::string SplitUnitPriceText;  // amount ÷ a and amount ÷ b to cents, joined by "/"
};

void subssljs(frmdywj& w);

}  // namespace hyd::tables
