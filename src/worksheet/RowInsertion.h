#pragma once
// The row primitives of the worksheet: which standard rows each operation spares (decided here and
// nowhere else), the RowId a new row gets, and the insertion of empty rows that the item, paste,
// undo and import commands build on. Each answers whether it may act, so that no caller writes
// into a row that was refused.
#include <span>
#include <vector>

#include "platform/grid/Grid.h"

namespace hyd::worksheet {

// max(80, the largest RowId in the worksheet) + 1.
double NextRowId(const grid::Grid& sheet);

struct RowInsertionRules {
  int projectKind = 1;
  int projectSubKind = 0;
  double rowHeight = 300;  // twips of a new row

  bool Estimate() const { return projectKind == 1; }
  bool FreeTable() const { return projectKind == 3 && projectSubKind == 88; }
  bool Bill() const { return projectKind == 3 && projectSubKind != 88; }
};

// Insert after: not below an estimate's reserved rows 1 to 80, nor a bill's standard rows 8 to 16
// (a free table has none). The RowId is taken as a whole number.
bool MayInsertBelow(const grid::Grid& sheet, int row, const RowInsertionRules& rules);
// Insert before: not in the place of an estimate's 1, 8-15, 21-29, 82 or 96, nor of a bill's or a
// free table's 1 or 9-16.
bool MayInsertAbove(const grid::Grid& sheet, int row, const RowInsertionRules& rules);
// Delete: an estimate keeps 1 to 99, a bill 1 to 16, a free table its last remaining row.
bool MayDelete(const grid::Grid& sheet, int row, const RowInsertionRules& rules);
// Drag: an estimate's rows up to 32, a bill's or free table's up to 16, and rows without a RowId
// stay where they are.
bool MayDrag(const grid::Grid& sheet, int row, const RowInsertionRules& rules);

// Where a multi-row drag puts the rows: the selected rows (ascending) go below the others and
// then, in their order, to the place `target` stands for once they have gone, one further down
// when the dragged row `row` lay above it: exactly where moving them one at a time to the last
// row and back put them, also where the place falls among the last rows. Rows first ..
// first + from.size() - 1 of the grid of rows 0..last then hold the rows now at from[0],
// from[1], ...; the rows outside that range stay.
struct RowOrder {
  int first = 0;
  std::vector<int> from;
};
RowOrder DragOrder(std::span<const int> selected, int row, int target, int last);

// Serial := the row's index, on every row from `from` down (the rows above are known to hold theirs).
// Written when the column is next read: see Grid::NumberRows.
void RenumberSerials(grid::Grid& sheet, int from = 1);
// `count` empty rows inserted at `at`, then every row's Serial renumbered, in one step.
void InsertRowsRenumbered(grid::Grid& sheet, int at, int count);

// Inserts `count` empty rows at index `at` in one step, renumbers every row's Serial and gives the
// new rows consecutive RowIds from NextRowId and the rule's height. Returns the first new RowId.
double InsertEmptyRows(grid::Grid& sheet, int at, int count, const RowInsertionRules& rules);
inline double InsertEmptyRow(grid::Grid& sheet, int at, const RowInsertionRules& rules) {
  return InsertEmptyRows(sheet, at, 1, rules);
}

}  // namespace hyd::worksheet
