/*
 * Builds one suffix from the decoded combination cell, appending each auxiliary number above 10000
 * and, where its slot is filled, the coefficient.
 */
#include "reports/tables/CombinedQuotas.h"

#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "quota/StoredAdjustment.h"
#include "reports/tables/TableFrame.h"

namespace hyd::tables {

std::string CombinedQuotasText(std::string_view combinationCell) {
  const QuotaCombination combination = DecodeQuotaCombination(combinationCell);
  std::string text;
  for (std::size_t i = 0; i < combination.auxiliaryNumbers.size(); ++i) {
    const std::string number = text::Trim(combination.auxiliaryNumbers[i]);
    // Val reads a blank slot as 0, so it is skipped along with its coefficient; exactly 10000 is
    // skipped too.
    if (!(vb::Val(number) > 10000)) continue;
    text += "+" + number;
    const std::string coefficient = text::Trim(combination.auxiliaryCoefficients[i]);
    if (!coefficient.empty()) text += "×" + Plain(Value(coefficient));
  }
  return text;
}

}  // namespace hyd::tables
