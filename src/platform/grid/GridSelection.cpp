// The current cell, the selected block and the list-box selection.
#include <algorithm>

#include "platform/grid/Grid.h"
#include "platform/vb/Error.h"

namespace grid {

void Grid::SetRow(int r) {
  CheckRow(r);
  MoveCurrent(r, col_, false);
}

void Grid::SetCol(int c) {
  CheckCol(c);
  MoveCurrent(row_, c, false);
}

void Grid::SetRowSel(int r) {
  CheckRow(r);
  rowSel_ = r;
  Tell(kAspectCurrentCell);
}

void Grid::SetColSel(int c) {
  CheckCol(c);
  colSel_ = c;
  Tell(kAspectCurrentCell);
}

void Grid::Select(int r1, int c1) { Select(r1, c1, r1, c1); }

void Grid::Select(int r1, int c1, int r2, int c2) {
  CheckCell(r1, c1);
  CheckCell(r2, c2);
  if (MoveCurrent(r1, c1, false) != Flow::kGo) return;
  if (row_ != r1 || col_ != c1) return;  // a handler moved elsewhere
  rowSel_ = r2;
  colSel_ = c2;
  Tell(kAspectCurrentCell);
}

void Grid::GetSelection(int& r1, int& c1, int& r2, int& c2) const {
  r1 = std::min(row_, rowSel_);
  r2 = std::max(row_, rowSel_);
  c1 = std::min(col_, colSel_);
  c2 = std::max(col_, colSel_);
  if (row_ < 0) r1 = r2 = -1;
  if (col_ < 0) c1 = c2 = -1;
  if (selectionMode_ != kSelectionFree && row_ >= 0 && Cols() > 0) {
    c1 = fixedCols_ < Cols() ? fixedCols_ : 0;
    c2 = Cols() - 1;
  }
}

void Grid::SetSelectionMode(int mode) {
  if (mode != kSelectionFree && mode != kSelectionByRow && mode != kSelectionListBox)
    vb::Raise(vb::kInvalidPropertyValue);
  if (mode == kSelectionListBox && selectionMode_ != kSelectionListBox) {
    // The block selected so far becomes the list-box selection.
    int r1, c1, r2, c2;
    GetSelection(r1, c1, r2, c2);
    selectedCount_ = 0;
    for (int r = 0; r < Rows(); ++r) {
      rows_[r].selected = r1 >= 0 && r >= r1 && r <= r2;
      selectedCount_ += rows_[r].selected ? 1 : 0;
    }
    listAnchor_ = row_;
  }
  selectionMode_ = mode;
  Tell(kAspectCurrentCell);
}

bool Grid::IsSelected(int r) const {
  CheckRow(r);
  if (selectionMode_ == kSelectionListBox) return rows_[r].selected;
  return row_ >= 0 && r >= std::min(row_, rowSel_) && r <= std::max(row_, rowSel_);
}

void Grid::SetIsSelected(int r, bool on) {
  CheckRow(r);
  if (rows_[r].selected != on) selectedCount_ += on ? 1 : -1;
  rows_[r].selected = on;
  Tell(kAspectCurrentCell);
}

int Grid::SelectedRows() const {
  if (selectionMode_ != kSelectionListBox) return row_ < 0 ? 0 : std::abs(row_ - rowSel_) + 1;
  return selectedCount_;
}

std::vector<int> Grid::ListSelection(int near) const {
  std::vector<int> rows;
  int left = selectedCount_;
  if (left == 0) return rows;
  rows.reserve(static_cast<size_t>(left));
  const int count = Rows();
  near = std::clamp(near, 0, count - 1);
  for (int d = 0; left > 0 && (near - d >= 0 || near + d < count); ++d) {
    if (const int up = near - d; up >= 0 && rows_[up].selected) {
      rows.push_back(up);
      --left;
    }
    if (const int down = near + d + 1; left > 0 && down < count && rows_[down].selected) {
      rows.push_back(down);
      --left;
    }
  }
  std::sort(rows.begin(), rows.end());
  return rows;
}

int Grid::SelectedRow(int i) const {
  if (i < 0) vb::Raise(vb::kInvalidPropertyIndex);
  if (selectionMode_ != kSelectionListBox) {
    if (i >= SelectedRows()) vb::Raise(vb::kInvalidPropertyIndex);
    return std::min(row_, rowSel_) + i;
  }
  for (int r = 0; r < Rows(); ++r)
    if (rows_[r].selected && i-- == 0) return r;
  vb::Raise(vb::kInvalidPropertyIndex);
}

// A person's click or key in list-box mode: plain selects the row alone, Ctrl toggles it, Shift
// selects from the anchor.
void Grid::UpdateListSelection(int r, int shift) {
  if (selectionMode_ != kSelectionListBox || r < 0) return;
  if (shift & ui::kCtrlMask) {
    rows_[r].selected = !rows_[r].selected;
    selectedCount_ += rows_[r].selected ? 1 : -1;
    listAnchor_ = r;
  } else if ((shift & ui::kShiftMask) && listAnchor_ >= 0) {
    for (GridRow& row : rows_) row.selected = false;
    for (int k = std::min(listAnchor_, r); k <= std::max(listAnchor_, r); ++k)
      rows_[k].selected = true;
    selectedCount_ = std::abs(listAnchor_ - r) + 1;
  } else {
    for (GridRow& row : rows_) row.selected = false;
    rows_[r].selected = true;
    selectedCount_ = 1;
    listAnchor_ = r;
  }
  Tell(kAspectCurrentCell);
}

// The one path of every current-cell change: an open editor is committed first, then
// BeforeRowColChange (the old cell still current; cancel keeps it), the move, AfterRowColChange.
// Nothing fires when the cell stays.
Grid::Flow Grid::MoveCurrent(int r, int c, bool byUser, int shift) {
  if (r == row_ && c == col_) {
    if (byUser) UpdateListSelection(r, shift);
    if (rowSel_ != r || colSel_ != c) {
      rowSel_ = r;
      colSel_ = c;
      Tell(kAspectCurrentCell);
    }
    return Flow::kGo;
  }
  if (editing_) {
    if (CommitEdit() == Flow::kHalt) return Flow::kHalt;
    if (r == row_ && c == col_) return Flow::kGo;  // AfterEdit moved there itself
    if (r >= Rows() || c >= Cols()) return Flow::kRefused;  // AfterEdit cut the grid
  }
  const int oldRow = row_, oldCol = col_;
  bool cancel = false;
  if (!Fire(BeforeRowColChange, oldRow, oldCol, r, c, cancel)) return Flow::kHalt;
  if (cancel) return Flow::kRefused;
  if (r >= Rows() || c >= Cols()) return Flow::kRefused;  // the handler cut the grid
  row_ = rowSel_ = r;
  col_ = colSel_ = c;
  if (byUser) {
    UpdateListSelection(r, shift);
    ScrollIntoView(r, c);
  }
  Tell(kAspectCurrentCell);
  if (!Fire(AfterRowColChange, oldRow, oldCol, r, c)) return Flow::kHalt;
  return Flow::kGo;
}

}  // namespace grid
