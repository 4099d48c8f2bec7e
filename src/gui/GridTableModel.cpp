/*
 * Maps the rows and columns of a grid that are on show onto the cells of a Qt item model.
 * BuildWindow fills two lists of grid indexes and two of pixel edges from the grid's scroll
 * position and the viewport; lookups, sizes, spans and cell data read through those lists, so they
 * hold only until the grid scrolls or changes shape. SetViewport and Changed then renew them by a
 * model reset, and a signal lets the view follow. Edits go back through the grid's own editor
 * calls and leave the lists alone.
 */
#include "gui/GridTableModel.h"

#include <QColor>
#include <QFont>

#include "gui/Colors.h"
#include "gui/Fonts.h"
#include "gui/Twips.h"
#include "platform/vb/Numbers.h"

namespace gui {

GridTableModel::GridTableModel(grid::Grid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {
  // No reset signals here: no view can be attached to a model still under construction. The window
  // fits the default 400 by 300 viewport until SetViewport gives the real size.
  BuildWindow();
}

void GridTableModel::SetViewport(QSize pixels) {
  // The view sets the size on each relayout, and a rebuild calls back into the view, so an
  // unchanged size must not cause another reset.
  if (pixels == viewport_) return;
  viewport_ = pixels;
  Rebuild();
}

void GridTableModel::Rebuild() {
  beginResetModel();
  BuildWindow();
  endResetModel();
  // Sent after the reset has ended, because the view then resizes header sections by index and
  // needs the new row and column counts in place.
  emit WindowRebuilt();
}

// Each row and column is drawn from its top (left) edge rounded to a pixel, the edges counted in
// twips as the grid counts them: rounding every row's height alone let the rows drift from where
// the grid puts them (a third of a pixel a row at 250 twips), so that twenty rows down a click
// at a row's centre took the row above.
void GridTableModel::BuildWindow() {
  rows_.clear();
  cols_.clear();
  // The leading 0 keeps one more edge than rows, so a height is the difference of two neighbours
  // and back() is valid even with no rows.
  rowEdges_.assign(1, 0);
  colEdges_.assign(1, 0);
  const int rowCount = grid_.Rows(), colCount = grid_.Cols();
  double twips = 0;
  auto addRow = [&](int r) {
    rows_.push_back(r);
    twips += grid_.RowHeight(r);
    rowEdges_.push_back(ToPixels(twips));
  };
  // A grid may have fewer rows than its fixed and frozen counts add up to. Locked rows enter the
  // window without a test against the viewport height.
  const int lockedRows = std::min(rowCount, FirstScrollRow());
  for (int r = 0; r < lockedRows; ++r)
    if (grid_.IsRowShown(r)) addRow(r);
  // Starting no earlier than the locked rows keeps a row from being listed twice. The last row may
  // be cut off by the bottom: at a height of 300, an edge at 300 still lets one more row in, an
  // edge at 301 ends the loop.
  for (int r = std::max(grid_.TopRow(), lockedRows); r < rowCount && rowEdges_.back() <= viewport_.height(); ++r)
    if (grid_.IsRowShown(r)) addRow(r);
  twips = 0;
  auto addCol = [&](int c) {
    cols_.push_back(c);
    twips += grid_.ColWidth(c);
    colEdges_.push_back(ToPixels(twips));
  };
  const int lockedCols = std::min(colCount, FirstScrollCol());
  for (int c = 0; c < lockedCols; ++c)
    if (grid_.IsColShown(c)) addCol(c);
  for (int c = std::max(grid_.LeftCol(), lockedCols); c < colCount && colEdges_.back() <= viewport_.width(); ++c)
    if (grid_.IsColShown(c)) addCol(c);
}

int GridTableModel::RowPixels(int viewRow) const {
  const auto i = static_cast<std::size_t>(viewRow);
  // Heights of equal rows can differ by a pixel. At 15 twips a pixel, rows of 250 twips have edges
  // 0, 17, 33 and 50, so they are drawn 17, 16 and 17 high.
  return viewRow >= 0 && i + 1 < rowEdges_.size() ? rowEdges_[i + 1] - rowEdges_[i] : 0;
}

int GridTableModel::ColPixels(int viewCol) const {
  const auto i = static_cast<std::size_t>(viewCol);
  return viewCol >= 0 && i + 1 < colEdges_.size() ? colEdges_[i + 1] - colEdges_[i] : 0;
}

// The scroll limits count in twips as the grid's own do (the view gives it its viewport without
// a pixel unit), so that the scroll bar ends where the grid stops.
namespace {

// The last first index that still fills `room` twips from there to the end: the fixed lines before
// `first` take their room first; `size(i)` is 0 for a hidden line.
template <class Size>
int LastFirstIndex(int first, int count, double room, Size size) {
  for (int i = 0; i < std::min(count, first); ++i) room -= size(i);
  int top = count - 1;
  // With no lines at all, or only locked ones, there is nothing to scroll and the limit is the
  // first scroll position itself.
  if (top < first) return first;
  double used = size(top);
  while (top - 1 >= first && used + size(top - 1) <= room) used += size(--top);
  return std::max(top, first);
}

}  // namespace

int GridTableModel::MaxTopRow() const {
  // A result equal to FirstScrollRow means that everything fits; the view then hides its scroll
  // bar.
  return LastFirstIndex(FirstScrollRow(), grid_.Rows(), ToTwips(viewport_.height()),
                        [this](int r) { return grid_.IsRowShown(r) ? grid_.RowHeight(r) : 0.0; });
}

int GridTableModel::MaxLeftCol() const {
  return LastFirstIndex(FirstScrollCol(), grid_.Cols(), ToTwips(viewport_.width()),
                        [this](int c) { return grid_.IsColShown(c) ? grid_.ColWidth(c) : 0.0; });
}

int GridTableModel::GridRow(int viewRow) const {
  return viewRow >= 0 && viewRow < static_cast<int>(rows_.size()) ? rows_[static_cast<std::size_t>(viewRow)] : -1;
}
int GridTableModel::GridCol(int viewCol) const {
  return viewCol >= 0 && viewCol < static_cast<int>(cols_.size()) ? cols_[static_cast<std::size_t>(viewCol)] : -1;
}
int GridTableModel::ViewRow(int gridRow) const {
  // A plain search is enough, as the list holds about a screenful. Hidden rows and rows scrolled
  // away are not in it and give -1.
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i] == gridRow) return static_cast<int>(i);
  return -1;
}
int GridTableModel::ViewCol(int gridCol) const {
  for (std::size_t i = 0; i < cols_.size(); ++i)
    if (cols_[i] == gridCol) return static_cast<int>(i);
  return -1;
}

QSize GridTableModel::SpanAt(int viewRow, int viewCol) const {
  if (grid_.MergeCells() == grid::kMergeNever) return {1, 1};
  const int r = GridRow(viewRow), c = GridCol(viewCol);
  if (r < 0 || c < 0) return {1, 1};
  int r1, c1, r2, c2;
  // The block comes back in grid indexes and may reach beyond the window or include hidden lines,
  // so its extent is counted again below in shown cells.
  grid_.GetMergedRange(r, c, r1, c1, r2, c2);
  if (r1 == r2 && c1 == c2) return {1, 1};
  // Only the first shown cell of the block anchors the span.
  if (viewRow > 0 && GridRow(viewRow - 1) >= r1 && GridRow(viewRow - 1) <= r2) return {1, 1};
  if (viewCol > 0 && GridCol(viewCol - 1) >= c1 && GridCol(viewCol - 1) <= c2) return {1, 1};
  int rows = 1, cols = 1;
  while (GridRow(viewRow + rows) >= r1 && GridRow(viewRow + rows) <= r2 && GridRow(viewRow + rows) != -1) ++rows;
  while (GridCol(viewCol + cols) >= c1 && GridCol(viewCol + cols) <= c2 && GridCol(viewCol + cols) != -1) ++cols;
  // QSize takes the width first. For a block of rows 4 to 6 in one column, with rows 0, 5, 6 and 7
  // on show, view row 1 is the anchor and the result is 1 wide and 2 high.
  return {cols, rows};
}

void GridTableModel::Changed(const grid::GridNotice& n) {
  switch (n.aspect) {
    case grid::kAspectCells: {
      if (rows_.empty() || cols_.empty()) return;
      // The part of the range on show, as one rectangle of the window.
      int top = -1, bottom = -1, left = -1, right = -1;
      // The bounds may come in either order: 7 and 3 mark rows 3 to 7. With -1 for both, every
      // shown row is taken.
      for (std::size_t i = 0; i < rows_.size(); ++i)
        if ((n.row1 < 0 || rows_[i] >= std::min(n.row1, n.row2)) && (n.row2 < 0 || rows_[i] <= std::max(n.row1, n.row2))) {
          if (top < 0) top = static_cast<int>(i);
          bottom = static_cast<int>(i);
        }
      for (std::size_t i = 0; i < cols_.size(); ++i)
        if ((n.col1 < 0 || cols_[i] >= std::min(n.col1, n.col2)) && (n.col2 < 0 || cols_[i] <= std::max(n.col1, n.col2))) {
          if (left < 0) left = static_cast<int>(i);
          right = static_cast<int>(i);
        }
      if (top < 0 || left < 0) return;
      if (grid_.MergeCells() != grid::kMergeNever) {
        Rebuild();  // equal texts may now merge differently
        return;
      }
      emit dataChanged(index(top, left), index(bottom, right));
      return;
    }
    // The highlight depends on both the selection and the current cell, so cells anywhere in the
    // window may look different: all of it is repainted, but the row and column lists stay.
    case grid::kAspectCurrentCell:
      if (!rows_.empty() && !cols_.empty())
        emit dataChanged(index(0, 0), index(static_cast<int>(rows_.size()) - 1, static_cast<int>(cols_.size()) - 1));
      emit CurrentChanged();
      return;
    case grid::kAspectEditor:
      emit EditorChanged();
      return;
    default:  // rows inserted or removed, layout, reset
      Rebuild();
      // The view's rebuild handler skips its own editor update when it has to lay itself out
      // again, so the editor is announced separately.
      emit EditorChanged();
      return;
  }
}

int GridTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}
int GridTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(cols_.size());
}

bool GridTableModel::IsSelected(int r, int c) const {
  // Fixed cells are never drawn as selected, in whatever mode.
  if (r < grid_.FixedRows() || c < grid_.FixedCols()) return false;
  // In list box mode each row has its own selected state, so neither the current cell nor the
  // range matters.
  if (grid_.SelectionMode() == grid::kSelectionListBox) return grid_.IsSelected(r);
  if (grid_.Row() < 0 || grid_.Col() < 0) return false;
  int r1, c1, r2, c2;
  grid_.GetSelection(r1, c1, r2, c2);
  if (r < r1 || r > r2 || c < c1 || c > c2) return false;
  // The current cell itself stays unhighlighted unless the whole row is selected.
  if (grid_.SelectionMode() == grid::kSelectionByRow) return true;
  return !(r == grid_.Row() && c == grid_.Col());
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
  const int r = GridRow(index.row()), c = GridCol(index.column());
  // The lists may still hold indexes of rows or columns the grid has just removed, so they are
  // checked against its present size before any cell is read.
  if (r < 0 || c < 0 || r >= grid_.Rows() || c >= grid_.Cols()) return {};
  const bool fixed = r < grid_.FixedRows() || c < grid_.FixedCols();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
      QString s = ToQString(grid_.TextMatrix(r, c));
      // The display side uses bare line feeds; setData turns them back into pairs.
      s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      return s;
    }
    case Qt::FontRole: {
      ui::FontSpec f;
      f.name = grid_.Cell(grid::CellFontName, r, c);
      f.size = grid_.Cell(grid::CellFontSize, r, c);
      f.bold = grid_.Cell(grid::CellFontBold, r, c);
      f.italic = grid_.Cell(grid::CellFontItalic, r, c);
      f.underline = grid_.Cell(grid::CellFontUnderline, r, c);
      return ToQFont(f);
    }
    case Qt::BackgroundRole: {
      const int32_t own = grid_.Cell(grid::CellBackColor, r, c);
      // The order of precedence is the cell's own colour, fixed, frozen, then the general one. A
      // value of 0 counts as not set, for the cell and for the frozen colour alike.
      if (own != 0) return ToQColor(own);
      if (fixed) return ToQColor(grid_.BackColorFixed());
      const bool frozen = r < grid_.FixedRows() + grid_.FrozenRows() || c < grid_.FixedCols() + grid_.FrozenCols();
      if (frozen && grid_.BackColorFrozen() != 0) return ToQColor(grid_.BackColorFrozen());
      return ToQColor(grid_.BackColor());
    }
    case Qt::ForegroundRole: {
      const int32_t own = grid_.Cell(grid::CellForeColor, r, c);
      if (own != 0) return ToQColor(own);
      return fixed ? ToQColor(static_cast<int32_t>(0x80000012)) : ToQColor(grid_.ForeColor());
    }
    case Qt::TextAlignmentRole: {
      const grid::CellStyle* style = grid_.StyleAt(r, c);
      int a = style && style->alignment >= 0 ? style->alignment : fixed ? grid_.FixedAlignment(c) : grid_.ColAlignment(c);
      // General alignment is settled by the text at each call, so a cell can change sides when its
      // text changes.
      if (a == grid::kAlignGeneral) a = vb::IsNumericText(grid_.TextMatrix(r, c)) ? grid::kAlignRightCenter : grid::kAlignLeftCenter;
      // Alignments run in threes: the group gives the horizontal side, the remainder by 3 the
      // vertical one. So 7 is in the last group, right, and its remainder 1 centres it vertically.
      const Qt::Alignment h = a <= 2 ? Qt::AlignLeft : a <= 5 ? Qt::AlignHCenter : Qt::AlignRight;
      const Qt::Alignment v = a % 3 == 0 ? Qt::AlignTop : a % 3 == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
      return static_cast<int>(h | v);
    }
    case Qt::CheckStateRole: {
      const int checked = grid_.Cell(grid::CellChecked, r, c);
      // An invalid value means no check box at all, which differs from an unchecked one.
      if (checked == grid::kCheckNone) return {};
      return checked == grid::kChecked ? Qt::Checked : Qt::Unchecked;
    }
    case Qt::ToolTipRole: {
      const auto note = grid_.Cell(grid::CellData, r, c);
      // An empty note gives no tool tip, though kNoteRole still reports it as present.
      return note && !note->empty() ? QVariant(ToQString(*note)) : QVariant();
    }
    case kNoteRole: return grid_.Cell(grid::CellData, r, c).has_value();
    case kPictureRole: {
      const std::string p = grid_.Cell(grid::CellPicture, r, c);
      return p.empty() ? QVariant() : QVariant(ToQString(p));
    }
    case kPictureAlignmentRole: return grid_.Cell(grid::CellPictureAlignment, r, c);
    case kFixedRole: return fixed;
    case kSelectedRole: return IsSelected(r, c);
    case kCurrentRole: return r == grid_.Row() && c == grid_.Col();
    case kOutlineLevelRole:
      // The view takes a level of 0 or more as an outline cell and looks for the +/- box only
      // there.
      return grid_.OutlineBar() != grid::kOutlineBarNone && c == grid_.OutlineCol() && !fixed ? grid_.RowOutlineLevel(r) : -1;
    case kOutlineNodeRole:
      return grid_.OutlineBar() != grid::kOutlineBarNone && c == grid_.OutlineCol() && grid_.IsSubtotal(r) ? grid_.IsCollapsed(r) : -1;
    case kBorderRole: {
      const grid::CellStyle* s = grid_.StyleAt(r, c);
      if (!s || !s->border) return {};
      const grid::CellBorderSpec& b = *s->border;
      return QVariant::fromValue(QList<int>{b.color, b.left, b.top, b.right, b.bottom});
    }
    default: return {};
  }
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
  const int r = GridRow(index.row()), c = GridCol(index.column());
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // An index outside the window maps to -1 and so fails this test as well.
  if (r >= grid_.FixedRows() && c >= grid_.FixedCols() && grid_.Editable() != grid::kEditNone) f |= Qt::ItemIsEditable;
  return f;
}

bool GridTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole) return false;
  const int r = GridRow(index.row()), c = GridCol(index.column());
  if (r < grid_.FixedRows() || c < grid_.FixedCols()) return false;
  // The grid's own edit path: the cell becomes current, the editor opens (BeforeEdit may refuse),
  // takes the text (ChangeEdit) and commits (AfterEdit).
  if (grid_.Row() != r) grid_.SetRow(r);
  if (grid_.Col() != c) grid_.SetCol(c);
  // The grid may not have accepted the move; going on would write the text into another cell.
  if (grid_.Row() != r || grid_.Col() != c) return false;
  if (!grid_.IsEditing()) grid_.EditCell();
  if (!grid_.IsEditing()) return false;
  QString text = value.toString();
  // Pairs are first reduced to single line feeds, otherwise an existing "\r\n" would become
  // "\r\r\n".
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  if (!grid_.UserChangeEditText(ToStd(text))) return false;
  if (!grid_.UserCommit()) return false;
  return true;
}

}  // namespace gui
