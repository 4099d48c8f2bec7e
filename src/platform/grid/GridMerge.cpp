// Merged display of equal neighbouring texts. Only the renderer asks; program logic reads texts.
#include <algorithm>

#include "platform/grid/Grid.h"
#include "platform/vb/Error.h"

namespace grid {

void Grid::SetMergeCells(int setting) {
  if (setting < kMergeNever || setting > kMergeRestrict) vb::Raise(vb::kInvalidPropertyValue);
  mergeCells_ = setting;
  Tell(kAspectReset);
}

bool Grid::MergeRow(int r) const {
  CheckRow(r);
  return rows_[r].merge;
}

void Grid::SetMergeRow(int r, bool on) {
  CheckRow(r);
  rows_[r].merge = on;
  Tell(kAspectCells, r, 0, r, Cols() - 1);
}

bool Grid::MergeCol(int c) const {
  CheckCol(c);
  return cols_[c].merge;
}

void Grid::SetMergeCol(int c, bool on) {
  CheckCol(c);
  cols_[c].merge = on;
  Tell(kAspectCells, 0, c, Rows() - 1, c);
}

// Merging joins equal, non-empty texts. Horizontal blocks come first; a block then grows down and
// up over rows whose block is the same. In the restricted mode two cells join only where every
// marked row above (for a horizontal join) or marked column to the left (for a vertical one)
// joins at the same place too, so a header's lower lines never merge across an upper split.
void Grid::GetMergedRange(int r, int c, int& r1, int& c1, int& r2, int& c2) const {
  CheckCell(r, c);
  r1 = r2 = r;
  c1 = c2 = c;
  if (mergeCells_ == kMergeNever) return;
  SettleNumbers();
  const bool restrict = mergeCells_ == kMergeRestrict;
  auto same = [this](int ra, int ca, int rb, int cb) {
    const std::string_view a = TextAt(rows_[ra], ca);
    return !a.empty() && a == TextAt(rows_[rb], cb);
  };
  auto joinsAcross = [&](int row, int col) {  // (row, col) with (row, col + 1)
    if (!rows_[row].merge || !same(row, col, row, col + 1)) return false;
    if (restrict)
      for (int k = 0; k < row; ++k)
        if (rows_[k].merge && !same(k, col, k, col + 1)) return false;
    return true;
  };
  auto joinsDown = [&](int row, int col) {  // (row, col) with (row + 1, col)
    if (!cols_[col].merge || !same(row, col, row + 1, col)) return false;
    if (restrict)
      for (int k = 0; k < col; ++k)
        if (cols_[k].merge && !same(row, k, row + 1, k)) return false;
    return true;
  };
  auto span = [&](int row, int col, int& lo, int& hi) {
    lo = hi = col;
    while (lo > 0 && joinsAcross(row, lo - 1)) --lo;
    while (hi + 1 < Cols() && joinsAcross(row, hi)) ++hi;
  };
  span(r, c, c1, c2);
  // Rows upper and upper + 1 join over the whole block c1..c2 when the new row's block matches.
  auto joinsRow = [&](int upper, int newRow) {
    for (int k = c1; k <= c2; ++k)
      if (!joinsDown(upper, k)) return false;
    int lo, hi;
    span(newRow, c, lo, hi);
    return lo == c1 && hi == c2;
  };
  while (r1 > 0 && joinsRow(r1 - 1, r1 - 1)) --r1;
  while (r2 + 1 < Rows() && joinsRow(r2, r2 + 1)) ++r2;
}

}  // namespace grid
