#pragma once
// Fee tokens: "[sumr]", "[gxfy1]" … "[sgxfl(6)]", the cost components and rates of the row being
// costed, in custom fee formulas.
#include <optional>
#include <string_view>

#include "shared/CellReferences.h"

namespace hyd {

// The value of a token by its name, brackets included, compared exactly (the caller trims and
// lower-cases): a member of RowCostResult or RowRateVector elements 1 to 6. Nothing for any other
// name.
std::optional<double> FeeTokenValue(const FormulaContext& ctx, std::string_view lowerName);

// What a token names: a member of RowCostResult, or (component null) a RowRateVector element.
struct FeeTokenTarget {
  double RowCostResult::*component = nullptr;
  long rate = 0;
  int token = 0;  // the token's place among them all, 0 to kFeeTokenCount - 1
  double Of(const RowCostResult& cost, const RowRateVector& rates) const {
    return component ? cost.*component : rates[rate];
  }
};
std::optional<FeeTokenTarget> FeeTokenOf(std::string_view lowerName);
// How many tokens there are.
inline constexpr int kFeeTokenCount = 22;
// The place of the token that names `component` (FeeTokenTarget::token), -1 for none.
int FeeTokenOfMember(double RowCostResult::*component);

// Resolves LineBuffer: each of the first 30 bracket texts, trimmed and in lower case, is valued by
// FeeTokenValue; one of five characters or more whose row and column parts are both other than 0
// and whose row exists takes the referenced cell's value instead. Values are written as formula
// numbers, unrounded. A reference to no row is replaced by nothing; a text that is neither token
// nor reference ("[sumx]", "[ sumr]") is replaced by nothing and shows FormulaFailureMessage once.
// The failures of the scan and of a reference show that message and leave LineBuffer as it was.
// FormulaReferenceMissing is not touched.
void ResolveFeeTokens(FormulaContext& ctx);

}  // namespace hyd
