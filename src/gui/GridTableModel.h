#pragma once
// The one adapter between a grid model and Qt's item views: a QAbstractTableModel over
// grid::Grid that owns nothing. It exposes the window of cells on show (the fixed and frozen rows
// and columns, then the rows from TopRow and the columns from LeftCol that fit the viewport), so
// that the grid model keeps the scroll position as the legacy control did and a grid of 50,000
// rows costs no more than one screenful. data() reads texts and styles when asked; setData() goes
// through the grid's own edit path (BeforeEdit, StartEdit, ChangeEdit, AfterEdit).
//
// The model follows the grid through its host-only notice (see GridBinding): Changed() maps a
// notice onto dataChanged or a reset of the window.
#include <vector>

#include <QAbstractTableModel>
#include <QSize>

#include "platform/grid/Grid.h"

namespace gui {

class GridTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // Extra roles for the view's painter.
  enum Role : int {
    kNoteRole = Qt::UserRole + 1,  // bool: the cell holds a note
    kPictureRole,                  // QString: picture file
    kPictureAlignmentRole,         // int: AlignmentSetting
    kFixedRole,                    // bool: a fixed cell
    kSelectedRole,                 // bool: inside the selection (drawn highlighted)
    kCurrentRole,                  // bool: the current cell
    kOutlineLevelRole,             // int: outline level of the row when the outline bar is on, else -1
    kOutlineNodeRole,              // int: -1 no node, else the node's OutlineState
    kBorderRole,                   // QVariant(QList<int>{colour, left, top, right, bottom}) or invalid
  };

  explicit GridTableModel(grid::Grid& grid, QObject* parent = nullptr);

  grid::Grid& GetGrid() const { return grid_; }
  // The viewport in pixels: how many rows and columns the window holds.
  void SetViewport(QSize pixels);
  QSize Viewport() const { return viewport_; }
  // Reads the window again (a reset).
  void Rebuild();
  // One notice of the grid, as Grid::Notice() holds it.
  void Changed(const grid::GridNotice& notice);

  int GridRow(int viewRow) const;  // -1 outside
  int GridCol(int viewCol) const;
  int ViewRow(int gridRow) const;  // -1 when not on show
  int ViewCol(int gridCol) const;
  const std::vector<int>& RowMap() const { return rows_; }
  const std::vector<int>& ColMap() const { return cols_; }
  // The drawn height of a row (width of a column) of the window in pixels.
  int RowPixels(int viewRow) const;
  int ColPixels(int viewCol) const;
  // The merged block whose top-left shown cell is (viewRow, viewCol): its extent in view cells
  // (1, 1 when the cell is not merged or not the block's anchor on show).
  QSize SpanAt(int viewRow, int viewCol) const;
  // The greatest TopRow that still fills the viewport (what the grid clamps to).
  int MaxTopRow() const;
  int MaxLeftCol() const;
  int FirstScrollRow() const { return grid_.FixedRows() + grid_.FrozenRows(); }
  int FirstScrollCol() const { return grid_.FixedCols() + grid_.FrozenCols(); }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 signals:
  // The window was rebuilt (spans, sizes and scroll bars must follow).
  void WindowRebuilt();
  // The editor opened, closed, or its text changed.
  void EditorChanged();
  // The current cell or the selection moved.
  void CurrentChanged();

 private:
  bool IsSelected(int r, int c) const;
  void BuildWindow();

  grid::Grid& grid_;
  QSize viewport_{400, 300};
  std::vector<int> rows_, cols_;
  // The pixel edges of the window's rows and columns, one more than there are of them.
  std::vector<int> rowEdges_, colEdges_;
};

}  // namespace gui
