#include "worksheet/QuotaDataList.h"

#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "quota/ResourceKinds.h"
#include "shared/Splitters.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd::worksheet {

namespace col = worksheet_columns;

namespace {

std::optional<double> Amount(long code, double x, const ResourceTables& t, const QuotaDataListInput& in) {
  const double p = t.ResourceBudgetPrice[code];
  const double lim = t.ResourceLimitPrice[code];
  double v = 0;
  if (code == 1) v = in.buildingLabourFactor * p * x;
  else if (code == 3) v = in.installLabourFactor * p * x;
  else if (code == 2 || (code >= 4 && code <= 9)) v = x * p;
  else if (quota::IsMaterialOrComposite(code) || quota::IsMachine(code))
    v = lim > 0 && p - lim > 0 ? x * lim : x * p;
  else
    return std::nullopt;
  return vb::Int(v * 100 + 0.50001) / 100;
}

}  // namespace

bool RefreshQuotaDataList(grid::Grid& sheet, int row, grid::Grid& list, const QuotaDataListInput& in) {
  list.SetRows(1);
  const std::string tag = CellTrimmed(sheet, row, col::LibraryTag);
  if (!(CellNumber(sheet, row, col::QuotaNumber) > 10000) || tag.empty()) return false;
  list.SetRows(2);
  bool filled = false;
  if (CellNumber(sheet, row, col::QuotaComposition) == 0 && in.lookUpComposition) {
    sheet.SetTextMatrix(row, col::QuotaComposition, in.lookUpComposition(CellNumber(sheet, row, col::QuotaNumber), tag));
    filled = true;
  }
  if (CellNumber(sheet, row, col::QuotaComposition) <= 0) return filled;
  const auto fields = SplitRecord(sheet.TextMatrix(row, col::QuotaComposition), Splitter::LongRecord);
  auto field = [&fields](std::size_t i) { return i >= 1 && i <= fields.size() ? vb::Val(fields[i - 1]) : 0.0; };
  const std::size_t first = CellNumber(sheet, row, col::RowKind) == 0 ? 2 : 1;
  int next = 1;
  for (std::size_t i = first; i <= 200; i += 2) {
    const double codeValue = field(i);
    if (codeValue == 0 || codeValue == -1) break;
    const double x = field(i + 1);
    if (next >= list.Rows()) list.SetRows(next + 1);
    list.SetTextMatrix(next, 0, DecimalText(codeValue));
    list.SetTextMatrix(next, 4, DecimalText(x));
    const long code = vb::FixTo<long>(codeValue);
    if (ResourceTables::IsCode(code) && code == codeValue) {
      const ResourceTables& t = in.resources;
      list.SetTextMatrix(next, 1, t.ResourceName[code]);
      list.SetTextMatrix(next, 2, t.ResourceUnit[code]);
      list.SetTextMatrix(next, 3, DecimalText(t.ResourceBudgetPrice[code]));
      if (const auto amount = Amount(code, x, t, in)) list.SetTextMatrix(next, 5, DecimalText(*amount));
    }
    ++next;
  }
  if (next > 1) list.SetRows(next);
  return filled;
}

}  // namespace hyd::worksheet
