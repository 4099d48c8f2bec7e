#include "worksheet/QuantityLink.h"

#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd::worksheet {

namespace col = worksheet_columns;

OwningItem FindOwningItem(const grid::Grid& sheet, int fromRow) {
  for (int r = fromRow; r >= 1; --r)
    if (!CellBlank(sheet, r, col::Fixed) || !CellBlank(sheet, r, col::Level) || !CellBlank(sheet, r, col::ItemNumber))
      return {CellTrimmed(sheet, r, col::Unit), CellNumber(sheet, r, col::Quantity)};
  return {};
}

void LinkItemQuantity(grid::Grid& sheet, int row, const OwningItem& item) {
  if (item.quantity == 0 || CellNumber(sheet, row, col::Quantity) != 0) return;
  const bool toTonnes = item.unit == "kg" && CellTrimmed(sheet, row, col::Unit) == "t";
  sheet.SetTextMatrix(row, col::Quantity, DecimalText(toTonnes ? item.quantity / 1000 : item.quantity));
}

}  // namespace hyd::worksheet
