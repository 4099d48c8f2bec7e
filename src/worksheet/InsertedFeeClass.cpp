#include "worksheet/InsertedFeeClass.h"

#include <cmath>
#include <optional>

#include "platform/text/Str.h"
#include "project/ProjectRecords.h"
#include "quota/FeeClassRules.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd::worksheet {

namespace {

namespace col = worksheet_columns;

bool IsEmptyRow(const grid::Grid& sheet, int r) {
  return CellBlank(sheet, r, col::Fixed) && CellBlank(sheet, r, col::Level) && CellBlank(sheet, r, col::ItemNumber) &&
         CellBlank(sheet, r, col::Name);
}

long ClassOfRow(const grid::Grid& sheet, int r) { return std::lround(CellNumber(sheet, r, col::FeeClass)); }

// The class of the quota rows above under the same item: the nearest one that has a class.
long ItemClass(const grid::Grid& sheet, int row) {
  for (int r = row - 1; r >= 1; --r) {
    if (IsQuotaRow(sheet, r)) {
      if (!CellBlank(sheet, r, col::FeeClass) && ClassOfRow(sheet, r) > 0) return ClassOfRow(sheet, r);
    } else if (!IsEmptyRow(sheet, r)) {
      return 0;
    }
  }
  return 0;
}

long ClassFor(const grid::Grid& sheet, int row, std::string_view projectCategory) {
  const std::optional<int> base = quota::CategoryBase(projectCategory);
  const quota::WorkType type =
      quota::WorkTypeOf(CellTrimmed(sheet, row, col::LibraryTag), CellNumber(sheet, row, col::QuotaNumber));
  if (base && type != quota::WorkType::kNone) return quota::FeeClassOf(type, *base);
  return ItemClass(sheet, row);
}

std::string RateText(double rate) { return rate == 0 ? std::string() : DecimalText(rate); }

}  // namespace

void GiveFeeClass(grid::Grid& sheet, int row, const FeeRateSet& fees, std::string_view projectCategory) {
  if (row < 1 || row >= sheet.Rows() || !IsQuotaRow(sheet, row) || !CellBlank(sheet, row, col::FeeClass)) return;
  const long k = ClassFor(sheet, row, projectCategory);
  if (k <= 0 || k > FeeRateSet::kMaxClass || text::Trim(fees.FeeClassNames[k]).empty()) return;
  sheet.SetTextMatrix(row, col::FeeClass, fees.FeeClassNames[k]);
  sheet.SetTextMatrix(row, col::MeasuresRate, RateText(fees.FeeRateTable[FeeRateSet::MeasuresRateIndex(k)]));
  sheet.SetTextMatrix(row, col::SiteFundsRate, RateText(fees.FeeRateTable[FeeRateSet::SiteRateIndex(k)]));
  sheet.SetTextMatrix(row, col::IndirectRate, RateText(fees.FeeRateTable[FeeRateSet::IndirectRateIndex(k)]));
}

void GiveFeeClass(grid::Grid& sheet, int row, const ProjectRecords& records) {
  GiveFeeClass(sheet, row, records.FeeRateSet, records.ProjectProperties.ProjectCategory);
}

}  // namespace hyd::worksheet
