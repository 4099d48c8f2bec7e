// A person at the grid: mouse, drag, outline buttons, resizing (keys are in GridKeys.cpp). Tests
// and the desktop host call the same members, so every handler sees the same sequence of events
// either way.
//
// After every event call the code checks what Fire returned: false means the grid is gone or
// being destroyed, and the member returns at once without touching anything of the grid.
#include <algorithm>

#include "platform/grid/Grid.h"
#include "platform/vb/Error.h"

namespace grid {

bool Grid::IsMovableCell(int r, int c) const {
  return r >= fixedRows_ && r < Rows() && c >= fixedCols_ && c < Cols() && IsRowShown(r) &&
         IsColShown(c);
}

int Grid::NextShownRow(int r, int step) const {
  for (int i = step > 0 ? std::max(r + step, fixedRows_) : r + step; i >= fixedRows_ && i < Rows();
       i += step)
    if (IsRowShown(i)) return i;
  return -1;
}

int Grid::NextShownCol(int c, int step) const {
  for (int i = step > 0 ? std::max(c + step, fixedCols_) : c + step; i >= fixedCols_ && i < Cols();
       i += step)
    if (IsColShown(i)) return i;
  return -1;
}

// ---- Mouse ---------------------------------------------------------------------------------------

bool Grid::UserMouseDown(int r, int c, int button, int shift) {
  ui::EventScope scope(*this);
  if (const Reach reach = PersonReach(); reach != Reach::kYes) return reach == Reach::kIgnored;
  if (r < -1 || r >= Rows() || c < -1 || c >= Cols()) vb::Raise(vb::kInvalidPropertyIndex);
  if (button == kLeftButton && !TakeFocus()) return false;
  mouseRow_ = r;
  mouseCol_ = c;
  press_ = Press{};
  press_.active = true;
  press_.row = r;
  press_.col = c;
  if (editing_) {
    if (r == editRow_ && c == editCol_) {
      press_.inEditor = true;  // the editor takes its own clicks
      return true;
    }
    if (CommitEdit() == Flow::kHalt) return false;
  }
  if (!Fire(MouseDown, button, shift, CellCentreX(c), CellCentreY(r))) return false;
  if (button != kLeftButton || !IsMovableCell(r, c)) return true;
  if ((shift & ui::kShiftMask) && selectionMode_ != kSelectionListBox && row_ >= 0) {
    rowSel_ = r;
    colSel_ = c;
    Tell(kAspectCurrentCell);
    return true;
  }
  press_.wasCurrent = r == row_ && c == col_;
  const Flow f = MoveCurrent(r, c, true, shift);
  if (f == Flow::kHalt) return false;
  // A check box of an editable cell flips at the press, before MouseUp and Click.
  if (f == Flow::kGo && r == row_ && c == col_ && editable_ != kEditNone) {
    if (ToggleChecked(r, c)) Tell(kAspectCells, r, c, r, c);
  }
  return true;
}

bool Grid::UserMouseMove(int r, int c, int button, int shift) {
  ui::EventScope scope(*this);
  if (const Reach reach = PersonReach(); reach != Reach::kYes) return reach == Reach::kIgnored;
  if (r < -1 || r >= Rows() || c < -1 || c >= Cols()) vb::Raise(vb::kInvalidPropertyIndex);
  mouseRow_ = r;
  mouseCol_ = c;
  if (!Fire(MouseMove, button, shift, CellCentreX(c), CellCentreY(r))) return false;
  // Dragging with the left button held stretches the selected block.
  if ((button & kLeftButton) && press_.active && !press_.inEditor && !press_.doublePress &&
      selectionMode_ != kSelectionListBox && row_ >= 0 && IsMovableCell(r, c) &&
      (rowSel_ != r || colSel_ != c)) {
    rowSel_ = r;
    colSel_ = c;
    Tell(kAspectCurrentCell);
  }
  return true;
}

bool Grid::UserMouseUp(int r, int c, int button, int shift) {
  ui::EventScope scope(*this);
  if (const Reach reach = PersonReach(); reach != Reach::kYes) return reach == Reach::kIgnored;
  if (r < -1 || r >= Rows() || c < -1 || c >= Cols()) vb::Raise(vb::kInvalidPropertyIndex);
  mouseRow_ = r;
  mouseCol_ = c;
  const Press press = press_;
  press_ = Press{};
  if (press.inEditor) return true;
  if (!Fire(MouseUp, button, shift, CellCentreX(c), CellCentreY(r))) return false;
  if (button != kLeftButton || !press.active) return true;
  bool mouseEdit = press.doublePress;
  if (!press.doublePress) {
    if (!Fire(Click)) return false;
    mouseEdit = press.wasCurrent && !press.noMouseEdit;
  }
  // With keyboard-and-mouse editing a click on the cell that was current, or a double-click,
  // opens the editor after the events, unless the cell is a check box.
  if (!mouseEdit || editable_ != kEditKeyboardMouse || editing_) return true;
  if (press.row != row_ || press.col != col_ || !IsMovableCell(row_, col_)) return true;
  const CellStyle* s = FindStyle(row_, col_);
  if (s && s->checked != kCheckNone) return true;
  // A click opens it with the text selected, so that what is typed next replaces the value.
  return BeginEdit(std::nullopt, !press.doublePress) != Flow::kHalt;
}

bool Grid::UserMouseDoublePress(int r, int c, int shift) {
  ui::EventScope scope(*this);
  if (const Reach reach = PersonReach(); reach != Reach::kYes) return reach == Reach::kIgnored;
  if (r < -1 || r >= Rows() || c < -1 || c >= Cols()) vb::Raise(vb::kInvalidPropertyIndex);
  mouseRow_ = r;
  mouseCol_ = c;
  press_ = Press{};
  press_.active = true;
  press_.row = r;
  press_.col = c;
  press_.doublePress = true;
  if (editing_ && r == editRow_ && c == editCol_) {
    press_.inEditor = true;
    return true;
  }
  return Fire(DblClick);
}

bool Grid::UserClick(int r, int c, int button, int shift) {
  ui::EventScope scope(*this);  // a form unloaded inside goes only after the whole click
  if (!UserMouseDown(r, c, button, shift)) return false;
  return UserMouseUp(r, c, button, shift);
}

bool Grid::UserDoubleClick(int r, int c, int shift) {
  ui::EventScope scope(*this);
  if (!UserMouseDown(r, c, kLeftButton, shift)) return false;
  press_.noMouseEdit = true;  // the double-click opens the editor, once, at its end
  if (!UserMouseUp(r, c, kLeftButton, shift)) return false;
  if (!UserMouseDoublePress(r, c, shift)) return false;
  return UserMouseUp(r, c, kLeftButton, shift);
}

// A renderer that knows only ui::Control clicks the grid as a whole: the click lands on the current
// cell, so the sequence is a person's click there (no row-column change, the cell being current
// already; with keyboard-and-mouse editing the editor opens as after any click on the current
// cell). Without a current cell the click is outside the cells: MouseDown, MouseUp, Click.
void Grid::UserClick() {
  if (row_ < 0 || col_ < 0) UserClick(-1, -1);
  else UserClick(row_, col_);
}

void Grid::UserDblClick() {
  if (row_ < 0 || col_ < 0) UserDoubleClick(-1, -1);
  else UserDoubleClick(row_, col_);
}

// ---- Other gestures ------------------------------------------------------------------------------

bool Grid::UserToggleNode(int r) {
  ui::EventScope scope(*this);
  if (const Reach reach = PersonReach(); reach != Reach::kYes) return reach == Reach::kIgnored;
  CheckRow(r);
  if (!rows_[r].isSubtotal) return true;
  const bool hid = HidesRows(rows_[r]);
  rows_[r].outlineState =
      rows_[r].outlineState == kOutlineExpanded ? kOutlineCollapsed : kOutlineExpanded;
  hidingNodes_ += (HidesRows(rows_[r]) ? 1 : 0) - (hid ? 1 : 0);
  InvalidateOutline();
  Tell(kAspectLayout);
  return true;
}

// The fixed cell of a row dragged to a new index: MouseDown → BeforeMoveRow (the handler may
// change the target; the dragged row itself means no move) → the move → MouseUp. No Click.
bool Grid::UserDragRow(int row, int position) {
  ui::EventScope scope(*this);
  if (const Reach reach = PersonReach(); reach != Reach::kYes) return reach == Reach::kIgnored;
  CheckRow(row);
  CheckRow(position);
  if (explorerBar_ != kExplorerBarMoveRows || row < fixedRows_) return true;
  mouseRow_ = row;
  mouseCol_ = 0;
  if (!Fire(MouseDown, static_cast<int>(kLeftButton), 0, CellCentreX(0), CellCentreY(row)))
    return false;
  int target = position;
  if (!Fire(BeforeMoveRow, row, target)) return false;
  if (row < Rows() && target != row && target >= fixedRows_ && target < Rows())
    SetRowPosition(row, target);
  mouseRow_ = std::min(target, Rows() - 1);
  return Fire(MouseUp, static_cast<int>(kLeftButton), 0, CellCentreX(0), CellCentreY(mouseRow_));
}

bool Grid::UserResizeCol(int c, double width) {
  ui::EventScope scope(*this);
  if (const Reach reach = PersonReach(); reach != Reach::kYes) return reach == Reach::kIgnored;
  if (allowUserResizing_ & kResizeColumns) SetColWidth(c, std::max(0.0, width));
  return true;
}

bool Grid::UserResizeRow(int r, double height) {
  ui::EventScope scope(*this);
  if (const Reach reach = PersonReach(); reach != Reach::kYes) return reach == Reach::kIgnored;
  if (allowUserResizing_ & kResizeRows) SetRowHeight(r, std::max(0.0, height));
  return true;
}

bool Grid::UserScroll(int topRow, int leftCol) {
  ui::EventScope scope(*this);
  if (const Reach reach = PersonReach(); reach != Reach::kYes) return reach == Reach::kIgnored;
  SetTopRow(topRow);
  SetLeftCol(leftCol);
  return true;
}

// The focus moves to another control of the form (a click there, a key, code): the edit is
// committed while the grid still has the focus, so AfterEdit runs before LostFocus.
void Grid::FocusLeaving() {
  keyOwner_ = KeyOwner::kGrid;  // a stroke in progress comes up elsewhere
  if (!editing_ || life_->closing || FormUnloaded()) return;
  CommitEdit();
}

bool Grid::UserLeave() {
  ui::EventScope scope(*this);
  if (const Reach reach = PersonReach(); reach != Reach::kYes) return reach == Reach::kIgnored;
  return CommitEdit() != Flow::kHalt;
}

}  // namespace grid
