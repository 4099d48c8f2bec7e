/*
 * Shades the two sum columns and finishes the fee figures, in place, on a grid the table's builder
 * has laid out.
 */
#include "reports/tables/FeeRateColumns.h"

#include <algorithm>

namespace hyd::tables {

void ShadeSums(grid::Grid& g) { ShadeSums(g, g.Rows()); }

void ShadeSums(grid::Grid& g, int rows) {
  rows = std::min(rows, g.Rows());
  // With only the header row there is no body to shade: the range would run from row 1 back to row
  // 0.
  if (rows < 2) return;
  for (int c : {kMeasuresSumColumn, kIndirectSumColumn}) g.SetCell(grid::CellBackColor, 1, c, rows - 1, c, kSumShade);
}

std::string FeeCellText(std::string_view cell, bool formatted, std::string_view pattern) {
  return ZeroEmptied(formatted ? Formatted(cell, pattern) : WithLeadingZero(cell));
}

void FeeNumberPass(grid::Grid& g, bool formatted, std::string_view pattern) {
  for (int i = 1; i < g.Rows(); ++i) {
    for (int c = kFirstFeeColumn; c <= kLastFeeColumn; ++c) {
      const grid::TextRef cell = g.TextMatrix(i, c);
      // Empty cells are passed over, since FeeCellText works on non-empty text.
      if (cell.empty()) continue;
      const std::string shown = FeeCellText(cell, formatted, pattern);
      if (shown != cell) g.SetTextMatrix(i, c, shown);
    }
  }
}

}  // namespace hyd::tables
