#include "calc/UnsetFeeClasses.h"

#include "calc/CalcCells.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "project/ProjectRecords.h"
#include "shared/WorksheetColumns.h"

namespace hyd::calc {
namespace {

namespace col = worksheet_columns;

bool RatesAreZero(const FeeRateSet& fees, long k) {
  return fees.FeeRateTable[FeeRateSet::MeasuresRateIndex(k)] == 0 && fees.FeeRateTable[FeeRateSet::SiteRateIndex(k)] == 0 &&
         fees.FeeRateTable[FeeRateSet::IndirectRateIndex(k)] == 0;
}

// The stored name "6  混凝土工程" without its number.
std::string BareName(const std::string& stored) {
  const std::string name = text::Trim(stored);
  return vb::Val(name) != 0 ? text::Trim(text::Mid(name, 4)) : name;
}

}  // namespace

int16_t FeeClassInUse(std::string_view feeClass) {
  // Its first three characters; a text of three bytes or fewer is all of them, without a copy.
  const double k = NumberOf(feeClass.size() <= 3 ? feeClass : std::string_view(text::Left(feeClass, 3)));
  return k >= 1 && k <= FeeRateSet::kMaxClass && k == static_cast<long>(k) ? static_cast<int16_t>(k) : 0;
}

std::vector<std::string> UnsetFeeClasses(const grid::Grid& sheet, const FeeRateSet& fees,
                                         const std::vector<RowNumbers>* numbers) {
  std::vector<bool> used(FeeRateSet::kMaxClass + 1, false);
  if (numbers && numbers->size() != static_cast<std::size_t>(sheet.Rows())) numbers = nullptr;
  for (int r = 1; r < sheet.Rows(); ++r) {
    const RowNumbers* n = numbers ? &(*numbers)[static_cast<std::size_t>(r)] : nullptr;
    const double quota = n && !n->unreadable ? n->quotaNumber : NumberOf(sheet.TextMatrix(r, col::QuotaNumber));
    if (quota < 10000) continue;
    const int16_t k = n && !n->unreadable ? n->feeClass : FeeClassInUse(sheet.TextMatrix(r, col::FeeClass));
    if (k > 0) used[static_cast<std::size_t>(k)] = true;
  }
  std::vector<std::string> lines;
  for (long k = 1; k <= FeeRateSet::kMaxClass; ++k) {
    if (!used[static_cast<std::size_t>(k)] || !RatesAreZero(fees, k)) continue;
    // Rates confirmed in the window (a scheme, or zeros typed) leave a line of numbers behind.
    if (fees.FeeRatesConfirmed == 1 && !text::Trim(fees.FeeClassLines[k]).empty()) continue;
    const std::string name = BareName(fees.FeeClassNames[k]);
    lines.push_back("费率号" + std::to_string(k) + (name.empty() ? "" : "（" + name + "）") + "未设费率");
  }
  return lines;
}

}  // namespace hyd::calc
