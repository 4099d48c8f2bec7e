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

// The grid keeps the column's largest number once asked for it, so that only the first insertion
// after an open reads every row's RowId.
double NextRowId(const grid::Grid& sheet) { return sheet.LargestNumber(col::RowId, 80) + 1; }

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

RowOrder DragOrder(std::span<const int> selected, int row, int target, int last) {
  const int n = static_cast<int>(selected.size());
  if (n == 0) return {};
  // The place the block goes to, as the one-at-a-time moves counted it: each selected row went
  // from above the place (the rows before it gone already) to the end.
  int p = target;
  for (int i = 0; i < n; ++i)
    if (selected[static_cast<size_t>(i)] - i < p) --p;
  if (row < p) ++p;
  p = std::min(p, last);
  // After the first moves the rows are the others in order (`kept` of them), then the selected
  // ones; the moves back turn rows p..last right by n, as often as there are of them.
  const int kept = last + 1 - n, turned = last - p + 1, shift = n % turned;
  const int first = std::min(selected.front(), p);
  const int end = std::max(selected.back(), std::min(last, p + n - 1));  // rows past it stay
  // The others from `first` on, in order (all rows above the first selected one are others).
  std::vector<int> others;
  others.reserve(static_cast<size_t>(end - first + 1));
  for (int r = first, i = 0; r <= last && static_cast<int>(others.size()) < end - first + 1; ++r) {
    while (i < n && selected[static_cast<size_t>(i)] < r) ++i;
    if (i < n && selected[static_cast<size_t>(i)] == r) continue;
    others.push_back(r);
  }
  auto afterFirstMoves = [&](int k) {
    return k >= kept ? selected[static_cast<size_t>(k - kept)] : others[static_cast<size_t>(k - first)];
  };
  RowOrder order;
  order.first = first;
  order.from.reserve(static_cast<size_t>(end - first + 1));
  for (int k = first; k <= end; ++k)
    order.from.push_back(afterFirstMoves(k < p ? k : p + ((k - p - shift) % turned + turned) % turned));
  return order;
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
