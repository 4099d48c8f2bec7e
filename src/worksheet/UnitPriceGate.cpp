#include "worksheet/UnitPriceGate.h"

#include "platform/vb/Math.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd::worksheet {

namespace col = worksheet_columns;

namespace {

bool Filled(const grid::Grid& sheet, int row, int column) { return !sheet.TextMatrix(row, column).empty(); }

bool IsItemRow(const grid::Grid& sheet, int row) {
  return Filled(sheet, row, col::Fixed) || Filled(sheet, row, col::Level) || Filled(sheet, row, col::ItemNumber);
}

// A quota row anywhere in the item's own rows, down to the next item: such an item is priced by
// its quotas already and must not be priced a second time as unit price × quantity.
bool BlockHasQuotaRow(const grid::Grid& sheet, int row) {
  for (int r = row + 1; r < sheet.Rows() && !IsItemRow(sheet, r); ++r)
    if (IsQuotaRow(sheet, r)) return true;
  return false;
}

}  // namespace

UnitPriceGate DecideUnitPriceGate(const grid::Grid& sheet, int r, const RowInsertionRules& rules) {
  const double id = vb::CLng(CellNumber(sheet, r, col::RowId));
  if (CellBlank(sheet, r, col::Fixed) && CellBlank(sheet, r, col::Level) && CellBlank(sheet, r, col::ItemNumber))
    return UnitPriceGate::kEmptyRow;
  if (rules.Estimate() && id <= 35) return UnitPriceGate::kNothing;
  if (rules.Bill() && id <= 16) return UnitPriceGate::kNothing;
  const int n = r + 1;
  if (n >= sheet.Rows()) return UnitPriceGate::kNothing;
  if (BlockHasQuotaRow(sheet, r)) return UnitPriceGate::kHasSubItems;

  auto filled = [&](int row, int column) { return Filled(sheet, row, column); };
  if (filled(n, col::Fixed) && filled(r, col::Fixed)) return UnitPriceGate::kOpen;
  if (filled(n, col::Level) && filled(r, col::Level)) return UnitPriceGate::kOpen;
  if (filled(n, col::Level) && filled(r, col::ItemNumber)) return UnitPriceGate::kOpen;
  if (CellNumber(sheet, n, col::QuotaNumber) < kFirstQuotaNumber && filled(r, col::ItemNumber)) return UnitPriceGate::kOpen;
  if (filled(n, col::Fixed) && filled(r, col::ItemNumber)) return UnitPriceGate::kOpen;
  if (filled(n, col::Fixed) && filled(r, col::Level)) return UnitPriceGate::kOpen;
  if (filled(n, col::ItemNumber) && filled(r, col::ItemNumber)) {
    const double kind = CellNumber(sheet, r, col::RowKind);
    return kind == 8001 || kind == 8002 ? UnitPriceGate::kNothing : UnitPriceGate::kOpen;
  }
  if (CellNumber(sheet, n, col::RowId) <= 99) return UnitPriceGate::kOpen;
  if (r == sheet.Rows() - 4 && rules.projectKind == 3) return UnitPriceGate::kOpen;
  return UnitPriceGate::kHasSubItems;
}

}  // namespace hyd::worksheet
