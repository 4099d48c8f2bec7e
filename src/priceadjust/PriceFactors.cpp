/*
 * Scales budget prices and fee-class rates by a factor and puts them back. Each scaling starts
 * from the values saved in AdjustedPrices and AdjustedFeeData, so a price of 100 scaled by 1.1 and
 * then by 1.2 ends at 120, not 132. A flag of 1 lets a scaling take its saves, so MarkAdjustments
 * has to run after the scaling functions; run before a first adjustment, it would leave them
 * nothing saved to scale. WriteRowRates copies the class rates into the worksheet and so follows
 * any change to them.
 */
#include "priceadjust/PriceFactors.h"

#include <string>
#include <vector>

#include "calc/CalcCells.h"
#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "quota/ResourceKinds.h"
#include "shared/Splitters.h"
#include "shared/WorksheetColumns.h"

namespace hyd::priceadjust {

namespace col = worksheet_columns;

namespace {

constexpr long kLastFeeClass = 29;

bool AdjustedCode(long c) { return quota::IsLabour(c) || quota::IsMaterialOrComposite(c); }

bool PricedInPercent(const std::string& unit) {
  const std::string u = text::Trim(unit);
  return u == "%" || u == "％";
}

template <class F>
void ForEachAdjustedCode(F&& f) {
  for (long c = quota::kFirstLabourCode; c <= quota::kLastCompositeCode; ++c)
    if (AdjustedCode(c)) f(c);
}

void SetClassRates(FeeRateSet& fees, long k, double measures, double indirect) {
  fees.FeeRateTable[FeeRateSet::MeasuresRateIndex(k)] = measures;
  fees.FeeRateTable[FeeRateSet::SiteRateIndex(k)] = 0;
  fees.FeeRateTable[FeeRateSet::IndirectRateIndex(k)] = indirect;
}

std::string RateText(double rate) { return rate == 0 ? std::string() : vb::CStr(rate); }

using quota::IsMix;

// A material's new budget price with the over-limit difference that goes with it, as the
// unit-price window keeps the two: the excess over a limit price, else none. A mix's price and
// difference are its components', which the collection of resources in use rebuilds.
void SetMaterialPrice(ResourceTables& res, long c, double price) {
  res.ResourceBudgetPrice[c] = price;
  if (IsMix(c)) return;
  // With a limit of 100, a price of 120 leaves a difference of 20. A price of 100 or less leaves
  // 0, and so does a limit of 0, which counts as no limit.
  const double limit = res.ResourceLimitPrice[c];
  res.OverLimitDifference[c] = limit > 0 && price - limit > 0 ? price - limit : 0;
}

}  // namespace

double RoundRate(double x) { return vb::RoundUp(x, 3, 0.50001); }

void ScalePrices(PriceTables& t, double unitFactor) {
  ResourceTables& res = t.resources;
  PriceAdjustment& a = t.adjustment;
  ForEachAdjustedCode([&](long c) {
    if (res.ResourceBudgetPrice[c] == 0) return;
    // A saved price of 0 means "not saved". Once the flag has left 1, a resource without a saved
    // price gets none and is passed over below.
    if (a.AdjustedPrices[c] == 0 && a.PricesAdjustedFlag == 1) a.AdjustedPrices[c] = res.ResourceBudgetPrice[c];
    if (!quota::IsLabour(c) && !PricedInPercent(res.ResourceUnit[c]) && a.AdjustedPrices[c] != 0)
      SetMaterialPrice(res, c, RoundRate(unitFactor * a.AdjustedPrices[c]));
  });
}

void ScaleFeeRates(PriceTables& t, double feeFactor) {
  PriceAdjustment& a = t.adjustment;
  FeeRateSet& fees = t.fees;
  for (long k = 1; k <= kLastFeeClass; ++k) {
    // While the flag is 1 every call saves the line again, over any earlier save. Two calls
    // without MarkAdjustments between them would therefore compound: a rate of 8 at 1.1 becomes
    // 8.8, and the second call would start from 8.8.
    if (a.FeesAdjustedFlag == 1) a.AdjustedFeeData[k] = fees.FeeClassLines[k];
    if (a.AdjustedFeeData[k].empty()) continue;
    const std::vector<std::string> fields = SplitRecord(a.AdjustedFeeData[k], Splitter::Fields20);
    std::string line;
    // Only twelve fields are written back; whatever follows them stays in the saved line alone
    // until RestoreFeeRates returns that line whole.
    for (std::size_t i = 1; i <= 12; ++i) {
      if (i > 1) line += ",";
      line += vb::StrTrim(RoundRate(vb::Val(FieldOf(fields, i)) * feeFactor));
    }
    fees.FeeClassLines[k] = line;
    // Computed exactly as fields 8 and 12 of the line above, so the rate table and the class line
    // agree.
    SetClassRates(fees, k, RoundRate(vb::Val(FieldOf(fields, 8)) * feeFactor),
                  RoundRate(vb::Val(FieldOf(fields, 12)) * feeFactor));
  }
}

void WriteRowRates(PriceTables& t, bool clearOtherRows) {
  grid::Grid& sheet = t.sheet;
  const FeeRateSet& fees = t.fees;
  for (int r = 1; r < sheet.Rows(); ++r) {
    // A quota number of 10000 or more is what makes a row a quota row here.
    if (calc::CellValue(sheet, r, col::QuotaNumber) < 10000) {
      if (clearOtherRows)
        for (int c : {col::MeasuresRate, col::SiteFundsRate, col::IndirectRate}) sheet.SetTextMatrix(r, c, "");
      continue;
    }
    const double k = vb::Val(text::Left(sheet.TextMatrix(r, col::FeeClass), 3));
    // Checked before the conversion, so a bad class raises an error instead of indexing outside
    // the rate table. A blank class cell reads as 0 and passes.
    if (k < 0 || k > FeeRateSet::kMaxClass) throw vb::Error(vb::kSubscriptOutOfRange);
    const long cls = vb::CLng(k);
    sheet.SetTextMatrix(r, col::MeasuresRate, RateText(fees.FeeRateTable[FeeRateSet::MeasuresRateIndex(cls)]));
    sheet.SetTextMatrix(r, col::SiteFundsRate, RateText(fees.FeeRateTable[FeeRateSet::SiteRateIndex(cls)]));
    sheet.SetTextMatrix(r, col::IndirectRate, RateText(fees.FeeRateTable[FeeRateSet::IndirectRateIndex(cls)]));
  }
}

void MarkAdjustments(PriceAdjustment& a, double unitFactor, double feeFactor) {
  // The flag stays at 66 through later adjustments, even one with a factor of 1; RestorePrices
  // sets it back.
  if (unitFactor != 1 && a.PricesAdjustedFlag == 1) a.PricesAdjustedFlag = 66;
  if (feeFactor != 1 && a.FeesAdjustedFlag == 1) a.FeesAdjustedFlag = 66;
}

// Resets the fee flag too, although the fee lines come back only in RestoreFeeRates. A
// ScaleFeeRates between the two would save the scaled lines as the unadjusted ones.
void RestorePrices(PriceTables& t) {
  PriceAdjustment& a = t.adjustment;
  a.PriceAdjustUnitFactor = 1;
  a.PriceAdjustFeeFactor = 1;
  a.PricesAdjustedFlag = 1;
  a.FeesAdjustedFlag = 1;
  ResourceTables& res = t.resources;
  ForEachAdjustedCode([&](long c) {
    if (a.AdjustedPrices[c] == 0) return;
    // Labour and percent-priced resources were never scaled: only their price is put back.
    if (!quota::IsLabour(c) && !PricedInPercent(res.ResourceUnit[c])) SetMaterialPrice(res, c, a.AdjustedPrices[c]);
    else res.ResourceBudgetPrice[c] = a.AdjustedPrices[c];
    // Back to "not saved", so that the next ScalePrices saves the price current by then.
    a.AdjustedPrices[c] = 0;
  });
}

void RestoreFeeRates(PriceTables& t) {
  PriceAdjustment& a = t.adjustment;
  for (long k = 1; k <= kLastFeeClass; ++k) {
    if (a.AdjustedFeeData[k].empty()) continue;
    t.fees.FeeClassLines[k] = a.AdjustedFeeData[k];
    const std::vector<std::string> fields = SplitRecord(a.AdjustedFeeData[k], Splitter::Fields20);
    SetClassRates(t.fees, k, vb::Val(FieldOf(fields, 8)), vb::Val(FieldOf(fields, 12)));
    a.AdjustedFeeData[k].clear();
  }
}

}  // namespace hyd::priceadjust
