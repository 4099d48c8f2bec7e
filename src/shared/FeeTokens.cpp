#include "shared/FeeTokens.h"

#include <iterator>
#include <string>

#include "platform/text/Str.h"
#include "shared/FormulaNumber.h"

namespace hyd {

namespace {

struct FeeToken {
  std::string_view name;
  double RowCostResult::*component;  // null for a rate
  long rate;                         // the RowRateVector element of a rate
};

constexpr FeeToken kFeeTokens[] = {
    {"[sumr]", &RowCostResult::RowLabourCost, 0},
    {"[sumc]", &RowCostResult::RowMaterialCost, 0},
    {"[sumj]", &RowCostResult::RowMachineCost, 0},
    {"[gxfy1]", &RowCostResult::RowQuotaBasePrice, 0},
    {"[gxfy2]", &RowCostResult::RowDirectWorksCost, 0},
    {"[gxfy3]", &RowCostResult::RowMeasuresFee, 0},
    {"[gxfy4]", &RowCostResult::RowSiteFee, 0},
    {"[gxfy5]", &RowCostResult::RowQuotaDirectCost, 0},
    {"[gxfy6]", &RowCostResult::RowDirectCost, 0},
    {"[gxfy7]", &RowCostResult::RowIndirectFee, 0},
    {"[gxfy8]", &RowCostResult::RowNewFee, 0},
    {"[gxfy9]", &RowCostResult::RowProfit, 0},
    {"[gxfy10]", &RowCostResult::RowTax, 0},
    {"[gxfy11]", &RowCostResult::RowQuotaInstallTotal, 0},
    {"[gxfy12]", &RowCostResult::RowInstallTotal, 0},
    {"[gxfybc]", &RowCostResult::RowPriceDifference, 0},
    {"[sgxfl(1)]", nullptr, 1},
    {"[sgxfl(2)]", nullptr, 2},
    {"[sgxfl(3)]", nullptr, 3},
    {"[sgxfl(4)]", nullptr, 4},
    {"[sgxfl(5)]", nullptr, 5},
    {"[sgxfl(6)]", nullptr, 6},
};

static_assert(std::size(kFeeTokens) == kFeeTokenCount);

}  // namespace

std::optional<FeeTokenTarget> FeeTokenOf(std::string_view lowerName) {
  for (std::size_t i = 0; i < std::size(kFeeTokens); ++i) {
    const FeeToken& token = kFeeTokens[i];
    if (token.name == lowerName) return FeeTokenTarget{token.component, token.rate, static_cast<int>(i)};
  }
  return std::nullopt;
}

int FeeTokenOfMember(double RowCostResult::*component) {
  for (std::size_t i = 0; i < std::size(kFeeTokens); ++i)
    if (component && kFeeTokens[i].component == component) return static_cast<int>(i);
  return -1;
}

std::optional<double> FeeTokenValue(const FormulaContext& ctx, std::string_view lowerName) {
  if (const std::optional<FeeTokenTarget> t = FeeTokenOf(lowerName)) return t->Of(ctx.rowCost, ctx.rowRates);
  return std::nullopt;
}

void ResolveFeeTokens(FormulaContext& ctx) {
  bool unknownName = false;
  const auto entries = CollectBracketList(ctx);
  const bool resolved =
      entries && ValueAndReplace(ctx, *entries, [&](const std::string& entry) -> std::string {
        const std::string e = text::Trim(entry);
        std::optional<double> value = FeeTokenValue(ctx, text::LCase(e));
        if (text::Len(e) >= 5) {
          const CellReferenceParts parts = ReadCellReference(e);
          if (parts.row != 0 && parts.col != 0) {
            if (auto cell = ReferencedCellValue(ctx.worksheet, parts)) value = cell;
          }
        }
        if (value) return FormulaNumber(*value);
        // A text with a comma was meant as a reference; one without is a name no token has.
        if (e.find(',') == std::string::npos) unknownName = true;
        return {};
      });
  if (!resolved || unknownName) ShowFormulaFailure(ctx);
}

}  // namespace hyd
