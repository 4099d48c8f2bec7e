#include "worksheet/RowInsertion.h"

#include <algorithm>
#include <string_view>
#include <string>

#include "platform/vb/Math.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd::worksheet {

namespace col = worksheet_columns;

namespace {

double WholeRowId(const grid::Grid& sheet, int row) { return vb::CLng(CellNumber(sheet, row, col::RowId)); }

}  // namespace

double NextRowId(const grid::Grid& sheet) {
  double largest = 80;
  for (int row = 1; row < sheet.Rows(); ++row) largest = std::max(largest, CellNumber(sheet, row, col::RowId));
  return largest + 1;
}

bool MayInsertBelow(const grid::Grid& sheet, int row, const RowInsertionRules& rules) {
  const double id = WholeRowId(sheet, row);
  if (rules.Estimate()) return !(id >= 1 && id <= 80);
  if (rules.Bill()) return !(id >= 8 && id <= 16);
  return true;
}

bool MayInsertAbove(const grid::Grid& sheet, int row, const RowInsertionRules& rules) {
  const double id = WholeRowId(sheet, row);
  if (rules.Estimate())
    return !(id == 1 || (id >= 8 && id <= 15) || (id >= 21 && id <= 29) || id == 82 || id == 96);
  if (rules.projectKind == 3) return !(id == 1 || (id >= 9 && id <= 16));
  return true;
}

bool MayDelete(const grid::Grid& sheet, int row, const RowInsertionRules& rules) {
  const double id = CellNumber(sheet, row, col::RowId);
  if (rules.FreeTable()) return sheet.Rows() - sheet.FixedRows() > 1;
  if (id == 0) return true;
  if (rules.Bill()) return id > 16;
  return id > 99;
}

bool MayDrag(const grid::Grid& sheet, int row, const RowInsertionRules& rules) {
  const double id = CellNumber(sheet, row, col::RowId);
  return rules.projectKind == 3 ? id > 16 : id > 32;
}

void RenumberSerials(grid::Grid& sheet, int from) { sheet.NumberRows(col::Serial, std::max(from, 1)); }

void InsertRowsRenumbered(grid::Grid& sheet, int at, int count) { sheet.AddItemsNumbered(at, count, col::Serial, 1); }

double InsertEmptyRows(grid::Grid& sheet, int at, int count, const RowInsertionRules& rules) {
  const double first = NextRowId(sheet);
  InsertRowsRenumbered(sheet, at, count);
  for (int i = 0; i < count; ++i) {
    sheet.SetTextMatrix(at + i, col::RowId, DecimalText(first + i));
    sheet.SetRowHeight(at + i, rules.rowHeight);
  }
  return first;
}

}  // namespace hyd::worksheet
