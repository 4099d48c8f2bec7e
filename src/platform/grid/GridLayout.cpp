// Sizes, hidden rows and columns, the outline, scrolling and cell geometry.
#include <algorithm>
#include <cmath>

#include "platform/grid/Grid.h"
#include "platform/vb/Error.h"

namespace grid {

// ---- Sizes ---------------------------------------------------------------------------------------

double Grid::StoredRowHeight(int r) const {
  const double h = rows_[r].height;
  if (h == 0) return 0;
  return std::max(h < 0 ? kDefaultRowHeight : h, rowHeightMin_);
}

double Grid::DrawnColWidth(int c) const {
  const double w = cols_[c].width;
  return w < 0 ? kDefaultColWidth : w;
}

double Grid::ColWidth(int c) const {
  CheckCol(c);
  return DrawnColWidth(c);
}

void Grid::SetColWidth(int c, double width) {
  CheckCol(c);
  cols_[c].width = width < 0 ? -1 : width;
  Tell(kAspectLayout);
}

double Grid::RowHeight(int r) const {
  CheckRow(r);
  return StoredRowHeight(r);
}

void Grid::SetRowHeight(int r, double height) {
  CheckRow(r);
  rows_[r].height = height < 0 ? -1 : height;
  Tell(kAspectLayout);
}

void Grid::SetRowHeightMin(double h) {
  if (h < 0) vb::Raise(vb::kInvalidPropertyValue);
  rowHeightMin_ = h;
  Tell(kAspectLayout);
}

void Grid::SetWordWrap(bool on) {
  wordWrap_ = on;
  Tell(kAspectLayout);
}

void Grid::SetFrozenRows(int n) {
  if (n < 0) vb::Raise(vb::kInvalidPropertyValue);
  frozenRows_ = n;
  ClampCurrent();
  Tell(kAspectLayout);
}

void Grid::SetFrozenCols(int n) {
  if (n < 0) vb::Raise(vb::kInvalidPropertyValue);
  frozenCols_ = n;
  ClampCurrent();
  Tell(kAspectLayout);
}

void Grid::SetAllowUserResizing(int setting) {
  if (setting < kResizeNone || setting > kResizeBoth) vb::Raise(vb::kInvalidPropertyValue);
  allowUserResizing_ = setting;
}

bool Grid::IsRowShown(int r) const {
  CheckRow(r);
  return StoredRowHeight(r) > 0 && !HiddenByOutline(r);
}

bool Grid::IsColShown(int c) const {
  CheckCol(c);
  return DrawnColWidth(c) > 0;
}

// ---- Outline -------------------------------------------------------------------------------------

bool Grid::IsSubtotal(int r) const {
  CheckRow(r);
  return rows_[r].isSubtotal;
}

// A node made, unmade, moved to another level, collapsed or expanded: the outline is passed over
// whole when next asked for. Nodes change many at a time (a level hidden, the outline form put on),
// and one pass then serves them all; rows put in or taken out pass over only what they change.
void Grid::SetIsSubtotal(int r, bool node) {
  CheckRow(r);
  const bool hid = HidesRows(rows_[r]), was = rows_[r].isSubtotal;
  rows_[r].isSubtotal = node;
  hidingNodes_ += (HidesRows(rows_[r]) ? 1 : 0) - (hid ? 1 : 0);
  if (node != was) InvalidateOutline();
  Tell(kAspectLayout);
}

int Grid::RowOutlineLevel(int r) const {
  CheckRow(r);
  return rows_[r].outlineLevel;
}

void Grid::SetRowOutlineLevel(int r, int level) {
  CheckRow(r);
  const int was = rows_[r].outlineLevel;
  rows_[r].outlineLevel = level;
  if (rows_[r].isSubtotal && level != was) InvalidateOutline();
  Tell(kAspectLayout);
}

int Grid::IsCollapsed(int r) const {
  CheckRow(r);
  return rows_[r].outlineState;
}

void Grid::SetIsCollapsed(int r, int state) {
  CheckRow(r);
  if (state < kOutlineExpanded || state > kOutlineCollapsed) vb::Raise(vb::kInvalidPropertyValue);
  const bool hid = HidesRows(rows_[r]);
  const int was = rows_[r].outlineState;
  rows_[r].outlineState = state;
  hidingNodes_ += (HidesRows(rows_[r]) ? 1 : 0) - (hid ? 1 : 0);
  if (rows_[r].isSubtotal && state != was) InvalidateOutline();
  Tell(kAspectLayout);
}

void Grid::SetOutlineBar(int setting) {
  if (setting != kOutlineBarNone && setting != kOutlineBarComplete)
    vb::Raise(vb::kInvalidPropertyValue);
  outlineBar_ = setting;
  Tell(kAspectLayout);
}

void Grid::SetOutlineCol(int c) {
  CheckCol(c);
  outlineCol_ = c;
  Tell(kAspectLayout);
}

namespace {

// GridRow::outlineShade: the row hidden; a collapsed node, a node showing subtotals only in the
// chain of open nodes after the row; the same of its chain without the row itself (a node's
// enclosing nodes).
constexpr uint8_t kShadeHidden = 1, kShadeCollapsed = 2, kShadeSubtotals = 4, kShadeAboveCollapsed = 8,
                  kShadeAboveSubtotals = 16;

// The pass over rows with the chain of open nodes: a row is hidden when a node above it in its
// chain is collapsed, or, for a detail row, when one shows subtotals only.
class OutlineWalk {
 public:
  // The chain after a row that left `shade`, as counts (its nodes never leave the chain).
  explicit OutlineWalk(uint8_t shade)
      : collapsed_((shade & kShadeCollapsed) != 0 ? 1 : 0), subtotalsOnly_((shade & kShadeSubtotals) != 0 ? 1 : 0) {
    Settle();
  }
  void Open(int level, int state) {
    chain_.push_back({level, state});
    if (state == kOutlineCollapsed) ++collapsed_;
    if (state == kOutlineSubtotals) ++subtotalsOnly_;
    Settle();
  }
  void Step(const GridRow& row) {
    // A detail row leaves the chain as it is: its shade is worked out once a chain.
    if (!row.isSubtotal) {
      row.outlineShade = detail_;
      return;
    }
    while (!chain_.empty() && chain_.back().level >= row.outlineLevel) {
      if (chain_.back().state == kOutlineCollapsed) --collapsed_;
      if (chain_.back().state == kOutlineSubtotals) --subtotalsOnly_;
      chain_.pop_back();
    }
    const uint8_t above = Hides();
    Open(row.outlineLevel, row.outlineState);
    row.outlineShade = static_cast<uint8_t>((above << 2) | Hides() | ((above & kShadeCollapsed) != 0 ? kShadeHidden : 0));
  }

 private:
  // What the chain as it stands hides (kShadeCollapsed, kShadeSubtotals).
  uint8_t Hides() const {
    return static_cast<uint8_t>((collapsed_ > 0 ? kShadeCollapsed : 0) | (subtotalsOnly_ > 0 ? kShadeSubtotals : 0));
  }
  void Settle() {
    const uint8_t hides = Hides();
    detail_ = static_cast<uint8_t>(hides | (hides << 2) | (hides != 0 ? kShadeHidden : 0));
  }
  struct Node {
    int level;
    int state;
  };
  std::vector<Node> chain_;
  int collapsed_ = 0, subtotalsOnly_ = 0;
  uint8_t detail_ = 0;  // the shade of a detail row under the chain as it stands
};

}  // namespace

void Grid::RebuildOutline() const {
  for (int r = 0; r < std::min(fixedRows_, Rows()); ++r) rows_[r].outlineShade = 0;
  OutlineWalk walk(0);
  for (int r = fixedRows_; r < Rows(); ++r) walk.Step(rows_[r]);
  outlineDirty_ = false;
}

int Grid::LeastNodeLevel(size_t first, size_t last) const {
  int least = kNoNode;
  for (size_t r = first; r < last; ++r)
    if (rows_[r].isSubtotal) least = std::min(least, NodeLevel(rows_[r]));
  return least;
}

// A node changed at `level` or deeper moves only the chains of the rows after it up to the next
// node of at most that level: that node closes every chain entry the change could have opened or
// closed, so from there on the chains are as they were. The chain at `first` is the one above it
// that rows of such levels cannot close, taken from the shade of its deepest such node, with the
// nodes below that found going up; the way up ends early at a node whose enclosing nodes hide
// nothing (they count for nothing, closed or not).
void Grid::OutlineChanged(int first, int end, int level) {
  if (outlineDirty_) return;
  // With no node hiding rows nothing is asked of the outline: it is passed over when one is.
  if (hidingNodes_ == 0 || first < fixedRows_) {
    InvalidateOutline();
    return;
  }
  struct Above {
    int level, state;
  };
  std::vector<Above> above;  // nearest first
  uint8_t shade = 0;
  if (level == kNoNode) {
    if (first > fixedRows_) shade = rows_[first - 1].outlineShade;
  } else {
    int least = kNoNode;
    for (int j = first - 1; j >= fixedRows_; --j) {
      const GridRow& row = rows_[j];
      if (!row.isSubtotal || row.outlineLevel >= least) continue;
      least = row.outlineLevel;
      if (least < level) {
        shade = row.outlineShade;
        break;
      }
      above.push_back({row.outlineLevel, row.outlineState});
      if ((row.outlineShade & (kShadeAboveCollapsed | kShadeAboveSubtotals)) == 0) break;
    }
  }
  OutlineWalk walk(shade);
  for (auto node = above.rbegin(); node != above.rend(); ++node) walk.Open(node->level, node->state);
  for (int r = first; r < Rows(); ++r) {
    const GridRow& row = rows_[r];
    if (r >= end && (level == kNoNode || (row.isSubtotal && row.outlineLevel <= level))) break;
    walk.Step(row);
  }
}

bool Grid::HiddenByOutline(int r) const {
  if (hidingNodes_ == 0) return false;
  if (outlineDirty_) RebuildOutline();
  return (rows_[r].outlineShade & kShadeHidden) != 0;
}

// ---- Scrolling -----------------------------------------------------------------------------------

namespace {

int FirstScrolling(int fixed, int frozen, int count) {
  return std::max(0, std::min(fixed + frozen, count - 1));
}

}  // namespace

double Grid::ShownRowHeight(int r) const {
  if (!IsRowShown(r)) return 0;
  const double h = StoredRowHeight(r);
  return shownUnit_ > 0 ? std::round(h / shownUnit_) * shownUnit_ : h;
}

double Grid::ShownColWidth(int c) const {
  const double w = DrawnColWidth(c);
  return shownUnit_ > 0 ? std::round(w / shownUnit_) * shownUnit_ : w;
}

int Grid::MaxTopRow() const {
  const int minTop = FirstScrolling(fixedRows_, frozenRows_, Rows());
  if (ShownHeight() <= 0 || Rows() == 0) return std::max(minTop, Rows() - 1);
  double room = ShownHeight();
  for (int r = 0; r < minTop; ++r) room -= ShownRowHeight(r);
  int top = Rows() - 1;
  double used = ShownRowHeight(top);
  while (top - 1 >= minTop) {
    const double h = ShownRowHeight(top - 1);
    if (used + h > room) break;
    used += h;
    --top;
  }
  return std::max(top, minTop);
}

int Grid::MaxLeftCol() const {
  const int minLeft = FirstScrolling(fixedCols_, frozenCols_, Cols());
  if (ShownWidth() <= 0 || Cols() == 0) return std::max(minLeft, Cols() - 1);
  double room = ShownWidth();
  for (int c = 0; c < minLeft; ++c) room -= ShownColWidth(c);
  int left = Cols() - 1;
  double used = ShownColWidth(left);
  while (left - 1 >= minLeft && used + ShownColWidth(left - 1) <= room) {
    used += ShownColWidth(left - 1);
    --left;
  }
  return std::max(left, minLeft);
}

void Grid::SetTopRow(int r) {
  const int minTop = FirstScrolling(fixedRows_, frozenRows_, Rows());
  topRow_ = std::clamp(r, minTop, std::max(minTop, MaxTopRow()));
  Tell(kAspectLayout);
}

void Grid::SetLeftCol(int c) {
  const int minLeft = FirstScrolling(fixedCols_, frozenCols_, Cols());
  leftCol_ = std::clamp(c, minLeft, std::max(minLeft, MaxLeftCol()));
  Tell(kAspectLayout);
}

// ---- Geometry ------------------------------------------------------------------------------------

double Grid::ColPos(int c) const {
  CheckCol(c);
  const int firstScrolling = std::min(fixedCols_ + frozenCols_, Cols());
  double x = 0;
  if (c < firstScrolling) {
    for (int i = 0; i < c; ++i) x += DrawnColWidth(i);
    return x;
  }
  for (int i = 0; i < firstScrolling; ++i) x += DrawnColWidth(i);
  if (c >= leftCol_) {
    for (int i = leftCol_; i < c; ++i) x += DrawnColWidth(i);
  } else {
    for (int i = c; i < leftCol_; ++i) x -= DrawnColWidth(i);
  }
  return x;
}

double Grid::RowPos(int r) const {
  CheckRow(r);
  auto drawn = [this](int i) { return IsRowShown(i) ? StoredRowHeight(i) : 0; };
  const int firstScrolling = std::min(fixedRows_ + frozenRows_, Rows());
  double y = 0;
  if (r < firstScrolling) {
    for (int i = 0; i < r; ++i) y += drawn(i);
    return y;
  }
  for (int i = 0; i < firstScrolling; ++i) y += drawn(i);
  if (r >= topRow_) {
    for (int i = topRow_; i < r; ++i) y += drawn(i);
  } else {
    for (int i = r; i < topRow_; ++i) y -= drawn(i);
  }
  return y;
}

double Grid::CellLeft() const { return row_ < 0 || col_ < 0 ? 0 : ColPos(col_); }
double Grid::CellTop() const { return row_ < 0 || col_ < 0 ? 0 : RowPos(row_); }
double Grid::CellWidth() const { return row_ < 0 || col_ < 0 ? 0 : DrawnColWidth(col_); }

double Grid::CellHeight() const {
  if (row_ < 0 || col_ < 0) return 0;
  return IsRowShown(row_) ? StoredRowHeight(row_) : 0;
}

float Grid::CellCentreX(int c) const {
  if (c < 0 || c >= Cols()) return 0;
  return static_cast<float>(ColPos(c) + DrawnColWidth(c) / 2);
}

float Grid::CellCentreY(int r) const {
  if (r < 0 || r >= Rows()) return 0;
  return static_cast<float>(RowPos(r) + (IsRowShown(r) ? StoredRowHeight(r) : 0) / 2);
}

int Grid::PageRows() const {
  if (ShownHeight() <= 0) return 1;
  double room = ShownHeight();
  const int first = std::min(fixedRows_ + frozenRows_, Rows());
  for (int r = 0; r < first; ++r) room -= ShownRowHeight(r);
  int count = 0;
  for (int r = topRow_; r < Rows() && room > 0; ++r) {
    if (!IsRowShown(r)) continue;
    room -= ShownRowHeight(r);
    if (room >= 0) ++count;
  }
  return std::max(1, count);
}

// A person's move keeps the new cell in view; code sets TopRow itself.
void Grid::ScrollIntoView(int r, int c) {
  const int oldTop = topRow_, oldLeft = leftCol_;
  auto drawnRow = [this](int i) { return ShownRowHeight(i); };
  const int firstRow = std::min(fixedRows_ + frozenRows_, Rows());
  if (ShownHeight() > 0 && r >= firstRow) {
    if (r < topRow_) {
      topRow_ = r;
    } else {
      double room = ShownHeight();
      for (int i = 0; i < firstRow; ++i) room -= drawnRow(i);
      // The lowest top that still shows all of row r, found walking up from r.
      int top = r;
      double used = drawnRow(r);
      while (top - 1 >= topRow_ && used + drawnRow(top - 1) <= room) used += drawnRow(--top);
      topRow_ = top;
    }
  }
  const int firstCol = std::min(fixedCols_ + frozenCols_, Cols());
  if (ShownWidth() > 0 && c >= firstCol) {
    if (c < leftCol_) {
      leftCol_ = c;
    } else {
      double room = ShownWidth();
      for (int i = 0; i < firstCol; ++i) room -= ShownColWidth(i);
      int left = c;
      double used = ShownColWidth(c);
      while (left - 1 >= leftCol_ && used + ShownColWidth(left - 1) <= room)
        used += ShownColWidth(--left);
      leftCol_ = left;
    }
  }
  if (topRow_ != oldTop || leftCol_ != oldLeft) Tell(kAspectLayout);
}

}  // namespace grid
